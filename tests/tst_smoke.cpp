/*
 * Gives the test harness one trivially passing test, so a build or start-up failure shows up here.
 */
#include <QtTest>

class TestSmoke : public QObject
{
    Q_OBJECT
private slots:
    void builds() { QVERIFY(true); }
};

QTEST_GUILESS_MAIN(TestSmoke)
#include "tst_smoke.moc"
