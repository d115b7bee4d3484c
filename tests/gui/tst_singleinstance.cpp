// One running window: the hand-over protocol in process, and real tonquil processes.
#include "gui/App/TQInstanceIntake.h"
#include "gui/MainWindow/TQMainAppController.h"
#include "Fixtures.h"
#include "GuiFixture.h"
#include "gui/Platform/TQSingleInstance.h"
#include "gui/MainWindow/TQMainWindow.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{

// Builds a request by hand: four bytes of magic, the length as a big-endian 32-bit number, then
// the payload. The length is a separate argument so that a test can announce a wrong one. For
// "/a.wav" with its zero byte the length is 7, sent as 00 00 00 07.
QByteArray frame(const QByteArray &magic, quint32 length, const QByteArray &payload)
{
    QByteArray bytes = magic;
    char size[4];
    qToBigEndian(length, size);
    // The size is given explicitly because the length bytes usually contain zeros, which would
    // otherwise end the array early.
    return bytes + QByteArray(size, 4) + payload;
}

// The well-formed case: the right magic and the true length of the payload.
QByteArray frame(const QByteArray &payload)
{
    return frame("TQP1", quint32(payload.size()), payload);
}

// Returns only the permission bits, or -1 when the file cannot be examined, so a missing socket
// never compares equal to 0600.
int socketMode(const QString &path)
{
    struct stat info {
    };
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

/// Starts an instance on a thread of its own, as a second process would, while this
/// thread's event loop serves.
TQSingleInstance::Outcome startElsewhere(const QString &path, const QStringList &paths)
{
    // Written by the worker and read here only after wait() has returned, so it needs no lock.
    auto outcome = TQSingleInstance::Outcome::Alone;
    // The instance is a temporary inside the worker's function: it is created, used and destroyed
    // on that thread.
    std::unique_ptr<QThread> thread(QThread::create([&] { outcome = TQSingleInstance(path).start(paths); }));
    thread->start();
    QDeadlineTimer limit(20000);
    // Waits in steps of 10 ms and serves events in between. A plain wait would block the thread
    // that runs the server, and the worker would never get its answer.
    while (!thread->wait(QDeadlineTimer(10)) && !limit.hasExpired())
        QCoreApplication::processEvents();
    // Waits without a limit, even after the 20 seconds are over, because the worker writes to a
    // local variable of this function by reference.
    thread->wait();
    return outcome;
}

/// A socket file that nobody listens on, as a killed instance leaves it.
bool makeStaleSocket(const QString &path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // Cuts a path that is too long for the address field and still ends it with a zero. The socket
    // would then get another name, and the check at the end returns false.
    qstrncpy(address.sun_path, name.constData(), sizeof address.sun_path);
    // bind() creates the file, and listen() is never called. Closing the descriptor does not
    // remove the file, so what remains is a name that refuses connections.
    const bool bound = bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    close(fd);
    return bound && QFileInfo::exists(path);
}

/// A running `tonquil` under the offscreen platform, with private runtime and config folders.
class Tonquil
{
public:
    Tonquil(const QString &runtimeDir, const QString &configDir, const QStringList &args = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        env.insert(u"XDG_RUNTIME_DIR"_s, runtimeDir);
        env.insert(u"XDG_CONFIG_HOME"_s, configDir);
        // The tests follow the process through its log, so the info messages have to be switched
        // on.
        env.insert(u"QT_LOGGING_RULES"_s, u"tonquil.info=true"_s);
        // No session bus: nothing of the user's desktop is reached or started.
        env.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, u"unix:path=/nonexistent"_s);
        // Environment and channel mode apply to the next start, so both come before start().
        // Merging makes log() see standard error along with standard output.
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        // The path of the program comes from the environment of the test run.
        process.start(qEnvironmentVariable("TONQUIL_GUI"), args);
    }
    // Ends the process and waits for it, so that the temporary folders, which the tests declare
    // earlier and which therefore go later, are no longer in use.
    ~Tonquil()
    {
        process.kill();
        process.waitForFinished();
    }
    // readAll() hands out each byte once, so the text is collected in output. This lets a test
    // poll for one message and later look for an older one.
    QString log()
    {
        output += QString::fromUtf8(process.readAll());
        return output;
    }
    /// Exits with status within a few seconds.
    bool exitsWith(int status)
    {
        // waitForFinished() returns false for a process that has already ended, hence the look at
        // the state first. Otherwise a quick exit would count as a timeout.
        if (process.state() != QProcess::NotRunning && !process.waitForFinished(15000))
            return false;
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == status;
    }
    // SIGKILL leaves the program no chance to clean up, so its socket file stays. The wait makes
    // sure that it is really gone before the test goes on.
    void killHard() { ::kill(pid_t(process.processId()), SIGKILL), process.waitForFinished(); }

    QProcess process;

private:
    QString output;
};

} // namespace

// Works upwards through the hand-over: first the payload format alone, then a server in this
// process with hand-made or real clients, then the intake that passes paths to the window, and
// last real processes. A request is a frame of magic, length and zero-terminated absolute paths;
// the server answers an accepted one with "K" and closes the connection on one it refuses.
class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Fixtures::isolateSettings(); }

    void payloadIsAListOfAbsolutePaths_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("paths");
        QTest::newRow("none: only the window") << QByteArray() << true << QStringList();
        // Lengths are spelled out because the zero bytes are part of the data. Here 9 bytes for
        // the first path and 12 for the second make 21, as the accented letter takes two bytes in
        // UTF-8.
        QTest::newRow("two") << QByteArray("/a/b.wav\0/c d/é.mp3\0", 21) << true
                             << QStringList{u"/a/b.wav"_s, u"/c d/é.mp3"_s};
        // A line break is an ordinary character in a path; only the zero byte separates entries.
        QTest::newRow("newline in a name")
            << QByteArray("/a\nb.wav\0", 9) << true << QStringList{u"/a\nb.wav"_s};
        QTest::newRow("relative") << QByteArray("/a.wav\0b.wav\0", 13) << false << QStringList();
        QTest::newRow("empty path") << QByteArray("\0", 1) << false << QStringList();
        QTest::newRow("not terminated") << QByteArray("/a.wav") << false << QStringList();
        QTest::newRow("not UTF-8") << QByteArray("/a\xff.wav\0", 8) << false << QStringList();
        // There is no command language: the word is read as a path, and it is refused because it
        // does not start with a slash.
        QTest::newRow("a command") << QByteArray("quit\0", 5) << false << QStringList();
        // The loop runs up to and including kMaxPaths, which makes exactly one entry more than
        // allowed.
        QByteArray many;
        for (int i = 0; i <= TQSingleInstance::kMaxPaths; ++i)
            many += "/x\0"_ba;
        QTest::newRow("one path too many") << many << false << QStringList();
        QTest::newRow("too large") << QByteArray(TQSingleInstance::kMaxPayloadBytes + 1, '/') << false
                                   << QStringList();
    }
    void payloadIsAListOfAbsolutePaths()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, accepted);
        QFETCH(QStringList, paths);
        // An absent value means refused, while a present but empty list is valid and asks only for
        // the window.
        const std::optional<QStringList> decoded = TQSingleInstance::decodePayload(payload);
        QCOMPARE(decoded.has_value(), accepted);
        if (accepted)
            QCOMPARE(*decoded, paths);
    }

    void longListsGoInSeveralRequests()
    {
        QStringList paths;
        for (int i = 0; i < 25000; ++i)
            paths.append(u"/music/%1.wav"_s.arg(i));
        paths.append(u"/"_s + QString(3000, u'n')); // byte cap, not count, ends a request
        QList<QByteArray> requests = TQSingleInstance::encodeRequests(paths);
        // This number follows from the limits in TQSingleInstance and has to change with them.
        QCOMPARE(requests.size(), 3);
        QStringList joined;
        for (const QByteArray &request : requests) {
            QVERIFY(request.startsWith("TQP1"));
            // Skips the 8 bytes of the header, magic and length, as decodePayload() takes the
            // payload alone. Each request has to decode by itself.
            const auto part = TQSingleInstance::decodePayload(request.mid(8));
            QVERIFY(part);
            joined += *part;
        }
        // Nothing may be lost, doubled or reordered where the list was split.
        QCOMPARE(joined, paths);
    }

    void serverRefusesWhatIsNotAPathList_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("paths") << frame("/a.wav\0/b.wav\0"_ba) << true;
        // Length and payload are correct here, so the magic is the sole reason to refuse.
        QTest::newRow("wrong magic") << frame("HTTP", 7, "/a.wav\0"_ba) << false;
        // Announces about 2 GiB and sends 7 bytes. The server has to refuse on the header, as the
        // rest never comes.
        QTest::newRow("length over the cap") << frame("TQP1", 0x7fffffff, "/a.wav\0"_ba) << false;
        // The frame itself is complete and valid; the surplus after it makes the whole request
        // refused, and its good path is not delivered either.
        QTest::newRow("bytes after the request") << frame("/a.wav\0"_ba) + "/b.wav" << false;
        QTest::newRow("relative path") << frame("a.wav\0"_ba) << false;
    }
    void serverRefusesWhatIsNotAPathList()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        QTemporaryDir dir;
        TQSingleInstance server(dir.filePath(u"s.socket"_s));
        QCOMPARE(server.start({}), TQSingleInstance::Outcome::Serving);
        QSignalSpy received(&server, &TQSingleInstance::pathsReceived);
        // Does more than hide the line: the test fails when the announced message does not appear.
        if (!accepted)
            QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^refused a hand-over: "_s));

        QLocalSocket client;
        client.connectToServer(server.socketPath());
        QVERIFY(client.waitForConnected(1000));
        client.write(bytes);
        // Client and server share this thread, so nothing is read or answered until the retry
        // macro runs the event loop. Both outcomes end in a closed connection; only the bytes left
        // to read tell them apart.
        QTRY_VERIFY(client.state() == QLocalSocket::UnconnectedState || client.bytesAvailable() > 0);
        QTRY_COMPARE(client.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(client.readAll(), accepted ? "K"_ba : QByteArray());
        // Checks both sides: a refused client gets no byte, and the program gets no signal.
        QCOMPARE(received.size(), accepted ? 1 : 0);
        if (accepted)
            QCOMPARE(received.first().first().toStringList(), QStringList({u"/a.wav"_s, u"/b.wav"_s}));
    }

    void secondInstanceHandsOver()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"tonquil.socket"_s);
        TQSingleInstance first(path);
        // This path belongs to the first start itself and must not turn up in the list received
        // later.
        QCOMPARE(first.start({u"/ignored.wav"_s}), TQSingleInstance::Outcome::Serving);
        QVERIFY(first.isListening());
        // Read and write for the owner alone, so other users of the machine cannot connect.
        QCOMPARE(socketMode(path), 0600);
        QSignalSpy received(&first, &TQSingleInstance::pathsReceived);

        const QStringList paths{u"/music/a.wav"_s, u"/music/b.wav"_s};
        // The second instance blocks on its own thread while this one serves, so the signal has
        // already been recorded when the outcome is returned.
        QCOMPARE(startElsewhere(path, paths), TQSingleInstance::Outcome::HandedOver);
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.first().first().toStringList(), paths);
    }

    void staleSocketIsReplaced()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"tonquil.socket"_s);
        QVERIFY(makeStaleSocket(path));
        // Has to be set before start(), which logs the message while it takes over the path.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^replacing the stale socket "_s));
        TQSingleInstance instance(path);
        QCOMPARE(instance.start({}), TQSingleInstance::Outcome::Serving);
        QCOMPARE(socketMode(path), 0600);
        // A plain client proves that someone listens on the path again, which the file alone would
        // not show.
        QLocalSocket client;
        client.connectToServer(path);
        QVERIFY(client.waitForConnected(1000));
    }

    void silentRunningWindowIsNotSuccess()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"tonquil.socket"_s);
        QLocalServer mute;
        QVERIFY(mute.listen(path));
        // Accepts each connection and drops it without a byte. A connection alone must not count
        // as delivered: without the "K" the outcome is NotAnswered.
        connect(&mute, &QLocalServer::newConnection, &mute, [&mute] { delete mute.nextPendingConnection(); });
        QCOMPARE(startElsewhere(path, {u"/a.wav"_s}), TQSingleInstance::Outcome::NotAnswered);
    }

    void handedPathsWaitWhileTheWindowIsBusy_data()
    {
        QTest::addColumn<bool>("loading");
        QTest::newRow("loading files") << true;
        QTest::newRow("showing an alert") << false;
    }
    void handedPathsWaitWhileTheWindowIsBusy()
    {
        QFETCH(bool, loading);
        QTemporaryDir media;
        QStringList files;
        for (const char *name : {"a.wav", "b.wav", "c.wav"})
            files.append(Fixtures::makeAudio(media.filePath(QString::fromLatin1(name)), 0.2));
        GuiFixture fixture;
        // Never started, so no socket is involved. It serves only as the sender of the signal that
        // the test emits by hand.
        TQSingleInstance instance(media.filePath(u"unused.socket"_s));
        TQInstanceIntake intake(fixture.core(), instance);
        TQMainWindow *window = fixture.core().window();
        // Minimised so that the test can see the hand-over bring the window back, even while the
        // paths have to wait.
        window->showMinimized();

        QMessageBox alert(QMessageBox::Information, u"Tonquil"_s, u"Busy"_s, QMessageBox::Ok, window);
        if (loading) {
            // Loading goes on after the call returns. No events may run between here and the check
            // of the pending paths, or the load could finish first.
            fixture.core().loadAndParseFiles({files.at(0)});
            QCOMPARE(fixture.core().workspace().enumAppState(), TQAppState::Loading);
        } else {
            // Puts the first file in the list directly, so both rows end with the same three
            // files. show() returns at once, where exec() would hold the test until the alert is
            // closed.
            fixture.addEntries(fixture.core().workspace().getSelectedMusicFormat(), {files.at(0)});
            alert.setWindowModality(Qt::WindowModal);
            alert.show();
        }
        // The second file is sent twice, as b, c, b, and has to be kept once: the pending list is
        // b, c in order of arrival.
        emit instance.pathsReceived({files.at(1), files.at(2), files.at(1)});
        QVERIFY(!window->isMinimized());
        QVERIFY(window->isVisible());
        QCOMPARE(intake.pendingPaths(), files.mid(1));
        if (!loading) {
            // Time for the intake to act if it did not respect the alert. The loading row has no
            // such wait, as its load may end meanwhile and release the paths.
            QTest::qWait(400);
            QCOMPARE(intake.pendingPaths(), files.mid(1));
            alert.close();
        }
        // The waiting paths join behind the first file once the window is free, with no further
        // signal.
        QTRY_COMPARE(fixture.paths(fixture.core().workspace().getSelectedMusicFormat()), files);
        QVERIFY(intake.pendingPaths().isEmpty());
        QTRY_COMPARE(fixture.core().workspace().enumAppState(), TQAppState::Idle);
    }

    void twoStartingTogetherMakeOneWindow()
    {
        QTemporaryDir runtime, config;
        Tonquil one(runtime.path(), config.path());
        Tonquil two(runtime.path(), config.path());
        // Whichever came second hands over and ends; the other keeps its window.
        QDeadlineTimer limit(15000);
        // Polls both in turn, because either may lose the race. The loop ends when one has exited
        // or after 15 seconds.
        while (!one.process.waitForFinished(50) && !two.process.waitForFinished(50) && !limit.hasExpired()) {
        }
        Tonquil &ended = one.process.state() == QProcess::Running ? two : one;
        Tonquil &running = one.process.state() == QProcess::Running ? one : two;
        QVERIFY2(ended.exitsWith(0), qPrintable(ended.log()));
        // No files were given, so the request is empty and only asks for the window. This message
        // also shows that the survivor was the one that served.
        QTRY_VERIFY2(running.log().contains(u"handed over 0 path(s)"_s), qPrintable(running.log()));
    }

    void realProcessesShareOneWindow()
    {
        QTemporaryDir runtime, config, media;
        // Has to match the name that the program builds itself: the runtime folder plus the user's
        // id.
        const QString socket = runtime.filePath(u"tonquil-%1.socket"_s.arg(getuid()));
        const QString a = Fixtures::makeAudio(media.filePath(u"a.wav"_s), 0.2);
        const QString b = Fixtures::makeAudio(media.filePath(u"b.wav"_s), 0.2);
        QVERIFY(!a.isEmpty() && !b.isEmpty());

        Tonquil first(runtime.path(), config.path());
        // The socket file is the first outside sign that the program serves. Starting the second
        // process earlier would turn this into the race of the previous test.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), 15000);
        QTRY_COMPARE(socketMode(socket), 0600); // set just after the socket is moved into place

        Tonquil second(runtime.path(), config.path(), {a, b});
        QVERIFY2(second.exitsWith(0), qPrintable(second.log()));
        QTRY_VERIFY2_WITH_TIMEOUT(first.log().contains(u"handed over 2 path(s)"_s), qPrintable(first.log()),
                                  10000);
        // The list of failures is printed after the colon, so a line break right there means that
        // it is empty and both files were loaded.
        QTRY_VERIFY2_WITH_TIMEOUT(first.log().contains(u"failed array : \n"_s), qPrintable(first.log()),
                                  10000);
        QVERIFY(first.log().contains(u"finish complete load media"_s));

        // A start without files exits with 0 as well, after handing over an empty list.
        Tonquil front(runtime.path(), config.path());
        QVERIFY(front.exitsWith(0));
        QTRY_VERIFY(first.log().contains(u"handed over 0 path(s)"_s));

        // Killed: the socket file stays behind, and the next start replaces it.
        first.killHard();
        QVERIFY(QFileInfo::exists(socket));
        // Same folders as before, so it meets the socket file left by the killed process and has
        // to become the new server.
        Tonquil third(runtime.path(), config.path());
        QTRY_VERIFY2_WITH_TIMEOUT(third.log().contains(u"replacing the stale socket"_s),
                                  qPrintable(third.log()), 15000);
        QTRY_COMPARE(socketMode(socket), 0600);
        // Shows that the replaced socket works: the file goes to the third process, which must
        // still be running afterwards.
        Tonquil fourth(runtime.path(), config.path(), {a});
        QVERIFY2(fourth.exitsWith(0), qPrintable(fourth.log()));
        QTRY_VERIFY2(third.log().contains(u"handed over 1 path(s)"_s), qPrintable(third.log()));
        QCOMPARE(third.process.state(), QProcess::Running);
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
