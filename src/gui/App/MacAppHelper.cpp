/*
 * Hands a waiting crash record to the crash sender at start-up, sends the start-up report, and
 * opens the mail, store, web and product pages behind the menu commands. awakeFromNib deals with
 * the crash record before the report. The link commands read their setting at each call, so a
 * changed address takes effect without a restart. The latest instance registers itself as the
 * shared one.
 */
#include "gui/App/MacAppHelper.h"

#include "core/Shared/CrashReportSender.h"

#include "gui/Platform/TQDesktopServices.h"
#include "core/Services/TQBoundedReply.h"
#include "core/Services/TQServiceEndpoint.h"
#include "core/Shared/GlobalFun.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQLog.h"
#include "core/Shared/TQSettings.h"
#include "gui/Products/AppRecommandWndCtl.h"

#include <QDesktopServices>
#include <QRegularExpression>

namespace
{

// Not an owner: the constructor overwrites it, and the destructor clears it only if it still
// points to the dying object. With A made before B, destroying A leaves B shared.
MacAppHelper *shared = nullptr;

// A missing key and one holding only spaces both give an empty string.
QString setting(QLatin1StringView key)
{
    return TQSettings::open()->value(key).toString().trimmed();
}

} // namespace

MacAppHelper::MacAppHelper(QObject *parent) : QObject(parent)
{
    shared = this;
}

MacAppHelper::~MacAppHelper()
{
    // The window has no parent to delete it. If it is already gone, the QPointer is null and the
    // delete does nothing.
    delete _recWndCtl;
    if (shared == this)
        shared = nullptr;
}

MacAppHelper *MacAppHelper::sharedInstance()
{
    return shared;
}

AppRecommandWndCtl *MacAppHelper::recommendWindow() const
{
    return _recWndCtl;
}

void MacAppHelper::awakeFromNib()
{
    CrashReportSender &sender = CrashReportSender::sharedCrashReportSender();
    if (sender.hasPendingCrashReport())
        sender.handleCrashReport(this);
    reportStartup();
}

void MacAppHelper::handleCrashReport(const CrashReportObject &)
{
    CrashReportSender::sharedCrashReportSender().noticeHandleCrashReportSuccess();
}

// The user's switch, on when unset, is tested before the endpoint, so a disabled report builds no
// address.
TQBoundedReply *MacAppHelper::reportStartup()
{
    if (!TQSettings::open()->value(SettingsKeys::StartupReportEnabled, true).toBool())
        return nullptr;
    const QUrl endpoint = TQServiceEndpoint::endpoint();
    if (endpoint.isEmpty())
        return nullptr;
    const QUrl url = TQServiceEndpoint::serviceUrl(endpoint, QStringLiteral("/common_task/reportstartup.php"),
                                                   {{QStringLiteral("appver"), GlobalFun::getAppBuildVersion()},
                                                    {QStringLiteral("appid"), GlobalFun::bundleID()},
                                                    {QStringLiteral("sysver"), GlobalFun::getSystemVersionString()},
                                                    {QStringLiteral("channelid"), QString::number(5)},
                                                    {QStringLiteral("userid"), GlobalFun::getGUID()}});
    return TQBoundedReply::get(url);
}

QUrl MacAppHelper::feedbackUrl(const QString &address)
{
    // Exactly one @ with text on both sides. The excluded ?, & and % keep a query, or an escaped
    // one, out of the mail link; a comma or semicolon would start a second recipient.
    static const QRegularExpression plainAddress(QStringLiteral(R"(^[^\s@?#&/\\:;,<>"'()%]+@[^\s@?#&/\\:;,<>"'()%]+$)"));
    const QString trimmed = address.trimmed();
    if (!plainAddress.match(trimmed).hasMatch())
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(trimmed, QUrl::DecodedMode);
    url.setQuery(QStringLiteral("subject=About %1").arg(QStringLiteral("Tonquil")), QUrl::DecodedMode);
    return url;
}

void MacAppHelper::feedbackDown()
{
    const QString address = setting(SettingsKeys::SupportMailAddress);
    const QUrl url = feedbackUrl(address);
    // An unset address fails the pattern as well, so it is logged here and no mail program opens.
    if (url.isEmpty()) {
        TQLog("refused the support mail address %s", qUtf8Printable(address));
        return;
    }
    QDesktopServices::openUrl(url);
}

void MacAppHelper::rateDown()
{
    TQDesktopServices::openWebAddress(setting(SettingsKeys::StoreLink));
}

void MacAppHelper::websiteDown()
{
    TQDesktopServices::openWebAddress(setting(SettingsKeys::WebsiteAddress));
}

void MacAppHelper::moreProductsDown()
{
    // Made at first use and kept; made again only if the window was destroyed since.
    if (!_recWndCtl)
        _recWndCtl = new AppRecommandWndCtl;
    _recWndCtl->showWindow();
}
