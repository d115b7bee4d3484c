#pragma once

#include "core/Model/TQMusicInfo.h"

#include <QStringList>
#include <memory>

class TQAppDelegate;
class TQMainAppController;

/// The program's real window, as start-up builds it, for tests in process.
class GuiFixture
{
public:
    GuiFixture();
    ~GuiFixture();
    TQAppDelegate &app() { return *delegate; }
    TQMainAppController &core();

    /// An entry as the loader leaves it, without probing a file.
    static TQMusicInfoPtr entry(const QString &path, const QString &format, double seconds = 60.0,
                                double bytes = 1048576.0);
    /// Appends entries for paths to the container and refreshes the window.
    void addEntries(const QString &format, const QStringList &paths);
    QStringList paths(const QString &format);
    /// Clicks the button titled text of the next modal dialog shown.
    static void answerNextDialog(const QString &text);

private:
    std::unique_ptr<TQAppDelegate> delegate;
};
