#pragma once

#include <QCborMap>
#include <QCborValue>
#include <QString>
#include <cmath>
#include <limits>

/// Typed reads from a keyed archive (a CBOR map). An absent key leaves the field
/// alone, as a keyed decoder's default would; a present key of the wrong type
/// fails the whole decode, because archives can come from outside the program.
namespace KSKeyedCoder
{

/// Archives are maps keyed by text; any other key means the data is not ours.
inline bool hasTextKeys(const QCborMap &coder)
{
    for (auto it = coder.constBegin(); it != coder.constEnd(); ++it) {
        if (!it.key().isString())
            return false;
    }
    return true;
}

template <class Set> bool decodeString(const QCborMap &coder, QLatin1String key, Set set)
{
    const auto it = coder.constFind(key);
    if (it == coder.constEnd())
        return true;
    if (!it.value().isString())
        return false;
    set(it.value().toString());
    return true;
}

template <class Set> bool decodeDouble(const QCborMap &coder, QLatin1String key, Set set)
{
    const auto it = coder.constFind(key);
    if (it == coder.constEnd())
        return true;
    const QCborValue v = it.value();
    if (!v.isDouble() && !v.isInteger())
        return false;
    const double d = v.toDouble();
    if (!std::isfinite(d))
        return false;
    set(d);
    return true;
}

template <class Set> bool decodeInt(const QCborMap &coder, QLatin1String key, Set set)
{
    const auto it = coder.constFind(key);
    if (it == coder.constEnd())
        return true;
    const QCborValue v = it.value();
    if (!v.isInteger())
        return false;
    const qint64 i = v.toInteger();
    if (i < std::numeric_limits<qint32>::min() || i > std::numeric_limits<qint32>::max())
        return false;
    set(qint32(i));
    return true;
}

template <class Set> bool decodeBool(const QCborMap &coder, QLatin1String key, Set set)
{
    const auto it = coder.constFind(key);
    if (it == coder.constEnd())
        return true;
    if (!it.value().isBool())
        return false;
    set(it.value().toBool());
    return true;
}

} // namespace KSKeyedCoder
