// Edits made in the metadata editor reach real outputs of a conversion run, and
// never the source file.
#include "ConversionFixtures.h"
#include "EditorFixture.h"
#include "Fixtures.h"
#include "RecordingView.h"

#include "core/Conversion/TQConversionScheduler.h"
#include "core/Engine/Probe/KSMediaInfo.h"
#include "core/Import/TQFileIntake.h"
#include "core/Model/TQWorkspace.h"
#include "gui/TagEditor/TQDraggingImageView.h"
#include "gui/TagEditor/TQMetadataEditWndCtlr.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using EditorFixture::child;

namespace
{

// Sets the containers filled, the entries edited and the number of outputs expected, so a format
// added here is covered from intake to output.
const QStringList kFormats{QStringLiteral("MP3"), QStringLiteral("AAC"), QStringLiteral("FLAC"),
                           QStringLiteral("Opus")};

/// The lyrics whatever ffprobe calls them ("lyrics", "lyrics-eng", ...).
QString lyricsOf(const QJsonObject &tags)
{
    // Takes the first key that starts with "lyrics", in lower case. With no such key the result is
    // empty and the caller's comparison fails.
    for (auto it = tags.begin(); it != tags.end(); ++it) {
        if (it.key().startsWith(QLatin1String("lyrics")))
            return it.value().toString();
    }
    return {};
}

/// The attached picture's size as ffprobe decodes it.
QSize pictureSize(const QString &path)
{
    const QJsonArray streams = Fixtures::ffprobe(path).value(QLatin1String("streams")).toArray();
    // ffprobe lists a cover as a stream flagged attached_pic. Streams without the flag read as 0
    // and are passed over.
    for (const QJsonValue &stream : streams) {
        const QJsonObject object = stream.toObject();
        if (object.value(QLatin1String("disposition"))
                .toObject()
                .value(QLatin1String("attached_pic"))
                .toInt())
            return {object.value(QLatin1String("width")).toInt(),
                    object.value(QLatin1String("height")).toInt()};
    }
    // An invalid size, -1x-1, which cannot equal an expected picture size.
    return {};
}

} // namespace

// Takes one FLAC through the whole chain: intake into a container per format, edits in a single
// editor, a conversion run, then ffprobe on the outputs. The source's hash is compared after the
// edits and again after the run.
class TestEditorConvert : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        Fixtures::isolateSettings();
        FFMpegInit();
        QVERIFY(dir.isValid());
    }

    void editsReachEveryOutputAndNotTheSource()
    {
        // The title is replaced later while the artist is left alone, so the outputs show both
        // that edits arrive and that untouched tags survive.
        const QString source =
            Fixtures::makeAudio(dir.filePath(QStringLiteral("song.flac")), 0.5,
                                {QStringLiteral("-metadata"), QStringLiteral("title=Before"),
                                 QStringLiteral("-metadata"), QStringLiteral("artist=Kept Artist")});
        QVERIFY(!source.isEmpty());
        const QByteArray sourceBefore = ConversionFixtures::sha1(source);

        // Declared before the intake and the scheduler, which are built on it and so are destroyed
        // first.
        TQWorkspace workspace;
        RecordingView view;
        TQFileIntake intake(workspace, &view);
        for (const QString &format : kFormats) {
            QVERIFY(workspace.addFormatContainer(format));
            // Selected before loading, because the check below expects the file in this format's
            // container.
            workspace.setSelectedMusicFormat(format);
            QSignalSpy finished(&intake, &TQFileIntake::intakeFinished);
            intake.loadAndParseFiles({source});
            QVERIFY(finished.wait(30000));
            QCOMPARE(workspace.getDataForFormat(format)->size(), 1);
        }

        // Right-to-left text, an "e" with a separate combining accent and a character outside the
        // 16-bit range. The comparison is exact, so merging the accent into one character would
        // fail it.
        const QString title = QStringLiteral("שלום e\u0301 😀");
        const QString lyrics = QStringLiteral("first line\nsecond line");
        TQMetadataEditWndCtlr editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        auto *tabs = child<QTabWidget>(editor, "_tabView");
        for (const QString &format : kFormats) {
            // The editor moves from entry to entry with no OK in between, so edits must survive
            // the switch; clickOk() comes once, after the last.
            editor.setMusicInfo(workspace.getDataForFormat(format)->first());
            QVERIFY2(editor.isCanEditable(), qPrintable(format));
            tabs->setCurrentIndex(0);
            auto *titleField = child<QLineEdit>(editor, "_tfTitle");
            // Clears the old title, which would otherwise stay in front of or behind the typed
            // text.
            titleField->selectAll();
            QTest::keyClick(titleField, Qt::Key_Delete);
            EditorFixture::typeText(titleField, title);
            tabs->setCurrentIndex(2);
            QTest::keyClicks(child<QPlainTextEdit>(editor, "_tvLycirs"), QStringLiteral("first line"));
            QTest::keyClick(child<QPlainTextEdit>(editor, "_tvLycirs"), Qt::Key_Return);
            QTest::keyClicks(child<QPlainTextEdit>(editor, "_tvLycirs"), QStringLiteral("second line"));
            tabs->setCurrentIndex(1);
            QMimeData cover;
            // Above the 1200 pixel limit: 1800x1500 shrinks by two thirds to 1200x1000, the size
            // expected in the outputs.
            cover.setImageData(EditorFixture::picture(QSize(1800, 1500)));
            QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^the changed img = ")));
            QVERIFY(child<TQDraggingImageView>(editor, "_ivArtworkImg")->acceptDropData(&cover));
        }
        editor.clickOk();
        QCOMPARE(ConversionFixtures::sha1(source), sourceBefore);

        TQConversionScheduler scheduler(workspace, &view);
        QSignalSpy ended(&scheduler, &TQConversionScheduler::runFinished);
        // Outputs go to a folder of their own, as the source is itself a FLAC and FLAC is one of
        // the target formats.
        scheduler.doRealConverterTask({dir.filePath(QStringLiteral("out")), false, false, 4, {}});
        QVERIFY(ended.wait(120000));
        // Checked before the loop, which would pass without testing anything if no entry had
        // finished.
        QCOMPARE(view.finishedEntries.size(), kFormats.size());

        for (const auto &[entry, output] : std::as_const(view.finishedEntries)) {
            // Serves as the failure message, so a failed check names the format concerned.
            const QByteArray format = entry->strMusicType.toUtf8();
            QVERIFY2(QFileInfo(output).size() > 0, format.constData());
            const QJsonObject tags = Fixtures::ffprobeTags(output);
            QCOMPARE(tags.value(QLatin1String("title")).toString(), title);
            QCOMPARE(tags.value(QLatin1String("artist")).toString(), QStringLiteral("Kept Artist"));
            QVERIFY2(lyricsOf(tags) == lyrics, format.constData());
            QVERIFY2(Fixtures::ffprobePictureCount(output) == 1, format.constData());
            QVERIFY2(pictureSize(output) == QSize(1200, 1000), format.constData());
        }
        // Hashed again because the run has worked from the source since the last comparison.
        QCOMPARE(ConversionFixtures::sha1(source), sourceBefore);
    }
};

QTEST_MAIN(TestEditorConvert)
#include "tst_editor_convert.moc"
