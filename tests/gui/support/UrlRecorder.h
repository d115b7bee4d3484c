#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

/// Records the addresses that the program asks the desktop to open. Given schemes,
/// it takes the place of the desktop's handlers for them while it lives; without,
/// install it with QDesktopServices::setUrlHandler(scheme, &recorder, "open").
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    UrlRecorder() = default;
    explicit UrlRecorder(const QStringList &schemes) : handled(schemes)
    {
        for (const QString &scheme : handled)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~UrlRecorder() override
    {
        for (const QString &scheme : handled)
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }

private:
    QStringList handled;
};
