/*
 * Draws a small status strip that shows a slogan when idle, the title with times and a slider
 * while playing, or a progress bar while converting. A state change sets an opacity for each
 * element, and those opacities then act as the record of the mode: later progress values, slider
 * actions and the accessible name consult them to choose what applies. Progress reports are handed
 * to the widget's own thread before they touch the controls. Slider actions go out through a seek
 * handler as seconds.
 */
#include "gui/MainWindow/TQItemStateView.h"

#include "core/Engine/Tags/VLMAudioFile.h"
#include "core/Model/LSMedia.h"
#include "core/Model/TQWorkspace.h"
#include "core/Shared/GlobalFun.h"
#include "core/Shared/TQLog.h"
#include "gui/Widgets/TQFixedPalette.h"
#include "gui/Widgets/TQImages.h"
#include "gui/Widgets/TQViewAccessibility.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QSlider>
#include <QThread>

#include <chrono>

#include <cmath>

namespace
{
constexpr int kStripHeight = 44;
constexpr int kIdleProgressInset = 55;
constexpr int kRunProgressInset = 8;
const QColor kFillColor(199, 199, 199);

QLabel *makeField(QWidget *parent, Qt::Alignment alignment, qreal pointSize)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    label->setFocusPolicy(Qt::NoFocus);
    QFont f = QApplication::font();
    f.setPointSizeF(pointSize);
    label->setFont(f);
    return label;
}
} // namespace

TQItemStateView::TQItemStateView(QWidget *parent)
    : QWidget(parent), _priProgress(new QProgressBar(this)), _slider(new QSlider(Qt::Horizontal, this)),
      _tfName(makeField(this, Qt::AlignCenter, 11)),
      _tfPlayTime(makeField(this, Qt::AlignLeft | Qt::AlignVCenter, 10)),
      _tfMusicTime(makeField(this, Qt::AlignRight | Qt::AlignVCenter, 10))
{
    installViewAccessibility();
    setFocusPolicy(Qt::NoFocus);
    setMinimumSize(260, kStripHeight);
    setMaximumSize(400, kStripHeight);
    TQFixedPalette::apply(this, kFillColor);

    _priProgress->setRange(0, 100);
    _priProgress->setTextVisible(false);
    _priProgress->setFocusPolicy(Qt::NoFocus);
    _priProgress->setAccessibleName(tr("Conversion progress"));
    connect(_priProgress, &QProgressBar::valueChanged, this, &TQItemStateView::refreshAccessibleName);
    _slider->setRange(0, 100);
    _slider->setFocusPolicy(Qt::NoFocus);
    _slider->setAccessibleName(tr("Playing position"));
    // Dragging passes false and is limited in rate; letting go passes true and seeks regardless.
    connect(_slider, &QSlider::sliderMoved, this, [this] { sliderDown(false); });
    connect(_slider, &QSlider::sliderReleased, this, [this] { sliderDown(true); });
    connect(_slider, &QSlider::actionTriggered, this, [this](int action) {
        if (action != QAbstractSlider::SliderMove)
            QMetaObject::invokeMethod(
                this, [this] { sliderDown(true); }, Qt::QueuedConnection);
    });

    const QString slogan = QStringLiteral("slog_small.png");
    // Without the image the pixmap stays null and paintEvent draws no slogan.
    if (TQImages::exists(slogan))
        _imgSlogn = TQImages::pixmap(slogan, TQImages::naturalSize(slogan), qApp->devicePixelRatio());

    // Comes last because it sets the visibility and geometry of child widgets that must already
    // exist.
    updateForAppState(TQAppState::Idle, nullptr);
}

QSize TQItemStateView::sizeHint() const
{
    return {330, kStripHeight};
}

// A null entry keeps the earlier one, so a caller can change the state without naming the entry
// again.
void TQItemStateView::updateForAppState(TQAppState state, const TQMusicInfoPtr &entryOrNull)
{
    _appType = state;
    if (entryOrNull)
        _playingMusic = entryOrNull;
    upateForAppStateAnimate(state, true);
    update();
}

void TQItemStateView::upateForAppStateAnimate(TQAppState state, bool)
{
    // The slider starts hidden in every state; only Playing brings it back.
    setElementOpacity(Element::Slider, 0);
    switch (state) {
    case TQAppState::Idle:
        setElementOpacity(Element::Name, 0);
        setElementOpacity(Element::PlayTime, 0);
        setElementOpacity(Element::MusicTime, 0);
        setElementOpacity(Element::Progress, 0);
        _priProgress->setValue(0);
        m_progressInset = kIdleProgressInset;
        break;
    case TQAppState::Playing: {
        setElementOpacity(Element::Name, 1);
        _tfName->setText(playingText(_playingMusic));
        setElementOpacity(Element::PlayTime, 1);
        _tfPlayTime->setText(QStringLiteral("00:00"));
        setElementOpacity(Element::MusicTime, 1);
        // An entry without media info counts as zero seconds long.
        const double duration =
            _playingMusic && _playingMusic->mediaInfo ? _playingMusic->mediaInfo->duration() : 0;
        _tfMusicTime->setText(QStringLiteral("-%1").arg(GlobalFun::getTimeStringBySecond(duration)));
        setElementOpacity(Element::Progress, 0);
        _priProgress->setValue(0);
        // Resets the position without emitting the slider's signals.
        QSignalBlocker quiet(_slider);
        _slider->setValue(0);
        setElementOpacity(Element::Slider, 1);
        break;
    }
    case TQAppState::Converting:
        setElementOpacity(Element::Name, 1);
        _tfName->setText(tr("Converting..."));
        setElementOpacity(Element::PlayTime, 0);
        setElementOpacity(Element::MusicTime, 0);
        setElementOpacity(Element::Progress, 1);
        // The bar's value is not reset here; Idle and Playing set it to 0, so a run entered from
        // either starts empty.
        m_progressInset = kRunProgressInset;
        break;
    default: // loading keeps the previous look
        break;
    }
    // The inset may have changed and the texts and opacities are now final, so geometry and
    // accessible name are refreshed after the switch.
    layoutElements();
    refreshAccessibleName();
}

// May be called from a worker thread. On the widget's own thread the value applies at once,
// otherwise it is queued with a copy of the value.
void TQItemStateView::updateConverterProgress(double value)
{
    if (QThread::currentThread() == thread())
        applyConverterProgress(value);
    else
        QMetaObject::invokeMethod(
            this, [this, value] { applyConverterProgress(value); }, Qt::QueuedConnection);
}

void TQItemStateView::applyConverterProgress(double value)
{
    // Drops values that are not finite, arrive while the bar is hidden, or would move it back.
    // With 42.7 the bar shows 42, so 42.9 passes; a bar rounded to 43 would reject it.
    if (!std::isfinite(value) || elementOpacity(Element::Progress) == 0 || _priProgress->value() > value)
        return;
    updateUiInMainThread(value);
}

// Joins title and artist with a dash. Without a title the file name is used, less its last suffix:
// song.live.flac becomes song.live. Without an artist the name stands alone, and a null entry
// gives an empty text.
QString TQItemStateView::playingText(const TQMusicInfoPtr &entry)
{
    if (!entry)
        return {};
    QString name = entry->metHandler ? entry->metHandler->title() : QString();
    if (name.isEmpty())
        name = QFileInfo(entry->strFilePath).completeBaseName();
    const QString artist = entry->metHandler ? entry->metHandler->artist() : QString();
    if (!name.isEmpty() && !artist.isEmpty())
        name += QStringLiteral(" - %1").arg(artist);
    return name;
}

// Reports about an entry other than the shown one are ignored; a match puts the position back to
// zero through the event queue.
void TQItemStateView::musicPlayerStartPlay(const TQMusicInfoPtr &entry)
{
    if (entry && _playingMusic && entry->isEqualToMusic(*_playingMusic))
        QMetaObject::invokeMethod(
            this, [this] { updateUiInMainThread(0); }, Qt::QueuedConnection);
}

void TQItemStateView::musicPlayingProgress(const TQMusicInfoPtr &entry, double seconds)
{
    // The slider's opacity stands for the Playing state, so late position reports after playback
    // has ended are dropped.
    if (entry && _playingMusic && entry->isEqualToMusic(*_playingMusic) &&
        elementOpacity(Element::Slider) > 0)
        QMetaObject::invokeMethod(
            this, [this, seconds] { updateUiInMainThread(seconds); }, Qt::QueuedConnection);
}

void TQItemStateView::sliderDown(bool released)
{
    update();
    if (elementOpacity(Element::Slider) == 0)
        return;
    const double duration =
        _playingMusic && _playingMusic->mediaInfo ? _playingMusic->mediaInfo->duration() : 0;
    // The steady clock is used because changes to the system time cannot disturb the interval.
    const double now =
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    TQLog("time : %f", now);
    // A release always seeks, so the position ends where the slider was let go.
    if ((released || now - lastSliderAction > 0.2) && seekHandler)
        seekHandler(duration * _slider->value() / 100.0);
    // Stored on each call that gets this far, whether it sought or not, so the 0.2 seconds run
    // from the previous slider action.
    lastSliderAction = now;
}

// Serves both modes: value is seconds while the play time is shown, otherwise percent. At 30
// seconds of 120 the slider goes to 25 and the remaining time is that of 90 seconds, with a minus
// sign.
void TQItemStateView::updateUiInMainThread(double value)
{
    if (elementOpacity(Element::PlayTime) > 0) {
        const double duration =
            _playingMusic && _playingMusic->mediaInfo ? _playingMusic->mediaInfo->duration() : 0;
        // While the user holds the handle it is left alone, so playback does not pull it away; the
        // time texts still advance.
        if (!_slider->isSliderDown()) {
            QSignalBlocker quiet(_slider);
            _slider->setValue(duration > 0 ? int(value / duration * 100.0) : 0);
        }
        _tfPlayTime->setText(GlobalFun::getTimeStringBySecond(value));
        _tfMusicTime->setText(QStringLiteral("-%1").arg(GlobalFun::getTimeStringBySecond(duration - value)));
        update();
        return;
    }
    // Rounded down, so a later value that is a little larger never reads as going back.
    _priProgress->setValue(static_cast<int>(std::floor(qBound(0.0, value, 100.0))));
    update();
}

double TQItemStateView::elementOpacity(Element element) const
{
    return m_opacity[static_cast<size_t>(element)];
}

// Opacity acts as an on/off switch: anything above 0 shows the widget fully. The stored number is
// what the rest of the class tests.
void TQItemStateView::setElementOpacity(Element element, double opacity)
{
    m_opacity[static_cast<size_t>(element)] = opacity;
    elementWidget(element)->setVisible(opacity > 0);
}

QWidget *TQItemStateView::elementWidget(Element element) const
{
    switch (element) {
    case Element::Name:
        return _tfName;
    case Element::PlayTime:
        return _tfPlayTime;
    case Element::MusicTime:
        return _tfMusicTime;
    case Element::Progress:
        return _priProgress;
    // Leaves the switch for the final return, so every path returns a widget.
    case Element::Slider:
        break;
    }
    return _slider;
}

// Positions are computed by hand from the current width. At a width of 330 the bar spans 220
// pixels with the idle inset of 55 and 314 with the run inset of 8. The slider takes the space
// between the two time fields.
void TQItemStateView::layoutElements()
{
    const int w = width();
    const int top = (height() - kStripHeight) / 2;
    _tfName->setGeometry(8, top + 4, w - 16, 18);
    // Wide enough for "-00:00:00" in the strip's font.
    const int timeWidth =
        QFontMetrics(_tfMusicTime->font()).horizontalAdvance(QStringLiteral("-00:00:00")) + 4;
    _tfPlayTime->setGeometry(8, top + 24, timeWidth, 16);
    _tfMusicTime->setGeometry(w - 8 - timeWidth, top + 24, timeWidth, 16);
    _slider->setGeometry(12 + timeWidth, top + 23, w - 2 * (12 + timeWidth), 18);
    _priProgress->setGeometry(m_progressInset, top + 26, w - 2 * m_progressInset, 12);
}

void TQItemStateView::resizeEvent(QResizeEvent *)
{
    layoutElements();
}

// Progress is checked before the slider, matching the two exclusive modes; with neither shown, the
// application name is used. Also runs on each change of the bar's value, so the spoken percentage
// follows it.
void TQItemStateView::refreshAccessibleName()
{
    QString name = QStringLiteral("Tonquil");
    if (elementOpacity(Element::Progress) > 0)
        name = tr("Converting... %1%").arg(_priProgress->value());
    else if (elementOpacity(Element::Slider) > 0)
        name = tr("Playing %1").arg(_tfName->text());
    if (name != accessibleName())
        setAccessibleName(name);
}

void TQItemStateView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath border;
    // The half-pixel inset centres the one-pixel outline on whole pixels, which keeps it sharp
    // under antialiasing.
    border.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    painter.setPen(QPen(TQFixedPalette::ink(Qt::black, kFillColor, palette()), 1));
    painter.drawPath(border);
    painter.setClipPath(border);

    QPainterPath inner;
    inner.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 5, 5);
    // Clipping to both shapes keeps the fill inside the outline already drawn.
    painter.setClipPath(inner, Qt::IntersectClip);
    painter.fillPath(inner, TQFixedPalette::surface(kFillColor, palette()));

    if (_appType == TQAppState::Idle && !_imgSlogn.isNull()) {
        const QSizeF size = _imgSlogn.deviceIndependentSize();
        // Its bottom edge (height - 44) / 2 above the strip's bottom.
        const qreal bottom = height() - (height() - kStripHeight) / 2.0;
        // The recoloured slogan is cached and rebuilt only when the palette switches between light
        // and dark, not on each paint.
        if (_imgSlognInked.isNull() || _imgSlognInkedDark != TQFixedPalette::isDark(palette())) {
            _imgSlognInkedDark = TQFixedPalette::isDark(palette());
            _imgSlognInked = TQFixedPalette::inked(_imgSlogn, kFillColor, palette());
        }
        painter.drawPixmap(QPointF((width() - size.width()) / 2, bottom - size.height()), _imgSlognInked);
    }
}
