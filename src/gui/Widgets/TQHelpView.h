#pragma once

#include "gui/Widgets/TQTextBandView.h"

/// The status bar under the operation panel: the summary text centred on a fixed
/// light grey band in dark teal, or on their dark counterparts under a dark palette.
class TQHelpView : public TQTextBandView
{
    Q_OBJECT

public:
    explicit TQHelpView(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
