// The window and the CLI under a German locale: translated texts on real widgets, Qt's own
// dialog texts from its catalogue, JSON unchanged, and catalogues without unfinished entries.
#include "gui/App/TQAppDelegate.h"
#include "gui/MainWindow/TQMainAppController.h"
#include "gui/MainWindow/TQMainWindow.h"
#include "core/Shared/TQTranslations.h"

#include "CliRunner.h"
#include "Fixtures.h"
#include "GuiFixture.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace
{
// One data row of the catalogue test per entry. split() neither trims nor drops empty parts, so a
// space after a comma in the macro would end up in a catalogue's file name.
const QStringList kLanguages = QStringLiteral(TONQUIL_LANGUAGES).split(u',');

// Reads the actions of the menu bar itself, not the entries inside the menus. Mnemonic ampersands
// stay in the text, so a comparison has to include them.
QStringList menuTitles(QMainWindow *window)
{
    QStringList titles;
    for (QAction *menu : window->menuBar()->actions())
        titles << menu->text();
    return titles;
}

// findChildren descends through the whole widget tree and also returns hidden buttons, so a label
// is found whether or not its panel is showing.
QStringList buttonTexts(QWidget *root)
{
    QStringList texts;
    for (auto *button : root->findChildren<QAbstractButton *>())
        texts << button->text();
    return texts;
}

/// Entries of a catalogue that a release would leave in English: unfinished or empty.
QStringList untranslated(const QString &path)
{
    QFile file(path);
    // The failure is returned as an entry, because an empty list would read as a complete
    // catalogue.
    if (!file.open(QIODevice::ReadOnly))
        return {u"cannot read "_s + path};
    QStringList found;
    QXmlStreamReader xml(&file);
    QString source;
    QString text;
    QStringList forms;
    bool unfinished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"source") {
            // In a message the source precedes its translation, so this text is still at hand when
            // the translation element closes.
            source = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == u"translation") {
            unfinished = xml.attributes().value(u"type"_s) == u"unfinished";
            // Drops the indentation gathered between elements, as well as the previous message's
            // text and forms.
            text.clear();
            forms.clear();
        } else if (xml.isStartElement() && xml.name() == u"numerusform") {
            // readElementText() consumes everything up to the closing tag, so plural forms do not
            // reach the character branch below.
            forms << xml.readElementText();
        } else if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isEndElement() && xml.name() == u"translation") {
            // With plural forms, one blank form is enough to fail: "%n Datei" followed by "" is
            // reported. The whitespace around the forms is in text, which is why text decides only
            // when there are no forms.
            const bool empty = forms.isEmpty() ? text.trimmed().isEmpty() : forms.contains(QString());
            if (unfinished || empty)
                found << source;
        }
    }
    // A parse error also ends the loop, so without this entry a broken file would pass with
    // whatever had been read before the error.
    if (xml.hasError())
        found << xml.errorString();
    return found;
}
} // namespace

// Relies on main() having set the German locale and installed the translators before a widget is
// built. The command-line test passes its own environment to each run instead.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Fixtures::isolateSettings(); }

    void windowTextsAreGerman()
    {
        GuiFixture gui;
        QMainWindow *window = gui.core().window();
        const QStringList menus = menuTitles(window);
        QVERIFY2(menus.contains(u"Datei"_s) && menus.contains(u"&Bearbeiten"_s) && menus.contains(u"&Hilfe"_s),
                 qPrintable(menus.join(u", ")));
        const QStringList buttons = buttonTexts(window);
        QVERIFY2(buttons.contains(u"&Hinzufügen …"_s), qPrintable(buttons.join(u", ")));
        // The leftover source text is checked too, so a window holding both the German and the
        // English button would fail.
        QVERIFY(!buttons.contains(u"&Add…"_s));
    }

    // Qt's own texts come from qtbase_de, not from our catalogue.
    void qtDialogTextsAreGerman()
    {
        QFileDialog dialog(nullptr, u"x"_s);
        // A native dialog has no Qt child widgets to search, so the lookups below need Qt's own
        // implementation.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.show();
        QVERIFY2(buttonTexts(&dialog).contains(u"Abbrechen"_s), qPrintable(buttonTexts(&dialog).join(u", ")));
        QStringList labels;
        for (auto *label : dialog.findChildren<QLabel *>())
            labels << label->text();
        QVERIFY2(labels.contains(u"Suchen in:"_s), qPrintable(labels.join(u", ")));

        QDialogButtonBox box(QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), u"Abbrechen"_s);
    }

    void cliJsonIsTheSameInEveryLanguage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("formats") << QStringList{u"formats"_s, u"--json"_s};
        QTest::newRow("probe errors") << QStringList{u"probe"_s, u"--json"_s, u"/nonexistent/a.mp3"_s,
                                                     TQTranslations::directory()};
        QTest::newRow("tags errors") << QStringList{u"tags"_s, u"--json"_s, u"/nonexistent/a.mp3"_s};
    }
    void cliJsonIsTheSameInEveryLanguage()
    {
        QFETCH(QStringList, args);
        RunSetup english;
        // LC_ALL takes precedence over LANG, so both runs blank it and leave the choice of
        // language to the values given here.
        english.env = {{u"LANG"_s, u"C.UTF-8"_s}, {u"LANGUAGE"_s, QString()}, {u"LC_ALL"_s, QString()}};
        RunSetup german;
        german.env = {{u"LANG"_s, u"de_DE.UTF-8"_s}, {u"LANGUAGE"_s, u"de"_s}, {u"LC_ALL"_s, QString()}};
        const CliRun a = runCli(args, english);
        const CliRun b = runCli(args, german);
        QVERIFY(a.finished && b.finished);
        // Two empty outputs would compare equal, so this has to hold before the comparison means
        // anything.
        QVERIFY(!a.out.isEmpty());
        QVERIFY(a.allJson);
        QCOMPARE(b.out, a.out);
        QCOMPARE(b.exitCode, a.exitCode);

        // The same environment does reach the human-readable texts.
        const CliRun help = runCli({u"--help"_s}, german);
        QVERIFY2(help.out.startsWith("Aufruf: "), help.out.left(80).constData());
    }

    // Refreshes each catalogue from today's sources, so a text without translations fails here.
    void cataloguesAreComplete_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : kLanguages)
            QTest::newRow(qPrintable(language)) << language;
    }
    void cataloguesAreComplete()
    {
        QFETCH(QString, language);
        const QString source = qEnvironmentVariable("TONQUIL_SOURCE_DIR");
        const QString name = u"tonquil_%1.ts"_s.arg(language);
        QTemporaryDir dir;
        // lupdate rewrites the catalogue in place, so it works on a temporary copy and the source
        // tree stays unchanged.
        const QString copy = dir.filePath(name);
        QVERIFY(QFile::copy(source + u"/translations/"_s + name, copy));
        QProcess lupdate;
        // Puts error output into the same stream, so readAll() below can show it when lupdate
        // fails.
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        // Texts new to the catalogue are added as unfinished, which is what untranslated() looks
        // for. Dropping obsolete entries keeps texts that have left the sources out of the result.
        lupdate.start(QStringLiteral(TONQUIL_LUPDATE),
                      {u"-silent"_s, u"-locations"_s, u"none"_s, u"-no-obsolete"_s, u"-extensions"_s,
                       u"cpp,h"_s, source + u"/src"_s, u"-ts"_s, copy});
        // Also false when the program cannot be started, so the exit code is read only after a
        // real run.
        QVERIFY(lupdate.waitForFinished(120000));
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());
        const QStringList missing = untranslated(copy);
        QVERIFY2(missing.isEmpty(), qPrintable(u"%1 untranslated: "_s.arg(missing.size()) + missing.join(u" | ")));
    }
};

// Written out instead of using QTEST_MAIN because the environment must be set before QApplication
// exists, and the translators installed before the tests build widgets.
int main(int argc, char **argv)
{
    qputenv("LANG", "de_DE.UTF-8");
    qputenv("LANGUAGE", "de");
    // LC_ALL and LC_MESSAGES would both override the LANG value set above.
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    QApplication app(argc, argv);
    TQTranslations::install(app);
    TestTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
