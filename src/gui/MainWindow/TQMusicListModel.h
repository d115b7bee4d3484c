#pragma once

#include "core/Model/TQMusicInfo.h"

#include <QAbstractListModel>

class TQWorkspace;

/// The rows of one container. The model follows the workspace's announcements row by
/// row (inserts, removals, moves, changed rows), so a change to some rows leaves the
/// others, their selection and the scroll position alone.
class TQMusicListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        ArtistRole = Qt::UserRole + 1,
        DurationTextRole,
        CodecRole,
        /// The row's TQConvertState, as int.
        StateRole,
        /// The percent done (0..100) while the row converts.
        ProgressRole,
    };

    explicit TQMusicListModel(TQWorkspace &workspace, QObject *parent = nullptr);

    /// The container shown; resets the model.
    void setFormatName(const QString &formatName);
    QString formatName() const { return format; }
    /// Tells the views that rows first..last show new values.
    void rowsChanged(int first, int last);

    TQMusicInfoPtr entryAt(int row) const;
    const TQMusicList *entries() const;

    /// Last path component without its extension.
    static QString nameForPath(const QString &path);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    void entriesInserted(const QString &formatName, int first, int count);
    void entriesRemoved(const QString &formatName, int first, const TQMusicList &removed);
    void entriesMoved(const QString &formatName, int from, int count, int to);
    void entryChanged(const QString &formatName, int row);

    TQWorkspace &workspace;
    QString format;
    /// The rows as the views know them; follows the container signal by signal.
    TQMusicList shown;
};
