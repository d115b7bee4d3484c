#pragma once

#include <QMainWindow>
#include <functional>

/// The main window. Whether it may close is asked of its controller.
class TQMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit TQMainWindow(QWidget *parent = nullptr);
    void setShouldClose(std::function<bool()> ask) { shouldClose = std::move(ask); }

signals:
    void closed();
    void activated();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    std::function<bool()> shouldClose;
};
