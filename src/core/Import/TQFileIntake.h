#pragma once

#include "core/Import/LSMediaLoaderDelegate.h"
#include "core/Model/TQMusicInfo.h"

#include <QObject>
#include <QStringList>
#include <memory>

class ITQWorkspaceView;
class LSMediaLoader;
class TQWorkspace;

/// Turns chosen or dropped paths into entries of the selected container.
/// Lives on the main thread; the loader's reports are forwarded there.
class TQFileIntake : public QObject, public LSMediaLoaderDelegate
{
    Q_OBJECT
public:
    TQFileIntake(TQWorkspace &workspace, ITQWorkspaceView *view, QObject *parent = nullptr);
    ~TQFileIntake() override;

    void loadAndParseFiles(const QStringList &paths);
    /// The loading sheet's Cancel while loading.
    void cancelLoading();
    bool isLoading() const;

    /// One file of the expansion step and the parent of the given folder it was found in
    /// (empty for a file given by itself).
    struct Candidate {
        QString path;
        QString sourceRoot;
    };
    /// The candidate paths of the intake's expansion step (folders expanded, vob rule).
    QStringList candidatePaths(const QStringList &paths);
    QList<Candidate> candidates(const QStringList &paths);
    /// "Following file(s) load failed!" alert text: names, eleven at most, then "...".
    static QString failedAlertText(const TQMusicList &failed);

    void mediaLoaderStartLoadMusic(LSMediaLoader *loader, const TQMusicInfoPtr &entry) override;
    void mediaLoaderDidReceiveProgress(LSMediaLoader *loader, double progress) override;
    void mediaLoaderDidCompleteLoadMediasFailedIndex(const std::optional<TQMusicList> &batch,
                                                     const std::optional<QSet<int>> &failedIndex) override;

    /// The front end the intake reports to; nullptr for none.
    void setView(ITQWorkspaceView *frontEnd) { view = frontEnd; }

signals:
    /// An intake is about to start: the preview player stops.
    void intakeStarting();
    /// The intake has finished (the sheet closed, state idle).
    void intakeFinished();

private:
    void completeBatch(const std::optional<TQMusicList> &batch, const std::optional<QSet<int>> &failedIndex);

    TQWorkspace &workspace;
    ITQWorkspaceView *view;
    std::unique_ptr<LSMediaLoader> mediaLoader;
    QString intakeFormat;
};
