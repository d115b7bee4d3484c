#pragma once

#include <QWidget>
#include <functional>

class QPlainTextEdit;
class VLMAudioFile;

/// The tag editor's lyrics; every change goes at once into the handle the editor gives it.
class TQLyricsTab : public QWidget
{
    Q_OBJECT
public:
    explicit TQLyricsTab(std::function<VLMAudioFile *()> handle, QWidget *parent = nullptr);

    void updateLyricsTab();
    void setEditable(bool editable);

private:
    std::function<VLMAudioFile *()> handle;
    QPlainTextEdit *_tvLycirs = nullptr;
};
