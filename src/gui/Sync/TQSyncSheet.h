#pragma once

#include "core/Sync/TQSyncAction.h"
#include "core/Sync/TQSyncRequest.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;
class QSpinBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class TQSyncRunner;

/// The Sync Library sheet: the source folders, the destination, the format and its
/// choices, the name template and the sync's options; Preview shows the dry run's plan
/// grouped by action, Sync runs it with progress and Stop and ends with a summary alert.
/// A sync's settings are remembered by its destination.
class TQSyncSheet : public QDialog
{
    Q_OBJECT
public:
    explicit TQSyncSheet(QWidget *parent = nullptr);
    ~TQSyncSheet() override;

    /// Fills the form from request.
    void setRequest(const TQSyncRequest &request);
    /// The sync the form describes (not yet checked).
    TQSyncRequest request() const;
    void addSource(const QString &folder);
    /// Why the form cannot run; empty when it can.
    QString problem() const;
    bool isRunning() const { return runner != nullptr; }

    void preview();
    void startSync();
    void stop();
    void reject() override;

    /// "Converted", "Changed at destination", ...
    static QString actionTitle(TQSyncAction action);
    /// "2 converted, 1 moved, 5 unchanged": the counts that are not zero, unchanged always.
    static QString countsText(const QList<int> &counts);

signals:
    /// A sync started (true) or ended: the window shows its progress meanwhile.
    void runningChanged(bool running);
    /// 0 to 100.
    void progressChanged(double percent);

private:
    void build();
    void showFormat(const QString &name);
    void chooseSource();
    void chooseDestination();
    void start(bool dryRun);
    void ended(bool inStep, const QList<int> &counts, const QString &problem, bool stopped);
    void showPlan(const QList<int> &counts);
    void setRunning(bool running);

    QListWidget *sources = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *removeButton = nullptr;
    QLineEdit *destination = nullptr;
    QPushButton *destinationButton = nullptr;
    QComboBox *format = nullptr;
    QComboBox *sampleRate = nullptr;
    QComboBox *bitRate = nullptr;
    QComboBox *channels = nullptr;
    QLineEdit *nameTemplate = nullptr;
    QCheckBox *anyCharacters = nullptr;
    QComboBox *orphans = nullptr;
    QCheckBox *allowManyOrphans = nullptr;
    QCheckBox *replaceChanged = nullptr;
    QCheckBox *replayGain = nullptr;
    QCheckBox *copyAudio = nullptr;
    QCheckBox *copyLossy = nullptr;
    QCheckBox *verify = nullptr;
    QSpinBox *maxCover = nullptr; ///< 0 keeps covers as they are
    QTreeWidget *plan = nullptr;
    QLabel *status = nullptr;
    QProgressBar *progress = nullptr;
    QPushButton *previewButton = nullptr;
    QPushButton *syncButton = nullptr;
    QPushButton *stopButton = nullptr;
    QPushButton *closeButton = nullptr;
    QList<QWidget *> form;

    TQSyncRunner *runner = nullptr;
    bool dryRun = false;
    bool closeWhenEnded = false;
    QList<TQSyncReport> reports;
    QStringList notes;
};
