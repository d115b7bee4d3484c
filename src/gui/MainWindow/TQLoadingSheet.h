#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

/// The window-modal sheet shown while dropped files are probed. Cancel (button,
/// Escape or closing the window) emits cancelClicked() and closes the sheet; the
/// owner closes it with finish(), which emits nothing.
class TQLoadingSheet : public QDialog
{
    Q_OBJECT

public:
    explicit TQLoadingSheet(QWidget *parent = nullptr);

    /// Shown as plain text, elided in the middle when it is wider than the sheet.
    void setText(const QString &text);
    QString text() const;
    /// fraction is clamped to 0..1; anything else (NaN) shows 0.
    void setProgress(double fraction);
    double progress() const;

public slots:
    /// Closes the sheet when the batch has ended.
    void finish();
    void reject() override;

signals:
    void cancelClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showElidedText();

    QString strText;
    QLabel *tfProgressName = nullptr;
    QProgressBar *piIndicator = nullptr;
};
