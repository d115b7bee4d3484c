#pragma once

#include <QHash>
#include <QString>

/// What sync knows of one source and the output it made from it.
struct TQSyncRow {
    QString sourcePath; ///< absolute
    qint64 sourceSize = 0;
    qint64 sourceTime = 0; ///< modification time, nanoseconds since the epoch
    QString audioHash;
    QString tagsHash;
    QString outputPath; ///< below the destination
    qint64 outputSize = 0;
    qint64 outputTime = 0;
    QString fingerprint; ///< of the settings the output was made with
};

/// The state of one destination: an SQLite file in it (WAL), held by one sync at a time.
/// Every change is its own transaction, so a killed sync loses only the output it was at.
class TQSyncDatabase
{
public:
    static QString fileName() { return QStringLiteral(".tonquil-sync.db"); }

    explicit TQSyncDatabase(const QString &destination);
    ~TQSyncDatabase();
    TQSyncDatabase(const TQSyncDatabase &) = delete;
    TQSyncDatabase &operator=(const TQSyncDatabase &) = delete;

    enum class Open { Ok, Busy, Failed };
    /// Takes the destination's lock (never waiting), then opens or creates the database.
    Open open(QString *error);

    QHash<QString, TQSyncRow> rows() const;
    bool put(const TQSyncRow &row);
    bool remove(const QString &sourcePath);
    QString meta(const QString &key) const;
    bool setMeta(const QString &key, const QString &value);
    /// "ok" when the file is sound.
    QString integrityCheck() const;

private:
    QString destination;
    QString connection;
    int lockFd = -1;
};
