/*
 * Holds the entry list and settings of each format container, the tab order, the selected tab and
 * the application state. Methods that change a list do so first and emit the matching signal
 * afterwards, so a slot that reads the list sees it as the signal describes it. Rows in the
 * signals are positions within the named container. Unknown container names are tolerated: lookups
 * give nullptr and changes do nothing.
 */
#include "core/Model/TQWorkspace.h"

#include "core/Model/TQDataEngine.h"

TQWorkspace::TQWorkspace(QObject *parent) : QObject(parent) {}

bool TQWorkspace::addFormatContainer(const QString &formatName)
{
    const auto setting = TQDataEngine::shareInstance().getFormatWithName(formatName);
    return setting && addFormatContainer(*setting);
}

bool TQWorkspace::addFormatContainer(const TQFormatSetting &setting)
{
    if (setting.fmtName.isEmpty() || _dicfmtFiles.contains(setting.fmtName))
        return false;
    // The settings, the entry lists and the tab order share the format name as key and must be
    // changed together. The first container added also becomes the selected one.
    _fmtSettingInfos.insert(setting.fmtName, setting);
    _dicfmtFiles.insert(setting.fmtName, {});
    tabOrder.append(setting.fmtName);
    if (selectedFormat.isEmpty())
        selectedFormat = setting.fmtName;
    return true;
}

void TQWorkspace::removeFormatContainer(const QString &formatName)
{
    // The list is emptied while the container still exists, so slots for entriesRemoved can still
    // look it up by name.
    createArrayForFormate(formatName);
    _dicfmtFiles.remove(formatName);
    _fmtSettingInfos.remove(formatName);
    tabOrder.removeAll(formatName);
    // Losing the selected tab selects the first one left, or an empty name when none remains.
    if (selectedFormat == formatName)
        selectedFormat = tabOrder.value(0);
}

void TQWorkspace::removeAllContainers()
{
    for (const QString &name : std::as_const(tabOrder))
        createArrayForFormate(name);
    _dicfmtFiles.clear();
    _fmtSettingInfos.clear();
    tabOrder.clear();
    selectedFormat.clear();
}

TQMusicList *TQWorkspace::listFor(const QString &formatName)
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
    // The pointer leads into the workspace's own table: edits through it take effect at once, and
    // it must not be used after the container is removed.
    return it == _fmtSettingInfos.end() ? nullptr : &it.value();
}

void TQWorkspace::createArrayForFormate(const QString &formatName)
{
    TQMusicList *list = listFor(formatName);
    if (!list || list->isEmpty())
        return;
    // The list is already empty when the signal goes out, and the local copy keeps the entries
    // alive for the slots.
    const TQMusicList removed = std::exchange(*list, {});
    emit entriesRemoved(formatName, 0, removed);
}

void TQWorkspace::insertEntries(const QString &formatName, int row, const TQMusicList &entries)
{
    TQMusicList *list = listFor(formatName);
    if (!list || entries.isEmpty())
        return;
    // A row outside 0..size, such as -1, means the end.
    const int at = row < 0 || row > list->size() ? int(list->size()) : row;
    if (at == list->size()) {
        list->append(entries);
    } else {
        TQMusicList result = list->first(at);
        result.append(entries);
        result.append(list->sliced(at));
        *list = std::move(result);
    }
    emit entriesInserted(formatName, at, int(entries.size()));
}

qsizetype TQWorkspace::removeEntriesIf(const QString &formatName,
                                       const std::function<bool(const TQMusicInfoPtr &)> &take)
{
    TQMusicList *list = listFor(formatName);
    if (!list)
        return 0;
    qsizetype taken = 0;
    // Works from the bottom up, so a removal never shifts rows still to be tested, and adjacent
    // hits leave as one block with one signal. If rows 1, 2 and 4 of six are taken, the signals
    // are row 4 with one entry, then row 1 with two. The predicate can be asked twice about the
    // same entry, so its answer must not change, and slots must not alter this list during the
    // loop.
    for (int last = int(list->size()) - 1; last >= 0;) {
        if (!take(list->at(last))) {
            --last;
            continue;
        }
        int first = last;
        while (first > 0 && take(list->at(first - 1)))
            --first;
        const TQMusicList removed = list->mid(first, last - first + 1);
        list->remove(first, removed.size());
        taken += removed.size();
        emit entriesRemoved(formatName, first, removed);
        last = first - 1;
    }
    return taken;
}

qsizetype TQWorkspace::removeEntries(const QString &formatName, const TQMusicList &toRemove)
{
    const TQMusicList *list = getDataForFormat(formatName);
    if (!list || list->isEmpty() || toRemove.isEmpty())
        return 0;
    QSet<const TQMusicInfo *> chosen;
    for (const TQMusicInfoPtr &entry : toRemove) {
        for (const TQMusicInfoPtr &held : *list) {
            // An entry already chosen is passed over, so two equal requests take out two equal
            // entries, not the same one twice.
            if (!chosen.contains(held.get()) && held->isEqualToMusic(*entry)) {
                chosen.insert(held.get());
                break;
            }
        }
    }
    return removeEntriesIf(formatName,
                           [&chosen](const TQMusicInfoPtr &entry) { return chosen.contains(entry.get()); });
}

void TQWorkspace::moveEntries(const QString &formatName, int from, int count, int to)
{
    TQMusicList *list = listFor(formatName);
    if (!list || count <= 0 || from < 0 || from + count > list->size() || to < 0 ||
        to + count > list->size() || from == to)
        return;
    // The target row is counted after the block has been taken out. With A B C D E, from 1, count
    // 2 and to 3, removal leaves A D E and the result is A D E B C; this is why to + count may not
    // exceed the size.
    const TQMusicList block = list->mid(from, count);
    list->remove(from, count);
    for (int k = 0; k < count; ++k)
        list->insert(to + k, block.at(k));
    emit entriesMoved(formatName, from, count, to);
}

void TQWorkspace::setEntryProgress(const TQMusicInfoPtr &entry, TQConvertState state, double progress)
{
    if (!entry)
        return;
    // The values are stored before the change is announced, so slots read the new ones.
    entry->eumCvtState = state;
    entry->dConvertProgress = progress;
    entryDidChange(entry);
}

void TQWorkspace::entryDidChange(const TQMusicInfoPtr &entry)
{
    if (!entry)
        return;
    // The entry's own container first; a playing entry renamed by a move may sit elsewhere.
    if (const TQMusicList *list = getDataForFormat(entry->strMusicType)) {
        if (const qsizetype row = list->indexOf(entry); row >= 0) {
            emit entryChanged(entry->strMusicType, int(row));
            return;
        }
    }
    // indexOf compares shared pointers, so this finds the very same object and not a copy. An
    // entry that no container holds causes no signal.
    for (auto it = _dicfmtFiles.cbegin(); it != _dicfmtFiles.cend(); ++it) {
        if (const qsizetype row = it.value().indexOf(entry); row >= 0) {
            emit entryChanged(it.key(), int(row));
            return;
        }
    }
}

void TQWorkspace::setEnumAppState(TQAppState state)
{
    // exchange returns the former state, so setting the same state again emits nothing.
    if (appState.exchange(state) != state)
        emit appStateChanged(state);
}

int TQWorkspace::getTotalNeedConvertMusic() const
{
    int total = 0;
    // Counts the entries of all containers whatever their conversion state, so a file held in two
    // of them counts twice.
    for (const TQMusicList &list : _dicfmtFiles)
        total += list.size();
    return total;
}
