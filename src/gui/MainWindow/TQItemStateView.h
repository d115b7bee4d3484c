#pragma once

#include "core/Model/TQAppState.h"
#include "core/Model/TQMusicInfo.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QProgressBar;
class QSlider;

/// The strip in the toolbar: the slogan while idle, "Converting..." with the run's
/// progress during a run. Which elements show is part of its state (opacity 1 or 0),
/// laid out per application state. It never takes keyboard focus.
class TQItemStateView : public QWidget
{
    Q_OBJECT

public:
    enum class Element { Name, PlayTime, MusicTime, Progress, Slider };

    explicit TQItemStateView(QWidget *parent = nullptr);

    /// Remembers state and, when given, the entry; lays the strip out for the state.
    /// In the loading state the strip keeps its previous look.
    void updateForAppState(TQAppState state, const TQMusicInfoPtr &entryOrNull);
    /// The run's progress, 0 to 100, from any thread. Applied on the strip's thread;
    /// ignored while the bar is hidden or already past value, so it never goes back.
    void updateConverterProgress(double value);

    /// Player notifications: the strip's entry started, or played to seconds.
    void musicPlayerStartPlay(const TQMusicInfoPtr &entry);
    void musicPlayingProgress(const TQMusicInfoPtr &entry, double seconds);
    /// Where the slider seeks (the shared player's seek).
    void setSeekHandler(std::function<void(double)> handler) { seekHandler = std::move(handler); }
    /// The slider's action: seeks at most once per 0.2 s; a release always seeks.
    void sliderDown(bool released = false);
    /// "name - artist" of an entry, from its tags, else its file name.
    static QString playingText(const TQMusicInfoPtr &entry);

    QProgressBar *priProgress() const { return _priProgress; }
    QSlider *slider() const { return _slider; }
    QLabel *tfName() const { return _tfName; }
    TQAppState appType() const { return _appType; }
    TQMusicInfoPtr playingMusic() const { return _playingMusic; }
    /// 1 when the element is shown, 0 when hidden.
    double elementOpacity(Element element) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void upateForAppStateAnimate(TQAppState state, bool animate);
    void applyConverterProgress(double value);
    void updateUiInMainThread(double value);
    void setElementOpacity(Element element, double opacity);
    QWidget *elementWidget(Element element) const;
    void layoutElements();
    void refreshAccessibleName();

    QProgressBar *_priProgress;
    QSlider *_slider;
    QLabel *_tfName;
    QLabel *_tfPlayTime;
    QLabel *_tfMusicTime;
    std::function<void(double)> seekHandler;
    /// Steady-clock seconds of the previous slider action; the first one always seeks.
    double lastSliderAction = -1e9;
    QPixmap _imgSlogn;
    QPixmap _imgSlognInked; ///< _imgSlogn as the current palette shows it
    bool _imgSlognInkedDark = false;
    TQAppState _appType = TQAppState::Idle;
    TQMusicInfoPtr _playingMusic;

    std::array<double, 5> m_opacity{};
    /// Left and right margin of the progress bar: wide while idle, narrow during a run.
    int m_progressInset = 55;
};
