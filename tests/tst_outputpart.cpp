// Output names claimed through part files: what a killed run left, what another run
// writes, and a name taken while the output was written.
#include "core/Conversion/OutputNameReserver.h"
#include "core/Conversion/TQOutputPart.h"
#include "Fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using Fixtures::fileNames;

namespace
{

// Replaces what the file held. The file is closed on return, so the bytes are on hand for whoever
// opens the path next.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// A name is claimed by creating its part file, filled through that part, then either committed to
// the final name or released. The tests put obstacles at the part name and at the final name and
// check which name comes out.
class TestOutputPart : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    int folders = 0;

    // A new folder for each call, so a name claimed in one row is free again in the next.
    QString freshFolder()
    {
        const QString folder = dir.filePath(QString::number(++folders));
        QDir().mkpath(folder);
        return folder;
    }

private slots:
    // What decides is whether the part name is still in use: an unlocked leftover is taken over
    // and the wanted name kept, while a locked file or a link is left alone and the next number is
    // used.
    void whatIsAtThePartName_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a leftover of a killed run") << "leftover"
                                                    << "song.mp3";
        QTest::newRow("another run's output") << "held"
                                              << "song(1).mp3";
        QTest::newRow("a link") << "link"
                                << "song(1).mp3";
    }
    void whatIsAtThePartName()
    {
        QFETCH(QString, what);
        QFETCH(QString, expected);
        const QString folder = freshFolder();
        const QString part = TQOutputPart::pathFor(folder + QStringLiteral("/song.mp3"));
        QCOMPARE(part, folder + QStringLiteral("/.song.tonquil-part.mp3"));
        int writer = -1;
        if (what == QLatin1String("link")) {
            // The link points at nothing, so a plain check for existence, which follows links,
            // would call the part name free.
            QVERIFY(QFile::link(folder + QStringLiteral("/elsewhere"), part));
        } else {
            QVERIFY(writeFile(part, "half an output"));
            if (what == QLatin1String("held")) { // a live writer holds its lock
                // flock() locks belong to the open file description, so this second open stands in
                // for another process. The descriptor stays open to the end of the test because
                // closing it drops the lock.
                writer = ::open(QFile::encodeName(part).constData(), O_RDONLY | O_CLOEXEC);
                QVERIFY(writer >= 0 && ::flock(writer, LOCK_EX) == 0);
            }
        }

        bool reserved = false;
        const QString name = OutputNameReserver::reserve(folder + QStringLiteral("/song.mp3"),
                                                         QStringLiteral("mp3"), &reserved);
        QVERIFY(reserved);
        QCOMPARE(name, folder + QLatin1Char('/') + expected);
        QVERIFY(QFileInfo::exists(OutputNameReserver::partPath(name)));
        QVERIFY(!QFileInfo::exists(name)); // nothing at the name until it is committed
        // The leftover held 14 bytes, so a size of 0 shows that it was emptied or replaced rather
        // than continued.
        if (what == QLatin1String("leftover"))
            QCOMPARE(QFileInfo(part).size(), 0); // the leftover went; this is the new claim
        else
            QVERIFY(QFileInfo(part).isSymLink() || Fixtures::readAll(part) == "half an output");
        OutputNameReserver::release(name);
        // Releasing an uncommitted claim removes its part file; otherwise it would be left behind
        // as a leftover.
        QVERIFY(!QFileInfo::exists(OutputNameReserver::partPath(name)));
        if (writer >= 0)
            ::close(writer);
    }

    // A claim does not keep others from creating the final name, so commit() has to check again.
    // Here song.mp3 appears after the claim and the output ends up as song(1).mp3; callers must
    // use the returned name, not the reserved one.
    void nameTakenWhileWritingIsNotReplaced()
    {
        const QString folder = freshFolder();
        bool reserved = false;
        const QString name = OutputNameReserver::reserve(folder + QStringLiteral("/song.mp3"),
                                                         QStringLiteral("mp3"), &reserved);
        QVERIFY(reserved);
        QVERIFY(writeFile(OutputNameReserver::partPath(name), "the output"));
        QVERIFY(writeFile(name, "someone else's")); // came while the output was written
        QString failure;
        const QString committed = OutputNameReserver::commit(name, &failure);
        QCOMPARE(committed, folder + QStringLiteral("/song(1).mp3"));
        QVERIFY(failure.isEmpty());
        QCOMPARE(Fixtures::readAll(name), QByteArray("someone else's"));
        QCOMPARE(Fixtures::readAll(committed), QByteArray("the output"));
        QCOMPARE(fileNames(folder), (QStringList{QStringLiteral("song(1).mp3"), QStringLiteral("song.mp3")}));
    }

    void longNamesKeepPartNamesOfTheirOwn()
    {
        // Two names of 255 bytes that differ only at the end.
        const QString folder = freshFolder();
        // 247 letters plus the 8 characters of "(1)a.mp3" make 255 bytes, the usual limit for a
        // file name, which leaves no room for what a part name adds.
        const QString stem(247, u'x');
        const QString first = folder + QLatin1Char('/') + stem + QStringLiteral("(1)a.mp3");
        const QString second = folder + QLatin1Char('/') + stem + QStringLiteral("(1)b.mp3");
        QCOMPARE(QFile::encodeName(QFileInfo(first).fileName()).size(), 255);
        const QString firstPart = TQOutputPart::pathFor(first);
        const QString secondPart = TQOutputPart::pathFor(second);
        // The part name has to be shortened, and merely cutting off the end would drop the a and b
        // and give both outputs one part file.
        QVERIFY(firstPart != secondPart);
        for (const QString &part : {firstPart, secondPart}) {
            QVERIFY(QFile::encodeName(QFileInfo(part).fileName()).size() <= 255);
            QVERIFY(part.endsWith(QLatin1String(".tonquil-part.mp3")));
            QVERIFY(TQOutputPart::isPartName(part));
        }
        bool reserved = false;
        // Both claims are held at once. If the part names met, the second call would return
        // another name than the one asked for.
        QCOMPARE(OutputNameReserver::reserve(first, QStringLiteral("mp3"), &reserved), first);
        QCOMPARE(OutputNameReserver::reserve(second, QStringLiteral("mp3"), &reserved), second);
        OutputNameReserver::release(first);
        OutputNameReserver::release(second);
        QCOMPARE(fileNames(folder), QStringList());
        QVERIFY(!TQOutputPart::isPartName(folder + QStringLiteral("/song.mp3")));
    }
};

QTEST_GUILESS_MAIN(TestOutputPart)
#include "tst_outputpart.moc"
