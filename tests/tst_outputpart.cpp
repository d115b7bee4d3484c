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

// True only when the file opened and every byte was accepted, so a missing folder fails the test's
// setup instead of a later check. An existing file is emptied first, which
// nameTakenWhileWritingIsNotReplaced uses to fill a part that is already claimed.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestOutputPart : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    int folders = 0;

    // The count goes up before use, giving folders 1, 2, 3 and so on. One test object serves every
    // table row, so without a new folder a file from an earlier row would change which names count
    // as taken.
    QString freshFolder()
    {
        const QString folder = dir.filePath(QString::number(++folders));
        QDir().mkpath(folder);
        return folder;
    }

private slots:
    void whatIsAtThePartName_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("segmentsStay"); // the split conversion's files beside the part
        QTest::newRow("a leftover of a killed run") << "leftover"
                                                    << "song.mp3" << false;
        QTest::newRow("another run's output") << "held"
                                              << "song(1).mp3" << true;
        QTest::newRow("a link") << "link"
                                << "song(1).mp3" << true;
    }
    // Only a dead leftover may be cleared, together with its segments. A locked file or a link at
    // the part name makes the claim move on to song(1).mp3 and leaves what it found, segments
    // included.
    void whatIsAtThePartName()
    {
        QFETCH(QString, what);
        QFETCH(QString, expected);
        QFETCH(bool, segmentsStay);
        const QString folder = freshFolder();
        const QString part = TQOutputPart::pathFor(folder + QStringLiteral("/song.mp3"));
        QCOMPARE(part, folder + QStringLiteral("/.song.tonquil-part.mp3"));
        const QStringList segments{TQOutputPart::segmentPath(part, 0, QStringLiteral("mp4")),
                                   TQOutputPart::segmentPath(part, 11, QStringLiteral("flac")),
                                   TQOutputPart::segmentPath(part, 16, QStringLiteral("md5"))};
        // Names that only begin like a segment's are someone else's.
        const QStringList bystanders{part + QStringLiteral(".notes.txt"), folder + QStringLiteral("/song.mp3.0.mp4"),
                                     folder + QStringLiteral("/.song.tonquil-part.mp3x.0.mp4")};
        for (const QString &path : segments + bystanders)
            QVERIFY(writeFile(path, "a segment"));
        int writer = -1;
        if (what == QLatin1String("link")) {
            // The link's target is never made, so a check that follows links would see nothing at
            // the part name.
            QVERIFY(QFile::link(folder + QStringLiteral("/elsewhere"), part));
        } else {
            QVERIFY(writeFile(part, "half an output"));
            if (what == QLatin1String("held")) { // a live writer holds its lock
                // flock ties the lock to this open, not to the process, so a claim that opens the
                // file again in this same process still meets it. Reading access is enough for an
                // exclusive lock, and O_CLOEXEC keeps a started program from inheriting the
                // descriptor.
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
        if (what == QLatin1String("leftover"))
            QCOMPARE(QFileInfo(part).size(), 0); // the leftover went; this is the new claim
        else
            QVERIFY(QFileInfo(part).isSymLink() || Fixtures::readAll(part) == "half an output");
        for (const QString &path : segments)
            QVERIFY2(QFileInfo::exists(path) == segmentsStay, qPrintable(path));
        for (const QString &path : bystanders)
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        OutputNameReserver::release(name);
        QVERIFY(!QFileInfo::exists(OutputNameReserver::partPath(name)));
        // The lock must last until reserve and release have both run; closing the only descriptor
        // ends it.
        if (writer >= 0)
            ::close(writer);
    }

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
        // commit settles the final name anew: the reserved one is now taken, so the output goes to
        // the next number and the caller must use the returned path, not name. That is no failure,
        // so the message stays empty.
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
        // The 247 letters and the 8 of "(1)a.mp3" make 255 bytes, the longest name common file
        // systems take. The leading dot and ".tonquil-part" would add 14, giving 269, so pathFor
        // has to shorten the stem, and cutting its end alone would make both part names equal.
        const QString stem(247, u'x');
        const QString first = folder + QLatin1Char('/') + stem + QStringLiteral("(1)a.mp3");
        const QString second = folder + QLatin1Char('/') + stem + QStringLiteral("(1)b.mp3");
        QCOMPARE(QFile::encodeName(QFileInfo(first).fileName()).size(), 255);
        const QString firstPart = TQOutputPart::pathFor(first);
        const QString secondPart = TQOutputPart::pathFor(second);
        QVERIFY(firstPart != secondPart);
        for (const QString &part : {firstPart, secondPart}) {
            QVERIFY(QFile::encodeName(QFileInfo(part).fileName()).size() <= 255);
            QVERIFY(part.endsWith(QLatin1String(".tonquil-part.mp3")));
            QVERIFY(TQOutputPart::isPartName(part));
        }
        bool reserved = false;
        // The first claim is still held when the second is made. Had both shared a part name, the
        // second call would meet it and return a numbered name instead of second.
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
