#pragma once

#include <QString>

/// The first error in the transcoder's text, read as it comes in chunks. The transcoder
/// runs with "-loglevel level+info", so each message names its level:
/// "[mp3float @ 0x…] [error] Header missing". A run that succeeds reports an error only
/// for what it read (a damaged frame, a broken page, time stamps that jump back); a
/// concealed frame is a warning that names itself ("corrupt decoded frame").
class TQTranscoderErrors
{
public:
    /// The option that makes the transcoder name each message's level.
    static QStringList logOptions();
    void feed(const QString &chunk);
    void clear();
    /// The first error's message without its prefixes; empty when there was none.
    QString first() const { return found; }

private:
    void readLine(QStringView line);

    QString partial; ///< the start of a line cut between chunks
    QString found;
};
