#pragma once

#include <QString>

class QFileDialog;
class QWidget;

/// The window's file choosers: window-modal on parent, deleting themselves when
/// closed. Directory mode shows folders only. The caller connects and opens them.
class TQFileSheet
{
public:
    static QFileDialog *create(QWidget *parent, const QString &title, int fileMode,
                               const QString &folder = {});
};
