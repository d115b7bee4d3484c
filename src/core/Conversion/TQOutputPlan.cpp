#include "core/Conversion/TQOutputPlan.h"

#include "core/Shared/TQFileNameLimit.h"
#include "core/Conversion/OutputNameReserver.h"
#include "core/Conversion/TQNameTemplate.h"
#include "core/Conversion/TQOutputPart.h"
#include "core/Engine/Probe/KSMediaInfo.h"
#include "core/Model/LSMedia.h"
#include "core/Shared/GlobalFun.h"
#include "core/Shared/TQLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <limits>
#include <sys/stat.h>

namespace
{
bool isSameFile(const QString &a, const QString &b)
{
    struct stat sa = {}, sb = {};
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}
} // namespace

void TQOutputPlan::passNameTurn()
{
    if (nameTurns)
        nameTurns->pass(nameTurn);
}

QString TQOutputPlan::outputFolder(const LSMedia &media) const
{
    // Absolute, so that the output can never be read as an option of the transcoder.
    if (outFilePath().isEmpty())
        return QDir::cleanPath(QFileInfo(media.filePath()).absolutePath());
    const QString folder = QDir::cleanPath(QFileInfo(outFilePath()).absoluteFilePath());
    const QString root = entry->strSourceRoot;
    if (!runOptions.keepFolders || root.isEmpty() || !runOptions.nameTemplate.isEmpty())
        return folder;
    const QString below = QDir(root).relativeFilePath(QFileInfo(media.filePath()).absolutePath());
    // Only a path that stays below the root; an entry from elsewhere goes to the top.
    if (below.isEmpty() || below == QLatin1String(".") || below.startsWith(QLatin1String("..")) ||
        QDir::isAbsolutePath(below))
        return folder;
    return QDir::cleanPath(folder + QLatin1Char('/') + below);
}

bool TQOutputPlan::templatePath(const LSMedia &media, const QString &ext, QString &folder,
                                QString &baseName) const
{
    const TQNameTemplate::Values values =
        entry->metHandler ? TQNameTemplate::valuesOf(*entry->metHandler) : TQNameTemplate::Values{};
    const QString extension = ext.size() > media.strOutFileExt().size() ? ext : media.strOutFileExt();
    const QString relative = TQNameTemplate::expand(runOptions.nameTemplate, values,
                                                    QFileInfo(media.filePath()).completeBaseName(),
                                                    !runOptions.anyCharacters, extension);
    if (relative.isEmpty()) {
        TQLog("the name template gives no name for %s", qUtf8Printable(media.filePath()));
        return false;
    }
    const qsizetype slash = relative.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0)
        folder += QLatin1Char('/') + relative.left(slash);
    baseName = relative.mid(slash + 1);
    return true;
}

TQOutputPlan::Existing TQOutputPlan::existingOutput(const LSMedia &media, const QString &planned)
{
    const QFileInfo output(planned);
    // An empty file may be another program's placeholder, and a part file is never done:
    // the free-name rule applies.
    if (!output.isFile() || output.size() == 0 || TQOutputPart::isPartName(planned) ||
        !KSMediaInfo::holdsAudioPacket(planned))
        return Existing::None;
    // An output beside its source with the source's extension, also spelled otherwise on a
    // disk that ignores case: replacing it would replace the source.
    if (isSameFile(planned, media.filePath()))
        return Existing::None;
    const QFileInfo source(media.filePath());
    return output.lastModified() > source.lastModified() ? Existing::Skip : Existing::Replace;
}

TQOutputPlan::Prepared TQOutputPlan::prepare(LSMedia &media, const std::function<bool()> &cancelled)
{
    if (media.vOACodecName().isEmpty() || media.strOutFileExt().isEmpty()) {
        TQLog("no encoder or extension for %s", qUtf8Printable(media.filePath()));
        return Prepared::Failed;
    }
    media.setBAudioCopied(false);
    media.setStrFailReason(QString());
    media.setDTrackGain(std::numeric_limits<double>::quiet_NaN());
    media.setDTrackPeak(std::numeric_limits<double>::quiet_NaN());
    const QString ext = media.strOutFileExt();
    QString baseName = media.strOutFileName();
    if (baseName.isEmpty())
        baseName = QFileInfo(media.filePath()).completeBaseName();
    // Shortened as the first conversion shortened it, so that a later run finds its output.
    baseName = TQFileNameLimit::fitBase(baseName, QLatin1Char('.') + media.strOutFileExt());

    QString folder = outputFolder(media);
    if (!runOptions.nameTemplate.isEmpty() && !templatePath(media, ext, folder, baseName))
        return Prepared::Failed;
    if (runOptions.keepFolders || !runOptions.nameTemplate.isEmpty())
        GlobalFun::MakeSureFolderExsist(folder);
    setOutFilePath(folder);

    const QString candidate = folder + QStringLiteral("/%1").arg(baseName + QLatin1Char('.') + ext);
    QString outPath;
    if (runOptions.skipExisting || runOptions.replaceExisting) {
        const Existing existing = existingOutput(media, candidate);
        if (existing == Existing::Skip && !runOptions.replaceExisting) {
            setOutFilePath(candidate);
            return Prepared::Skipped;
        }
        // The old output stays until the new one is whole; one that another run is
        // writing already is left to it, and this one takes a free name.
        if (existing != Existing::None && OutputNameReserver::claimReplacement(candidate)) {
            replaceTarget = candidate;
            outPath = candidate;
        }
    }
    if (outPath.isEmpty()) {
        if (nameTurns && !nameTurns->waitFor(nameTurn, cancelled))
            return Prepared::Failed;
        bool reserved = false;
        QString failure;
        outPath = OutputNameReserver::reserve(candidate, ext, &reserved, &failure);
        passNameTurn();
        if (outPath.isEmpty() || !reserved) {
            // The transcoder could not write there either; the reason is the system's.
            TQLog("cannot write %s: %s", qUtf8Printable(outPath.isEmpty() ? candidate : outPath),
                  qUtf8Printable(failure));
            media.setStrFailReason(failure);
            return Prepared::Failed;
        }
    } else {
        passNameTurn(); // a replacement claims no new name
    }
    setOutFilePath(outPath);
    claimedName = outPath;
    partFile = OutputNameReserver::partPath(outPath);
    TQLog("tOutFile:%s", qUtf8Printable(outPath));
    return Prepared::Ready;
}

bool TQOutputPlan::commit(QString *failure)
{
    const QString finalPath = outFilePath();
    const QString committed =
        replaceTarget.isEmpty()
            ? OutputNameReserver::commit(finalPath, failure)
            : (OutputNameReserver::commitReplacement(finalPath, failure) ? finalPath : QString());
    if (committed.isEmpty()) {
        TQLog("could not move the output to %s: %s", qUtf8Printable(finalPath), qUtf8Printable(*failure));
        return false;
    }
    claimedName.clear();
    partFile.clear();
    setOutFilePath(committed);
    if (replaceTarget.isEmpty())
        ownedFiles.append(committed); // a cancel before the end still takes it away
    return true;
}

void TQOutputPlan::removeOwnedFiles()
{
    for (const QString &path : std::as_const(ownedFiles))
        QFile::remove(path);
    ownedFiles.clear();
    if (!claimedName.isEmpty())
        OutputNameReserver::release(claimedName);
    claimedName.clear();
}

void TQOutputPlan::settle()
{
    ownedFiles.clear();         // from now on the files belong to the user
    if (!claimedName.isEmpty()) // not committed: its part file goes
        OutputNameReserver::release(claimedName);
    claimedName.clear();
    replaceTarget.clear();
}
