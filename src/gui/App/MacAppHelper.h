#pragma once

#include "core/Shared/CrashReportSenderDelegate.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

class AppRecommandWndCtl;
class TQBoundedReply;

/// Start-up report and the menu actions that point outside the program: feedback
/// mail, store page, web site and the product recommendations window.
class MacAppHelper : public QObject, public CrashReportSenderDelegate
{
    Q_OBJECT
public:
    explicit MacAppHelper(QObject *parent = nullptr);
    ~MacAppHelper() override;

    /// The instance made last; nothing makes one on demand.
    static MacAppHelper *sharedInstance();

    /// Runs once the main window exists: installs the crash handlers, hands a pending
    /// crash record over (which deletes it), then sends the start-up report.
    void awakeFromNib();
    /// The record is acknowledged; it is not sent anywhere.
    void handleCrashReport(const CrashReportObject &record) override;
    /// Returns at once; the reply is ignored. nullptr when nothing was sent (no usable
    /// endpoint, or the user turned the report off).
    TQBoundedReply *reportStartup();

    void feedbackDown();
    void rateDown();
    void websiteDown();
    void moreProductsDown();

    /// The mail link to address with the subject; empty when address is not one plain
    /// mail address (a query or second address cannot be slipped in).
    static QUrl feedbackUrl(const QString &address);
    AppRecommandWndCtl *recommendWindow() const;

private:
    QPointer<AppRecommandWndCtl> _recWndCtl;
};
