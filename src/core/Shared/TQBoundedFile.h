#pragma once

#include <QByteArray>
#include <QString>

/// Reads a small file whole, refusing what is not a regular file (a fifo or a device
/// would block the read or never end) and what is larger than a bound.
class TQBoundedFile
{
public:
    enum class Fault { None, NotRegular, CannotOpen, TooLarge };
    struct Result {
        Fault fault = Fault::None;
        QByteArray data;
        QString openError; ///< the system's reason, for CannotOpen
        qint64 size = -1;  ///< the size the file stated, for TooLarge; -1 when it grew while read
    };

    static Result read(const QString &path, qint64 maxBytes);
};
