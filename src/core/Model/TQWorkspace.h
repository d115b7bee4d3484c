#pragma once

#include "Model/TQFormatSetting.h"
#include "Model/TQMusicInfo.h"

#include <QMap>
#include <QStringList>
#include <atomic>

/// Application state: what the window is doing.
enum TQAppState : int {
    TQAppStateIdle = 0,
    TQAppStateLoading = 1,
    TQAppStatePlaying = 2,
    TQAppStateConverting = 3,
};

/// The format containers of one main window: per format name its entries and its
/// own copy of the format's settings. Main thread only.
class TQWorkspace
{
public:
    /// Opens a container with a copy of the catalogue's setting; false when the
    /// catalogue has no such format or the container exists.
    bool addFormatContainer(const QString &formatName);
    /// Opens a container with the given setting (the format chooser's copy).
    bool addFormatContainer(const TQFormatSetting &setting);
    void removeFormatContainer(const QString &formatName);
    void removeAllContainers();

    /// Container names in tab order.
    QStringList formatNames() const { return tabOrder; }
    /// That container's list, or nullptr.
    TQMusicList *getDataForFormat(const QString &formatName);
    const TQMusicList *getDataForFormat(const QString &formatName) const;
    /// That container's setting, or nullptr (also for an empty name).
    TQFormatSetting *getFormatSettingForFormatName(const QString &formatName);
    /// Gives the container an empty list.
    void createArrayForFormate(const QString &formatName);

    QString getSelectedMusicFormat() const { return selectedFormat; }
    void setSelectedMusicFormat(const QString &formatName) { selectedFormat = formatName; }
    TQMusicList *getCurTableDatasource() { return getDataForFormat(selectedFormat); }

    /// Entries over all containers.
    int getTotalNeedConvertMusic() const;
    /// The status bar's summary over all containers: files, hours, megabytes and
    /// containers; empty while no container holds a file.
    QString statusText() const;

    int enumAppState() const { return appState; }
    void setEnumAppState(int state) { appState = state; }

    QMap<QString, TQMusicList> _dicfmtFiles;
    QMap<QString, TQFormatSetting> _fmtSettingInfos;

private:
    QStringList tabOrder;
    QString selectedFormat;
    std::atomic<int> appState{TQAppStateIdle};
};
