#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>

#include "gui/Preferences/TQPreferenceCtlr.h"

class MacAppHelper;
class TQMainAppController;
class TQMenuHandleCltr;
class TQPreferenceCtlr;

/// Starts the program's pieces in order, owns the one main window controller,
/// writes the missing defaults and carries out the menu commands.
class TQAppDelegate : public QObject
{
    Q_OBJECT
public:
    explicit TQAppDelegate(QObject *parent = nullptr);
    ~TQAppDelegate() override;

    /// Creates the main window with its default tabs, writes the missing defaults, then
    /// lets MacAppHelper send the start-up report.
    void awakeFromNib();
    /// The media engine, the converted-video folder, then the remote configuration.
    void applicationDidFinishLaunching();
    static bool applicationShouldTerminateAfterLastWindowClosed() { return true; }
    /// Writes the defaults that are missing: 5 tasks, "AAC", "Tonquil".
    static void setPreferenceValue();

    TQMainAppController *coreMainWndCtlr() const { return core.get(); }
    TQMenuHandleCltr *menuHandler() const { return menus.get(); }
    TQPreferenceCtlr *preferenceCtlr() const { return _preferenceCltr; }
    MacAppHelper *macAppHelper() const { return helper.get(); }
    bool isCoreControllerIsKeyWindow() const;
    void configerMenuForState(bool windowOpen);

    // The program's own commands; the window's commands are its controller's actions.
    void clickNewWindow();
    void clickPreference();
    void clickQuit();
    void clickAbout();
    /// Ends the program as Quit does, without asking: a run is cancelled and its partial
    /// outputs go; the event loop ends with 128 + signal.
    void endForSignal(int signal);

private:
    void newWindow();

    std::unique_ptr<TQMainAppController> core;
    std::unique_ptr<TQMenuHandleCltr> menus;
    QPointer<TQPreferenceCtlr> _preferenceCltr;
    std::unique_ptr<MacAppHelper> helper;
};
