#pragma once

#include "Model/TQMusicInfo.h"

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
/// choosers, the loading sheet and the alerts.
class TQRunPiece : public QObject
{
    Q_OBJECT
public:
    TQRunPiece(TQWorkspace &workspace, TQConversionScheduler &scheduler, TQFileIntake &intake,
               QWidget *window, QObject *parent = nullptr);

    void clickStart();
    void doRealConverterTask(const QString &folder, bool organized, bool openWhenDone);
    void clickCancelAll();
    void conversionDidStart();
    void refreshConversionProgress(double totalProgress, bool queueHasOperations);
    void conversionDidEnd();
    void showConversionSummary(const QString &summary);

    void clickAddFiles();
    void clickAddFolder();
    void loadAndParseFiles(const QStringList &paths);
    void intakeDidStart(const QString &text);
    void intakeDidUpdateText(const QString &text);
    void intakeDidUpdateProgress(double fraction);
    void intakeDidFinish();
    void showAlert(const QString &title, const QString &text);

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
