#pragma once

#include "gui/Widgets/TQTextBandView.h"

/// A translucent black band with one white message centred on it. It takes keyboard
/// focus so that keyboard and screen-reader users reach the message.
class TQTipsView : public TQTextBandView
{
    Q_OBJECT

public:
    explicit TQTipsView(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
