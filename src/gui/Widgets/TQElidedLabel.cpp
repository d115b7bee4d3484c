/*
 * A label that keeps a full text and displays as much of it as fits on one line. setFullText(), a
 * resize and a font or style change all lead to elide(), which updates the shown string, m_elided
 * and the tooltip. While the text is cut, copying by key or menu yields the full text; otherwise
 * QLabel handles both. text() returns only what is displayed.
 */
#include "gui/Widgets/TQElidedLabel.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTextDocument>

TQElidedLabel::TQElidedLabel(QWidget *parent, Qt::TextElideMode mode) : QLabel(parent), m_mode(mode)
{
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void TQElidedLabel::setFullText(const QString &text)
{
    m_fullText = text;
    setAccessibleName(text);
    elide();
}

QString TQElidedLabel::oneLine() const
{
    QString line = m_fullText;
    // Replaces one character with one space, so "\r\n" becomes two. Writing to line detaches it
    // and leaves m_fullText intact.
    for (QChar &c : line) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t') ||
            c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    return line;
}

void TQElidedLabel::elide()
{
    const QString line = oneLine();
    const QString shown = fontMetrics().elidedText(line, m_mode, qMax(0, contentsRect().width()));
    // Compared with line, not m_fullText, or a replaced tab would count as a cut.
    m_elided = shown != line;
    // A tooltip that looks like markup would be rendered as markup: escape it.
    setToolTip(m_elided ? Qt::convertFromPlainText(m_fullText, Qt::WhiteSpaceNormal) : QString());
    if (shown != text())
        QLabel::setText(shown);
}

QSize TQElidedLabel::sizeHint() const
{
    const QMargins m = contentsMargins();
    const int margins = m.left() + m.right() + 2 * margin();
    // Measures the whole line, not the shown one; otherwise a cut label would ask for no more than
    // its cut width.
    return {fontMetrics().horizontalAdvance(oneLine()) + margins, QLabel::minimumSizeHint().height()};
}

QSize TQElidedLabel::minimumSizeHint() const
{
    // Room for one wide letter and the ellipsis, whatever the text.
    return {fontMetrics().horizontalAdvance(QStringLiteral("M\u2026")), QLabel::minimumSizeHint().height()};
}

void TQElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    elide();
}

void TQElidedLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        elide();
}

void TQElidedLabel::keyPressEvent(QKeyEvent *event)
{
    // QLabel would copy just the selected part of the shown string, ellipsis included.
    if (m_elided && event->matches(QKeySequence::Copy)) {
        copyFullText();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void TQElidedLabel::contextMenuEvent(QContextMenuEvent *event)
{
    if (!m_elided) {
        QLabel::contextMenuEvent(event);
        return;
    }
    // Replaces QLabel's own menu, whose copy action has the same limit.
    QMenu menu(this);
    menu.addAction(tr("Copy"), this, &TQElidedLabel::copyFullText);
    menu.exec(event->globalPos());
}

void TQElidedLabel::copyFullText() const
{
    QApplication::clipboard()->setText(m_fullText);
}
