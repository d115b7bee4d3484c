#pragma once

#include "core/Model/ITQWorkspaceView.h"
#include "core/Model/TQMusicInfo.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class QWidget;
class TQConversionScheduler;
class TQFileIntake;
class TQLoadingSheet;
class TQWorkspace;

/// The window side of a conversion run and of file intake: the output folder chooser,
/// the progress in the launcher (and by signal elsewhere), the summary, the file
/// choosers, the loading sheet and the alerts. The run and the intake report to it.
class TQRunPiece : public QObject, public ITQWorkspaceView
{
    Q_OBJECT
public:
    TQRunPiece(TQWorkspace &workspace, TQConversionScheduler &scheduler, TQFileIntake &intake,
               QWidget *window, QObject *parent = nullptr);

    void clickStart();
    void doRealConverterTask(const QString &folder, bool organized, bool openWhenDone);
    void clickCancelAll();
    void conversionDidStart() override;
    void refreshConversionProgress(double totalProgress, bool queueHasOperations) override;
    void conversionDidEnd() override;
    void showConversionSummary(const QString &summary) override;
    void openOutputFolder(const QString &path) override;

    void clickAddFiles();
    void clickAddFolder();
    void loadAndParseFiles(const QStringList &paths);
    void intakeDidStart(const QString &text) override;
    void intakeDidUpdateText(const QString &text) override;
    void intakeDidUpdateProgress(double fraction) override;
    void intakeDidFinish() override;
    void showAlert(const QString &title, const QString &text) override;

signals:
    /// A run started (true) or ended (false).
    void runningChanged(bool running);
    /// The run's progress, 0 to 100.
    void progressChanged(double percent);
    void stateChanged();
    void cellsChanged();

private:
    bool busy() const;

    TQWorkspace &space;
    TQConversionScheduler &convert;
    TQFileIntake &fileIntake;
    QWidget *mainWindow;
    QPointer<TQLoadingSheet> wndProgress;
};
