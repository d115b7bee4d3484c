#include "Model/TQWorkspace.h"

#include "Model/TQDataEngine.h"

bool TQWorkspace::addFormatContainer(const QString &formatName)
{
    const auto setting = TQDataEngine::shareInstance().getFormatWithName(formatName);
    return setting && addFormatContainer(*setting);
}

bool TQWorkspace::addFormatContainer(const TQFormatSetting &setting)
{
    if (setting.fmtName.isEmpty() || _dicfmtFiles.contains(setting.fmtName))
        return false;
    _fmtSettingInfos.insert(setting.fmtName, setting);
    _dicfmtFiles.insert(setting.fmtName, {});
    tabOrder.append(setting.fmtName);
    if (selectedFormat.isEmpty())
        selectedFormat = setting.fmtName;
    return true;
}

void TQWorkspace::removeFormatContainer(const QString &formatName)
{
    _dicfmtFiles.remove(formatName);
    _fmtSettingInfos.remove(formatName);
    tabOrder.removeAll(formatName);
    if (selectedFormat == formatName)
        selectedFormat = tabOrder.value(0);
}

void TQWorkspace::removeAllContainers()
{
    _dicfmtFiles.clear();
    _fmtSettingInfos.clear();
    tabOrder.clear();
    selectedFormat.clear();
}

TQMusicList *TQWorkspace::getDataForFormat(const QString &formatName)
{
    auto it = _dicfmtFiles.find(formatName);
    return it == _dicfmtFiles.end() ? nullptr : &it.value();
}

const TQMusicList *TQWorkspace::getDataForFormat(const QString &formatName) const
{
    auto it = _dicfmtFiles.constFind(formatName);
    return it == _dicfmtFiles.cend() ? nullptr : &it.value();
}

TQFormatSetting *TQWorkspace::getFormatSettingForFormatName(const QString &formatName)
{
    if (formatName.isEmpty())
        return nullptr;
    auto it = _fmtSettingInfos.find(formatName);
    return it == _fmtSettingInfos.end() ? nullptr : &it.value();
}

void TQWorkspace::createArrayForFormate(const QString &formatName)
{
    if (!formatName.isEmpty())
        _dicfmtFiles[formatName].clear();
}

int TQWorkspace::getTotalNeedConvertMusic() const
{
    int total = 0;
    for (const TQMusicList &list : _dicfmtFiles)
        total += list.size();
    return total;
}
