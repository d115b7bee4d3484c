/*
 * Checks the preferences window against the user defaults file in both directions: stored values
 * must select the right entry when the window shows, and each key press tried here must be on disk
 * right after it. The tests write their settings first, then create and show the controller and
 * find its widgets by object name. All of them share one isolated settings file, which is emptied
 * before each test. Changes are looked up in the raw bytes of that file, so a value held only in
 * memory does not count.
 */
#include "Fixtures.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQSettings.h"
#include "gui/Preferences/TQPreferenceCtlr.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace
{

/// Whether the user defaults file on disk holds line.
bool onDisk(const QByteArray &line)
{
    // The match is a plain substring: "com.tq.MaxTastKey=2" would also be found in a line ending
    // in 20. A caller that cares where the value ends has to include the newline.
    return Fixtures::readAll(TQSettings::open()->fileName()).contains(line);
}

} // namespace

class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Fixtures::isolateSettings(); }
    void init()
    {
        // The sync carries the removal to the file, so no test can find a line that an earlier one
        // left there.
        auto settings = TQSettings::open();
        settings->clear();
        settings->sync();
    }

    // The index is the menu position: 0 Automatic, 1 for 2, 2 for 5, 3 for 10. -1 is the combo
    // box's "nothing selected", and an invalid QVariant stands for a key that is not in the file.
    void maxTasksFromSettings_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("index");
        QTest::newRow("2") << QVariant(2) << 1;
        QTest::newRow("5") << QVariant(5) << 2;
        QTest::newRow("10") << QVariant(10) << 3;
        QTest::newRow("3 is not offered") << QVariant(3) << -1;
        QTest::newRow("absent is Automatic") << QVariant() << 0;
        QTest::newRow("0 is Automatic") << QVariant(0) << 0;
    }
    void maxTasksFromSettings()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, index);
        if (stored.isValid())
            TQSettings::write(SettingsKeys::MaxTask, stored);
        TQPreferenceCtlr preferences;
        preferences.show();
        QCOMPARE(preferences.findChild<QComboBox *>(QStringLiteral("_pbtnMaxTasks"))->currentIndex(),
                 index);
        // Showing the window must not write: the 3 that is not offered stays 3, and an absent key
        // stays absent.
        QCOMPARE(TQSettings::open()->value(SettingsKeys::MaxTask), stored);
    }

    void libraryFormat_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("AAC") << "AAC" << 0 << "MP3";
        QTest::newRow("MP3") << "MP3" << 1 << "AAC";
        // The text is matched exactly, so lower-case "aac" does not count as AAC and the menu
        // shows MP3.
        QTest::newRow("other text") << "aac" << 1 << "AAC";
    }
    void libraryFormat()
    {
        QFETCH(QString, stored);
        QFETCH(int, index);
        QFETCH(QString, chosen);
        TQSettings::write(SettingsKeys::ITunesFmt, stored);
        TQPreferenceCtlr preferences;
        preferences.show();
        auto *menu = preferences.findChild<QComboBox *>(QStringLiteral("_pbtniTunesFmt"));
        QCOMPARE(menu->currentIndex(), index);
        // A key press counts as the user's choice and emits the activated signal, which
        // setCurrentIndex does not.
        QTest::keyClick(menu, menu->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
        QVERIFY(onDisk("com.tq.iTunesFmtKey=" + chosen.toUtf8()));
    }

    void choosingMaxTasksWritesDisk()
    {
        // 5 is position 2. Down gives 10, two steps up give 2, and one more gives Automatic, which
        // is stored as 0 instead of removing the key.
        TQSettings::write(SettingsKeys::MaxTask, 5);
        TQPreferenceCtlr preferences;
        preferences.show();
        auto *menu = preferences.findChild<QComboBox *>(QStringLiteral("_pbtnMaxTasks"));
        QTest::keyClick(menu, Qt::Key_Down);
        QVERIFY(onDisk("com.tq.MaxTastKey=10"));
        QTest::keyClick(menu, Qt::Key_Up);
        QTest::keyClick(menu, Qt::Key_Up);
        QVERIFY(onDisk("com.tq.MaxTastKey=2"));
        QTest::keyClick(menu, Qt::Key_Up);
        QCOMPARE(menu->currentText(), QStringLiteral("Automatic (%1)").arg(QThread::idealThreadCount()));
        QVERIFY(onDisk("com.tq.MaxTastKey=0"));
    }

    void playlistNameStoresEveryChange()
    {
        TQSettings::write(SettingsKeys::ITunesPlaylistName, QStringLiteral("Tonquil"));
        TQPreferenceCtlr preferences;
        preferences.show();
        auto *field = preferences.findChild<QLineEdit *>(QStringLiteral("_fdPlaylistName"));
        QCOMPARE(field->text(), QStringLiteral("Tonquil"));
        // With the whole text selected, the first key replaces "Tonquil" and the field holds just
        // "a".
        field->selectAll();
        const QList<std::pair<int, QString>> steps{{Qt::Key_A, QStringLiteral("a")},
                                                   {Qt::Key_B, QStringLiteral("ab")},
                                                   {Qt::Key_Backspace, QStringLiteral("a")},
                                                   {Qt::Key_Backspace, QString()}};
        for (const auto &[key, expected] : steps) {
            QTest::keyClick(field, Qt::Key(key));
            // The newline pins the end of the value: without it "a" would also match "ab", and the
            // empty name would match any value.
            QVERIFY(onDisk("com.tq.iTunesPlaylistNameKey=" + expected.toUtf8() + '\n'));
        }
        // An emptied name remains stored as an empty value; the key is not removed.
        QVERIFY(TQSettings::open()->contains(SettingsKeys::ITunesPlaylistName));
    }

    void readAgainWhenShown()
    {
        TQPreferenceCtlr preferences;
        preferences.show();
        preferences.hide();
        // Written while the same window is hidden, so values read only at construction would be
        // out of date at the second show.
        TQSettings::write(SettingsKeys::MaxTask, 10);
        TQSettings::write(SettingsKeys::ITunesFmt, QStringLiteral("AAC"));
        TQSettings::write(SettingsKeys::ITunesPlaylistName, QStringLiteral("Road"));
        preferences.show();
        QCOMPARE(preferences.findChild<QComboBox *>(QStringLiteral("_pbtnMaxTasks"))->currentIndex(), 3);
        QCOMPARE(preferences.findChild<QComboBox *>(QStringLiteral("_pbtniTunesFmt"))->currentIndex(), 0);
        QCOMPARE(preferences.findChild<QLineEdit *>(QStringLiteral("_fdPlaylistName"))->text(), QStringLiteral("Road"));
    }
};

QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
