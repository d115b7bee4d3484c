#include "EditorFixture.h"

#include "core/Engine/Tags/VLMAudioFileMgr.h"
#include "core/Model/TQEditorNeighbours.h"

#include <QPainter>
#include <QTest>
#include <QTextBoundaryFinder>

namespace EditorFixture
{

TQMusicInfoPtr entry(const QString &path, const QString &format)
{
    auto info = std::make_shared<TQMusicInfo>();
    info->strFilePath = path;
    info->strMusicType = format;
    info->metHandler = VLMAudioFileMgr::createAudioFileWithPathDumpImmediately(path, true);
    return info;
}

QImage picture(const QSize &size, const QColor &colour, bool transparentCorner)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    {
        QPainter painter(&image);
        painter.fillRect(QRect(QPoint(0, 0), size / 2), Qt::yellow);
    }
    // The pixel is changed only after the painter's scope has closed, since an image should not be
    // altered directly while a painter is active on it.
    if (transparentCorner)
        image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    return image;
}

QString writePicture(const QString &path, const QImage &image, const char *format)
{
    return image.save(path, format) ? path : QString();
}

void typeText(QWidget *widget, const QString &text)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    // The finder returns -1 past the last boundary, which ends the loop. An "e" followed by a
    // combining accent is two code units but one grapheme, so it is sent as a single key event.
    while (graphemes.toNextBoundary() > 0) {
        const qsizetype end = graphemes.position();
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(start, end - start),
                            Qt::NoModifier);
        start = end;
    }
}

bool ListDelegate::isMetadataEditWndCltrCanPerformFunction(TQMetadataEditWndCtlr *editor,
                                                           TQNeighbour function)
{
    return TQEditorNeighbours::canPerformFunction(list, editor->musicInfo(), function);
}

TQMusicInfoPtr ListDelegate::metadataEditWndCltrAskMusicInfo(TQMetadataEditWndCtlr *editor,
                                                             TQNeighbour function)
{
    const int row = TQEditorNeighbours::neighbourRow(list, editor->musicInfo(), function);
    // Without such a neighbour the selection stays where it was.
    if (row < 0)
        return nullptr;
    selectedRow = row;
    return list.at(row);
}

} // namespace EditorFixture
