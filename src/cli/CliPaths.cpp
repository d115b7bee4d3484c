/*
 * Turns path arguments into files and writes a record for each. writeEach expands one argument at
 * a time, and expand attaches checkFile's verdict to each file, so one bad path becomes a failure
 * record while the rest still run.
 */
#include "cli/CliPaths.h"

#include "cli/CliOutput.h"
#include "cli/CliRecord.h"

#include "core/Services/KSConfigManager.h"
#include "core/Shared/GlobalFun.h"

#include <QFileInfo>

QList<CliInput> CliPaths::expand(const QString &argument)
{
    const QFileInfo info(argument);
    if (info.isDir()) {
        const QStringList files =
            GlobalFun::fileListAtDirenctoryFilter(argument, KSConfigManager::getSupportedFmts());
        if (files.isEmpty()) {
            // Asked only after an empty listing, to tell a folder that could not be listed from
            // one without media files.
            const QString error = GlobalFun::folderListingError(argument);
            return {CliInput{argument, error.isEmpty() ? QStringLiteral("No media files in folder") : error}};
        }
        QList<CliInput> inputs;
        inputs.reserve(files.size());
        for (const QString &file : files)
            inputs.append(CliInput{file, checkFile(file)});
        return inputs;
    }
    return {CliInput{argument, checkFile(argument)}};
}

int CliPaths::writeEach(const QStringList &arguments, CliOutput &output,
                        const std::function<CliRecord(const QString &path)> &recordOf)
{
    for (const QString &argument : arguments) {
        // A null error, not merely an empty one, is what lets recordOf see the file.
        for (const CliInput &input : expand(argument))
            output.write(input.error.isNull() ? recordOf(input.path)
                                              : CliRecord::failure(input.path, input.error));
    }
    return output.exitCode();
}

// The order of the tests decides the message: existence first, since the later tests mean nothing
// for a missing file. A link whose target is gone counts as missing too, because QFileInfo follows
// links.
QString CliPaths::checkFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        // Qt decodes file names as UTF-8; other bytes become U+FFFD and the
        // name no longer leads to the file.
        if (path.contains(QChar::ReplacementCharacter))
            return QStringLiteral("File name is not valid UTF-8 and cannot be opened");
        return QStringLiteral("No such file or directory");
    }
    if (info.isDir())
        return QStringLiteral("Is a directory");
    if (!info.isFile())
        return QStringLiteral("Not a regular file");
    if (!info.isReadable())
        return QStringLiteral("Permission denied");
    if (info.size() == 0)
        return QStringLiteral("File is empty");
    return {};
}
