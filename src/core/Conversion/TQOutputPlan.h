#pragma once

#include "core/Conversion/TQRunOptions.h"
#include "core/Model/TQMusicInfo.h"
#include "core/Shared/Locked.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class LSMedia;
class OutputNameTurns;

/// Where one conversion's output goes: its folder and name, the claim on that name, the
/// part file written until the output is whole, and the files to remove when it is not.
/// Used on the operation's worker thread; outFilePath() and passNameTurn() from any.
class TQOutputPlan
{
public:
    enum class Prepared { Failed, Ready, Skipped };

    explicit TQOutputPlan(TQMusicInfoPtr entry) : entry(std::move(entry)) {}

    void setRunOptions(const TQRunOptions &options) { runOptions = options; }
    /// The plan's place among the run's name claims; without one it claims at once.
    void setNameTurn(std::shared_ptr<OutputNameTurns> turns, int turn)
    {
        nameTurns = std::move(turns);
        nameTurn = turn;
    }
    /// Lets the run's later claims go ahead (once claimed, or when none will come).
    void passNameTurn();

    /// Before prepare(): the output folder; afterwards the output file (the name it gets
    /// once complete; it is written under the part name until then).
    QString outFilePath() const { return strOutFilePath.get(); }
    void setOutFilePath(const QString &path) { strOutFilePath.set(path); }

    /// The output path, reserved on disk, or Skipped when an up-to-date output is there.
    /// cancelled is asked while the plan waits for its turn to claim.
    Prepared prepare(LSMedia &media, const std::function<bool()> &cancelled);
    /// The file the transcoder writes: the part file until the output is committed.
    QString writtenPath() const { return partFile.isEmpty() ? outFilePath() : partFile; }
    /// Moves the finished output from its part file to its name, or over the old output
    /// it replaces; false with the system's reason, the claim kept for removeOwnedFiles().
    bool commit(QString *failure);
    /// Removes the files this plan created (its part file too) and forgets them.
    void removeOwnedFiles();
    /// The conversion has ended: its output is the user's; a claim never committed goes.
    void settle();

private:
    enum class Existing { None, Skip, Replace };

    /// The output folder, with the source's folders below its root when they are kept;
    /// the source's own folder when the run names none.
    QString outputFolder(const LSMedia &media) const;
    /// The output's name below folder from the run's name template; false when none fits.
    bool templatePath(const LSMedia &media, const QString &ext, QString &folder, QString &baseName) const;
    /// What to do about a file already at the output path this source maps to; the
    /// source itself is never taken for its output.
    static Existing existingOutput(const LSMedia &media, const QString &planned);

    TQMusicInfoPtr entry;
    TQRunOptions runOptions;
    Locked<QString> strOutFilePath;
    QStringList ownedFiles; ///< committed outputs that are still this plan's to remove
    QString claimedName;    ///< the output name claimed, until committed or released
    QString partFile;       ///< what the transcoder writes, until committed
    QString replaceTarget;  ///< the old output that the finished one replaces
    std::shared_ptr<OutputNameTurns> nameTurns;
    int nameTurn = 0;
};
