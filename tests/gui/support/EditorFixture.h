#pragma once

#include "core/Model/TQMusicInfo.h"
#include "gui/TagEditor/ITQMetadataEditWndCtlrDelegate.h"

#include <QImage>
#include <QString>

class QWidget;
class TQMetadataEditWndCtlr;

/// Entries with real tag handles, and the main window's side of the editor, for
/// the metadata editor's tests.
namespace EditorFixture
{

/// An entry of format for the audio file at path, with the handle the loader makes.
TQMusicInfoPtr entry(const QString &path, const QString &format = QStringLiteral("MP3"));

/// A picture filled with colour; with a transparent top-left pixel when asked.
QImage picture(const QSize &size, const QColor &colour = Qt::darkCyan, bool transparentCorner = false);
/// The picture written to path in format ("PNG", "JPEG", "TIFF"); path, or empty.
QString writePicture(const QString &path, const QImage &image, const char *format = "PNG");

/// Types text one user-perceived character at a time, as a keyboard or an input
/// method delivers it (QTest::keyClicks takes Latin-1 only).
void typeText(QWidget *widget, const QString &text);

/// The editor's child of that name.
template <typename T> T *child(TQMetadataEditWndCtlr &editor, const char *name);

/// Answers the editor as the main window does over one list, and records the
/// selection it would move.
class ListDelegate : public ITQMetadataEditWndCtlrDelegate
{
public:
    TQMusicList list;
    int selectedRow = -1;

    bool isMetadataEditWndCltrCanPerformFunction(TQMetadataEditWndCtlr *editor,
                                                 TQNeighbour function) override;
    TQMusicInfoPtr metadataEditWndCltrAskMusicInfo(TQMetadataEditWndCtlr *editor,
                                                   TQNeighbour function) override;
};

} // namespace EditorFixture

#include "gui/TagEditor/TQMetadataEditWndCtlr.h"

template <typename T> T *EditorFixture::child(TQMetadataEditWndCtlr &editor, const char *name)
{
    return editor.findChild<T *>(QLatin1String(name));
}
