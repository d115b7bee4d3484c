#include "core/Engine/Tags/VLMAudioFileMgr.h"

#include "core/Engine/Tags/TagFallback.h"
#include "core/Engine/Tags/TagFile.h"
#include "core/Engine/Tags/TagState.h"
#include "core/Engine/Tags/TagValues.h"
#include "core/Engine/Tags/VLMAudioFile.h"

std::shared_ptr<VLMAudioFile> VLMAudioFileMgr::createAudioFileWithPathDumpImmediately(const QString &path,
                                                                                      bool dumpImmediately)
{
    const int type = TagFile::detectType(path);
    if (type < 0)
        return nullptr;
    auto state = std::make_shared<TagState>();
    state->path = path;
    state->type = type;
    // libavformat stands in where TagLib reads nothing: a type it cannot open, a file
    // without a tag it knows, tags it skips, a tag too large to hand to it, or a file it
    // refuses. Where the guard walked the whole file, it knows whether TagLib skips any.
    bool fallback = dumpImmediately;
    bool refused = false; // by TagLib, for another reason than a tag's size
    if (type != VLMFileTypeNoTag) {
        TagSizeGuard::Result guard;
        const auto file =
            TagFile::open(path, type, dumpImmediately ? TagFile::Mode::Read : TagFile::Mode::Tags, &guard);
        state->tagSkipped = !file;
        refused = !file && guard.oversized.isEmpty();
        if (file && dumpImmediately) {
            const QMap<QString, QStringList> read = file->readValues();
            for (auto it = read.cbegin(); it != read.cend(); ++it)
                state->info.insert(it.key(), TagValues::variant(it.value()));
            state->bitrate = file->bitrate();
            state->sampleRate = file->sampleRate();
            state->tagVersion = file->tagVersion();
            state->artworkLoaded = false; // read when first asked for
            fallback = guard.unreadTags || (!guard.walked && state->tagVersion.isEmpty());
        }
    }
    if (fallback)
        state->fallback = TagFallback::read(path);
    // A file TagLib refuses is still handled when libavformat reads tags from it.
    if (refused && state->fallback.isEmpty())
        return nullptr;
    std::shared_ptr<VLMAudioFile> handle(new VLMAudioFile);
    handle->d = std::move(state);
    return handle;
}
