/*
 * Keeps the state of a sync in an SQLite file inside the destination, reached through a named Qt
 * SQL connection. open() has to succeed before the queries are of use: it takes a file lock,
 * connects and creates the tables, and the other methods then look the connection up by its name.
 * The source table has one row per source path, while meta holds single values by key. The lock's
 * descriptor lives as long as the object.
 */
#include "core/Sync/TQSyncDatabase.h"

#include "core/Shared/TQLog.h"

#include <QAtomicInt>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace
{
// Qt keeps connections in a registry for the whole process, where adding a name again replaces the
// older connection. The count gives each object its own name; relaxed order is enough because only
// uniqueness matters.
QAtomicInt connectionCount;

// put() inserts without naming columns, so its nine values depend on this column order. IF NOT
// EXISTS leaves a table already in the file as it is, so a column added here does not reach
// existing databases.
const char *const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS source (path TEXT PRIMARY KEY, size INTEGER, mtime INTEGER,"
    " audio_hash TEXT, tags_hash TEXT, output TEXT, output_size INTEGER, output_mtime INTEGER,"
    " fingerprint TEXT)",
    "CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT)",
};
} // namespace

TQSyncDatabase::TQSyncDatabase(const QString &destination)
    : destination(destination),
      connection(QStringLiteral("tonquil-sync-%1").arg(connectionCount.fetchAndAddRelaxed(1)))
{
}

TQSyncDatabase::~TQSyncDatabase()
{
    // When open() was not called or stopped at the lock, no connection was registered.
    if (QSqlDatabase::contains(connection)) {
        // The handle is a temporary, gone before removeDatabase(), which wants no handle left in
        // use. Passing false keeps Qt from opening a closed connection again just to close it.
        QSqlDatabase::database(connection, false).close();
        QSqlDatabase::removeDatabase(connection);
    }
    // Closed after SQLite let go of the file: closing a descriptor drops a process's
    // POSIX locks on it, SQLite's included.
    if (lockFd >= 0)
        ::close(lockFd);
}

TQSyncDatabase::Open TQSyncDatabase::open(QString *error)
{
    const QString path = destination + QLatin1Char('/') + fileName();
    // The lock sits on the database file itself. O_CREAT may leave an empty file, which SQLite
    // takes as a new database, and O_CLOEXEC keeps started programs from inheriting the descriptor
    // and with it the lock.
    lockFd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockFd < 0) {
        *error = QStringLiteral("%1 cannot be opened: %2").arg(path, QString::fromLocal8Bit(strerror(errno)));
        return Open::Failed;
    }
    if (::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
        *error = QStringLiteral("another sync into %1 is running").arg(destination);
        ::close(lockFd);
        // Reset so that the destructor does not close the same number again, which may by then
        // belong to another file.
        lockFd = -1;
        return Open::Busy;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(path);
    if (!db.open()) {
        *error = QStringLiteral("%1 cannot be opened: %2").arg(path, db.lastError().text());
        // The lock stays held after this failure and after a failing schema statement; the
        // destructor gives it up.
        return Open::Failed;
    }
    QSqlQuery query(db);
    // In WAL mode, NORMAL syncs at checkpoints and not at each commit: a power cut may lose the
    // latest commits but leaves the database consistent.
    for (const char *statement : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"})
        query.exec(QLatin1String(statement));
    // SQLite reads a file's header late, so a file of another kind can pass db.open() and fail
    // only here.
    for (const char *statement : kSchema) {
        if (!query.exec(QLatin1String(statement))) {
            *error = QStringLiteral("%1 is not a sync database: %2").arg(path, query.lastError().text());
            return Open::Failed;
        }
    }
    return Open::Ok;
}

QHash<QString, TQSyncRow> TQSyncDatabase::rows() const
{
    QHash<QString, TQSyncRow> rows;
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.setForwardOnly(true);
    query.exec(QStringLiteral("SELECT path, size, mtime, audio_hash, tags_hash, output, output_size, "
                              "output_mtime, fingerprint FROM source"));
    // The positions follow both the SELECT list and the field order of TQSyncRow, from 0 for the
    // path to 8 for the fingerprint. A failed query has no next row, so the result is empty.
    while (query.next()) {
        TQSyncRow row{query.value(0).toString(),   query.value(1).toLongLong(), query.value(2).toLongLong(),
                      query.value(3).toString(),   query.value(4).toString(),   query.value(5).toString(),
                      query.value(6).toLongLong(), query.value(7).toLongLong(), query.value(8).toString()};
        rows.insert(row.sourcePath, row);
    }
    return rows;
}

bool TQSyncDatabase::put(const TQSyncRow &row)
{
    QSqlQuery query(QSqlDatabase::database(connection, false));
    // REPLACE drops an existing row with the same path and writes a whole new one, so the caller
    // must fill in each field, not just the changed ones.
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO source VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariant &value :
         {QVariant(row.sourcePath), QVariant(row.sourceSize), QVariant(row.sourceTime),
          QVariant(row.audioHash), QVariant(row.tagsHash), QVariant(row.outputPath), QVariant(row.outputSize),
          QVariant(row.outputTime), QVariant(row.fingerprint)})
        query.addBindValue(value);
    if (query.exec())
        return true;
    TQLog("sync database: %s", qUtf8Printable(query.lastError().text()));
    return false;
}

bool TQSyncDatabase::remove(const QString &sourcePath)
{
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.prepare(QStringLiteral("DELETE FROM source WHERE path = ?"));
    query.addBindValue(sourcePath);
    // Removing a path that has no row succeeds as well.
    return query.exec();
}

QString TQSyncDatabase::meta(const QString &key) const
{
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.prepare(QStringLiteral("SELECT value FROM meta WHERE key = ?"));
    query.addBindValue(key);
    // A missing key and a failed query both give a null string.
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

bool TQSyncDatabase::setMeta(const QString &key, const QString &value)
{
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO meta VALUES (?, ?)"));
    query.addBindValue(key);
    query.addBindValue(value);
    return query.exec();
}

QString TQSyncDatabase::integrityCheck() const
{
    QSqlQuery query(QSqlDatabase::database(connection, false));
    // SQLite answers with a single "ok" or with one row per problem; only the first row is
    // returned.
    return query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next() ? query.value(0).toString()
                                                                                : QString();
}
