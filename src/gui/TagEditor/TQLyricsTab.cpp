/*
 * Shows the lyrics of the current tag handle and writes each edit straight back to it. The handle
 * is asked for anew on every use, so the tab follows a change of entry once updateLyricsTab is
 * called.
 */
#include "gui/TagEditor/TQLyricsTab.h"

#include "core/Engine/Tags/VLMAudioFile.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

TQLyricsTab::TQLyricsTab(std::function<VLMAudioFile *()> tagHandle, QWidget *parent)
    : QWidget(parent), handle(std::move(tagHandle))
{
    _tvLycirs = new QPlainTextEdit;
    _tvLycirs->setObjectName(QStringLiteral("_tvLycirs"));
    _tvLycirs->setAccessibleName(tr("Lyrics"));
    // Tab moves on, so the keyboard can leave the view.
    _tvLycirs->setTabChangesFocus(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(_tvLycirs);
    // The tab fills the view with its signals blocked.
    connect(_tvLycirs, &QPlainTextEdit::textChanged, this, [this] {
        if (VLMAudioFile *tags = handle())
            tags->setLyric(_tvLycirs->toPlainText());
    });
}

void TQLyricsTab::updateLyricsTab()
{
    const VLMAudioFile *tags = handle();
    // Unblocked, setPlainText would emit textChanged and write the text just read back into the
    // tags.
    const QSignalBlocker filling(_tvLycirs);
    _tvLycirs->setPlainText(tags ? tags->lyric() : QString());
}

void TQLyricsTab::setEditable(bool editable)
{
    _tvLycirs->setReadOnly(!editable);
}
