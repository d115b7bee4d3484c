#pragma once

#include <QObject>

class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;

/// The preferences rows of the maker's web service: its endpoint, checked as it is
/// typed (a refused value is not stored and the reason shows), and the start-up report.
class TQServicePreferences : public QObject
{
    Q_OBJECT
public:
    TQServicePreferences(QFormLayout *rows, QObject *parent);
    void loadValues();

    QLineEdit *endpointField() const { return _fdServiceEndpoint; }
    QLabel *endpointProblem() const { return _tfEndpointProblem; }
    QCheckBox *startupReportBox() const { return _chkStartupReport; }

private:
    void changeEndpoint(const QString &text);
    /// Shows why text is refused; true when it can be used.
    bool showProblem(const QString &text);

    QLineEdit *_fdServiceEndpoint = nullptr;
    QLabel *_tfEndpointProblem = nullptr;
    QCheckBox *_chkStartupReport = nullptr;
};
