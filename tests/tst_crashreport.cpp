/*
 * Lets child processes crash in real ways, then loads the record they leave through
 * CrashReportSender and checks its fields; further tests plant damaged or half-written records by
 * hand. Parent and child meet through the HOME variable, which initTestCase sets before it asks
 * for the three record paths. The sender, those paths and the captured log lines are shared by the
 * tests, so init() removes the files and empties the list before each data row.
 */
#include "Fixtures.h"
#include "core/Shared/CrashReportObject.h"
#include "core/Shared/CrashReportRawFile.h"
#include "core/Shared/CrashReportSender.h"
#include "core/Shared/CrashReportSenderDelegate.h"
#include "core/Shared/CrashReportUtil.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace
{

QStringList logLines;
QtMessageHandler previousHandler = nullptr;

void captureLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The category may be null, and qstrcmp gives 0 for equal strings. Every message is passed on,
    // matched or not, so the test output stays complete.
    if (context.category && qstrcmp(context.category, "tonquil") == 0)
        logLines.append(message);
    previousHandler(type, context, message);
}

/// Acknowledges each record it is given, as the start-up code does.
class AcknowledgingDelegate : public CrashReportSenderDelegate
{
public:
    void handleCrashReport(const CrashReportObject &record) override
    {
        records.append(record);
        // Acknowledges while the sender is still inside handleCrashReport, so the sender has to
        // accept this call before its own has returned.
        CrashReportSender::sharedCrashReportSender().noticeHandleCrashReportSuccess();
    }
    QList<CrashReportObject> records;
};

const QString kBanner = QStringLiteral("-------------注意：注意：发现未处理得异常！！！------------");
const QString kHandled = QStringLiteral("CRASH REPORT 处理成功");
const QString kUnreadable = QStringLiteral("CRASH REPORT unreadable, deleted ");

qint64 maxResidentKiB()
{
    // ru_maxrss is the peak of the process so far, in KiB on Linux. It does not fall again, so the
    // difference of two readings shows growth beyond the earlier peak.
    struct rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void writeFile(const QString &path, const QByteArray &data, qint64 sparseSize = 0)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(data);
    // Growing the file with resize leaves a hole after data: the size reads as 1 GiB while hardly
    // any disk space is used.
    if (sparseSize > 0)
        QVERIFY(file.resize(sparseSize));
}

} // namespace

class TestCrashReport : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    // Archived record, the form an uncaught exception leaves.
    QString crashFile;
    // Text record that a fatal signal leaves; the sender takes it away when it is asked for
    // pending reports.
    QString rawFile;
    // Name of the raw record while it is being written; a rename to rawFile completes it.
    QString tempFile;

    bool noCrashFiles() const
    {
        return !QFile::exists(crashFile) && !QFile::exists(rawFile) && !QFile::exists(tempFile);
    }

    /// Runs the crash helper with the private home folder.
    void runChild(QProcess &child, const QString &kind)
    {
        // Read after initTestCase has changed HOME, so the child finds its record paths in the
        // same temporary folder as the parent.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without this Qt may send the log elsewhere than stderr, and crash() reads the banner
        // from there.
        environment.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.start(QStringLiteral(CRASH_CHILD), {kind});
        // A failed check returns from this helper but not from the test, so callers ask
        // currentTestFailed() before they look at the child.
        QVERIFY(child.waitForStarted());
        QVERIFY2(child.waitForFinished(10000), "the crashing child hangs"); // the destructor kills it
    }

private slots:
    void initTestCase()
    {
        Fixtures::isolateSettings();
        QVERIFY(home.isValid());
        // The documents folder is $HOME/Documents while the private config folder has no
        // user-dirs.dirs; it does not exist yet, so the handler has to make it.
        qputenv("HOME", QFile::encodeName(home.path()));
        crashFile = CrashReportUtil::getCrashReportObjectPath();
        rawFile = CrashReportUtil::getRawCrashReportPath();
        tempFile = CrashReportUtil::getRawCrashReportTempPath();
        // A guard as well as a check: crash() deletes this folder with everything in it. A path
        // outside the temporary home fails initTestCase, and QtTest then runs none of the tests.
        QCOMPARE(crashFile, home.path() + QStringLiteral("/Documents/crash.info"));
        previousHandler = qInstallMessageHandler(captureLog);
        CrashReportSender::sharedCrashReportSender();
    }

    void init()
    {
        QFile::remove(crashFile);
        QFile::remove(rawFile);
        QFile::remove(tempFile);
        logLines.clear();
    }

    void crash_data()
    {
        QTest::addColumn<QString>("kind");
        // The signal the child must die of. An uncaught exception ends in std::terminate, which
        // calls abort() by default, so those rows expect SIGABRT.
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("older"); // a crash file is there already; else no documents folder
        QTest::newRow("segmentation fault") << QStringLiteral("segv") << SIGSEGV << false;
        QTest::newRow("segmentation fault over an older record") << QStringLiteral("segv") << SIGSEGV << true;
        QTest::newRow("segmentation fault on a worker thread")
            << QStringLiteral("thread-segv") << SIGSEGV << true;
        QTest::newRow("abort") << QStringLiteral("abort") << SIGABRT << true;
        QTest::newRow("uncaught exception") << QStringLiteral("throw") << SIGABRT << false;
        QTest::newRow("uncaught exception over an older record")
            << QStringLiteral("throw") << SIGABRT << true;
        QTest::newRow("inside malloc") << QStringLiteral("malloc") << SIGABRT << true;
        QTest::newRow("stack overflow") << QStringLiteral("overflow") << SIGSEGV << true;
    }

    void crash()
    {
        QFETCH(QString, kind);
        QFETCH(int, signal);
        QFETCH(bool, older);
        const bool exception = kind == QLatin1String("throw");
        QDir documents(QFileInfo(crashFile).absolutePath());
        // removeRecursively also succeeds when the folder is missing, so rows with older false
        // start without a documents folder.
        QVERIFY(documents.removeRecursively());
        if (older) {
            QVERIFY(documents.mkpath(QStringLiteral(".")));
            // Dated 2000, so a leftover of this record would fall outside the time window checked
            // below.
            const CrashReportObject older = CrashReportObject::initWithCrashDateAndStack(
                QDateTime(QDate(2000, 1, 1), QTime(0, 0)), {QStringLiteral("older frame")});
            QVERIFY(older.writeToFileAtomically(crashFile));
        }

        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        QProcess child;
        runChild(child, kind);
        if (QTest::currentTestFailed())
            return;
        const QDateTime after = QDateTime::currentDateTime().addSecs(1);
        const QString err = QString::fromUtf8(child.readAllStandardError());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        // For a process killed by a signal, QProcess on Unix gives the signal number as the exit
        // code, 11 for SIGSEGV on Linux. The reporter thus has to let the signal end the process
        // after it has written its record.
        QCOMPARE(child.exitCode(), signal);
        QVERIFY2(err.contains(kBanner), qPrintable(err));
        const CrashReportObject fixed = CrashReportObject::currentFixedFields();
        if (exception) {
            // The log names the exception; the abort that follows keeps the record.
            QVERIFY(
                err.contains(QStringLiteral("\r\rNAME:std::runtime_error\rREASON:deliberate test failure")));
            QVERIFY(err.contains(QStringLiteral("already recorded")));
            QVERIFY(err.contains(QStringLiteral("---------|||||||| : ") + fixed.deviceUniqueIdentifier));
            QVERIFY(QFile::exists(crashFile));
            QVERIFY(!QFile::exists(rawFile));
        } else {
            QVERIFY(QFile::exists(rawFile));
            QVERIFY(!QFile::exists(crashFile)); // the older record is gone
        }
        QVERIFY(!QFile::exists(tempFile));
        // Hidden files count too, so a leftover temporary file under a name not known here is
        // found.
        QCOMPARE(QFileInfo(crashFile).absoluteDir().entryList(QDir::Files | QDir::Hidden).size(), 1);

        CrashReportSender &sender = CrashReportSender::sharedCrashReportSender();
        // More than a query: the raw file is gone afterwards, and handleCrashReport still delivers
        // its record.
        QVERIFY(sender.hasPendingCrashReport());
        QVERIFY(!QFile::exists(rawFile));
        AcknowledgingDelegate delegate;
        sender.handleCrashReport(&delegate);
        QCOMPARE(delegate.records.size(), 1);
        const CrashReportObject &record = delegate.records.first();
        QCOMPARE(record.osName, QStringLiteral("linux"));
        QCOMPARE(record.osVersion, fixed.osVersion);
        QCOMPARE(record.deviceUniqueIdentifier, fixed.deviceUniqueIdentifier);
        QCOMPARE(record.deviceModel, QStringLiteral("Mac|___"));
        QCOMPARE(record.identifier, fixed.identifier);
        QCOMPARE(record.version, fixed.version);
        QVERIFY2(record.date >= before && record.date <= after,
                 qPrintable(record.date.toString(Qt::ISODateWithMs)));
        QVERIFY(!record.stackArray.isEmpty());
        QVERIFY(record.stackArray.size() <= 128);
        const QString stack = record.stackArray.join(QLatin1Char('\n'));
        QVERIFY2(stack.contains(QStringLiteral("crash_child")), qPrintable(stack));
        QVERIFY(!stack.contains(QStringLiteral("NAME:")) && !stack.contains(QStringLiteral("REASON:")));
        // Deep recursion gives more frames than a record keeps, so the list is exactly full at
        // 128.
        if (kind == QLatin1String("overflow"))
            QCOMPARE(record.stackArray.size(), 128);

        QVERIFY(logLines.contains(kHandled));
        QVERIFY(noCrashFiles());
        QVERIFY(!sender.hasPendingCrashReport());
    }

    void survivesClosedPipe_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("process write") << QStringLiteral("pipe");
        QTest::newRow("pipe already ignored") << QStringLiteral("ignored-pipe");
    }

    void survivesClosedPipe()
    {
        // A closed reader gives EPIPE: Qt ignores SIGPIPE for its own writes, and the
        // reporter leaves an ignored SIGPIPE ignored.
        QFETCH(QString, kind);
        QProcess child;
        runChild(child, kind);
        if (QTest::currentTestFailed())
            return;
        // A SIGPIPE left at its default would end the child as CrashExit with code 13.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QVERIFY(noCrashFiles());
    }

    void corruptFile_data()
    {
        QTest::addColumn<int>("which"); // 0 archive, 1 raw, 2 the raw's temporary file
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<qint64>("sparseSize"); // -1: a fifo in place of the file
        QCborMap coder;
        CrashReportObject::initWithCrashDateAndStack(QDateTime::currentDateTime(), {QStringLiteral("frame")})
            .encodeWithCoder(coder);
        const QByteArray archive = QCborValue(coder).toCbor();
        const QByteArray header = CrashReportRawFile::header(CrashReportObject::currentFixedFields());
        const qint64 gigabyte = qint64(1) << 30;
        QTest::newRow("truncated archive") << 0 << archive.left(archive.size() / 2) << qint64(0);
        QTest::newRow("empty archive") << 0 << QByteArray() << qint64(0);
        QTest::newRow("garbage archive") << 0 << QByteArray("\xff\x13garbage\x00\x01", 11) << qint64(0);
        QTest::newRow("archive with a wrong type")
            << 0 << QCborValue(QCborMap{{QStringLiteral("date"), 5}}).toCbor() << qint64(0);
        QTest::newRow("archive that is a list") << 0 << QCborValue(QCborArray{1, 2}).toCbor() << qint64(0);
        // Starts with a complete archive; what is wrong is the run of zero bytes after it, up to 1
        // GiB.
        QTest::newRow("1 GB archive") << 0 << archive << gigabyte;
        QTest::newRow("garbage raw") << 1 << QByteArray("not a crash\n") << qint64(0);
        QTest::newRow("raw without time")
            << 1 << QByteArray(header + CrashReportRawFile::StackLine) << qint64(0);
        QTest::newRow("raw with a bad header")
            << 1 << QByteArray("TQCRASH1\nfixed\t!!!\ntime\t1.0\n") << qint64(0);
        QTest::newRow("1 GB raw") << 1 << header << gigabyte;
        // Opening a fifo for reading blocks until a writer comes, and none comes here, so a plain
        // open would hang the test.
        QTest::newRow("fifo archive") << 0 << QByteArray() << qint64(-1);
        QTest::newRow("cut temporary file") << 2 << header.left(header.size() - 5) << qint64(0);
    }

    void corruptFile()
    {
        QFETCH(int, which);
        QFETCH(QByteArray, data);
        QFETCH(qint64, sparseSize);
        QVERIFY(QDir().mkpath(QFileInfo(crashFile).absolutePath()));
        const QString path = QStringList{crashFile, rawFile, tempFile}.at(which);
        if (sparseSize < 0)
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            writeFile(path, data, sparseSize);
        // Read after the file is written. The limit below, 100 * 1024 KiB, is 100 MiB, about a
        // tenth of the file in the 1 GB rows.
        const qint64 residentBefore = maxResidentKiB();

        CrashReportSender &sender = CrashReportSender::sharedCrashReportSender();
        // The result is ignored: whether the damage is found here or in handleCrashReport is left
        // open. The single log line is counted over both calls.
        sender.hasPendingCrashReport();
        AcknowledgingDelegate delegate;
        sender.handleCrashReport(&delegate);
        QVERIFY(delegate.records.isEmpty());
        QVERIFY(noCrashFiles());
        QCOMPARE(logLines.size(), 1);
        QVERIFY2(logLines.first().startsWith(kUnreadable), qPrintable(logLines.first()));
        QVERIFY(!sender.hasPendingCrashReport());
        // A file far larger than any record is never read into memory.
        QVERIFY(maxResidentKiB() - residentBefore < 100 * 1024);
    }

    void interruptedHandlerLeavesARecord()
    {
        // The handler was stopped before its rename: the time and the frames so far count.
        QVERIFY(QDir().mkpath(QFileInfo(crashFile).absolutePath()));
        const QByteArray header = CrashReportRawFile::header(CrashReportObject::currentFixedFields());
        // The time is in seconds since 1970 with nine decimals, so 1700000000.250000000 must come
        // back as 1700000000250 ms. The file ends after one frame, and that frame alone makes up
        // the stack.
        writeFile(tempFile,
                  header + "time\t1700000000.250000000\n" + CrashReportRawFile::StackLine + "frame one\n");
        CrashReportSender &sender = CrashReportSender::sharedCrashReportSender();
        QVERIFY(sender.hasPendingCrashReport());
        AcknowledgingDelegate delegate;
        sender.handleCrashReport(&delegate);
        QCOMPARE(delegate.records.size(), 1);
        QCOMPARE(delegate.records.first().date.toMSecsSinceEpoch(), qint64(1700000000250));
        QCOMPARE(delegate.records.first().stackArray, QStringList{QStringLiteral("frame one")});
        QCOMPARE(delegate.records.first().osName, QStringLiteral("linux"));
        QVERIFY(noCrashFiles());
    }

    void noCrashFileLogsNothing()
    {
        AcknowledgingDelegate delegate;
        CrashReportSender &sender = CrashReportSender::sharedCrashReportSender();
        QVERIFY(!sender.hasPendingCrashReport());
        sender.handleCrashReport(&delegate);
        QVERIFY(delegate.records.isEmpty());
        QVERIFY(logLines.isEmpty());
    }

    void missingDelegateKeepsTheFile()
    {
        QVERIFY(QDir().mkpath(QFileInfo(crashFile).absolutePath()));
        QVERIFY(CrashReportObject::initWithCrashDateAndStack(QDateTime::currentDateTime(), {})
                    .writeToFileAtomically(crashFile));
        logLines.clear();
        // With no delegate the failure is logged and the record stays on disk, where a later run
        // can still find it.
        CrashReportSender::sharedCrashReportSender().handleCrashReport(nullptr);
        QCOMPARE(logLines,
                 QStringList{QStringLiteral(
                     "CRASH REPORT SENDER DELEGATE 需实现handleCrashReport方法，自定义的CRASH报告处理失败")});
        QVERIFY(QFile::exists(crashFile));
    }
};

// Makes a main() with QCoreApplication, so no display is needed. The moc include follows because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCrashReport)
#include "tst_crashreport.moc"
