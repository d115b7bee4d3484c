/*
 * Catches fatal signals and uncaught C++ exceptions and leaves a crash record before the process
 * dies. install() prepares a HandlerState while allocation is still allowed, publishes it through
 * state and then registers the handlers that read it. A signal produces a raw text file through
 * plain system calls. An exception produces the archive through Qt and ends in std::abort(), whose
 * SIGABRT re-enters signalHandler(), where exceptionRecorded prevents a second record.
 */
#include "core/Shared/CrashReportSingal.h"

#include "core/Shared/CrashReportObject.h"
#include "core/Shared/CrashReportRawFile.h"
#include "core/Shared/CrashReportUtil.h"
#include "core/Shared/TQLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <cxxabi.h>
#include <exception>
#include <execinfo.h>
#include <fcntl.h>
#include <mutex>
#include <sys/mman.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace
{

const int kSignals[] = {SIGQUIT, SIGILL, SIGTRAP, SIGABRT, SIGFPE,  SIGBUS,
                        SIGSEGV, SIGSYS, SIGPIPE, SIGALRM, SIGXCPU, SIGXFSZ};

const char kDashes[] = "----------------------------------------------------";
const char kSignalDashes[] = "------------------------\\\\----------------------------";
const char kBanner[] = "-------------注意：注意：发现未处理得异常！！！------------";

/// Everything the handlers read, made at installation and never freed.
struct HandlerState {
    QByteArray header;
    QByteArray folder;
    QByteArray tempPath;
    QByteArray rawPath;
    QByteArray archivePath;
    CrashReportObject fixed;
    bool logEnabled = false;
};
// Set in install() before a handler is registered, so the handlers use it without a null check.
const HandlerState *state = nullptr;

/// Written once by the uncaught-exception handler; read in the signal handler.
std::atomic<bool> exceptionRecorded{false};
/// The thread that is writing a signal record, 0 while none is.
std::atomic<pid_t> handlingThread{0};

// ---- async-signal-safe output: write(2) only, no allocation, no stdio ----

void writeAll(int fd, const char *data, size_t size)
{
    // write() may take only part of the data, so the loop continues from where it stopped. An
    // interrupted call is repeated; another error ends the output silently.
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        data += written;
        size -= size_t(written);
    }
}

void writeText(int fd, const char *text)
{
    writeAll(fd, text, strlen(text));
}

void writeLine(int fd, const char *text)
{
    writeText(fd, text);
    writeAll(fd, "\n", 1);
}

// Fills the buffer from its end, so the digits come out in reading order without reversing; 24
// bytes hold the 20 digits of the largest 64-bit value. minDigits pads with zeros: 5000000
// nanoseconds with 9 digits gives "005000000", which keeps the fraction after the dot correct.
void writeNumber(int fd, unsigned long long value, int minDigits = 1)
{
    char digits[24];
    int start = sizeof digits;
    do {
        digits[--start] = char('0' + value % 10);
        value /= 10;
    } while (value != 0 || int(sizeof digits) - start < minDigits);
    writeAll(fd, digits + start, sizeof digits - size_t(start));
}

void restoreDefaultsAndRaise(int signal)
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    // The whole set is reset, so another trapped signal arriving before the process ends does not
    // enter signalHandler() again.
    for (int each : kSignals)
        sigaction(each, &action, nullptr);
    // The signal is blocked inside its handler: it is delivered, with the default
    // action, when the handler returns.
    raise(signal);
}

void writeRawRecord(void *const *frames, int count)
{
    struct timespec now = {};
    clock_gettime(CLOCK_REALTIME, &now);
    // The record is built under the temporary name: a process that dies midway leaves the raw path
    // untouched.
    int fd = ::open(state->tempPath.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // mkdir() creates one level only. If the parent is missing too, the second open() fails and no
    // record is written.
    if (fd < 0 && errno == ENOENT) {
        ::mkdir(state->folder.constData(), 0700);
        fd = ::open(state->tempPath.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    }
    if (fd < 0)
        return;
    writeAll(fd, state->header.constData(), size_t(state->header.size()));
    writeText(fd, CrashReportRawFile::TimeKey);
    writeNumber(fd, (unsigned long long)now.tv_sec);
    writeAll(fd, ".", 1);
    writeNumber(fd, (unsigned long long)now.tv_nsec, 9);
    writeAll(fd, "\n", 1);
    writeText(fd, CrashReportRawFile::StackLine);
    backtrace_symbols_fd(frames, count, fd);
    ::close(fd);
    // The archive is removed only after the rename succeeded, so a failed rename keeps the older
    // record.
    if (::rename(state->tempPath.constData(), state->rawPath.constData()) == 0)
        ::unlink(state->archivePath.constData()); // the newer raw record replaces it
}

void signalHandler(int signal, siginfo_t *, void *)
{
    const int savedErrno = errno;
    const pid_t self = gettid();
    pid_t busy = 0;
    // The first thread stores its id here and it is never cleared. For a later entry the exchange
    // fails and puts the owner's id into busy, which tells a fault in this handler (busy == self)
    // from a crash in another thread.
    if (!handlingThread.compare_exchange_strong(busy, self)) {
        // A fault inside this handler ends the process at once; another thread that
        // crashes meanwhile waits for the first one to end it.
        if (busy != self) {
            const struct timespec step = {0, 100 * 1000 * 1000};
            // Fifty steps of 100 ms give the first thread about five seconds to finish its record
            // before this thread ends the process.
            for (int i = 0; i < 50; ++i)
                nanosleep(&step, nullptr);
        }
        restoreDefaultsAndRaise(signal);
        return;
    }
    // The archive already holds the exception's stack; a raw record written now would replace it
    // with the stack of the abort.
    if (exceptionRecorded.load()) {
        if (state->logEnabled)
            writeLine(STDERR_FILENO, "CRASH REPORT: the uncaught-exception handler has already "
                                     "recorded this crash, nothing more is done here");
        restoreDefaultsAndRaise(signal);
        return;
    }
    void *frames[CrashReportRawFile::MaxFrames];
    const int count = backtrace(frames, CrashReportRawFile::MaxFrames);
    writeRawRecord(frames, count);
    if (state->logEnabled) {
        writeLine(STDERR_FILENO, kSignalDashes);
        writeLine(STDERR_FILENO, kBanner);
        writeLine(STDERR_FILENO, kDashes);
        backtrace_symbols_fd(frames, count, STDERR_FILENO);
        writeLine(STDERR_FILENO, kDashes);
        writeLine(STDERR_FILENO, kDashes);
    }
    restoreDefaultsAndRaise(signal);
    errno = savedErrno;
}

// ---- the uncaught exception: not a signal handler, so it may allocate ----

void currentExceptionNameAndReason(QString *name, QString *reason)
{
    // Null when std::terminate() was reached with no exception in flight, for example by
    // destroying a joinable std::thread.
    const std::type_info *type = abi::__cxa_current_exception_type();
    if (!type) {
        *name = QStringLiteral("std::terminate");
        *reason = QStringLiteral("terminate called without an active exception");
        return;
    }
    int status = 0;
    // The result is allocated with malloc() and belongs to the caller. It is null on failure; the
    // mangled name is then used, and free(nullptr) does nothing.
    char *demangled = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
    *name = QString::fromLocal8Bit(demangled ? demangled : type->name());
    std::free(demangled);
    // Rethrowing is the way to reach what() from here. A thrown value not derived from
    // std::exception leaves *reason as the caller passed it, which is empty.
    try {
        throw;
    } catch (const std::exception &exception) {
        *reason = QString::fromLocal8Bit(exception.what());
    } catch (...) {
    }
}

[[noreturn]] void uncaughtExceptionHandler()
{
    // A second entry, from another thread or from a failure while recording, aborts at once.
    // Unless the first entry has already set exceptionRecorded, that abort is recorded by
    // signalHandler().
    static std::atomic<bool> entered{false};
    if (entered.exchange(true))
        std::abort();
    QString name, reason;
    currentExceptionNameAndReason(&name, &reason);

    void *frames[CrashReportRawFile::MaxFrames];
    const int count = backtrace(frames, CrashReportRawFile::MaxFrames);
    QStringList stack;
    if (char **symbols = backtrace_symbols(frames, count)) {
        for (int i = 0; i < count; ++i)
            stack.append(QString::fromLocal8Bit(symbols[i]));
        std::free(symbols);
    }
    const CrashReportObject record =
        CrashReportObject::initWithCrashDateAndStack(QDateTime::currentDateTime(), stack, state->fixed);
    // Older raw files must go: the next start turns a raw file into the archive and would replace
    // the record written below.
    QFile::remove(QFile::decodeName(state->rawPath));
    QFile::remove(QFile::decodeName(state->tempPath));
    QDir().mkpath(QFile::decodeName(state->folder));
    record.writeToFileAtomically(QFile::decodeName(state->archivePath));
    // Set only after the write, so that a fault during it still gets a raw record from
    // signalHandler().
    exceptionRecorded.store(true);

    // The extra first frame and the name and reason go into this copy for the log; the saved
    // record keeps the plain stack.
    QStringList logStack = stack;
    logStack.prepend(QStringLiteral("0   %1   uncaughtExceptionHandler")
                         .arg(QString::fromLocal8Bit(program_invocation_short_name)));
    logStack.append(QStringLiteral("\r\rNAME:%1\rREASON:%2").arg(name, reason));
    TQLog("%s", kDashes);
    TQLog("%s", kBanner);
    TQLog("%s", kDashes);
    TQLog("%s", qUtf8Printable(logStack.join(QLatin1Char('\n'))));
    TQLog("%s", kDashes);
    TQLog("%s", kDashes);
    std::abort();
}

// An alternate stack belongs to one thread, here the one that runs install(). With it the handler
// can still run when that thread's normal stack has overflowed. A stack that is already set is
// kept.
void installAlternateStack()
{
    stack_t current = {};
    if (sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_DISABLE))
        return;
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    const size_t size = 64 * 1024 + size_t(SIGSTKSZ);
    // One guard page below the stack, so that an overflow of the handler faults.
    void *memory = mmap(nullptr, size + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return;
    mprotect(memory, page, PROT_NONE);
    stack_t alternate = {};
    // The usable part starts one page above the mapping's start, so with 4096-byte pages the
    // handler still gets the full size bytes. The mapping stays for the life of the process.
    alternate.ss_sp = static_cast<char *>(memory) + page;
    alternate.ss_size = size;
    sigaltstack(&alternate, nullptr);
}

void install()
{
    auto *prepared = new HandlerState;
    prepared->fixed = CrashReportObject::currentFixedFields();
    prepared->header = CrashReportRawFile::header(prepared->fixed);
    const QString archive = CrashReportUtil::getCrashReportObjectPath();
    prepared->archivePath = QFile::encodeName(archive);
    // The part before the last slash, so "/home/u/Documents/crash.info" gives "/home/u/Documents".
    // It is computed here because the handler must not allocate.
    prepared->folder = QFile::encodeName(archive.left(archive.lastIndexOf(QLatin1Char('/'))));
    prepared->rawPath = QFile::encodeName(CrashReportUtil::getRawCrashReportPath());
    prepared->tempPath = QFile::encodeName(CrashReportUtil::getRawCrashReportTempPath());
    prepared->logEnabled = lcTonquil().isInfoEnabled();
    state = prepared;

    // The first backtrace loads the unwinder, which allocates: not inside a crash.
    void *warmUp[2];
    backtrace(warmUp, 2);
    installAlternateStack();

    std::set_terminate(uncaughtExceptionHandler);
    struct sigaction action = {};
    action.sa_sigaction = signalHandler;
    sigemptyset(&action.sa_mask);
    // SA_SIGINFO selects the three-argument handler and SA_ONSTACK the alternate stack. SA_NODEFER
    // is left out, so the signal stays blocked while handled, which restoreDefaultsAndRaise()
    // relies on.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    for (int signal : kSignals) {
        // Qt ignores SIGPIPE before its first pipe or socket write and then relies on
        // EPIPE; trapping it after that would turn a closed peer into a crash.
        struct sigaction current = {};
        if (signal == SIGPIPE && sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN)
            continue;
        if (sigaction(signal, &action, nullptr) != 0) {
            TQLog("Signal registration for %s failed: %s", strsignal(signal), strerror(errno));
            TQLog("set unCaught signals failed...");
            // The first failure ends the loop: handlers set so far remain, and the later signals
            // keep their previous action.
            break;
        }
    }
}

} // namespace

CrashReportSingal::CrashReportSingal()
{
    static std::once_flag once;
    // Later objects install nothing, and a constructor running at the same time waits until the
    // installation is complete.
    std::call_once(once, install);
}
