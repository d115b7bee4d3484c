#pragma once

#include "core/Model/TQAppState.h"
#include "core/Model/TQFormatSetting.h"
#include "core/Model/TQMusicInfo.h"

#include <QMap>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <atomic>
#include <functional>

/// The format containers of one main window: per format name its entries and its
/// own copy of the format's settings, and the application state. Every change to a
/// container's entries goes through here and is announced, so a view follows row by
/// row. Main thread only, except enumAppState().
class TQWorkspace : public QObject
{
    Q_OBJECT
public:
    explicit TQWorkspace(QObject *parent = nullptr);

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
    const TQMusicList *getDataForFormat(const QString &formatName) const;
    /// That container's setting, or nullptr (also for an empty name).
    TQFormatSetting *getFormatSettingForFormatName(const QString &formatName);
    /// Takes every entry out of the container.
    void createArrayForFormate(const QString &formatName);

    QString getSelectedMusicFormat() const { return selectedFormat; }
    void setSelectedMusicFormat(const QString &formatName) { selectedFormat = formatName; }
    const TQMusicList *getCurTableDatasource() const { return getDataForFormat(selectedFormat); }

    // Changes to a container's entries
    /// Inserts the entries as one block at row, or at the end for a row outside 0..size.
    void insertEntries(const QString &formatName, int row, const TQMusicList &entries);
    void appendEntries(const QString &formatName, const TQMusicList &entries)
    {
        insertEntries(formatName, -1, entries);
    }
    /// Takes out the entries for which take holds, block by block from the end; returns
    /// how many left.
    qsizetype removeEntriesIf(const QString &formatName,
                              const std::function<bool(const TQMusicInfoPtr &)> &take);
    /// Takes out the first equal entry (same path and container) for each of toRemove.
    qsizetype removeEntries(const QString &formatName, const TQMusicList &toRemove);
    /// Moves count rows from row from so that they start at row to of the result.
    void moveEntries(const QString &formatName, int from, int count, int to);

    // An entry's run values
    /// The state and percent done that the entry's row shows.
    void setEntryProgress(const TQMusicInfoPtr &entry, TQConvertState state, double progress = 0);
    /// Announces that an entry shows new values (tags edited, reasons set).
    void entryDidChange(const TQMusicInfoPtr &entry);

    /// Entries over all containers.
    int getTotalNeedConvertMusic() const;
    /// The status bar's summary over all containers: files, hours, megabytes and
    /// containers; empty while no container holds a file.
    QString statusText() const;

    /// Read on worker threads too.
    TQAppState enumAppState() const { return appState; }
    void setEnumAppState(TQAppState state);

signals:
    void entriesInserted(const QString &formatName, int first, int count);
    /// removed held rows first .. first + removed.size() - 1; they have left the list.
    void entriesRemoved(const QString &formatName, int first, const TQMusicList &removed);
    /// The rows from .. from + count - 1 now start at row to.
    void entriesMoved(const QString &formatName, int from, int count, int to);
    void entryChanged(const QString &formatName, int row);
    void appStateChanged(TQAppState state);

private:
    TQMusicList *listFor(const QString &formatName);

    QMap<QString, TQMusicList> _dicfmtFiles;
    QMap<QString, TQFormatSetting> _fmtSettingInfos;
    QStringList tabOrder;
    QString selectedFormat;
    std::atomic<TQAppState> appState{TQAppState::Idle};
};
