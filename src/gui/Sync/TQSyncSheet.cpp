/*
 * Builds the sheet's form, turns it into a sync request and runs that request through a runner,
 * either as a dry run or for real. Both buttons go through start(), which refuses a form that
 * problem() objects to, locks the form and connects the runner; reports and notes gather in
 * members until ended() unlocks the form and shows them. A non-null runner marks a run in
 * progress, and closing the sheet in that state first stops the run. The widgets are created once
 * in build(), which has to come before anything that reads or fills them.
 */
#include "gui/Sync/TQSyncSheet.h"

#include "core/Conversion/TQConversionScheduler.h"
#include "core/Conversion/TQNameTemplate.h"
#include "core/Model/TQDataEngine.h"
#include "gui/Sync/TQSyncMemory.h"
#include "gui/Sync/TQSyncRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace
{
// Strips what is meant for the eye from a label so that it can serve as an accessible name: "&Add
// Folder…" becomes "Add Folder" and "Sample &rate:" becomes "Sample rate".
QString plainName(const QString &text)
{
    return QString(text).remove(QLatin1Char('&')).remove(QLatin1Char(':')).remove(QChar(0x2026));
}

// Hands the widget back with its own type, so creating, naming and assigning it fit in one
// expression.
template <typename Widget> Widget *named(Widget *widget, const QString &objectName, const QString &accessible)
{
    widget->setObjectName(objectName);
    widget->setAccessibleName(plainName(accessible));
    return widget;
}

QCheckBox *checkBox(QWidget *parent, const QString &objectName, const QString &text, const QString &tip)
{
    auto *box = named(new QCheckBox(text, parent), objectName, text);
    box->setToolTip(tip);
    return box;
}

QPushButton *button(QWidget *parent, const QString &objectName, const QString &text)
{
    auto *item = named(new QPushButton(text, parent), objectName, text);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then press
    // whichever of them has the focus instead of Sync.
    item->setAutoDefault(false);
    return item;
}

// Brings typed and chosen folders to one spelling, so they can be compared as text:
// "/music/a/../b/" becomes "/music/b", and a relative path is resolved against the current
// directory. Blank text stays empty, which is how problem() recognises a missing destination.
QString absoluteFolder(const QString &path)
{
    return path.trimmed().isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path.trimmed()).absoluteFilePath());
}

/// One of the format's choices in a popup, the chosen one selected.
void fill(QComboBox *popup, const QStringList &choices, const QString &chosen)
{
    popup->clear();
    popup->addItems(choices);
    // indexOf gives -1 for a value that is not among the choices; the first choice is then
    // selected instead of none.
    popup->setCurrentIndex(std::max(0, int(choices.indexOf(chosen))));
    popup->setEnabled(!choices.isEmpty());
}
} // namespace

TQSyncSheet::TQSyncSheet(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Sync Library"));
    setAccessibleName(tr("Sync Library"));
    setWindowModality(Qt::WindowModal);
    build();
    // The format popup got its entries before its signal was connected, so the first format has to
    // be shown by hand to fill the three choice popups.
    showFormat(format->currentText());
    // Puts the widgets in their idle state: Stop is off, and the progress bar is hidden because
    // nothing has moved it above 0 yet.
    setRunning(false);
}

// The runner is also a child of the sheet, but QObject would delete it only after the sheet's own
// members are gone. Deleting it here ends a run while they still exist; without a run the pointer
// is null and nothing happens.
TQSyncSheet::~TQSyncSheet()
{
    // The runner stops its sync and waits for it.
    delete runner;
}

// Creates the widgets, lays them out and connects them. Layouts and widgets belong to the sheet
// through Qt's parent chain, so the member pointers never need deleting.
void TQSyncSheet::build()
{
    auto *layout = new QVBoxLayout(this);
    auto *fields = new QFormLayout;
    layout->addLayout(fields);

    auto *sourceRow = new QHBoxLayout;
    sources = named(new QListWidget(this), QStringLiteral("sources"), tr("Source folders"));
    sources->setSelectionMode(QAbstractItemView::ExtendedSelection);
    sources->setMinimumHeight(70);
    sourceRow->addWidget(sources, 1);
    auto *sourceButtons = new QVBoxLayout;
    addButton = button(this, QStringLiteral("addSource"), tr("&Add Folder…"));
    removeButton = button(this, QStringLiteral("removeSource"), tr("R&emove"));
    sourceButtons->addWidget(addButton);
    sourceButtons->addWidget(removeButton);
    sourceButtons->addStretch(1);
    sourceRow->addLayout(sourceButtons);
    auto *sourcesLabel = new QLabel(tr("&Sources:"), this);
    sourcesLabel->setBuddy(sources);
    fields->addRow(sourcesLabel, sourceRow);
    connect(addButton, &QPushButton::clicked, this, &TQSyncSheet::chooseSource);
    // Deleting a list item also takes it out of its list. selectedItems() returns a list of its
    // own, so it is not disturbed while the items go.
    connect(removeButton, &QPushButton::clicked, this, [this] { qDeleteAll(sources->selectedItems()); });

    auto *destinationRow = new QHBoxLayout;
    destination = named(new QLineEdit(this), QStringLiteral("destination"), tr("Destination"));
    destination->setPlaceholderText(tr("Folder that holds the converted copy"));
    destinationButton = button(this, QStringLiteral("chooseDestination"), tr("&Choose…"));
    // Replaces the name button() derived from the text, since a bare "Choose" does not tell a
    // screen reader what is being chosen.
    destinationButton->setAccessibleName(tr("Choose destination"));
    destinationRow->addWidget(destination, 1);
    destinationRow->addWidget(destinationButton);
    auto *destinationLabel = new QLabel(tr("&Destination:"), this);
    destinationLabel->setBuddy(destination);
    fields->addRow(destinationLabel, destinationRow);
    connect(destinationButton, &QPushButton::clicked, this, &TQSyncSheet::chooseDestination);

    format = named(new QComboBox(this), QStringLiteral("format"), tr("Format"));
    format->addItems(TQDataEngine::shareInstance().getAllOutputFormats());
    auto *formatLabel = new QLabel(tr("&Format:"), this);
    formatLabel->setBuddy(format);
    fields->addRow(formatLabel, format);
    // Picking another format refills the sample rate, bit rate and channel popups, so choices made
    // for the previous format are replaced by the new format's settings.
    connect(format, &QComboBox::currentTextChanged, this, &TQSyncSheet::showFormat);

    auto *choiceRow = new QHBoxLayout;
    // Adds a label and its popup side by side to the shared row. The popup starts empty;
    // showFormat() supplies its entries.
    const auto choice = [this, choiceRow](const QString &objectName, const QString &label) {
        auto *title = new QLabel(label, this);
        auto *popup = named(new QComboBox(this), objectName, label);
        // The minimum keeps an empty popup from shrinking to nothing, and the adjust policy lets
        // it follow the texts as formats with longer or shorter choices are picked.
        popup->setMinimumContentsLength(8);
        popup->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        title->setBuddy(popup);
        choiceRow->addWidget(title);
        choiceRow->addWidget(popup);
        return popup;
    };
    sampleRate = choice(QStringLiteral("sampleRate"), tr("Sample &rate:"));
    bitRate = choice(QStringLiteral("bitRate"), tr("&Bit rate:"));
    channels = choice(QStringLiteral("channels"), tr("C&hannels:"));
    choiceRow->addStretch(1);
    fields->addRow(QString(), choiceRow);

    nameTemplate = named(new QLineEdit(this), QStringLiteral("nameTemplate"), tr("File names"));
    nameTemplate->setPlaceholderText(tr("Keep the source folders, or a template: {artist}/{album}/{title}"));
    auto *nameLabel = new QLabel(tr("File &names:"), this);
    nameLabel->setBuddy(nameTemplate);
    fields->addRow(nameLabel, nameTemplate);
    anyCharacters = checkBox(this, QStringLiteral("anyCharacters"), tr("&Keep every character of the tags"),
                             tr("Names from the template keep characters other systems refuse"));
    fields->addRow(QString(), anyCharacters);

    orphans = named(new QComboBox(this), QStringLiteral("orphans"), tr("Outputs of removed sources"));
    // The order of these two entries matters: request() and setRequest() go by the index, where 1
    // means keep.
    orphans->addItem(tr("Move to the trash"));
    orphans->addItem(tr("Keep"));
    auto *orphansLabel = new QLabel(tr("Outputs of removed s&ources:"), this);
    orphansLabel->setBuddy(orphans);
    fields->addRow(orphansLabel, orphans);
    allowManyOrphans = checkBox(this, QStringLiteral("allowManyOrphans"),
                                tr("Remove them even when over a &quarter"),
                                tr("Otherwise nothing is removed when more than a quarter would go"));
    replaceChanged = checkBox(this, QStringLiteral("replaceChanged"), tr("Make outputs changed at the destination a&gain"),
                              tr("Otherwise they are left as they are and reported"));
    replayGain = checkBox(this, QStringLiteral("replayGain"), tr("&Write ReplayGain tags"),
                          tr("Write ReplayGain track and album tags"));
    copyAudio = checkBox(this, QStringLiteral("copyAudio"), tr("Copy a&udio that needs no re-encoding"),
                         tr("Copy the audio as it is where the format allows it"));
    copyLossy = checkBox(this, QStringLiteral("copyLossy"), tr("Copy lossy sources &in the format's codec as they are"),
                         tr("At or below the format's bit rate, instead of encoding them again"));
    verify = checkBox(this, QStringLiteral("verify"), tr("&Verify every output"),
                      tr("Decode every output to prove it complete"));
    for (QCheckBox *box : {allowManyOrphans, replaceChanged, replayGain, copyAudio, copyLossy, verify})
        fields->addRow(QString(), box);
    maxCover = named(new QSpinBox(this), QStringLiteral("maxCover"), tr("Largest cover size"));
    maxCover->setRange(0, 4096);
    maxCover->setSingleStep(100);
    maxCover->setSuffix(QStringLiteral(" px"));
    // Shown in place of "0 px", because a spin box displays its special text at the minimum of its
    // range.
    maxCover->setSpecialValueText(tr("Keep"));
    auto *coverLabel = new QLabel(tr("Fit covers to at &most:"), this);
    coverLabel->setBuddy(maxCover);
    fields->addRow(coverLabel, maxCover);

    plan = named(new QTreeWidget(this), QStringLiteral("plan"), tr("Plan"));
    plan->setColumnCount(2);
    plan->setHeaderLabels({tr("Action and source"), tr("Output")});
    plan->header()->setSectionResizeMode(QHeaderView::Interactive);
    plan->setMinimumHeight(140);
    layout->addWidget(plan, 1);
    status = named(new QLabel(this), QStringLiteral("status"), tr("Status"));
    status->setWordWrap(true);
    status->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(status);
    progress = named(new QProgressBar(this), QStringLiteral("progress"), tr("Sync progress"));
    progress->setRange(0, 100);
    layout->addWidget(progress);

    auto *buttons = new QDialogButtonBox(this);
    previewButton = button(this, QStringLiteral("preview"), tr("&Preview"));
    syncButton = button(this, QStringLiteral("sync"), tr("S&ync"));
    // Makes Enter start the sync. button() had switched auto-default off, so it is switched on
    // again for this one.
    syncButton->setDefault(true);
    syncButton->setAutoDefault(true);
    stopButton = button(this, QStringLiteral("stop"), tr("S&top"));
    closeButton = button(this, QStringLiteral("close"), tr("C&lose"));
    // The roles decide where the box places each button. The box's own accepted and rejected
    // signals are not connected, so Sync leaves the sheet open and each click goes to the slot
    // connected below.
    buttons->addButton(previewButton, QDialogButtonBox::ActionRole);
    buttons->addButton(stopButton, QDialogButtonBox::ActionRole);
    buttons->addButton(closeButton, QDialogButtonBox::RejectRole);
    buttons->addButton(syncButton, QDialogButtonBox::AcceptRole);
    layout->addWidget(buttons);
    connect(previewButton, &QPushButton::clicked, this, &TQSyncSheet::preview);
    connect(syncButton, &QPushButton::clicked, this, &TQSyncSheet::startSync);
    connect(stopButton, &QPushButton::clicked, this, &TQSyncSheet::stop);
    // Goes through reject(), as Escape does, so closing in the middle of a run stops it first.
    connect(closeButton, &QPushButton::clicked, this, &TQSyncSheet::reject);

    // What setRunning() locks during a run. The plan, Stop and Close are left out so they stay
    // usable; a new input field belongs in this list and in the tab order below.
    form = {sources, addButton, removeButton, destination, destinationButton, format, sampleRate,
            bitRate, channels, nameTemplate, anyCharacters, orphans, allowManyOrphans, replaceChanged,
            replayGain, copyAudio, copyLossy, verify, maxCover, previewButton, syncButton};
    // Tab follows the order the form reads in, the buttons last.
    const QList<QWidget *> order = {sources, addButton, removeButton, destination, destinationButton,
                                    format, sampleRate, bitRate, channels, nameTemplate, anyCharacters,
                                    orphans, allowManyOrphans, replaceChanged, replayGain, copyAudio,
                                    copyLossy, verify, maxCover, plan, previewButton, stopButton, closeButton, syncButton};
    // Links each widget to the next one, so 24 widgets give 23 pairs. This comes last because the
    // widgets must exist and sit in the same window.
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

// Offers the choices of the named format and selects the values from that format's own setting.
void TQSyncSheet::showFormat(const QString &name)
{
    const std::optional<TQFormatSetting> setting = TQDataEngine::shareInstance().getFormatWithName(name);
    // An unknown name, including an empty one, leaves the popups as they are.
    if (!setting)
        return;
    fill(sampleRate, setting->arySampleRate, setting->sampleRate);
    fill(bitRate, setting->aryBiteRate, setting->biteRate);
    fill(channels, setting->aryChannels, setting->channels);
}

void TQSyncSheet::addSource(const QString &folder)
{
    const QString path = absoluteFolder(folder);
    // Paths are compared after cleaning, so adding "/music/" when "/music" is listed does nothing.
    // A blank path is dropped as well.
    if (path.isEmpty() || !sources->findItems(path, Qt::MatchExactly).isEmpty())
        return;
    sources->addItem(path);
}

void TQSyncSheet::chooseSource()
{
    // A cancelled chooser returns an empty string, which must not be taken for a folder.
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Add Source Folder"));
    if (!folder.isEmpty())
        addSource(folder);
}

void TQSyncSheet::chooseDestination()
{
    // The chooser opens at the destination entered so far; cancelling it keeps that text.
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Choose Destination"), destination->text());
    if (!folder.isEmpty())
        destination->setText(absoluteFolder(folder));
}

// Replaces what the form holds. The number of jobs and the dry run flag have no widget, so they
// are not taken over.
void TQSyncSheet::setRequest(const TQSyncRequest &request)
{
    sources->clear();
    for (const QString &source : request.sources)
        addSource(source);
    destination->setText(request.destination);
    format->setCurrentText(request.setting.fmtName);
    // Changing the popup's text refills the choices only when the format really changes. The
    // direct call also resets them when the same format was already selected, and it has to
    // precede the next three lines, which pick from those choices.
    showFormat(request.setting.fmtName);
    // On a popup that cannot be edited, setCurrentText() ignores a text it does not list, so a
    // value the format no longer offers leaves the format's own value selected.
    sampleRate->setCurrentText(request.setting.sampleRate);
    bitRate->setCurrentText(request.setting.biteRate);
    channels->setCurrentText(request.setting.channels);
    nameTemplate->setText(request.nameTemplate);
    anyCharacters->setChecked(request.anyCharacters);
    orphans->setCurrentIndex(request.keepOrphans ? 1 : 0);
    allowManyOrphans->setChecked(request.allowManyOrphans);
    replaceChanged->setChecked(request.replaceChanged);
    replayGain->setChecked(request.replayGain);
    copyAudio->setChecked(request.copyAudio);
    copyLossy->setChecked(request.copyLossy);
    maxCover->setValue(request.maxCover);
    verify->setChecked(request.verify);
}

// Reads the form afresh on each call and keeps nothing, so problem() and start() both see what the
// widgets show at that moment. The dry run flag is left for start() to set.
TQSyncRequest TQSyncSheet::request() const
{
    TQSyncRequest request;
    for (int i = 0; i < sources->count(); ++i)
        request.sources << sources->item(i)->text();
    request.destination = absoluteFolder(destination->text());
    // The whole stored setting comes first, and the popups' values then replace three of its
    // fields; the other way round the user's choices would be lost. For an unknown name nothing is
    // copied, and problem() checks for an empty format name.
    if (const std::optional<TQFormatSetting> setting =
            TQDataEngine::shareInstance().getFormatWithName(format->currentText()))
        request.setting = *setting;
    request.setting.sampleRate = sampleRate->currentText();
    request.setting.biteRate = bitRate->currentText();
    request.setting.channels = channels->currentText();
    // Overrides whatever the format's stored setting says, so outputs of a sync carry this choice
    // for any format.
    request.setting.enumAddToiTunes = TQLibraryChoice::Skip;
    request.nameTemplate = nameTemplate->text().trimmed();
    request.anyCharacters = anyCharacters->isChecked();
    request.keepOrphans = orphans->currentIndex() == 1;
    request.allowManyOrphans = allowManyOrphans->isChecked();
    request.replaceChanged = replaceChanged->isChecked();
    request.replayGain = replayGain->isChecked();
    request.copyAudio = copyAudio->isChecked();
    request.copyLossy = copyLossy->isChecked();
    request.maxCover = maxCover->value();
    request.verify = verify->isChecked();
    // Comes from the application's settings and not from the form.
    request.jobs = TQConversionScheduler::jobsFromSettings();
    return request;
}

// Reports one problem at a time, the first one found: missing entries come first, then the sources
// in list order, then the name template.
QString TQSyncSheet::problem() const
{
    // Checks the request itself and not the widgets, so the paths tested are the cleaned ones a
    // run would get.
    const TQSyncRequest wanted = request();
    if (wanted.sources.isEmpty())
        return tr("Add at least one source folder.");
    if (wanted.destination.isEmpty())
        return tr("Choose a destination folder.");
    if (wanted.setting.fmtName.isEmpty())
        return tr("Choose a format.");
    for (const QString &source : wanted.sources) {
        switch (syncSourcePlace(source, wanted.destination)) {
        case TQSyncSourcePlace::NotAFolder:
            return tr("%1 is not a folder.").arg(source);
        case TQSyncSourcePlace::Overlaps:
            return tr("The destination %1 and the source %2 overlap.").arg(wanted.destination, source);
        case TQSyncSourcePlace::Usable:
            break;
        }
    }
    // A blank template is valid: it means that outputs keep the source folders.
    if (!wanted.nameTemplate.isEmpty()) {
        const QString why = TQNameTemplate::validate(wanted.nameTemplate);
        if (!why.isEmpty())
            return tr("File names: %1").arg(why);
    }
    return {};
}

void TQSyncSheet::preview()
{
    start(true);
}

void TQSyncSheet::startSync()
{
    start(false);
}

// The common path of Preview and Sync. The flag decides whether the settings are remembered here,
// and how ended() presents the result.
void TQSyncSheet::start(bool asDryRun)
{
    // One run at a time: the pointer stays set from here until ended() clears it, so a second call
    // changes nothing.
    if (runner)
        return;
    // A refused start shows only the reason; the plan and reports of the previous run stay in
    // place.
    if (const QString why = problem(); !why.isEmpty()) {
        status->setText(why);
        return;
    }
    TQSyncRequest wanted = request();
    wanted.dryRun = asDryRun;
    // Only a real sync has its settings remembered, so trying things out with Preview leaves the
    // remembered ones alone.
    if (!asDryRun)
        TQSyncMemory::remember(wanted);
    // Kept because ended() is not told which kind of run it was.
    dryRun = asDryRun;
    // Emptied before the new runner is connected, or its reports and notes would be added to those
    // of the last run.
    reports.clear();
    notes.clear();
    plan->clear();
    status->setText(asDryRun ? tr("Planning…") : tr("Syncing…"));
    progress->setValue(0);
    runner = new TQSyncRunner(wanted, this);
    // Reports are only collected while the run goes on; showPlan() turns them into rows at the
    // end.
    connect(runner, &TQSyncRunner::reported, this, [this](const TQSyncReport &report) { reports << report; });
    // The status line shows the latest note, while the full list waits for the summary alert.
    connect(runner, &TQSyncRunner::noted, this, [this](const QString &text) {
        notes << text;
        status->setText(text);
    });
    connect(runner, &TQSyncRunner::progressed, this, [this](double percent, int done, int total) {
        // The bar takes whole numbers, so 99.7 shows as 99; the signal below passes the exact
        // value on.
        progress->setValue(int(percent));
        status->setText(tr("%1 of %2 files converted").arg(done).arg(total));
        emit progressChanged(percent);
    });
    connect(runner, &TQSyncRunner::ended, this, &TQSyncSheet::ended);
    // The form is locked and the connections are made before the runner starts, so no report is
    // missed and nothing can be edited in between.
    setRunning(true);
    runner->start();
}

// Only asks the runner to stop. The run is over when ended() is called, and until then isRunning()
// stays true.
void TQSyncSheet::stop()
{
    if (!runner)
        return;
    status->setText(tr("Stopping…"));
    // One request is enough; setRunning() enables the button again when the next run starts.
    stopButton->setEnabled(false);
    runner->stop();
}

// Escape, the Close button and the window's own close control all arrive here. While the sheet
// stays visible, QDialog ignores the close event, so the window remains until the run is over.
void TQSyncSheet::reject()
{
    // Escape while a sync runs stops it; the sheet closes once it has ended.
    if (runner) {
        closeWhenEnded = true;
        stop();
        return;
    }
    QDialog::reject();
}

// Clears up after the runner first, then chooses one outcome: close the sheet, show a problem,
// show a preview's plan, or show a sync's plan with an alert.
void TQSyncSheet::ended(bool inStep, const QList<int> &counts, const QString &problemText, bool stopped)
{
    // The runner has to be finished before it may go. It is the sender of the signal being
    // handled, so it is deleted later from the event loop and not on the spot.
    runner->wait();
    runner->deleteLater();
    // Cleared before setRunning(), which emits runningChanged: a listener that asks isRunning()
    // must get false, and closing the sheet must no longer try to stop a run.
    runner = nullptr;
    setRunning(false);
    // The user already asked to leave, so neither a plan nor an alert is shown.
    if (closeWhenEnded) {
        QDialog::reject();
        return;
    }
    // With a problem text the counts are not used, and the plan stays as empty as start() left it.
    if (!problemText.isEmpty()) {
        status->setText(problemText);
        return;
    }
    showPlan(counts);
    const QString summary = countsText(counts);
    // A preview ends quietly, with its plan in the tree and the counts in the status line.
    if (dryRun) {
        status->setText(stopped ? tr("Preview stopped.") : tr("Plan: %1").arg(summary));
        return;
    }
    // A stopped sync leaves the bar where it got to. A finished one is set to 100, since the last
    // reported percentage may have been lower.
    progress->setValue(stopped ? progress->value() : 100);
    // Being stopped takes precedence over inStep in the title; the icon below goes by inStep
    // alone.
    const QString title = stopped  ? tr("The sync was stopped.")
                          : inStep ? tr("The destination is in step.")
                                   : tr("The sync ended with things to look at.");
    status->setText(tr("Sync: %1").arg(summary));
    auto *alert = new QMessageBox(inStep ? QMessageBox::Information : QMessageBox::Warning, tr("Sync Library"),
                                  title, QMessageBox::Ok, this);
    alert->setObjectName(QStringLiteral("syncSummary"));
    // The counts form the first line, and each note follows on a line of its own.
    alert->setInformativeText((QStringList{summary} + notes).join(QLatin1Char('\n')));
    alert->setWindowModality(Qt::WindowModal);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once instead of waiting for an answer, so the alert has to delete itself
    // when it is closed.
    alert->open();
}

// Builds a group for each action and files the collected reports under them. The numbers in the
// titles come from counts, the rows from reports.
void TQSyncSheet::showPlan(const QList<int> &counts)
{
    plan->clear();
    QList<QTreeWidgetItem *> groups;
    // Groups are made even for actions that did not occur, so that an action's number is also its
    // index in groups. This relies on the actions being numbered from 0 without gaps.
    for (int i = 0; i < kSyncActionCount; ++i) {
        auto *group = new QTreeWidgetItem(plan);
        // value() gives 0 where the list is too short, so an empty list of counts is fine. A count
        // of 2 reads "Converted (2)".
        group->setText(0, QStringLiteral("%1 (%2)").arg(actionTitle(TQSyncAction(i))).arg(counts.value(i)));
        // The action's number is stored with the group, for the loop that decides which groups to
        // open.
        group->setData(0, Qt::UserRole, i);
        group->setHidden(counts.value(i) == 0);
        groups << group;
    }
    for (const TQSyncReport &report : std::as_const(reports)) {
        auto *entry = new QTreeWidgetItem(groups[int(report.action)]);
        entry->setText(0, report.source);
        entry->setText(1, report.output);
        // The error shares the output column: "a.m4a" with "disk full" reads "a.m4a — disk full",
        // and without an output the error stands alone. The tooltips show it in full when the
        // column is too narrow.
        if (!report.error.isEmpty()) {
            entry->setToolTip(0, report.error);
            entry->setToolTip(1, report.error);
            entry->setText(1, report.output.isEmpty() ? report.error
                                                      : report.output + QStringLiteral(" — ") + report.error);
        }
    }
    // What needs doing or a look is open; the unchanged stay folded.
    for (QTreeWidgetItem *group : std::as_const(groups))
        group->setExpanded(TQSyncAction(group->data(0, Qt::UserRole).toInt()) != TQSyncAction::Unchanged);
    // Done once the rows exist, as their texts set the width; the user can still drag the column
    // afterwards.
    plan->resizeColumnToContents(0);
}

// Switches the widgets between idle and running and tells listeners. The order matters: the whole
// form is enabled first, then popups without choices are switched off again.
void TQSyncSheet::setRunning(bool running)
{
    for (QWidget *widget : std::as_const(form))
        widget->setEnabled(!running);
    // A choice the format does not offer stays off.
    for (QComboBox *popup : {sampleRate, bitRate, channels})
        popup->setEnabled(!running && popup->count() > 0);
    stopButton->setEnabled(running);
    // After a run the bar stays visible if it had moved, so the result can still be read; at 0 it
    // disappears.
    progress->setVisible(running || progress->value() > 0);
    // The button that started the run has just been disabled, so the focus moves to the one useful
    // next. Stop has to be enabled first, because a disabled widget cannot take the focus.
    if (running)
        stopButton->setFocus();
    // Sent last, so listeners find the widgets already in their new state.
    emit runningChanged(running);
}

QString TQSyncSheet::actionTitle(TQSyncAction action)
{
    // There is no default case, so compilers can warn when an action is added without a title. A
    // number outside the enumeration gives an empty text.
    switch (action) {
    case TQSyncAction::Converted:
        return tr("Converted");
    case TQSyncAction::Retagged:
        return tr("Retagged");
    case TQSyncAction::Moved:
        return tr("Moved");
    case TQSyncAction::Recreated:
        return tr("Made again");
    case TQSyncAction::Unchanged:
        return tr("Unchanged");
    case TQSyncAction::Trashed:
        return tr("Moved to the trash");
    case TQSyncAction::Kept:
        return tr("Kept");
    case TQSyncAction::ChangedAtDestination:
        return tr("Changed at destination");
    case TQSyncAction::Failed:
        return tr("Failed");
    }
    return {};
}

// Lists the parts in the order of the action numbers. As the unchanged count is included even at
// zero, the text is never empty: an empty list gives "0 unchanged".
QString TQSyncSheet::countsText(const QList<int> &counts)
{
    QStringList parts;
    for (int i = 0; i < kSyncActionCount; ++i)
        if (counts.value(i) > 0 || TQSyncAction(i) == TQSyncAction::Unchanged)
            parts << QStringLiteral("%1 %2").arg(counts.value(i)).arg(actionTitle(TQSyncAction(i)).toLower());
    return parts.join(QStringLiteral(", "));
}
