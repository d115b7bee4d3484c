/*
 * Runs short /bin/sh scripts as real child processes through TaskWrapper and checks the events it
 * sends: their order, text, exit code and thread. Recorder is the controller that receives them
 * and stores them under a mutex, because one test stops the runner from a second thread. A typical
 * test starts the runner, lets the Qt event loop turn until a terminated event is stored, then
 * inspects the list. Waiting has to go through QTRY or qWait, since a plain sleep on the starting
 * thread would keep its event loop from delivering anything.
 */
#include "core/Conversion/TaskWrapper.h"
#include "core/Conversion/TaskWrapperController.h"
#include "ConversionFixtures.h"
#include "Fixtures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <mutex>
#include <thread>

namespace
{

// One recorded callback; fields that do not apply to its kind keep their defaults. textIsNull is
// stored separately because QString compares a null string equal to an empty one, so text alone
// could not tell them apart in a comparison.
struct Event {
    QString kind;
    QString text;
    bool textIsNull = false;
    int code = 0;
    Qt::HANDLE thread = nullptr;
};

/// Records every event the runner sends, with the thread it came on.
class Recorder : public TaskWrapperController
{
public:
    void processStarted() override { add({QStringLiteral("started")}); }
    void appendOutput(const QString &output) override
    {
        Event e{QStringLiteral("output"), output};
        e.textIsNull = output.isNull();
        add(e);
    }
    void processFinished() override { add({QStringLiteral("finished")}); }
    void launcherDidTerminatedWithCode(int code) override
    {
        Event e{QStringLiteral("terminated")};
        e.code = code;
        add(e);
    }

    // Returns a copy made under the lock, so callers can loop over it while further events are
    // being added.
    QList<Event> all() const
    {
        std::lock_guard guard(mutex);
        return events;
    }
    int count(const QString &kind) const
    {
        int n = 0;
        for (const Event &e : all())
            n += e.kind == kind;
        return n;
    }
    bool terminated() const { return count(QStringLiteral("terminated")) > 0; }
    // Gives the code of the first terminated event, or -1 when there has been none, so test for
    // termination before relying on it.
    int code() const
    {
        for (const Event &e : all())
            if (e.kind == QLatin1String("terminated"))
                return e.code;
        return -1;
    }
    // Joins the chunks in order of arrival, so comparisons do not depend on how the pipe split the
    // data. A null chunk adds nothing here and must be looked for through textIsNull.
    QString output() const
    {
        QString text;
        for (const Event &e : all())
            if (e.kind == QLatin1String("output"))
                text += e.text;
        return text;
    }

private:
    void add(Event e)
    {
        // Taken here, on the thread that made the callback; the tests compare this value with the
        // starting or stopping thread.
        e.thread = QThread::currentThreadId();
        std::lock_guard guard(mutex);
        events.append(e);
    }
    mutable std::mutex mutex;
    QList<Event> events;
};

// The last fixed item, sh, becomes $0 inside the script, so args start at $1. Without it the shell
// would take the first argument as $0 and "$@" would lack it.
QStringList shell(const QString &script, const QStringList &args = {})
{
    return QStringList{QStringLiteral("/bin/sh"), QStringLiteral("-c"), script, QStringLiteral("sh")} + args;
}

} // namespace

using ConversionFixtures::processGone;
using ConversionFixtures::processState;

class TestTaskWrapper : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Fixtures::isolateSettings(); }

    void eventsInOrderOnStartingThread_data();
    void eventsInOrderOnStartingThread();
    void argumentsReachChildUnchanged();
    void launchFailureReportedOnce_data();
    void launchFailureReportedOnce();
    void nothingAfterTermination();
    void stopFromAnotherThread();
    void suspendAndResume();
    void undecodableOutputIsNull();
    void characterCutBetweenChunksSurvives();
    void destroyWhileRunningTerminates_data();
    void destroyWhileRunningTerminates();
};

void TestTaskWrapper::eventsInOrderOnStartingThread_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("status");
    QTest::newRow("success") << QStringLiteral("echo out; echo err >&2; exit 0") << 0;
    QTest::newRow("exit 3") << QStringLiteral("echo out; echo err >&2; exit 3") << 3;
    // The shell signals itself through $$. The expected code is the bare signal number, not the
    // 128 + signal form that a shell would report.
    QTest::newRow("killed by SIGTERM")
        << QStringLiteral("echo out; echo err >&2; kill -TERM $$") << int(SIGTERM);
}

void TestTaskWrapper::eventsInOrderOnStartingThread()
{
    QFETCH(QString, script);
    QFETCH(int, status);
    // Declared before the runner, so it is destroyed after it and can still receive whatever the
    // runner sends while shutting down.
    Recorder recorder;
    TaskWrapper runner(&recorder, shell(script));
    runner.startProcess();
    // processStarted comes inside startProcess, before anything else.
    QCOMPARE(recorder.all().size(), 1);
    QCOMPARE(recorder.all().first().kind, QStringLiteral("started"));

    QTRY_VERIFY_WITH_TIMEOUT(recorder.terminated(), 10000);
    // Keeps the event loop turning after termination, so a second terminated event or late output
    // would be recorded and fail the checks below.
    QTest::qWait(200);
    const QList<Event> events = recorder.all();
    QCOMPARE(events.last().kind, QStringLiteral("terminated"));
    QCOMPARE(recorder.count(QStringLiteral("terminated")), 1);
    QCOMPARE(recorder.code(), status);
    // When the child ends by itself, processFinished may come once or not at all; only a repeat is
    // an error.
    QVERIFY(recorder.count(QStringLiteral("finished")) <= 1);
    // stderr arrives in the same stream, after what was written before it.
    QCOMPARE(recorder.output(), QStringLiteral("out\nerr\n"));
    for (const Event &e : events) {
        QCOMPARE(e.thread, QThread::currentThreadId());
        if (e.kind == QLatin1String("output"))
            QVERIFY(!e.text.isEmpty());
    }
}

void TestTaskWrapper::argumentsReachChildUnchanged()
{
    // Each entry would change if a shell parsed it again: by splitting, quoting, expansion,
    // redirection or globbing. The null QString must arrive as an empty argument and not vanish.
    const QStringList args{QStringLiteral("two words"),
                           QStringLiteral("it's \"quoted\""),
                           QStringLiteral("$HOME `id` $(id)"),
                           QStringLiteral("-leading-dash"),
                           QStringLiteral("; rm -rf / | cat > x &"),
                           QStringLiteral("*"),
                           QString(),
                           QStringLiteral("back\\slash"),
                           QStringLiteral("line\nbreak"),
                           QStringLiteral("Grüße ♫")};
    Recorder recorder;
    // A for loop without a list walks "$@". The brackets make boundaries visible: "two words" must
    // print as [two words], while a split would print [two][words], and the empty argument prints
    // as [].
    TaskWrapper runner(&recorder, shell(QStringLiteral("for a; do printf '[%s]' \"$a\"; done"), args));
    runner.startProcess();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.terminated(), 10000);
    QString expected;
    for (const QString &arg : args)
        expected += QLatin1Char('[') + arg + QLatin1Char(']');
    QCOMPARE(recorder.output(), expected);
    QCOMPARE(recorder.code(), 0);
}

void TestTaskWrapper::launchFailureReportedOnce_data()
{
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing program") << false;
    QTest::newRow("not executable") << true;
}

void TestTaskWrapper::launchFailureReportedOnce()
{
    QFETCH(bool, exists);
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("transcoder"));
    if (exists) {
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nexit 0\n");
        file.close();
        // The file exists with valid script text but has no execute bit, so starting it fails for
        // a different reason than a missing file does.
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
    Recorder recorder;
    {
        // The inner scope destroys the runner before the final counts, so an extra event sent from
        // its destructor would be caught too.
        TaskWrapper runner(&recorder, {program, QStringLiteral("-i"), QStringLiteral("x")});
        runner.startProcess();
        // Not reported inside startProcess: the caller sets its state after it returns.
        QCOMPARE(recorder.count(QStringLiteral("terminated")), 0);
        QTRY_VERIFY_WITH_TIMEOUT(recorder.terminated(), 10000);
        QTest::qWait(300);
    }
    QCOMPARE(recorder.count(QStringLiteral("started")), 1);
    QCOMPARE(recorder.count(QStringLiteral("terminated")), 1);
    // Same convention as a POSIX shell: 127 when the program is not found, 126 when it is found
    // but cannot be executed.
    QCOMPARE(recorder.code(), exists ? 126 : 127);
    QCOMPARE(recorder.all().last().kind, QStringLiteral("terminated"));
}

void TestTaskWrapper::nothingAfterTermination()
{
    // The child exits at once; a grandchild keeps the pipe open and writes later.
    Recorder recorder;
    // The background subshell inherits the output pipe, so end of file on the pipe does not come
    // with the child's exit. Termination must follow the child, not the pipe.
    TaskWrapper runner(&recorder, shell(QStringLiteral("(sleep 0.7; echo late) & echo early; exit 0")));
    runner.startProcess();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.terminated(), 10000);
    const int eventsAtTermination = static_cast<int>(recorder.all().size());
    // 1.5 s outlasts the grandchild's 0.7 s sleep, so its text has been written by the time the
    // count is compared.
    QTest::qWait(1500);
    QCOMPARE(recorder.all().size(), eventsAtTermination);
    QCOMPARE(recorder.all().last().kind, QStringLiteral("terminated"));
    QVERIFY(!recorder.output().contains(QStringLiteral("late")));
}

void TestTaskWrapper::stopFromAnotherThread()
{
    Recorder recorder;
    // exec replaces the shell with sleep under the same process id, so the signal reaches the
    // sleeping process itself and no orphan is left behind.
    TaskWrapper runner(&recorder, shell(QStringLiteral("exec sleep 30")));
    runner.startProcess();
    const qint64 pid = runner.processId();
    QVERIFY(pid > 0);
    QTest::qWait(100);
    Qt::HANDLE stopThread = nullptr;
    std::thread other([&] {
        stopThread = QThread::currentThreadId();
        runner.stopProcess();
    });
    // Joining first makes the write to stopThread visible here before it is read below.
    other.join();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.terminated(), 10000);
    QCOMPARE(recorder.code(), int(SIGTERM));
    QCOMPARE(recorder.count(QStringLiteral("finished")), 1);
    // processFinished runs directly on the thread that called stopProcess, while started and
    // terminated stay on the starting thread. A controller therefore has to cope with calls from
    // two threads.
    for (const Event &e : recorder.all()) {
        if (e.kind == QLatin1String("finished"))
            QCOMPARE(e.thread, stopThread);
        else
            QCOMPARE(e.thread, QThread::currentThreadId());
    }
    QVERIFY(processGone(pid));
}

void TestTaskWrapper::suspendAndResume()
{
    Recorder recorder;
    TaskWrapper runner(&recorder, shell(QStringLiteral("exec sleep 30")));
    runner.startProcess();
    const qint64 pid = runner.processId();
    QVERIFY(pid > 0);
    runner.suspend();
    // T is the stopped state. It is polled because a signal takes effect some time after it is
    // sent.
    QTRY_COMPARE_WITH_TIMEOUT(processState(pid), 'T', 5000);
    runner.resume();
    // Accepts whatever state follows, since a continued process may be sleeping or running.
    QTRY_VERIFY_WITH_TIMEOUT(processState(pid) != 'T', 5000);
    runner.stopProcess();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.terminated(), 10000);
    QCOMPARE(recorder.code(), int(SIGTERM));
}

void TestTaskWrapper::undecodableOutputIsNull()
{
    Recorder recorder;
    // Octal 377 and 376 are the bytes FF and FE, which never occur in valid UTF-8. The chunk must
    // still be reported, as a null string.
    TaskWrapper runner(&recorder, shell(QStringLiteral("printf '\\377\\376 bad'")));
    runner.startProcess();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.terminated(), 10000);
    bool sawNull = false;
    for (const Event &e : recorder.all())
        sawNull |= e.kind == QLatin1String("output") && e.textIsNull;
    QVERIFY(sawNull);
}

void TestTaskWrapper::characterCutBetweenChunksSurvives()
{
    // "ü" is two bytes; the child writes them in two chunks.
    Recorder recorder;
    // The bytes are C3 and BC. An octal escape takes at most three digits, so the n after 274 is a
    // plain letter. The pause lets the first chunk be read while it still ends in half a
    // character.
    TaskWrapper runner(&recorder, shell(QStringLiteral("printf 'gr\\303'; sleep 0.3; printf '\\274n'")));
    runner.startProcess();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.terminated(), 10000);
    QCOMPARE(recorder.output(), QStringLiteral("grün"));
    // An incomplete character at the end of a chunk must be held back for the next one, not
    // treated as undecodable.
    for (const Event &e : recorder.all())
        QVERIFY(!e.textIsNull);
}

void TestTaskWrapper::destroyWhileRunningTerminates_data()
{
    QTest::addColumn<QString>("script");
    QTest::newRow("ends on terminate") << QStringLiteral("exec sleep 30");
    // An empty trap makes the shell ignore SIGTERM, and its sleep children inherit that, so a
    // polite request alone never ends this loop.
    QTest::newRow("ignores terminate") << QStringLiteral("trap '' TERM; while :; do sleep 0.1; done");
}

void TestTaskWrapper::destroyWhileRunningTerminates()
{
    QFETCH(QString, script);
    Recorder recorder;
    qint64 pid = 0;
    QElapsedTimer timer;
    {
        TaskWrapper runner(&recorder, shell(script));
        runner.startProcess();
        pid = runner.processId();
        QVERIFY(pid > 0);
        // Gives the shell time to install its trap. A signal sent earlier would end it at once,
        // and the second row would test the same thing as the first.
        QTest::qWait(200);
        // Started as the last statement of the scope, so the time measured is that of the runner's
        // destructor. The 10 s limit lies well below the 30 s sleep, so merely waiting for the
        // child to end would fail.
        timer.start();
    }
    QVERIFY2(timer.elapsed() < 10000, "destruction hung");
    // Reaped, not left as a zombie.
    QVERIFY(processGone(pid));
}

QTEST_GUILESS_MAIN(TestTaskWrapper)
#include "tst_taskwrapper.moc"
