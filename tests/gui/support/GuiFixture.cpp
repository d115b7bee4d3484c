/*
 * Starts the real application delegate and main window inside the test process, and fills or reads
 * the workspace behind it. The home folder is redirected during static initialisation, before a
 * fixture can be built in a test. Dialog answers are queued on the event loop, because a modal
 * dialog blocks the code that opens it.
 */
#include "GuiFixture.h"

#include "gui/App/TQAppDelegate.h"
#include "gui/MainWindow/TQMainAppController.h"
#include "core/Model/LSMedia.h"
#include "gui/MainWindow/TQMainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace
{
/// The window's start-up reads and deletes crash records in the documents folder: keep
/// the tests' own away from the user's.
const bool privateHome = [] {
    // Being static, the folder outlives the lambda and is removed when the process exits.
    static QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    return true;
}();
} // namespace

GuiFixture::GuiFixture() : delegate(std::make_unique<TQAppDelegate>())
{
    (void)privateHome;
    delegate->awakeFromNib();
    QMainWindow *window = delegate->coreMainWndCtlr()->window();
    window->activateWindow();
    // An inactive window only causes a warning, so tests that do not depend on focus can still
    // run.
    if (!QTest::qWaitForWindowActive(window))
        qWarning("the main window did not become active");
}

// Defined here, where TQAppDelegate is a complete type, as the unique_ptr needs for deleting it.
GuiFixture::~GuiFixture() = default;

TQMainAppController &GuiFixture::core()
{
    return *delegate->coreMainWndCtlr();
}

TQMusicInfoPtr GuiFixture::entry(const QString &path, const QString &format, double seconds, double bytes)
{
    auto item = std::make_shared<TQMusicInfo>();
    item->strFilePath = path;
    item->strMusicType = format;
    item->mediaInfo = std::make_shared<LSMedia>();
    item->mediaInfo->setFilePath(path);
    item->mediaInfo->setDuration(seconds);
    item->mediaInfo->setDFileSize(bytes);
    item->mediaInfo->setStrAudioCodecName(QStringLiteral("mp3"));
    return item;
}

void GuiFixture::addEntries(const QString &format, const QStringList &paths)
{
    TQMusicList entries;
    for (const QString &path : paths)
        entries.append(entry(path, format));
    core().workspace().appendEntries(format, entries);
}

QStringList GuiFixture::paths(const QString &format)
{
    QStringList result;
    // A container without a list gives an empty result.
    if (const TQMusicList *list = core().workspace().getDataForFormat(format)) {
        for (const TQMusicInfoPtr &item : *list)
            result.append(item->strFilePath);
    }
    return result;
}

void GuiFixture::answerNextDialog(const QString &text)
{
    // Call this before the step that opens the dialog. The zero timer runs once events are
    // processed, and queues itself again until a modal widget is active.
    QTimer::singleShot(0, [text] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            answerNextDialog(text);
            return;
        }
        for (QAbstractButton *button : modal->findChildren<QAbstractButton *>()) {
            // Mnemonic marks are ignored, so "&Save" matches "Save". If no button matches, the
            // dialog stays open and no further attempt is made.
            if (button->text().remove(QLatin1Char('&')) == text) {
                button->click();
                return;
            }
        }
    });
}
