#pragma once

#include <QIcon>
#include <QString>

/// The identifier object of one format tab: what the tab bar reads to decorate it.
struct FakeModel {
    bool isProcessing = false;
    QIcon icon;
    QString iconName;
    /// The count badge. A bare model starts at 2; the window sets 0 when it opens a tab.
    qint32 objectCount = 2;
    bool isEdited = false;

    /// The bundle image named "largeImage"; null while the image set lacks it.
    QIcon largeImage() const;
};
