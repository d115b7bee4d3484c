#pragma once

// Helpers of the window benchmarks: a private settings folder, the real window as
// start-up builds it, and waiting for the list to be painted.
#include "gui/App/TQAppDelegate.h"
#include "gui/MainWindow/TQMainAppController.h"
#include "core/Model/LSMedia.h"
#include "gui/MainWindow/TQFileListView.h"
#include "gui/MainWindow/TQMainWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

namespace BenchGui
{

/// Points the user defaults and the runtime folder into dir (before anything opens them).
inline void isolateSettings(const QTemporaryDir &dir)
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    const QString runtime = dir.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
}

/// The offscreen platform when no display can be reached.
inline void offscreenWithoutDisplay()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

/// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) : QObject(widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

/// Runs the event loop until the counter has seen a paint after the call and the repaint
/// pass that painted it has returned (the backing store is flushed in that pass).
inline bool waitForPaint(PaintCounter &counter, int timeoutMs = 10000)
{
    const int before = counter.count;
    QElapsedTimer clock;
    clock.start();
    while (counter.count == before && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return counter.count > before;
}

/// Handles the events pending now, without waiting for more.
inline void drainEvents()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

/// A private settings folder, the application, and the program's window as start-up
/// builds it, shown and painted once.
class Window
{
public:
    Window(int &argc, char **argv)
    {
        isolateSettings(dir);
        offscreenWithoutDisplay();
        app = std::make_unique<QApplication>(argc, argv);
        delegate = std::make_unique<TQAppDelegate>();
        delegate->awakeFromNib();
        paints = new PaintCounter(core().fileList()->viewport());
        waitForPaint(*paints);
        drainEvents();
    }
    TQMainAppController &core() { return *delegate->coreMainWndCtlr(); }
    /// The paints of the file list's viewport.
    PaintCounter &listPaints() { return *paints; }
    QString filePath(const QString &name) const { return dir.filePath(name); }

private:
    QTemporaryDir dir;
    std::unique_ptr<QApplication> app;
    std::unique_ptr<TQAppDelegate> delegate;
    PaintCounter *paints = nullptr; // owned by the viewport
};

/// An entry as the loader leaves it (probed values, no tag handle), without a file.
inline TQMusicInfoPtr entry(int index, const QString &format)
{
    const QString path = QStringLiteral("/bench/media/Artist %1/Track %2.mp3")
                             .arg(index / 12)
                             .arg(index, 5, 10, QLatin1Char('0'));
    auto item = std::make_shared<TQMusicInfo>();
    item->strFilePath = path;
    item->strMusicType = format;
    item->mediaInfo = std::make_shared<LSMedia>();
    item->mediaInfo->setFilePath(path);
    item->mediaInfo->setDuration(180.0 + index % 120);
    item->mediaInfo->setDFileSize(4.0e6 + index);
    item->mediaInfo->setStrAudioCodecName(QStringLiteral("mp3"));
    return item;
}

/// Fills the selected container with count entries and shows them.
inline void showEntries(TQMainAppController &core, int count)
{
    const QString format = core.workspace().getSelectedMusicFormat();
    core.workspace().createArrayForFormate(format);
    TQMusicList entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i)
        entries.append(entry(i, format));
    core.workspace().appendEntries(format, entries);
}

} // namespace BenchGui
