/*
 * Checks name templates and expands them into relative output paths. One recursive walker does
 * both jobs: without values it only finds syntax errors, with values it also writes the text, so
 * both follow the same grammar. Slashes inside tag values are replaced before the expansion is
 * split at "/", so folders come from the template alone. Each component is then trimmed, cut to
 * its byte limit and given a substitute if nothing usable is left.
 */
#include "core/Conversion/TQNameTemplate.h"

#include "core/Shared/TQFileNameLimit.h"

#include "core/Engine/Tags/VLMAudioFile.h"

#include <QRegularExpression>
#include <QStringList>

namespace
{

// The names are matched exactly, case included. A name added here without a branch in field() is
// looked up in the values as it stands.
const QStringList kFields{
    QStringLiteral("title"),       QStringLiteral("artist"), QStringLiteral("album"),
    QStringLiteral("albumartist"), QStringLiteral("track"),  QStringLiteral("disc"),
    QStringLiteral("year"),        QStringLiteral("genre"),  QStringLiteral("filename")};

/// Walks a template once; with values set it also writes the expansion.
class Expander
{
public:
    // Null values ask for a syntax check only. The map is borrowed and must outlive the walk,
    // while both strings are copied. An instance serves one walk, since its position and error are
    // never reset.
    Expander(const QString &text, const TQNameTemplate::Values *values, const QString &baseName, bool safe)
        : text(text), values(values), baseName(baseName), safe(safe)
    {
    }

    /// The text up to the closing bracket (nested) or the end; *complete turns false
    /// when a field inside has no value of its own.
    QString run(int depth, bool *complete)
    {
        QString out;
        // The position is a member, so a nested call carries on where its caller stopped and the
        // caller resumes after it. An error ends the loop at every level.
        while (pos < text.size() && error.isEmpty()) {
            const QChar c = text.at(pos);
            if (c == QLatin1Char('[')) {
                // Depth is 0 outside brackets, so with a limit of 8 the eighth nested "[" still
                // passes and the ninth fails. This also bounds the recursion.
                if (depth >= TQNameTemplate::kMaxNesting)
                    return fail(QStringLiteral("the brackets \"[ ]\" nest deeper than %1 levels")
                                    .arg(TQNameTemplate::kMaxNesting));
                ++pos;
                bool inner = true;
                const QString group = run(depth + 1, &inner);
                if (!error.isEmpty())
                    return {};
                // The nested run stops either on its "]" or at the end of the text; only the first
                // closes the group.
                if (pos >= text.size() || text.at(pos) != QLatin1Char(']'))
                    return fail(QStringLiteral("the bracket \"[\" is not closed"));
                ++pos;
                // A dropped group doesn't make the one around it incomplete: "[{artist}[ -
                // {disc}]]" with an artist X and no disc gives "X".
                if (inner)
                    out += group;
            } else if (c == QLatin1Char(']')) {
                if (depth == 0)
                    return fail(QStringLiteral("the bracket \"]\" has no \"[\""));
                // The position stays on the "]" so that the caller can tell a closed group from
                // the end of the text.
                return out;
            } else if (c == QLatin1Char('{')) {
                const qsizetype close = text.indexOf(QLatin1Char('}'), pos);
                if (close < 0)
                    return fail(QStringLiteral("the brace \"{\" is not closed"));
                bool has = true;
                // Everything up to the first "}" is the field's text, so a second "{" inside it
                // ends up as an unknown field.
                out += field(text.mid(pos + 1, close - pos - 1), &has);
                if (!has)
                    *complete = false;
                pos = close + 1;
            } else if (c == QLatin1Char('}')) {
                return fail(QStringLiteral("the brace \"}\" has no \"{\""));
            } else {
                out += c;
                ++pos;
            }
        }
        return out;
    }

    // Empty as long as the walk succeeds; run() may return partial text beside an error, so this
    // is what tells success.
    QString error;

private:
    QString fail(const QString &why)
    {
        error = why;
        return {};
    }

    /// A value of only spaces counts as none.
    QString raw(const QString &name) const
    {
        const QString value = values ? values->value(name) : QString();
        return value.trimmed().isEmpty() ? QString() : value;
    }

    /// A value as a path component part: no separator, and only safe characters when asked.
    QString clean(QString value) const
    {
        // "AC/DC" becomes "AC_DC" in either mode, as the slash would otherwise open a folder;
        // "What?" becomes "What_" only in safe mode.
        for (QChar &c : value) {
            const char16_t u = c.unicode();
            if (u == u'/' || u == 0 ||
                (safe && (u < 0x20 || u == 0x7f || QStringView(u"\\:*?\"<>|").contains(c))))
                c = QLatin1Char('_');
        }
        if (safe)
            value = trimmedName(value);
        // A value that is just a dot name would act as a path step, so it counts as missing.
        return value == QLatin1String(".") || value == QLatin1String("..") ? QString() : value;
    }

    // Takes the leading digits and drops zeros in front: "03/12" gives "3". Zero, text without
    // leading digits and a number too large for 64 bits give an empty string.
    static QString number(const QString &value)
    {
        static const QRegularExpression digits(QStringLiteral("^\\s*(\\d+)"));
        const QRegularExpressionMatch match = digits.match(value);
        const qlonglong n = match.hasMatch() ? match.captured(1).toLongLong() : 0;
        return n > 0 ? QString::number(n) : QString();
    }

    // The first four digits in a row win, wherever they stand: "2004-05-01" gives "2004" and
    // "12.05.1998" gives "1998". Without such a run the leading number is used, so "98" stays
    // "98".
    static QString year(const QString &value)
    {
        static const QRegularExpression four(QStringLiteral("(\\d{4})"));
        const QRegularExpressionMatch match = four.match(value);
        return match.hasMatch() ? match.captured(1) : number(value);
    }

    // Name and format are checked before the values are looked at, so validation reports the same
    // errors as an expansion. *has is only ever turned false, and the caller must set it true
    // first.
    QString field(const QString &spec, bool *has)
    {
        const qsizetype colon = spec.indexOf(QLatin1Char(':'));
        const QString name = colon < 0 ? spec : spec.left(colon);
        int width = 0;
        if (!kFields.contains(name))
            return fail(QStringLiteral("unknown field \"{%1}\"").arg(spec));
        if (colon >= 0) {
            static const QRegularExpression pad(QStringLiteral("^0[1-9]$"));
            const QString format = spec.mid(colon + 1);
            if ((name != QLatin1String("track") && name != QLatin1String("disc")) ||
                !pad.match(format).hasMatch())
                return fail(
                    QStringLiteral("unknown format \"{%1}\"; only {track:02} and {disc:02} pad").arg(spec));
            // "02" gives a width of 2. Longer numbers aren't cut: 5 becomes "05" and 123 stays
            // "123".
            width = format.mid(1).toInt();
        }
        // A syntax check ends here and leaves *has alone.
        if (!values)
            return {};
        QString value;
        if (name == QLatin1String("track") || name == QLatin1String("disc"))
            value = number(raw(name));
        else if (name == QLatin1String("year"))
            value = year(raw(name));
        else if (name == QLatin1String("filename"))
            value = baseName;
        else if (name == QLatin1String("albumartist"))
            value = raw(name).isEmpty() ? raw(QStringLiteral("artist")) : raw(name);
        else
            value = raw(name);
        // Cleaning comes before the test for emptiness because it can use up a value: "..." is
        // trimmed to nothing in safe mode and then counts as missing.
        value = clean(value);
        if (!value.trimmed().isEmpty())
            return width > 0 ? value.rightJustified(width, QLatin1Char('0')) : value;
        *has = false;
        // These substitutes show only outside brackets, since a group with a missing field is
        // dropped whole. An album artist taken from the artist counts as a value and keeps its
        // group.
        if (name == QLatin1String("title"))
            return clean(baseName);
        if (name == QLatin1String("artist") || name == QLatin1String("albumartist"))
            return QStringLiteral("Unknown Artist");
        if (name == QLatin1String("album"))
            return QStringLiteral("Unknown Album");
        return {};
    }

public:
    /// Leading spaces, trailing spaces and dots go.
    static QString trimmedName(QString name)
    {
        qsizetype start = 0;
        while (start < name.size() && name.at(start) == QLatin1Char(' '))
            ++start;
        qsizetype end = name.size();
        // Spaces and dots go in any mix, so "R.E.M. ." becomes "R.E.M". Leading dots stay, and a
        // name of only spaces ends up empty.
        while (end > start && (name.at(end - 1) == QLatin1Char(' ') || name.at(end - 1) == QLatin1Char('.')))
            --end;
        return name.mid(start, end - start);
    }

private:
    const QString text;
    const TQNameTemplate::Values *values;
    const QString baseName;
    bool safe;
    // Index of the next character to read, shared by all levels of run().
    qsizetype pos = 0;
};

/// CON, PRN, AUX, NUL, COM1-9 and LPT1-9, in any case, before any dot.
bool isDeviceName(const QString &component)
{
    // The whole part before the first dot must match: "con.live" does, "Concert" doesn't.
    static const QRegularExpression device(QStringLiteral("^(con|prn|aux|nul|com[1-9]|lpt[1-9])(\\..*)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    return device.match(component).hasMatch();
}

} // namespace

QString TQNameTemplate::validate(const QString &nameTemplate)
{
    if (nameTemplate.trimmed().isEmpty())
        return QStringLiteral("the template is empty");
    if (nameTemplate.startsWith(QLatin1Char('/')) || nameTemplate.startsWith(QLatin1Char('~')))
        return QStringLiteral("the template must be a path below the output folder, not an absolute one");
    // Only a whole component counts, so "a..b" passes. Dot names that first arise during expansion
    // are caught in expand().
    if (nameTemplate.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return QStringLiteral("the template may not leave the output folder (\"..\")");
    Expander check(nameTemplate, nullptr, QString(), true);
    bool complete = true;
    check.run(0, &complete);
    return check.error;
}

QString TQNameTemplate::expand(const QString &nameTemplate, const Values &values,
                               const QString &sourceBaseName, bool safeCharacters, const QString &extension)
{
    if (!validate(nameTemplate).isEmpty())
        return {};
    Expander expander(nameTemplate, &values, sourceBaseName, safeCharacters);
    bool complete = true;
    const QStringList parts = expander.run(0, &complete).split(QLatin1Char('/'));
    QStringList components;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const bool last = i == parts.size() - 1;
        const qsizetype limit = TQFileNameLimit::kMaxComponentBytes;
        // The last component gives up 32 bytes plus the extension's own, 36 for "flac"; folders
        // may use the full limit.
        const qsizetype room =
            last ? limit - kLastComponentReserve - TQFileNameLimit::utf8Bytes(extension) : limit;
        // Trimming first keeps leading spaces from using up the room, and trimming again removes a
        // space or dot that the cut has left at the end.
        auto finish = [&](QString name) {
            if (safeCharacters)
                name = Expander::trimmedName(name);
            name = TQFileNameLimit::cutToUtf8Bytes(name, room);
            if (safeCharacters)
                name = Expander::trimmedName(name);
            return name;
        };
        QString name = finish(parts.at(i));
        // A folder left empty, such as "{genre}/" without a genre, becomes "_" so that the folder
        // depth stays as the template has it. The last component tries the source's base name
        // before that.
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
            QString fallback = sourceBaseName;
            fallback.replace(QLatin1Char('/'), QLatin1Char('_'));
            name = last ? finish(fallback) : QString();
            if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
                name = QStringLiteral("_");
        }
        // The mark goes before the first dot because that part makes the name reserved: "CON"
        // becomes "CON_" and "con.live" becomes "con_.live".
        if (safeCharacters && isDeviceName(name)) {
            const qsizetype dot = name.indexOf(QLatin1Char('.'));
            name.insert(dot < 0 ? name.size() : dot, QLatin1Char('_'));
        }
        components << name;
    }
    // No component is empty or a dot name by now, so the path stays relative and has no upward
    // steps.
    return components.join(QLatin1Char('/'));
}

TQNameTemplate::Values TQNameTemplate::valuesOf(VLMAudioFile &tags)
{
    Values values{
        {QStringLiteral("title"), tags.title()}, {QStringLiteral("artist"), tags.artist()},
        {QStringLiteral("album"), tags.album()}, {QStringLiteral("albumartist"), tags.albumArtist()},
        {QStringLiteral("track"), tags.track()}, {QStringLiteral("year"), tags.date()},
        {QStringLiteral("genre"), tags.genre()}};
    // The disc number has no generic tag name; each file type's own key.
    const QMap<QString, QVariant> all = tags.dicReadInfo();
    // The first key with text wins, in this order. A list gives its first item, and a value such
    // as "1/2" is stored whole because the expansion reduces it to its leading number.
    for (const char *key : {"TPOS", "DISCNUMBER", "disk", "WM/PartOfSet", "Disc", "DISC"}) {
        const QVariant value = all.value(QLatin1String(key));
        const QString text =
            value.typeId() == QMetaType::QStringList ? value.toStringList().value(0) : value.toString();
        if (!text.isEmpty()) {
            values.insert(QStringLiteral("disc"), text);
            break;
        }
    }
    return values;
}
