// A crash record left by the last run is handed over at start-up and deleted.
#include "gui/App/TQAppDelegate.h"
#include "core/Shared/TQFileLocalManager.h"
#include "core/Shared/CrashReportObject.h"
#include "core/Shared/CrashReportUtil.h"

#include "Fixtures.h"
#include "GuiFixture.h"

#include <QtTest>

namespace {
QStringList s_log;
QtMessageHandler s_previous = nullptr;

// Keeps the messages of the "tonquil" category for the test and passes every message on, so the
// normal test output stays complete.
void captureLog(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (context.category && qstrcmp(context.category, "tonquil") == 0)
        s_log << text;
    s_previous(type, context, text);
}
} // namespace

// Each row plants a file where the program looks for a crash record, then starts the program
// through the fixture.
class TestCrashHandover : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Fixtures::isolateSettings();
        s_previous = qInstallMessageHandler(captureLog);
    }

    void aPendingRecordIsHandedOverAndDeleted_data()
    {
        QTest::addColumn<bool>("readable");
        QTest::newRow("a record") << true;
        QTest::newRow("a corrupt file") << false;
    }

    void aPendingRecordIsHandedOverAndDeleted()
    {
        QFETCH(bool, readable);
        const QString path = CrashReportUtil::getCrashReportObjectPath();
        // The tests keep their own home folder, so the user's records are never touched.
        QVERIFY(path.startsWith(QDir::homePath() + QLatin1Char('/')));
        QVERIFY(QDir::homePath() != QDir(RealHomeDirectory()).path());
        // A new home folder may not have the record's folder yet, and the writes below need it.
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        if (readable) {
            const CrashReportObject record = CrashReportObject::initWithCrashDateAndStack(
                QDateTime::currentDateTime(), {QStringLiteral("frame 0"), QStringLiteral("frame 1")});
            QVERIFY(record.writeToFileAtomically(path));
        } else {
            QFile garbage(path);
            QVERIFY(garbage.open(QIODevice::WriteOnly));
            garbage.write("not a crash record at all");
        }
        // Cleared just before start-up, so a success line logged for an earlier row cannot count
        // for this one.
        s_log.clear();
        GuiFixture gui; // start-up: the window, the defaults, then the hand-over
        // Both kinds of file have to be gone once the fixture is built; a corrupt one left behind
        // would be met again at the next start.
        QVERIFY(!QFile::exists(path));
        // The list must hold this exact message after a readable record and must not hold it after
        // a corrupt one.
        QCOMPARE(s_log.contains(QString::fromUtf8("CRASH REPORT 处理成功")), readable);
        QVERIFY(gui.app().coreMainWndCtlr());
    }
};

QTEST_MAIN(TestCrashHandover)
#include "tst_crash_handover.moc"
