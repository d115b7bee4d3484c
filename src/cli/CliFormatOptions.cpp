/*
 * Describes the options about formats, names, audio and devices, and turns their values into
 * checked fields. The spec lists supply names and help texts, from which a command takes whole
 * groups or single options through spec(). parse() resolves the format first, because the valid
 * sample rates, bit rates and channels come from the setting it finds. It returns an error text,
 * or an empty string on success, and stops at the first problem, so the fields may be used only
 * after an empty result.
 */
#include "cli/CliFormatOptions.h"
#include "cli/CliText.h"

#include "core/Conversion/TQConversionScheduler.h"
#include "core/Conversion/TQNameTemplate.h"
#include "core/Model/TQDataEngine.h"

namespace
{
/// The catalogue's own spelling of a format name given in any case.
QString catalogueName(const TQDataEngine &catalogue, const QString &given)
{
    // The comparison ignores case but returns the listed name, so a format listed as "FLAC" is
    // found by "flac" and is called "FLAC" from then on.
    for (const QString &name : catalogue.getAllOutputFormats()) {
        if (name.compare(given, Qt::CaseInsensitive) == 0)
            return name;
    }
    return {};
}

/// Sets one of the format's choices from an option; false (with error) when it is not offered.
bool applyChoice(const CliRequest &request, const QString &option, const QStringList &choices,
                 QString &target, QString &error)
{
    // Without the option the target keeps the value that came with the format.
    if (!request.isSet(option))
        return true;
    const QString value = request.values.value(option);
    // Unlike format names, choices have to match exactly, upper and lower case included.
    if (!choices.contains(value)) {
        error = QStringLiteral("--%1 \"%2\" is not offered; valid values: %3")
                    .arg(option, value, CliFormatOptions::quotedList(choices));
        return false;
    }
    target = value;
    return true;
}
} // namespace

// Joins the values for error texts: a and b become "a", "b" with the quotes, so choices that
// contain spaces stay readable.
QString CliFormatOptions::quotedList(const QStringList &values)
{
    QStringList quoted;
    for (const QString &value : values)
        quoted << QLatin1Char('"') + value + QLatin1Char('"');
    return quoted.join(QStringLiteral(", "));
}

QList<CliOptionSpec> CliFormatOptions::formatSpecs()
{
    return {
        {QStringLiteral("format"), QStringLiteral("NAME"),
         CliText::tr("Output format, as 'formats' lists it (required).")},
        {QStringLiteral("samplerate"), QStringLiteral("T"),
         CliText::tr("Sample rate, one of the format's choices.")},
        {QStringLiteral("bitrate"), QStringLiteral("T"),
         CliText::tr("Bit rate, one of the format's choices.")},
        {QStringLiteral("channels"), QStringLiteral("T"),
         CliText::tr("Channels, one of the format's choices.")},
    };
}

QList<CliOptionSpec> CliFormatOptions::namingSpecs()
{
    return {
        {QStringLiteral("name-template"), QStringLiteral("T"),
         CliText::tr("Output names from tags: \"{artist}/{title}\".")},
        {QStringLiteral("any-characters"), QString(),
         CliText::tr("Keep every character of the tags in names.")},
    };
}

// The convert command takes these one at a time through spec(), to place them among its own
// options.
QList<CliOptionSpec> CliFormatOptions::audioSpecs()
{
    return {
        {QStringLiteral("jobs"), QStringLiteral("N"),
         CliText::tr("Conversions at once, or auto (one per core).")},
        {QStringLiteral("replaygain"), QString(), CliText::tr("Write ReplayGain track and album tags.")},
        {QStringLiteral("copy-audio"), QString(), CliText::tr("Copy audio that needs no re-encoding.")},
        {QStringLiteral("verify"), QString(), CliText::tr("Decode every output to prove it complete.")},
    };
}

QList<CliOptionSpec> CliFormatOptions::deviceSpecs()
{
    return {
        {QStringLiteral("max-cover"), QStringLiteral("PX"),
         CliText::tr("Fit covers to PX x PX pixels, as JPEG.")},
        {QStringLiteral("copy-lossy"), QString(),
         CliText::tr("Copy lossy sources in the format's codec at or below its bit rate.")},
    };
}

CliOptionSpec CliFormatOptions::spec(const QString &name)
{
    // Searches the four groups in turn. A new option has to be in one of them before a command
    // asks for it: running past the loop is undefined behaviour, not an error that can be handled.
    for (const CliOptionSpec &option : formatSpecs() + namingSpecs() + audioSpecs() + deviceSpecs()) {
        if (option.name == name)
            return option;
    }
    Q_UNREACHABLE();
}

QString CliFormatOptions::parse(const CliRequest &request)
{
    TQDataEngine &catalogue = TQDataEngine::shareInstance();
    if (!request.isSet(QStringLiteral("format")))
        return QStringLiteral("--format is required; valid formats: %1")
            .arg(quotedList(catalogue.getAllOutputFormats()));
    const QString givenFormat = request.values.value(QStringLiteral("format"));
    // givenFormat is kept beside the resolved name so that the error can quote what was typed.
    formatName = catalogueName(catalogue, givenFormat);
    std::optional<TQFormatSetting> found = catalogue.getFormatWithName(formatName);
    if (!found)
        return QStringLiteral("unknown format \"%1\"; valid formats: %2")
            .arg(givenFormat, quotedList(catalogue.getAllOutputFormats()));
    // A copy, so the choices applied below change this request's setting and not the variable
    // found.
    setting = *found;
    QString error;
    // The || chain stops at the first refused choice, so error holds the text for that one alone.
    if (!applyChoice(request, QStringLiteral("samplerate"), setting.arySampleRate, setting.sampleRate,
                     error) ||
        !applyChoice(request, QStringLiteral("bitrate"), setting.aryBiteRate, setting.biteRate, error) ||
        !applyChoice(request, QStringLiteral("channels"), setting.aryChannels, setting.channels, error))
        return error;

    // The stored number is the starting value; --jobs replaces it for this run.
    jobs = TQConversionScheduler::jobsFromSettings();
    if (request.isSet(QStringLiteral("jobs"))) {
        const QString value = request.values.value(QStringLiteral("jobs"));
        bool ok = false;
        jobs = value == QLatin1String("auto") ? TQConversionScheduler::automaticJobs() : value.toInt(&ok);
        // "auto" leaves ok false, hence the second test of the word. "4" gives 4, while "0", "-2",
        // "x" and a number too large for int are refused.
        if (value != QLatin1String("auto") && (!ok || jobs <= 0))
            return QStringLiteral("--jobs needs \"auto\" or a whole number of 1 or more");
    }
    copyLossy = request.isSet(QStringLiteral("copy-lossy"));
    // Without the option maxCover keeps its initial value, so the test for 1 or more applies only
    // to a number that was given.
    if (request.isSet(QStringLiteral("max-cover"))) {
        bool ok = false;
        maxCover = request.values.value(QStringLiteral("max-cover")).toInt(&ok);
        if (!ok || maxCover <= 0)
            return QStringLiteral("--max-cover needs a whole number of pixels, 1 or more");
    }
    // Outer spaces are cut before the check, so " {title} " is validated and used as "{title}".
    // When the option is absent the template is empty and is not validated.
    nameTemplate = request.values.value(QStringLiteral("name-template")).trimmed();
    if (request.isSet(QStringLiteral("name-template"))) {
        const QString why = TQNameTemplate::validate(nameTemplate);
        if (!why.isEmpty())
            return QStringLiteral("--name-template \"%1\": %2").arg(nameTemplate, why);
    }
    return {};
}
