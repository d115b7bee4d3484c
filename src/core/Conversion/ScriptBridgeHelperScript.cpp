/*
 * Runs a shell script on one output and blocks the calling thread until the script ends or the
 * caller asks to stop. A configured path wins; without one, the script from the resources is
 * written to a temporary file that lives as long as the run. The configured path sits in a locked
 * static, so one thread can set it while another starts a run.
 */
#include "core/Conversion/ScriptBridgeHelper.h"

#include "core/Shared/Locked.h"
#include "core/Shared/TQLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>

#include <memory>

/// The resources live in a static library; register them before the first use.
static void initResources()
{
    // The macro declares an external function, so this call has to stand outside the namespace
    // below.
    Q_INIT_RESOURCE(resources);
}

namespace
{

const QString kScriptResource = QStringLiteral(":/Resources/SyncToiTunesLibrary");
constexpr int kPollMs = 200;
constexpr int kTerminateGraceMs = 3000;

Locked<QString> &scriptOverride()
{
    static Locked<QString> path;
    return path;
}

/// The resource script as a private temporary file (sh reads it; it need not be executable).
std::unique_ptr<QTemporaryFile> extractResourceScript()
{
    initResources();
    QFile resource(kScriptResource);
    if (!resource.open(QIODevice::ReadOnly))
        return nullptr;
    auto file =
        std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/tonquil-sync-XXXXXX.sh"));
    const QByteArray script = resource.readAll();
    // The flush matters because sh opens the file by name while this object still holds it open; a
    // short write counts as failure, so half a script is not run.
    if (!file->open() || file->write(script) != script.size() || !file->flush())
        return nullptr;
    return file;
}

} // namespace

void ScriptBridgeHelper::setSyncScriptPath(const QString &path)
{
    scriptOverride().set(path);
}

QString ScriptBridgeHelper::syncScriptPath()
{
    return scriptOverride().get();
}

void ScriptBridgeHelper::runSyncScript(const QString &outputPath, const std::function<bool()> &shouldStop)
{
    QString script = syncScriptPath();
    // Declared outside the if because the temporary file is deleted with this object, and sh still
    // needs it.
    std::unique_ptr<QTemporaryFile> extracted;
    if (script.isEmpty()) {
        extracted = extractResourceScript();
        if (!extracted) {
            TQLog("could not find the script SyncToiTunesLibrary");
            return;
        }
        script = extracted->fileName();
    }

    QProcess shell;
    shell.setProgram(QStringLiteral("/bin/sh"));
    shell.setArguments({script, outputPath, QFileInfo(outputPath).fileName()});
    shell.setStandardInputFile(QProcess::nullDevice());
    shell.setStandardOutputFile(QProcess::nullDevice());
    shell.setStandardErrorFile(QProcess::nullDevice());
    shell.start();
    if (!shell.waitForStarted()) {
        TQLog("could not run the script %s", qUtf8Printable(script));
        return;
    }
    while (!shell.waitForFinished(kPollMs)) {
        // waitForFinished() also answers false once the process has ended, so this check is what
        // leaves the loop then.
        if (shell.state() == QProcess::NotRunning)
            return;
        if (shouldStop && shouldStop()) {
            shell.terminate();
            // With both waits bounded, stopping takes about 6 seconds at most.
            if (!shell.waitForFinished(kTerminateGraceMs)) {
                shell.kill();
                shell.waitForFinished(kTerminateGraceMs);
            }
            return;
        }
    }
}
