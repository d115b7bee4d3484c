/*
 * Checks how TQDataEngine turns a property list into output formats and answers lookups on them.
 * Most tests wrap a few entries in XML, hand the bytes to a fresh engine and read the formats back
 * by name; the later ones parse the catalogue from the core library's resources. The stored iTunes
 * choice is shared by all tests and can change the third format, so a test that depends on it sets
 * it before constructing its engine, and cleanup() removes it afterwards. Other tests cover the
 * window registry, the shared instance and the binary form of the list.
 */
#include "core/Shared/TQFileLocalManager.h"
#include "Fixtures.h"
#include "core/Model/ITQMainWndCtlr.h"
#include "core/Model/TQDataEngine.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQSettings.h"

#include <QtTest>

#include <plist/plist.h>

#include <cstdlib>
#include <thread>

namespace
{

class FakeWndCtlr : public ITQMainWndCtlr
{
public:
    explicit FakeWndCtlr(bool key = false) : key(key) {}
    bool isKeyWindow() const override { return key; }
    bool key;
};

// Wraps rootBody in a complete XML property list with a dictionary as root. The body is pasted in
// unescaped, so it must hold balanced key and value elements.
QByteArray plistDocument(const QByteArray &rootBody)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\"><dict>" +
           rootBody + "</dict></plist>\n";
}

/// One "Audios" dictionary; extra is raw XML added inside it.
QByteArray entry(const QByteArray &title, const QByteArray &ext, const QByteArray &extra = {})
{
    // ext fills the extension, the image name and the default codec alike, and the codec is what
    // gets looked up in codecMap: entry("MP3", "mp3") has the description "MP3 text" and, with the
    // map in fourFormats(), the encoder libmp3lame. The sample rates are deliberately out of
    // numeric order, 48000 before 44100, which lets a test see that file order is kept.
    return "<dict><key>title</key><string>" + title +
           "</string>"
           "<key>description</key><string>" +
           title +
           " text</string>"
           "<key>ext</key><string>" +
           ext +
           "</string>"
           "<key>image</key><string>" +
           ext +
           "</string>"
           "<key>acodec</key><dict><key>default</key><string>" +
           ext +
           "</string></dict>"
           "<key>samplerate</key><dict><key>default</key><string>44100</string>"
           "<key>values</key><string>Use Source,48000,44100</string></dict>"
           "<key>abitrate</key><dict><key>default</key><string>128</string>"
           "<key>values</key><string>Use Source,128,256</string></dict>"
           "<key>channel</key><dict><key>default</key><string>Stereo</string>"
           "<key>values</key><string>Use Source,Stereo,Mono</string></dict>" +
           extra + "</dict>";
}

/// Four entries; the fourth has the extension "AAC", so that the default iTunes choice finds it.
QByteArray fourFormats()
{
    // codecMap has no key "AAC", so the entry Dee ends up without an encoder. The list of editable
    // names holds "AAC", which is no title here, so it shows that the engine passes this list on
    // without matching it against the entries.
    return plistDocument(
        "<key>Audios</key><array>" + entry("MP3", "mp3") + entry("Bee", "m4a") + entry("Ringtone", "m4r") +
        entry("Dee", "AAC") +
        "</array>"
        "<key>codecMap</key><dict><key>mp3</key><string>libmp3lame</string>"
        "<key>m4a</key><string>aac</string><key>m4r</key><string>aac</string></dict>"
        "<key>canEditTagFmtNames</key><array><string>MP3</string><string>AAC</string></array>");
}

// Returns the raw bytes of the embedded catalogue, or an empty array if it cannot be opened; the
// callers' own checks then fail.
QByteArray resourceCatalogue()
{
    TQDataEngine::shareInstance(); // registers the resources of the core library
    QFile file(QStringLiteral(":/Resources/Formats.plist"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Stores the choice, or removes the key when given an invalid QVariant. Removal is what makes the
// engine fall back to its default choice, AAC.
void setITunesChoice(const QVariant &value)
{
    auto settings = TQSettings::open();
    if (value.isValid())
        settings->setValue(SettingsKeys::ITunesFmt, value);
    else
        settings->remove(SettingsKeys::ITunesFmt);
}

} // namespace

// Qt Test runs the private slots in the order of declaration and runs a slot once for each row of
// its _data() partner. A failed QVERIFY or QCOMPARE returns from the slot at once, so checks
// placed before a dereference protect it.
class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    // Has to come before the first access to the settings, because the tests write and remove a
    // real key through setITunesChoice().
    void initTestCase() { Fixtures::isolateSettings(); }
    // The braces make an invalid QVariant, so this removes the key. It runs after each data row
    // too, and also after a failure, so no choice leaks into the next run.
    void cleanup() { setITunesChoice({}); }

    void loadsEntryFields()
    {
        // The third entry already has this extension, so all four entries stay as written. Without
        // it the default AAC would match Dee and replace Ringtone.
        setITunesChoice(QStringLiteral("m4r"));
        const TQDataEngine engine(fourFormats());
        QCOMPARE(engine.getAllOutputFormats(),
                 (QStringList{QStringLiteral("MP3"), QStringLiteral("Bee"), QStringLiteral("Ringtone"),
                              QStringLiteral("Dee")}));
        const auto mp3 = engine.getFormatWithName(QStringLiteral("MP3"));
        QVERIFY(mp3);
        QCOMPARE(mp3->fmtDescribe, QStringLiteral("MP3 text"));
        QCOMPARE(mp3->sampleRate, QStringLiteral("44100"));
        QCOMPARE(mp3->biteRate, QStringLiteral("128"));
        QCOMPARE(mp3->channels, QStringLiteral("Stereo"));
        // The list keeps the order of the file and is not sorted.
        QCOMPARE(mp3->arySampleRate, (QStringList{QStringLiteral("Use Source"), QStringLiteral("48000"),
                                                  QStringLiteral("44100")}));
        QCOMPARE(mp3->aryBiteRate.size(), 3);
        QCOMPARE(mp3->aryChannels.size(), 3);
        QCOMPARE(mp3->outputExtName, QStringLiteral("mp3"));
        QCOMPARE(mp3->strImgFileName, QStringLiteral("mp3"));
        // Found in two steps: the default codec of the entry is "mp3", and codecMap turns that
        // into libmp3lame.
        QCOMPARE(mp3->decodecName, QStringLiteral("libmp3lame"));
        // The folder is not in the property list; it is derived from the name of the format.
        QCOMPARE(mp3->outputPath, TQFileLocalManager::getDefaultOutputDir(QStringLiteral("MP3")));
        QCOMPARE(mp3->enumAddToiTunes, TQLibraryChoice::Skip);
        QVERIFY(!mp3->isSaveAsOriginal);
        // A codec without a map entry leaves the encoder absent.
        QVERIFY(engine.getFormatWithName(QStringLiteral("Dee"))->decodecName.isNull());
        QCOMPARE(engine.getDecodecWithCodecName(QStringLiteral("m4a")), QStringLiteral("aac"));
        QVERIFY(engine.getDecodecWithCodecName(QStringLiteral("wav")).isNull());
        QCOMPARE(engine.getCanEditMetadataMusicType(),
                 (QStringList{QStringLiteral("MP3"), QStringLiteral("AAC")}));
    }

    void missingKeysLeaveFieldsEmpty()
    {
        // A title alone is enough for an entry to be listed. There is no codecMap and no list of
        // editable names either, so the engine must cope with both missing from the root.
        const TQDataEngine engine(plistDocument(
            "<key>Audios</key><array><dict><key>title</key><string>Bare</string></dict></array>"));
        const auto bare = engine.getFormatWithName(QStringLiteral("Bare"));
        QVERIFY(bare);
        // isNull() is stricter than isEmpty(): a field set to an empty string would fail here, so
        // absent and empty stay distinguishable.
        QVERIFY(bare->fmtDescribe.isNull());
        QVERIFY(bare->sampleRate.isNull());
        QVERIFY(bare->decodecName.isNull());
        QVERIFY(bare->outputExtName.isNull());
        QVERIFY(bare->arySampleRate.isEmpty());
        QVERIFY(bare->aryBiteRate.isEmpty());
        QVERIFY(bare->aryChannels.isEmpty());
        QCOMPARE(bare->enumAddToiTunes, TQLibraryChoice::Skip);
        QVERIFY(engine.getDecodecWithCodecName(QStringLiteral("mp3")).isNull());
        QVERIFY(engine.getCanEditMetadataMusicType().isEmpty());
    }

    void unreadableDataGivesEmptyCatalogue_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << QByteArray("not a property list \x01\x02", 24);
        // This one parses, but an array as root has no keys to look up, so it must end like data
        // that does not parse.
        QTest::newRow("root is an array") << QByteArray("<plist version=\"1.0\"><array/></plist>");
    }
    void unreadableDataGivesEmptyCatalogue()
    {
        QFETCH(QByteArray, data);
        const TQDataEngine engine(data);
        // Bad data leaves a usable engine with no formats; lookups on it find nothing.
        QVERIFY(engine.getAllOutputFormats().isEmpty());
        QVERIFY(!engine.getFormatWithName(QStringLiteral("MP3")));
    }

    // The text is cut at each comma and nothing is trimmed or dropped, so n commas give n + 1
    // items.
    void valuesSplit_data()
    {
        QTest::addColumn<QByteArray>("valuesXml");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("three items") << QByteArray("<string>a,b,c</string>")
                                     << QStringList{QStringLiteral("a"), QStringLiteral("b"),
                                                    QStringLiteral("c")};
        QTest::newRow("one item") << QByteArray("<string>44100</string>")
                                  << QStringList{QStringLiteral("44100")};
        // An empty string counts as one empty item, unlike a missing key, which gives no items.
        QTest::newRow("empty string") << QByteArray("<string></string>") << QStringList{QString()};
        QTest::newRow("blanks kept") << QByteArray("<string> a , b</string>")
                                     << QStringList{QStringLiteral(" a "), QStringLiteral(" b")};
        // Three commas, so four items, the last of them the empty text after the final comma.
        QTest::newRow("empty items kept")
            << QByteArray("<string>a,,b,</string>")
            << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b"), QString()};
        QTest::newRow("missing") << QByteArray() << QStringList{};
    }
    void valuesSplit()
    {
        QFETCH(QByteArray, valuesXml);
        QFETCH(QStringList, items);
        // The row without XML drops the key as well as the value. The row with an empty string
        // still carries its tags, so it keeps the key.
        const QByteArray values = valuesXml.isEmpty() ? QByteArray() : "<key>values</key>" + valuesXml;
        // The same fragment goes into all three dictionaries, so each row checks the sample rates,
        // bit rates and channels against one expected list.
        const TQDataEngine engine(
            plistDocument("<key>Audios</key><array><dict><key>title</key><string>X</string>"
                          "<key>samplerate</key><dict>" +
                          values +
                          "</dict>"
                          "<key>abitrate</key><dict>" +
                          values +
                          "</dict>"
                          "<key>channel</key><dict>" +
                          values + "</dict></dict></array>"));
        const auto x = engine.getFormatWithName(QStringLiteral("X"));
        QVERIFY(x);
        QCOMPARE(x->arySampleRate, items);
        QCOMPARE(x->aryBiteRate, items);
        QCOMPARE(x->aryChannels, items);
    }

    void addToiTunesValue_data()
    {
        QTest::addColumn<QByteArray>("valueXml");
        using C = TQLibraryChoice;
        QTest::addColumn<TQLibraryChoice>("expected");
        QTest::addColumn<int>("number");
        // The number column is what storedNumber() must give for the choice. Only 1 and -1 select
        // something other than Skip, and they may be written as integer, real or string.
        QTest::newRow("integer 1") << QByteArray("<integer>1</integer>") << C::Add << 1;
        QTest::newRow("integer 0") << QByteArray("<integer>0</integer>") << C::Skip << 0;
        QTest::newRow("integer -1") << QByteArray("<integer>-1</integer>") << C::Unavailable << -1;
        QTest::newRow("string -1") << QByteArray("<string>-1</string>") << C::Unavailable << -1;
        QTest::newRow("string 1") << QByteArray("<string>1</string>") << C::Add << 1;
        QTest::newRow("real") << QByteArray("<real>1.0</real>") << C::Add << 1;
        // A number outside -1 to 1 is not taken as true. It becomes Skip, so the number read back
        // is 0 and the 2 is lost.
        QTest::newRow("another number") << QByteArray("<integer>2</integer>") << C::Skip << 0;
        QTest::newRow("not a number") << QByteArray("<string>yes</string>") << C::Skip << 0;
        QTest::newRow("missing") << QByteArray() << C::Skip << 0;
    }
    void addToiTunesValue()
    {
        QFETCH(QByteArray, valueXml);
        QFETCH(TQLibraryChoice, expected);
        QFETCH(int, number);
        const QByteArray value = valueXml.isEmpty() ? QByteArray() : "<key>isAddToiTunes</key>" + valueXml;
        const TQDataEngine engine(plistDocument(
            "<key>Audios</key><array><dict><key>title</key><string>X</string>" + value + "</dict></array>"));
        const TQLibraryChoice choice = engine.getFormatWithName(QStringLiteral("X"))->enumAddToiTunes;
        QCOMPARE(choice, expected);
        QCOMPARE(storedNumber(choice), number);
    }

    void lookupIsCaseSensitive()
    {
        const TQDataEngine engine(fourFormats());
        QVERIFY(engine.getFormatWithName(QStringLiteral("MP3")));
        // "mp3" is the extension of the first entry, so this also shows that the lookup goes by
        // title alone.
        QVERIFY(!engine.getFormatWithName(QStringLiteral("mp3")));
        QVERIFY(!engine.getFormatWithName(QStringLiteral("ringtone")));
        QVERIFY(!engine.getFormatWithName(QString()));
    }

    // Each lookup hands out a format of its own, so a caller may change its settings without
    // touching the catalogue or other callers.
    void copiesAreIndependentButShareLists()
    {
        const TQDataEngine engine(fourFormats());
        auto first = engine.getFormatWithName(QStringLiteral("Bee"));
        auto second = engine.getFormatWithName(QStringLiteral("Bee"));
        QVERIFY(first && second);
        first->biteRate = QStringLiteral("256");
        first->outputPath = QStringLiteral("/elsewhere");
        QCOMPARE(second->biteRate, QStringLiteral("128"));
        QCOMPARE(engine.getFormatWithName(QStringLiteral("Bee"))->biteRate, QStringLiteral("128"));
        // The lists are implicitly shared, so a copy costs no list data. isSharedWith() holds only
        // as long as neither side has been written to, since a write would detach that list.
        QVERIFY(first->arySampleRate.isSharedWith(second->arySampleRate));
        QVERIFY(first->aryBiteRate.isSharedWith(second->aryBiteRate));
        QVERIFY(first->aryChannels.isSharedWith(second->aryChannels));
    }

    // The choice is compared with the extensions, not the titles. If the third entry has it, or no
    // entry does, nothing changes. Otherwise the third entry becomes a copy of the one found,
    // named after the extension but with its old description: "mp3" gives a third entry called
    // mp3, described as "Ringtone text", with the folder of MP3.
    void iTunesChoiceOnThirdEntry_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("thirdName");
        QTest::addColumn<QString>("thirdExt");
        QTest::newRow("equals third extension")
            << QVariant(QStringLiteral("m4r")) << QStringLiteral("Ringtone") << QStringLiteral("m4r");
        QTest::newRow("no entry has it")
            << QVariant(QStringLiteral("wav")) << QStringLiteral("Ringtone") << QStringLiteral("m4r");
        QTest::newRow("compared with case")
            << QVariant(QStringLiteral("MP3")) << QStringLiteral("Ringtone") << QStringLiteral("m4r");
        QTest::newRow("compared with extension, not name")
            << QVariant(QStringLiteral("Dee")) << QStringLiteral("Ringtone") << QStringLiteral("m4r");
        QTest::newRow("found earlier entry")
            << QVariant(QStringLiteral("mp3")) << QStringLiteral("mp3") << QStringLiteral("mp3");
        // With no stored choice the default AAC matches Dee at index 3, so the search also covers
        // entries behind the third.
        QTest::newRow("default AAC finds later entry")
            << QVariant() << QStringLiteral("AAC") << QStringLiteral("AAC");
    }
    void iTunesChoiceOnThirdEntry()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, thirdName);
        QFETCH(QString, thirdExt);
        // Must precede the construction below, which is expected to give a list with the choice
        // already applied.
        setITunesChoice(stored);
        const TQDataEngine engine(fourFormats());
        const QStringList names = engine.getAllOutputFormats();
        QCOMPARE(names.size(), 4);
        QCOMPARE(names.at(2), thirdName);
        const auto third = engine.getFormatWithName(thirdName);
        QVERIFY(third);
        QCOMPARE(third->outputExtName, thirdExt);
        // The replacement keeps the description of the entry it replaces.
        QCOMPARE(third->fmtDescribe, QStringLiteral("Ringtone text"));
        if (thirdName != QStringLiteral("Ringtone")) {
            QVERIFY(!engine.getFormatWithName(QStringLiteral("Ringtone")));
            // A copy of the found entry: its folder and choices come along.
            const QString found =
                thirdExt == QStringLiteral("mp3") ? QStringLiteral("MP3") : QStringLiteral("Dee");
            // The folder is expected to be that of the entry found, such as MP3, and not one built
            // from the new name mp3.
            QCOMPARE(third->outputPath, engine.getFormatWithName(found)->outputPath);
        }
        // The other entries are as in the file.
        QCOMPARE(names.at(0), QStringLiteral("MP3"));
        // The entry found also stays in its own place, so the list keeps four entries.
        QCOMPARE(names.at(3), QStringLiteral("Dee"));
        QCOMPARE(engine.getFormatWithName(QStringLiteral("Dee"))->fmtDescribe, QStringLiteral("Dee text"));
    }

    void iTunesChoiceWithFewerThanThreeEntries()
    {
        // The first entry has this extension, so a match exists; the list must stay unchanged
        // because there is no third entry to replace.
        setITunesChoice(QStringLiteral("mp3"));
        const TQDataEngine engine(plistDocument("<key>Audios</key><array>" + entry("MP3", "mp3") +
                                                entry("Bee", "m4a") + "</array>"));
        QCOMPARE(engine.getAllOutputFormats(), (QStringList{QStringLiteral("MP3"), QStringLiteral("Bee")}));
    }

    void fixedListsAreFresh()
    {
        QStringList containers = TQDataEngine::getCanNotRemoveFormatContainer();
        const QStringList expected{QStringLiteral("MP3"), QStringLiteral("AAC"), QStringLiteral("Ringtone")};
        QCOMPARE(containers, expected);
        // Edits the returned list and asks again below. The engine must hand out an unaffected
        // list each time, and the same holds for the names further down.
        containers.removeFirst();
        containers.append(QStringLiteral("FLAC"));
        QCOMPARE(TQDataEngine::getCanNotRemoveFormatContainer(), expected);
        QCOMPARE(TQDataEngine::getCanUseImageType(),
                 (QStringList{QStringLiteral("PNG"), QStringLiteral("JPEG"), QStringLiteral("JPG")}));

        const TQDataEngine engine(fourFormats());
        QStringList names = engine.getAllOutputFormats();
        names.removeAll(QStringLiteral("MP3"));
        QCOMPARE(engine.getAllOutputFormats().size(), 4);
    }

    void windowRegistry()
    {
        TQDataEngine engine(fourFormats());
        // The windows are declared after the engine and so are destroyed before it, with plain
        // still registered. The registry therefore must not own its pointers or use them while it
        // is destroyed.
        FakeWndCtlr plain, key(true), outsider(true);
        // A reference, not a copy: the later checks on live see each change without asking again,
        // which works only if the engine returns its own list.
        const QList<ITQMainWndCtlr *> &live = engine.getAllMainWndCtlr();
        QVERIFY(live.isEmpty());
        QCOMPARE(engine.getKeyWindowCtlr(), nullptr);

        engine.addNewMainWndCtlr(&plain);
        // The second registration of the same window and the null pointer are both ignored, so
        // three calls leave one entry.
        engine.addNewMainWndCtlr(&plain);
        engine.addNewMainWndCtlr(nullptr);
        QCOMPARE(live.size(), 1);
        QCOMPARE(engine.getKeyWindowCtlr(), nullptr);

        engine.addNewMainWndCtlr(&key);
        QCOMPARE(live, (QList<ITQMainWndCtlr *>{&plain, &key}));
        QCOMPARE(engine.getKeyWindowCtlr(), &key);
        // Now both windows claim to be key, and the one registered first wins. The answer changes
        // without a new registration, so the state is read at lookup.
        plain.key = true;
        QCOMPARE(engine.getKeyWindowCtlr(), &plain);
        // Reset so that no key window remains once key is removed below.
        plain.key = false;

        engine.removeMainWndCtlr(nullptr);
        // outsider reports itself as key but was never added; removing it, or null, must leave the
        // list alone.
        engine.removeMainWndCtlr(&outsider);
        QCOMPARE(live.size(), 2);
        engine.removeMainWndCtlr(&key);
        QCOMPARE(live, QList<ITQMainWndCtlr *>{&plain});
        QCOMPARE(engine.getKeyWindowCtlr(), nullptr);
    }

    // No earlier test here calls shareInstance() itself, so in a full run these threads may
    // compete to create the instance.
    void singleInstanceAcrossThreads()
    {
        std::vector<TQDataEngine *> seen(8, nullptr);
        std::vector<std::thread> threads;
        // Each thread writes only its own slot, and the vector keeps its size, so no lock is
        // needed. i is captured by value because the loop changes it while threads may still be
        // starting.
        for (size_t i = 0; i < seen.size(); ++i)
            threads.emplace_back([&seen, i] { seen[i] = &TQDataEngine::shareInstance(); });
        // Joining makes the writes visible here, and a std::thread destroyed while joinable would
        // end the program.
        for (std::thread &thread : threads)
            thread.join();
        for (TQDataEngine *engine : seen)
            QCOMPARE(engine, &TQDataEngine::shareInstance());
    }

    // Converts the embedded XML catalogue to the binary format with libplist and expects the
    // engine to read the same formats from both.
    void readsBinaryPlist()
    {
        const QByteArray xml = resourceCatalogue();
        plist_t root = nullptr;
        plist_from_memory(xml.constData(), uint32_t(xml.size()), &root);
        QVERIFY(root);
        char *bin = nullptr;
        uint32_t length = 0;
        plist_to_bin(root, &bin, &length);
        plist_free(root);
        // The header of a binary property list alone takes eight bytes, so anything useful is
        // longer.
        QVERIFY(bin && length > 8);
        // Copies the bytes, so the buffer that libplist allocated can be freed right after.
        const QByteArray binary(bin, length);
        std::free(bin);
        // Ensures that the comparison below really covers the binary reader and not XML a second
        // time.
        QVERIFY(binary.startsWith("bplist"));

        const TQDataEngine fromXml(xml), fromBinary(binary);
        QCOMPARE(fromBinary.getAllOutputFormats(), fromXml.getAllOutputFormats());
        for (const QString &name : fromXml.getAllOutputFormats()) {
            const auto a = fromXml.getFormatWithName(name), b = fromBinary.getFormatWithName(name);
            QCOMPARE(b->aryBiteRate, a->aryBiteRate);
            QCOMPARE(b->decodecName, a->decodecName);
            QCOMPARE(b->enumAddToiTunes, a->enumAddToiTunes);
        }
    }

    // Consistency rules for the embedded catalogue; whoever adds or edits a format there has to
    // meet them.
    void shippedCatalogue()
    {
        const TQDataEngine &engine = TQDataEngine::shareInstance();
        const QStringList names = engine.getAllOutputFormats();
        // The order matters as well as the names, since the iTunes choice acts on the third
        // position.
        QCOMPARE(names.mid(0, 3), TQDataEngine::getCanNotRemoveFormatContainer());
        for (const char *name : {"FLAC", "WAV", "AIFF", "OGG", "Opus", "ALAC", "WMA", "AC3", "MP2"})
            QVERIFY2(names.contains(QLatin1String(name)), name);
        // Formats are looked up by name, so a duplicate would hide an entry. The set is as large
        // as the list only if all names differ.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());

        // A format that uses an encoder not in this set fails below until the encoder is added
        // here.
        const QSet<QString> encoders{
            QStringLiteral("libmp3lame"), QStringLiteral("aac"),       QStringLiteral("flac"),
            QStringLiteral("pcm_s16le"),  QStringLiteral("pcm_s16be"), QStringLiteral("libvorbis"),
            QStringLiteral("libopus"),    QStringLiteral("alac"),      QStringLiteral("wmav2"),
            QStringLiteral("ac3"),        QStringLiteral("mp2")};
        const QString useSource = QStringLiteral("Use Source");
        for (const QString &name : names) {
            const auto f = engine.getFormatWithName(name);
            QVERIFY(f);
            // Kept in a variable because what points into it for the rest of the loop body.
            const std::string whatText = name.toStdString();
            const char *what = whatText.c_str();
            QVERIFY2(!f->fmtDescribe.isEmpty(), what);
            QVERIFY2(encoders.contains(f->decodecName), what);
            // Lower case matters because the iTunes choice is compared with case: a stored "AAC"
            // or "MP3" then matches no extension.
            QVERIFY2(!f->outputExtName.isEmpty() && f->outputExtName == f->outputExtName.toLower(), what);
            // The image is given as a bare name, without folder or suffix.
            QVERIFY2(!f->strImgFileName.isEmpty() && !f->strImgFileName.contains(QLatin1Char('.')) &&
                         !f->strImgFileName.contains(QLatin1Char('/')),
                     what);
            // A default outside its own list could not be shown as one of the choices, so each
            // default must occur there.
            QVERIFY2(f->arySampleRate.contains(f->sampleRate), what);
            QVERIFY2(f->aryBiteRate.contains(f->biteRate), what);
            QVERIFY2(f->aryChannels.contains(f->channels), what);
            QVERIFY2(f->aryBiteRate.contains(useSource), what);
            QVERIFY2(f->aryChannels.contains(useSource), what);
            // Opus encodes at 48, 24, 16, 12 or 8 kHz only, so a source rate cannot be kept.
            QVERIFY2(f->arySampleRate.contains(useSource) == (name != QStringLiteral("Opus")), what);
            QVERIFY2(f->aryChannels.contains(QStringLiteral("Stereo")), what);
            QVERIFY2(f->aryChannels.contains(QStringLiteral("Mono")), what);
            // The channel list is left out because it holds words such as Stereo; the entries of
            // these two must be numbers or "Use Source".
            for (const QStringList *list : {&f->arySampleRate, &f->aryBiteRate}) {
                for (const QString &value : *list) {
                    bool ok = value == useSource;
                    if (!ok)
                        value.toDouble(&ok);
                    QVERIFY2(ok, qPrintable(name + QLatin1String(": ") + value));
                }
            }
            // No format may ask for Add by default; Skip and Unavailable are both accepted.
            QVERIFY2(f->enumAddToiTunes != TQLibraryChoice::Add, what);
            QCOMPARE(f->outputPath, TQFileLocalManager::getDefaultOutputDir(name));
        }
        QCOMPARE(engine.getFormatWithName(QStringLiteral("MP3"))->enumAddToiTunes, TQLibraryChoice::Skip);
        QCOMPARE(engine.getFormatWithName(QStringLiteral("AAC"))->enumAddToiTunes, TQLibraryChoice::Skip);
        QCOMPARE(engine.getFormatWithName(QStringLiteral("AAC"))->outputExtName, QStringLiteral("m4a"));
        const auto ringtone = engine.getFormatWithName(QStringLiteral("Ringtone"));
        QCOMPARE(ringtone->outputExtName, QStringLiteral("m4r"));
        QCOMPARE(ringtone->decodecName, QStringLiteral("aac"));

        const QStringList editable = engine.getCanEditMetadataMusicType();
        for (const QString &name : editable)
            QVERIFY2(names.contains(name), qPrintable(name));
        for (const char *name :
             {"MP3", "AAC", "Ringtone", "FLAC", "WAV", "AIFF", "OGG", "Opus", "ALAC", "WMA"})
            QVERIFY2(editable.contains(QLatin1String(name)), name);
        QVERIFY(!editable.contains(QStringLiteral("AC3")));
    }

    void shippedCatalogueIgnoresITunesChoice_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("default") << QVariant();
        QTest::newRow("AAC") << QVariant(QStringLiteral("AAC"));
        QTest::newRow("MP3") << QVariant(QStringLiteral("MP3"));
    }
    void shippedCatalogueIgnoresITunesChoice()
    {
        // The choice names a format while the step compares extensions, which are lower case here.
        QFETCH(QVariant, stored);
        setITunesChoice(stored);
        // Builds a new engine for each row, since the shared one is created once and could not
        // follow a choice stored later.
        const TQDataEngine engine(resourceCatalogue());
        // value() gives a null string for a list that is too short, so the comparison fails
        // instead of stopping the program.
        QCOMPARE(engine.getAllOutputFormats().value(2), QStringLiteral("Ringtone"));
        QCOMPARE(engine.getFormatWithName(QStringLiteral("Ringtone"))->outputExtName, QStringLiteral("m4r"));
    }
};

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
