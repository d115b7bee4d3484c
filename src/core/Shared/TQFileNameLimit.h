#pragma once

#include <QString>

/// The byte limit of one file-name component (NAME_MAX on Linux file systems), counted
/// in the UTF-8 that file names are encoded in.
class TQFileNameLimit
{
public:
    static constexpr qsizetype kMaxComponentBytes = 255;

    static qsizetype utf8Bytes(const QString &text);
    /// The longest start of text whose UTF-8 form has at most maxBytes bytes, cut between
    /// characters (a character of several code points, such as a flag, stays whole).
    static QString cutToUtf8Bytes(const QString &text, qsizetype maxBytes);
    /// base, shortened so that base + tail fits one component; tail (a "(1)" and an
    /// extension, say) is kept whole. base as it is when it already fits.
    static QString fitBase(const QString &base, const QString &tail);
    /// A component cut to the limit, for names made from templates.
    static QString cutComponent(const QString &name) { return cutToUtf8Bytes(name, kMaxComponentBytes); }
};
