// The stored choices of the output folder chooser and the run options.
#include "core/Conversion/TQConversionScheduler.h"

#include "core/Shared/TQFileLocalManager.h"
#include "core/Conversion/TQNameTemplate.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQSettings.h"

#include <QThread>

#include <algorithm>

// A key that was never written and a stored empty string both fall back to the default folder.
QString TQConversionScheduler::chooserStartFolder()
{
    const QString stored = TQSettings::open()->value(SettingsKeys::DefaultOutputPath).toString();
    return stored.isEmpty() ? TQFileLocalManager::getDefaultUpperOutputDir() : stored;
}

bool TQConversionScheduler::chooserOrganizedDefault()
{
    return TQSettings::open()->value(SettingsKeys::DefaultSetOrganized, true).toBool();
}

bool TQConversionScheduler::chooserOpenDefault()
{
    return TQSettings::open()->value(SettingsKeys::DefaultSetOpen, false).toBool();
}

void TQConversionScheduler::storeChooserResult(const QString &folder, bool organized, bool openWhenDone)
{
    // All values go through one settings object, and sync() comes last so that it covers every one
    // of them.
    auto settings = TQSettings::open();
    settings->setValue(SettingsKeys::DefaultOutputPath, folder);
    settings->setValue(SettingsKeys::DefaultSetOrganized, organized);
    settings->setValue(SettingsKeys::DefaultSetOpen, openWhenDone);
    settings->sync();
}

bool TQConversionScheduler::chooserKeepFoldersDefault()
{
    return TQSettings::open()->value(SettingsKeys::KeepFolders, false).toBool();
}

bool TQConversionScheduler::chooserSkipExistingDefault()
{
    return TQSettings::open()->value(SettingsKeys::SkipExisting, false).toBool();
}

void TQConversionScheduler::storeChooserOptions(bool keepFolders, bool skipExisting)
{
    auto settings = TQSettings::open();
    settings->setValue(SettingsKeys::KeepFolders, keepFolders);
    settings->setValue(SettingsKeys::SkipExisting, skipExisting);
    settings->sync();
}

// The floor of 1 means that callers get a usable job count whatever the thread query returns.
int TQConversionScheduler::automaticJobs()
{
    return std::max(1, QThread::idealThreadCount());
}

// Zero and negative widths stand for the automatic count, while a positive one is taken as it is,
// even above the thread count. With eight threads, 0 gives 8, 3 gives 3 and 20 gives 20.
int TQConversionScheduler::jobsFor(int width)
{
    return width > 0 ? width : automaticJobs();
}

// Shares the machine's threads among the conversions that run at once, rounded to the nearest
// whole number by adding half the divisor. With eight threads, 8 jobs and 3 conversions, running
// is 3 and the result is (8 + 1) / 3 = 3.
int TQConversionScheduler::segmentWaysFor(int jobs, int conversions)
{
    // Fewer conversions than jobs leave jobs idle, so the smaller number counts. The floor of 1
    // keeps the division below valid when there are no conversions.
    const int running = std::max(1, std::min(jobs, conversions));
    return (automaticJobs() + running / 2) / running;
}

// A missing value, or one that is not a number, reads as 0 and so selects the automatic count.
int TQConversionScheduler::jobsFromSettings()
{
    return jobsFor(TQSettings::open()->value(SettingsKeys::MaxTask, 0).toInt());
}

// The text comes back as stored, neither trimmed nor validated; runOptionsFromSettings() does both
// before a run uses it.
QString TQConversionScheduler::chooserNameTemplateDefault()
{
    return TQSettings::open()->value(SettingsKeys::NameTemplate).toString();
}

bool TQConversionScheduler::chooserTrashSourcesDefault()
{
    return TQSettings::open()->value(SettingsKeys::TrashSources, false).toBool();
}

void TQConversionScheduler::storeChooserNaming(const QString &nameTemplate, bool trashSources)
{
    auto settings = TQSettings::open();
    settings->setValue(SettingsKeys::NameTemplate, nameTemplate);
    settings->setValue(SettingsKeys::TrashSources, trashSources);
    settings->sync();
}

// The fallbacks for keys shared with the chooser getters match theirs, so an unset key means the
// same in the chooser and in a run. Change them together.
TQRunOptions TQConversionScheduler::runOptionsFromSettings()
{
    auto settings = TQSettings::open();
    TQRunOptions options;
    options.keepFolders = settings->value(SettingsKeys::KeepFolders, false).toBool();
    options.skipExisting = settings->value(SettingsKeys::SkipExisting, false).toBool();
    options.replayGain = settings->value(SettingsKeys::ReplayGain, false).toBool();
    options.copyAudio = settings->value(SettingsKeys::CopyAudio, false).toBool();
    // Trimming first makes a template of blanks count as empty, which skips the validation below.
    options.nameTemplate = settings->value(SettingsKeys::NameTemplate).toString().trimmed();
    // The key holds the opposite of the option: an unset key reads as true and leaves
    // anyCharacters false. The same inversion applies to keepWhole.
    options.anyCharacters = !settings->value(SettingsKeys::SafeCharacters, true).toBool();
    options.verify = settings->value(SettingsKeys::VerifyOutputs, false).toBool();
    options.trashSources = settings->value(SettingsKeys::TrashSources, false).toBool();
    options.keepWhole = !settings->value(SettingsKeys::SplitLongSources, true).toBool();
    // A stored template that no longer reads as one names nothing; the sources' names stay.
    if (!options.nameTemplate.isEmpty() && !TQNameTemplate::validate(options.nameTemplate).isEmpty())
        options.nameTemplate.clear();
    return options;
}

// The folder and both flags come from the caller, not from the store. Width and options are read
// now, so settings changed later do not alter a request already built.
TQRunRequest TQConversionScheduler::runRequestFromSettings(const QString &folder, bool organized, bool openWhenDone)
{
    TQRunRequest request;
    request.folder = folder;
    request.organized = organized;
    request.openWhenDone = openWhenDone;
    request.width = jobsFromSettings();
    request.options = runOptionsFromSettings();
    return request;
}
