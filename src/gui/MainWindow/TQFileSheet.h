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
    /// A chooser of sources to add: opens in the folder that held the last sources
    /// chosen, else in the home folder, and remembers the folder of what is chosen.
    static QFileDialog *createForSources(QWidget *parent, const QString &title, int fileMode);
    /// Where the next source chooser opens: the remembered folder while it exists, else home.
    static QString sourceFolder();
};
