#pragma once

#include "Model/TQMusicInfo.h"

#include <QAbstractListModel>

class TQWorkspace;

/// The rows of the selected container. The model holds no entries of its own: it
/// reads the workspace's list for its format at every call. Progress changes reach
/// the view by dataChanged over the visible rows, never by a reset.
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
    /// After the container's entries changed in number or order.
    void reload();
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
};
