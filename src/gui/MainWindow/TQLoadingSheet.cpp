/*
 * Builds a fixed-size modal dialog from a text line, a progress bar and a Cancel button. The full
 * text is kept apart from the label, which holds just the shortened form, so a resize can cut it
 * afresh. A cancel passes through reject(), while finish() goes straight to done() and so stays
 * silent.
 */
#include "gui/MainWindow/TQLoadingSheet.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace
{
// Whole steps limit the precision: 0.4567 is stored as 457, and progress() then returns 0.457.
constexpr int kBarSteps = 1000;
}

TQLoadingSheet::TQLoadingSheet(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(tr("Loading"));
    setAccessibleName(tr("Loading media files"));
    setWindowModality(Qt::WindowModal);

    tfProgressName = new QLabel;
    tfProgressName->setObjectName(QStringLiteral("tfProgressName"));
    tfProgressName->setTextFormat(Qt::PlainText);
    tfProgressName->setMinimumWidth(360);

    piIndicator = new QProgressBar;
    piIndicator->setObjectName(QStringLiteral("piIndicator"));
    piIndicator->setRange(0, kBarSteps);
    piIndicator->setTextVisible(false);
    piIndicator->setAccessibleName(tr("Loading progress"));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel);
    cancel->setAccessibleName(tr("Cancel loading"));
    cancel->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &TQLoadingSheet::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tfProgressName);
    layout->addWidget(piIndicator);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setText(tr("Loading Media Files..."));
    setProgress(0.0);
}

void TQLoadingSheet::setText(const QString &text)
{
    strText = text;
    tfProgressName->setAccessibleName(text);
    tfProgressName->setToolTip(text);
    showElidedText();
}

QString TQLoadingSheet::text() const
{
    return strText;
}

void TQLoadingSheet::setProgress(double fraction)
{
    // NaN is caught first because std::clamp would pass it through, and rounding it gives no
    // defined integer.
    const double clamped = std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0);
    piIndicator->setValue(int(std::lround(clamped * kBarSteps)));
}

double TQLoadingSheet::progress() const
{
    return double(piIndicator->value()) / kBarSteps;
}

void TQLoadingSheet::finish()
{
    done(QDialog::Accepted);
}

void TQLoadingSheet::reject()
{
    // Emitted before the dialog closes, so directly connected slots run while the sheet is still
    // open.
    emit cancelClicked();
    QDialog::reject();
}

void TQLoadingSheet::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    showElidedText();
}

void TQLoadingSheet::showElidedText()
{
    // The minimum of 360 is the floor, so text set in the constructor, before any layout, isn't
    // cut to a meaningless width.
    const int width = qMax(tfProgressName->width(), tfProgressName->minimumWidth());
    tfProgressName->setText(tfProgressName->fontMetrics().elidedText(strText, Qt::ElideMiddle, width));
}
