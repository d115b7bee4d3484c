#pragma once

#include <QString>
#include <QStringList>

class QJsonValue;
class TQBoundedReply;

/// Remote feature flags: asked of the maker's web service once per launch and kept
/// in the user defaults. Both readers answer YES whatever was stored.
class KSConfigManager
{
public:
    static KSConfigManager &sharedInstance();

    /// Sends the query and returns at once; nullptr when there is no endpoint and nothing was sent.
    TQBoundedReply *getOnlineConfig();
    void requestDidFinishLoad(TQBoundedReply *request);
    void requestDidFailLoadWithError(TQBoundedReply *request, const QString &error);

    /// Accepted input extensions, lower case; the experimental ones while experimental().
    static QStringList getSupportedFmts();

    bool supportVOB() const;
    void setSupportVOB(bool on);
    bool experimental() const;
    void setExperimental(bool on);

    /// The boolean reading of a reply value: a non-zero number; a text that starts, after
    /// blanks, signs and zeros, with Y, y, T, t or 1 to 9. A value that has no such reading
    /// (null, array, object) counts as absent.
    static bool boolValue(const QJsonValue &value, bool whenAbsent);

private:
    KSConfigManager() = default;
};
