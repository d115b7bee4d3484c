/*
 * Works out picture types and cover order for the codecs, without touching any tag.
 */
#include "core/Engine/Tags/TagConvert.h"

namespace TagConvert
{

QString mimeOf(const QByteArray &data, const QString &declared)
{
    if (!declared.trimmed().isEmpty())
        return declared.trimmed();
    if (data.startsWith("\xFF\xD8\xFF"))
        return QStringLiteral("image/jpeg");
    if (data.startsWith("\x89PNG"))
        return QStringLiteral("image/png");
    if (data.startsWith("GIF8"))
        return QStringLiteral("image/gif");
    if (data.startsWith("BM"))
        return QStringLiteral("image/bmp");
    // In a RIFF file, bytes 4 to 7 hold the length, so the format name starts at byte 8.
    if (data.startsWith("RIFF") && data.mid(8, 4) == "WEBP")
        return QStringLiteral("image/webp");
    return {};
}

void coverLast(VLMPictureList &pictures, int frontCoverIndex)
{
    // An index of -1 or one already last changes nothing. Index 0 of A, B, C gives B, C, A.
    if (frontCoverIndex >= 0 && frontCoverIndex < pictures.size() - 1)
        pictures.move(frontCoverIndex, pictures.size() - 1);
}

} // namespace TagConvert
