/*
 * Adds the endpoint field, its problem label and the report tick box to a form it is given, and
 * ties them to the user defaults. Loading copies the stored values into the widgets. Each edit of
 * the endpoint goes through one check, which updates the label and decides whether the text is
 * stored.
 */
#include "gui/Preferences/TQServicePreferences.h"

#include "core/Services/TQServiceEndpoint.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQSettings.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

TQServicePreferences::TQServicePreferences(QFormLayout *rows, QObject *parent) : QObject(parent)
{
    _fdServiceEndpoint = new QLineEdit;
    _fdServiceEndpoint->setObjectName(QStringLiteral("_fdServiceEndpoint"));
    _fdServiceEndpoint->setAccessibleName(tr("Service endpoint"));
    _fdServiceEndpoint->setPlaceholderText(tr("None: nothing is sent"));
    _fdServiceEndpoint->setClearButtonEnabled(true);
    _tfEndpointProblem = new QLabel;
    _tfEndpointProblem->setObjectName(QStringLiteral("_tfEndpointProblem"));
    _tfEndpointProblem->setTextFormat(Qt::PlainText);
    _tfEndpointProblem->setWordWrap(true);
    _tfEndpointProblem->hide();
    _chkStartupReport = new QCheckBox(tr("Send an anonymous start-up report"));
    _chkStartupReport->setObjectName(QStringLiteral("_chkStartupReport"));
    _chkStartupReport->setAccessibleName(tr("Send an anonymous start-up report"));

    // The widgets are made without a parent; the widget that holds the form layout takes them
    // over.
    rows->addRow(tr("Service &endpoint:"), _fdServiceEndpoint);
    rows->addRow(QString(), _tfEndpointProblem);
    rows->addRow(QString(), _chkStartupReport);

    // textEdited, unlike textChanged, stays silent on setText, so loading the stored endpoint does
    // not write it back.
    connect(_fdServiceEndpoint, &QLineEdit::textEdited, this, &TQServicePreferences::changeEndpoint);
    // clicked, not toggled: only the user's own change stores.
    connect(_chkStartupReport, &QCheckBox::clicked, this,
            [](bool on) { TQSettings::write(SettingsKeys::StartupReportEnabled, on); });
}

void TQServicePreferences::loadValues()
{
    auto settings = TQSettings::open();
    const QString endpoint = settings->value(SettingsKeys::ServiceEndpoint).toString();
    _fdServiceEndpoint->setText(endpoint);
    // Since setText does not trigger the check, a stored endpoint that is refused needs this call
    // to show its reason.
    showProblem(endpoint);
    // A start-up report setting that was never stored counts as on.
    _chkStartupReport->setChecked(settings->value(SettingsKeys::StartupReportEnabled, true).toBool());
}

void TQServicePreferences::changeEndpoint(const QString &text)
{
    // Refused text leaves the last accepted endpoint in the settings, and the next loadValues
    // brings that one back.
    if (showProblem(text))
        TQSettings::write(SettingsKeys::ServiceEndpoint, text.trimmed());
}

bool TQServicePreferences::showProblem(const QString &text)
{
    const QString reason = TQServiceEndpoint::refusalReason(text);
    _tfEndpointProblem->setText(reason.isEmpty() ? QString() : tr("Not used: %1.").arg(reason));
    _tfEndpointProblem->setHidden(reason.isEmpty());
    return reason.isEmpty();
}
