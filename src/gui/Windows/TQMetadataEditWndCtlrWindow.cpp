// The editor's window: closing, its saved position and the busy check while shown.
#include "Windows/TQMetadataEditWndCtlr.h"

#include "Shared/SettingsKeys.h"
#include "Shared/TQSettings.h"
#include "Views/TQTipsView.h"
#include "Windows/TQPreferenceCtlr.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>

QString TQMetadataEditWndCtlr::stringFromPoint(const QPoint &point)
{
    // Negative coordinates, as on a monitor left of the main one, are written as they are: "{-800,
    // 40}".
    return QStringLiteral("{%1, %2}").arg(point.x()).arg(point.y());
}

std::optional<QPoint> TQMetadataEditWndCtlr::pointFromString(const QString &text)
{
    // The whole text must match, with optional spaces and decimals. "{ 10.6, -3 }" gives (11, -3),
    // while "10, 3" without braces and an empty text give std::nullopt.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*\{\s*(-?\d+(?:\.\d+)?)\s*,\s*(-?\d+(?:\.\d+)?)\s*\}\s*$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return QPoint(qRound(match.captured(1).toDouble()), qRound(match.captured(2).toDouble()));
}

void TQMetadataEditWndCtlr::clickOk()
{
    saveWindowPosition();
    accept();
}

void TQMetadataEditWndCtlr::clickCancel()
{
    saveWindowPosition();
    // The base class is named on purpose: reject() is overridden to call clickCancel(), so a plain
    // reject() would recurse without end.
    QDialog::reject();
}

void TQMetadataEditWndCtlr::reject()
{
    clickCancel();
}

void TQMetadataEditWndCtlr::saveWindowPosition()
{
    // The frame's corner is stored, not the content's, because move() places the frame. Otherwise
    // the window would creep by the title bar's height at each opening.
    TQPreferenceCtlr::storePreference(SettingsKeys::MetadataWndPosition,
                                      stringFromPoint(frameGeometry().topLeft()));
}

std::optional<QPoint> TQMetadataEditWndCtlr::getInitWindowPostion() const
{
    const auto settings = TQSettings::open();
    // A setting never written reads as an empty text, so there is no position and
    // adjustWndPosition() leaves the window where it is.
    return pointFromString(settings->value(SettingsKeys::MetadataWndPosition).toString());
}

void TQMetadataEditWndCtlr::adjustWndPosition()
{
    const std::optional<QPoint> saved = getInitWindowPostion();
    if (!saved)
        return;
    // A position on a monitor that is gone would hide the window: keep it on a screen.
    QScreen *screen = QGuiApplication::screenAt(*saved);
    if (!screen)
        screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        move(*saved);
        return;
    }
    const QRect area = screen->availableGeometry();
    const QSize frame = frameGeometry().size();
    // QRect::right() is the last pixel inside, hence the + 1. On an area from 0 to 1919 a frame
    // 500 wide may start at 1420 at most, so a saved 1800 becomes 1420. A frame larger than the
    // area goes to its left or top edge.
    move(qBound(area.left(), saved->x(), qMax(area.left(), area.right() + 1 - frame.width())),
         qBound(area.top(), saved->y(), qMax(area.top(), area.bottom() + 1 - frame.height())));
}

void TQMetadataEditWndCtlr::showEvent(QShowEvent *event)
{
    // Only the first show applies the saved position; a later one keeps the place the user moved
    // the window to.
    if (!m_positionApplied) {
        m_positionApplied = true;
        adjustWndPosition();
    }
    QDialog::showEvent(event);
    // The entry may have been set some time before the show, so its state is checked now and not
    // only at the first tick.
    refreshBusyState();
    _timerBusy->start();
    // Typing starts in the title of an editable entry.
    if (_tabView->currentIndex() == 0 && _tfTitle->isEnabled() && !_tfTitle->isReadOnly())
        _tfTitle->setFocus(Qt::OtherFocusReason);
}

void TQMetadataEditWndCtlr::hideEvent(QHideEvent *event)
{
    // The timer runs only between show and hide, so a closed editor does not go on polling its
    // entry.
    _timerBusy->stop();
    QDialog::hideEvent(event);
}

void TQMetadataEditWndCtlr::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The bar stays across the middle, or out of sight below, as the window resizes.
    if (_viewdisable && !_viewdisable->isHidden())
        _viewdisable->setGeometry(0, shownTipsY(), width(), _viewdisable->height());
    else if (_viewdisable)
        _viewdisable->setGeometry(0, height() + _viewdisable->height(), width(), _viewdisable->height());
}
