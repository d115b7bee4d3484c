#pragma once

#include "Model/TQMusicInfo.h"

#include <QAbstractListModel>

class TQWorkspace;

/// The rows of the selected container. The model shows the entries of the workspace's
/// list for its format as they were at the last reload(), which tells the views which
/// rows were inserted, removed or moved since. Progress changes reach the view by
/// dataChanged over the visible rows, never by a reset.
class TQMusicListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        ArtistRole = Qt::UserRole + 1,
        DurationTextRole,
        CodecRole,
        ProgressRole,
    };

    explicit TQMusicListModel(TQWorkspace &workspace, QObject *parent = nullptr);

    /// The container shown; resets the model.
    void setFormatName(const QString &formatName);
    QString formatName() const { return format; }
    /// After the container's entries changed in number or order: the rows follow
    /// with row-level inserts, removals and moves.
    void reload();
    /// After the container's entries were replaced as a whole; resets the model.
    void replaceAll();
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
    TQWorkspace &workspace;
    QString format;
    TQMusicList shown;
};
