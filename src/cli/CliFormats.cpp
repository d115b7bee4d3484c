/*
 * Lists the catalogue's output formats, one record for each. The command object built at the end
 * carries runFormats, which fetches the names from the shared TQDataEngine, looks up the setting
 * behind each name and passes it through formatRecord to the CliOutput. Nothing is kept between
 * formats, so the catalogue's order is the order of the output.
 */
#include "cli/CliCommand.h"
#include "cli/CliText.h"
#include "cli/CliOutput.h"
#include "cli/CliRecord.h"
#include "cli/CliStreams.h"

#include "core/Model/TQDataEngine.h"

#include <QCoreApplication>
#include <QJsonArray>

namespace
{

QJsonArray array(const QStringList &values)
{
    QJsonArray out;
    for (const QString &value : values)
        out.append(value);
    return out;
}

QString addToLibraryText(TQLibraryChoice choice)
{
    switch (choice) {
    case TQLibraryChoice::Unavailable:
        return QStringLiteral("not possible (-1)");
    case TQLibraryChoice::Skip:
        return QStringLiteral("no (0)");
    case TQLibraryChoice::Add:
        return QStringLiteral("yes (1)");
    }
    // Reached only by a value outside the three cases. The null text then leaves the text output
    // to derive its wording from the stored number.
    return {};
}

CliRecord formatRecord(const TQFormatSetting &format)
{
    CliRecord record;
    record.setHeading(format.fmtName);
    // JSON only, because the heading already shows the name in the text output.
    record.addJsonOnly(QStringLiteral("name"), CliRecord::textValue(format.fmtName));
    record.add(QStringLiteral("description"), CliRecord::textValue(format.fmtDescribe));
    record.add(QStringLiteral("extension"), CliRecord::textValue(format.outputExtName));
    record.add(QStringLiteral("encoder"), CliRecord::textValue(format.decodecName));
    record.add(QStringLiteral("sampleRates"), array(format.arySampleRate));
    record.add(QStringLiteral("bitRates"), array(format.aryBiteRate));
    record.add(QStringLiteral("channels"), array(format.aryChannels));
    record.add(QStringLiteral("sampleRate"), CliRecord::textValue(format.sampleRate));
    record.add(QStringLiteral("bitRate"), CliRecord::textValue(format.biteRate));
    record.add(QStringLiteral("channelLayout"), CliRecord::textValue(format.channels));
    // Scripts get the stored number, people get the wording from addToLibraryText.
    record.add(QStringLiteral("addToLibrary"), storedNumber(format.enumAddToiTunes),
               addToLibraryText(format.enumAddToiTunes));
    return record;
}

int runFormats(const CliRequest &, CliOutput &output)
{
    const TQDataEngine &catalogue = TQDataEngine::shareInstance();
    const QStringList names = catalogue.getAllOutputFormats();
    // An empty catalogue is an error with status 1, not an empty list with status 0.
    if (names.isEmpty()) {
        CliStreams::err(QCoreApplication::applicationName() +
                        QLatin1String(": the format catalogue is empty\n"));
        return 1;
    }
    for (const QString &name : names) {
        // A name without a setting writes no record and leaves the exit code alone.
        if (const std::optional<TQFormatSetting> format = catalogue.getFormatWithName(name))
            output.write(formatRecord(*format));
    }
    return output.exitCode();
}

} // namespace

// The help text promises a key order, so it has to change together with the add calls in
// formatRecord.
CliCommand cliFormatsCommand()
{
    CliCommand command;
    command.name = QStringLiteral("formats");
    command.synopsis = QStringLiteral("[--json]");
    command.summary = CliText::tr("List the output formats of the catalogue, in order.");
    command.details =
        CliText::tr("JSON keys, in this order: name, description, extension, encoder, sampleRates,\n"
                       "bitRates, channels (the choices, as text), sampleRate, bitRate, channelLayout\n"
                       "(the defaults), addToLibrary (-1 cannot be added to the library, 0 no, 1 yes).\n"
                       "\"Use Source\" among the choices keeps the source file's own value.");
    command.paths = CliCommand::Paths::None;
    command.run = runFormats;
    return command;
}
