// The metadata editor's artwork: the well's drops, add and delete, the scale
// slider, and the size and type of the stored cover.
#include "EditorFixture.h"
#include "Fixtures.h"

#include "core/Engine/Tags/VLMAudioFile.h"
#include "gui/TagEditor/TQArtworkEncoding.h"
#include "gui/TagEditor/TQDraggingImageView.h"
#include "gui/TagEditor/TQMetadataEditWndCtlr.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFileDialog>
#include <QImageWriter>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using EditorFixture::child;

namespace
{

// Strings holding "://" pass through as they are, others become local file URLs, so one list can
// mix web links and paths. The caller owns the result. An empty list still gives an object, with
// no URLs in it, which the "nothing" row of the refusals relies on.
QMimeData *filesData(const QStringList &paths)
{
    auto *data = new QMimeData;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << (path.contains(QLatin1String("://")) ? QUrl(path) : QUrl::fromLocalFile(path));
    data->setUrls(urls);
    return data;
}

// The format is a name the Qt image writers know, such as "PNG". The buffer writes straight into
// the byte array, so the array is declared first and outlives it.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Decodes the stored bytes instead of reading a recorded size, so a cover that cannot be decoded
// shows up as 0x0 and fails the comparison.
QSize storedSize(const VLMPicture &picture)
{
    return QImage::fromData(picture.data).size();
}

} // namespace

// Drives a real editor window over an MP3 that carries one 32x32 cover. A test usually compares
// three things: the base picture the editor keeps unscaled, the picture in the well, and the
// encoded cover in the entry's tag handler. The files are made once and shared, while the entry
// and the editor are made anew for each test and data row, so a change made by one test is not
// seen by the next.
class TestEditorArtwork : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QString tone;
    QString coverPng;
    QString coverJpeg;
    QString textFile;
    QString fakePng;
    QString widePng;
    QString paddedPng;
    std::unique_ptr<TQMetadataEditWndCtlr> editor;
    TQMusicInfoPtr info;

    // Looked up on each call because init() replaces the editor: a pointer kept from one test
    // would dangle in the next.
    TQDraggingImageView *well() { return child<TQDraggingImageView>(*editor, "_ivArtworkImg"); }
    QSlider *slider() { return child<QSlider>(*editor, "_sldScale"); }
    // Reads the entry's handler, not the editor, so it shows what has been written back. The list
    // comes back by value, which lets tests hold an earlier one as a snapshot.
    VLMPictureList stored() { return info->metHandler->albumImg(); }

private slots:
    void initTestCase()
    {
        Fixtures::isolateSettings();
        QVERIFY(dir.isValid());
        // This picture becomes the cover inside the MP3: init() expects to find exactly one, and
        // showsTheEntrysCover() expects 32x32.
        const QString red = Fixtures::makePicture(dir.filePath(QStringLiteral("red.png")));
        tone = Fixtures::makeAudio(dir.filePath(QStringLiteral("cover.mp3")), 0.2, Fixtures::coverArgs(red));
        QVERIFY(!tone.isEmpty());
        coverPng = EditorFixture::writePicture(dir.filePath(QStringLiteral("cover.png")),
                                               EditorFixture::picture(QSize(600, 400)));
        // The upper-case suffix is deliberate: dropping this file shows that the name's case does
        // not matter.
        coverJpeg = EditorFixture::writePicture(dir.filePath(QStringLiteral("cover.JPG")),
                                                EditorFixture::picture(QSize(200, 100)), "JPEG");
        // One pixel over the 16000 limit. A height of 4 keeps the file small, so the refusal comes
        // from the width and not from the byte limit.
        widePng = EditorFixture::writePicture(dir.filePath(QStringLiteral("wide.png")),
                                              EditorFixture::picture(QSize(16001, 4)));
        QVERIFY(!coverPng.isEmpty() && !coverJpeg.isEmpty() && !widePng.isEmpty());
        textFile = dir.filePath(QStringLiteral("notes.txt"));
        fakePng = dir.filePath(QStringLiteral("fake.png"));
        // Both files hold the same text, so they differ in name alone: fake.png shows that a
        // picture suffix does not get text accepted.
        for (const QString &path : {textFile, fakePng}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("just some text\n");
        }
        // A real picture padded past 64 MB: readers ignore what follows its end, so
        // only the size check can refuse it.
        paddedPng = dir.filePath(QStringLiteral("padded.png"));
        QVERIFY(QFile::copy(coverPng, paddedPng));
        QFile padded(paddedPng);
        // One byte past the limit, the smallest size that has to be refused.
        QVERIFY(padded.resize(TQArtworkEncoding::kMaxInputBytes + 1));
        QVERIFY(!QImage(paddedPng).isNull());
    }

    // Qt Test runs this before each test function and again before each data row, so rows do not
    // build on one another.
    void init()
    {
        info = EditorFixture::entry(tone);
        QCOMPARE(info->metHandler->albumImg().size(), 1);
        editor = std::make_unique<TQMetadataEditWndCtlr>();
        editor->show();
        // The scaling tests count on the well having its laid-out size, and the paste and slider
        // tests on keyboard focus, so the window has to be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
        editor->setMusicInfo(info);
        // Page 1 holds the well and the slider. Widgets on a hidden page cannot take the focus.
        child<QTabWidget>(*editor, "_tabView")->setCurrentIndex(1);
    }

    // Destroys the editor while its entry is still held in info. Leaving it to the assignment in
    // init() would have two editors alive for a moment, as the new one is built before the old one
    // goes.
    void cleanup() { editor.reset(); }

    void showsTheEntrysCover()
    {
        QCOMPARE(editor->imgChangeBase().size(), QSize(32, 32));
        QCOMPARE(well()->image().size(), QSize(32, 32));
        QCOMPARE(well()->accessibleName(), QStringLiteral("Artwork"));
        // A bit test, so a policy that adds click or wheel focus passes as well. Without focus the
        // well could not be reached for a paste by keyboard.
        QVERIFY(well()->focusPolicy() & Qt::TabFocus);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(well());
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Graphic);
        // A small cover starts at its own size: the slider at 0.
        QCOMPARE(slider()->value(), 0);
    }

    // A kind that starts with "image/" serves twice: as the MIME type of the dropped data and,
    // with the prefix cut off, as the name of the format to encode in.
    void dropTakesPictures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("size");
        QTest::newRow("image data") << "qt-image" << QSize(640, 480);
        QTest::newRow("PNG data") << "image/png" << QSize(300, 200);
        QTest::newRow("JPEG data") << "image/jpeg" << QSize(300, 200);
        QTest::newRow("TIFF data") << "image/tiff" << QSize(120, 90);
        QTest::newRow("PNG file") << "png-file" << QSize(600, 400);
        // The web link comes first in the list, so the drop has to pass over it and take the local
        // file behind it.
        QTest::newRow("JPEG file, upper-case name, after a web link") << "jpeg-file" << QSize(200, 100);
    }

    // The sizes stay under the 1200 pixel limit for stored covers, so base, well and stored cover
    // must all match the input. The slider's start depends on the 300x300 well: 640x480 is larger
    // and starts at 100, while 300x200 does not exceed it on either side and starts at 0.
    void dropTakesPictures()
    {
        QFETCH(QString, kind);
        QFETCH(QSize, size);
        const QImage image = EditorFixture::picture(size);
        std::unique_ptr<QMimeData> data;
        if (kind == QLatin1String("qt-image")) {
            data = std::make_unique<QMimeData>();
            data->setImageData(image);
        } else if (kind.startsWith(QLatin1String("image/"))) {
            data = std::make_unique<QMimeData>();
            // "image/png" minus its first six characters gives "PNG". The temporary behind
            // constData() lives until the whole statement ends, so the pointer holds during the
            // call.
            data->setData(kind, encoded(image, kind.mid(6).toUpper().toLatin1().constData()));
        } else if (kind == QLatin1String("png-file")) {
            data.reset(filesData({coverPng}));
        } else {
            data.reset(filesData({QStringLiteral("https://example.org/x.jpg"), coverJpeg}));
        }
        // The check made without a well has to agree with the drop itself, or a drag could be
        // turned away that the well would take.
        QVERIFY(TQDraggingImageView::canAcceptData(data.get()));
        // Has to be registered before the drop that logs the line. Qt Test also fails the test if
        // the message does not come, so this doubles as a check that the change was handled.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^the changed img = ")));
        QVERIFY(well()->acceptDropData(data.get()));

        QCOMPARE(editor->imgChangeBase().size(), size);
        QCOMPARE(well()->image().size(), size);
        QCOMPARE(stored().size(), 1);
        QCOMPARE(storedSize(stored().constLast()), size);
        // Larger than the well: the slider starts where the picture keeps its size.
        QCOMPARE(slider()->value(), size.height() > 300 || size.width() > 300 ? 100 : 0);
    }

    // The rows fail for different reasons: content, pixel size, byte size, a missing file, no
    // local file and no URL. A web link on its own is refused, even when its name ends in .png.
    void dropRefusesWhatIsNoUsablePicture_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::newRow("text file") << QStringList{textFile};
        QTest::newRow("text named .png") << QStringList{fakePng};
        QTest::newRow("wider than 16000 pixels") << QStringList{widePng};
        QTest::newRow("file over 64 MB") << QStringList{paddedPng};
        QTest::newRow("missing file") << QStringList{dir.filePath(QStringLiteral("gone.png"))};
        QTest::newRow("web link only") << QStringList{QStringLiteral("https://example.org/cover.png")};
        QTest::newRow("nothing") << QStringList{};
    }

    // A false return is not enough: the stored list, the base and the well must be untouched too.
    // The base serves for both image comparisons because the 32x32 cover is shown unscaled.
    void dropRefusesWhatIsNoUsablePicture()
    {
        QFETCH(QStringList, paths);
        const VLMPictureList before = stored();
        const QImage base = editor->imgChangeBase();
        std::unique_ptr<QMimeData> data(filesData(paths));
        QVERIFY(!well()->acceptDropData(data.get()));
        QCOMPARE(stored(), before);
        QCOMPARE(editor->imgChangeBase(), base);
        QCOMPARE(well()->image(), base);
    }

    // Encoded bytes and a ready QImage reach the well in different forms, and each must meet the
    // pixel limit. One picture is too tall, 4x16001, and the other too wide, 16001x2, so both
    // sides are covered.
    void oversizeDataAndDisabledWellRefused()
    {
        const VLMPictureList before = stored();
        QMimeData wide;
        wide.setData(QStringLiteral("image/png"), encoded(EditorFixture::picture(QSize(4, 16001)), "PNG"));
        QVERIFY(!well()->acceptDropData(&wide));
        QMimeData wideImage;
        wideImage.setImageData(EditorFixture::picture(QSize(16001, 2)));
        QVERIFY(!well()->acceptDropData(&wideImage));

        // The same file is accepted in dropTakesPictures(), so its refusal here is down to the
        // disabled well.
        std::unique_ptr<QMimeData> good(filesData({coverPng}));
        info->strMusicType = QStringLiteral("M4R");
        // Setting the entry again makes the editor look at its changed type and disable the well.
        editor->setMusicInfo(info);
        QVERIFY(!well()->isEnabled());
        QVERIFY(!well()->acceptDropData(good.get()));
        QCOMPARE(stored(), before);
    }

    // 90x60 differs from the 32x32 cover the entry starts with, so the old cover cannot satisfy
    // the check.
    void pasteTakesTheClipboardPicture()
    {
        QApplication::clipboard()->setImage(EditorFixture::picture(QSize(90, 60)));
        well()->setFocus();
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^the changed img = ")));
        QTest::keySequence(well(), QKeySequence::Paste);
        QCOMPARE(storedSize(stored().constLast()), QSize(90, 60));
    }

    // Runs the chooser three times on one editor: a good file, a cancel, then a text file named
    // .png. The later rounds must leave the 600x400 cover of the first in place.
    void addThroughTheChooserSheet()
    {
        editor->clickAdd();
        // The sheet can be found here because clickAdd() returns while it is still open; a
        // blocking dialog would hang the test.
        auto *chooser = editor->findChild<QFileDialog *>();
        QVERIFY(chooser);
        QCOMPARE(chooser->windowModality(), Qt::WindowModal);
        QCOMPARE(chooser->fileMode(), QFileDialog::ExistingFile);
        QCOMPARE(chooser->nameFilters().size(), 1);
        QVERIFY(chooser->nameFilters().first().contains(QLatin1String("(*.png *.jpeg *.jpg)")));
        // Without the case-sensitive flag, "*.jpg" also matches a name such as cover.JPG.
        QVERIFY(!(chooser->filter() & QDir::CaseSensitive));
        chooser->setDirectory(dir.path());
        chooser->selectFile(coverPng);
        // QFileDialog declares accept() protected, but it is public in QDialog. The call is
        // virtual, so the file dialog's own version still runs.
        static_cast<QDialog *>(chooser)->accept(); // the sheet's own OK
        QCOMPARE(stored().size(), 1);
        QCOMPARE(storedSize(stored().constLast()), QSize(600, 400));
        QCOMPARE(editor->imgChangeBase().size(), QSize(600, 400));
        QCOMPARE(well()->image().size(), QSize(600, 400));
        QCOMPARE(slider()->value(), 100);
        // The sheet may go away only once the event loop runs, hence the retry. It must be gone
        // before the next clickAdd(), or findChild() could return the old one.
        QTRY_VERIFY(!editor->findChild<QFileDialog *>());

        // Cancel, and a file that is no picture, change nothing.
        const VLMPictureList before = stored();
        editor->clickAdd();
        editor->findChild<QFileDialog *>()->reject();
        QCOMPARE(stored(), before);
        QTRY_VERIFY(!editor->findChild<QFileDialog *>());
        editor->clickAdd();
        // Fetched again because the earlier pointer belongs to a dialog that no longer exists.
        chooser = editor->findChild<QFileDialog *>();
        chooser->setDirectory(dir.path());
        chooser->selectFile(fakePng);
        static_cast<QDialog *>(chooser)->accept(); // the sheet's own OK
        QCOMPARE(stored(), before);
        QCOMPARE(editor->imgChangeBase().size(), QSize(600, 400));
        // The refusal is told to the user in the note below, not just ignored.
        QVERIFY(!child<QLabel>(*editor, "_lblArtworkNote")->text().isEmpty());
    }

    // Deleting clears the entry, the base and the well together. A base left behind would let the
    // next slider move store the deleted cover again.
    void deleteStoresAnEmptyList()
    {
        QTest::mouseClick(child<QPushButton>(*editor, "_btnDeleteImg"), Qt::LeftButton);
        QVERIFY(stored().isEmpty());
        QVERIFY(editor->imgChangeBase().isNull());
        QVERIFY(well()->image().isNull());
        // The slider has nothing to scale.
        editor->scaleImage(50);
        QVERIFY(stored().isEmpty());
        // Reopening the entry shows no artwork.
        editor->setMusicInfo(info);
        QVERIFY(well()->image().isNull());
    }

    // For a picture larger than the well, 0 fits it inside and 100 is its own size; for a smaller
    // one, 0 is its own size and 100 enlarges it. Values between are linear: 600x400 is 300 wide
    // at 0 and 600 at 100, so 50 gives 450, and 450 * 400 / 600 gives the height of 300.
    void sliderScalesFromTheBase_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<int>("reset");
        QTest::addColumn<int>("value");
        QTest::addColumn<QSize>("scaled");
        QTest::newRow("larger, own size at 100") << QSize(600, 400) << 100 << 100 << QSize(600, 400);
        QTest::newRow("larger, well's width at 0") << QSize(600, 400) << 100 << 0 << QSize(300, 200);
        QTest::newRow("larger, half way") << QSize(600, 400) << 100 << 50 << QSize(450, 300);
        QTest::newRow("taller, height drives") << QSize(400, 800) << 100 << 0 << QSize(150, 300);
        QTest::newRow("smaller, own size at 0") << QSize(200, 100) << 0 << 0 << QSize(200, 100);
        // The height grows from 100 to the well's 300, a factor of 3, so the width becomes 600 and
        // goes past the well.
        QTest::newRow("smaller, well's height at 100") << QSize(200, 100) << 0 << 100 << QSize(600, 300);
        QTest::newRow("only the height smaller") << QSize(300, 150) << 0 << 100 << QSize(600, 300);
        // Both ends of the slider mean 300x300 here, so a value in between changes nothing.
        QTest::newRow("the well's own size") << QSize(300, 300) << 0 << 60 << QSize(300, 300);
    }

    void sliderScalesFromTheBase()
    {
        QFETCH(QSize, image);
        QFETCH(int, reset);
        QFETCH(int, value);
        QFETCH(QSize, scaled);
        // The expected sizes in the rows are worked out for this well size; another layout would
        // make them wrong.
        QCOMPARE(well()->size(), QSize(300, 300));
        QMimeData data;
        data.setImageData(EditorFixture::picture(image));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^the changed img = ")));
        QVERIFY(well()->acceptDropData(&data));
        QCOMPARE(slider()->value(), reset);

        // Matched as a whole string, so the log must name the base size and the target size
        // exactly.
        const QString log = QStringLiteral("The orisize = {%1, %2}, destsize = {%3, %4}")
                                .arg(image.width())
                                .arg(image.height())
                                .arg(scaled.width())
                                .arg(scaled.height());
        QTest::ignoreMessage(QtInfoMsg, log.toUtf8().constData());
        // Called directly, which leaves the slider's own signal out; sliderMovesByKeyboard()
        // covers that link.
        editor->scaleImage(value);
        QCOMPARE(well()->image().size(), scaled);
        QCOMPARE(storedSize(stored().constLast()), scaled);
        // A scaled cover replaces the stored one and is not added beside it.
        QCOMPARE(stored().size(), 1);
        // The base stays unscaled, so the next move starts from it again.
        QCOMPARE(editor->imgChangeBase().size(), image);
    }

    // The picture starts the slider at 100. Home takes it to its minimum, 0, which must scale
    // 600x400 down to 300x200 with no direct call to the editor.
    void sliderMovesByKeyboard()
    {
        QMimeData data;
        data.setImageData(EditorFixture::picture(QSize(600, 400)));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^the changed img = ")));
        QVERIFY(well()->acceptDropData(&data));
        slider()->setFocus();
        QTest::ignoreMessage(QtInfoMsg, "The orisize = {600, 400}, destsize = {300, 200}");
        QTest::keyClick(slider(), Qt::Key_Home);
        QCOMPARE(storedSize(stored().constLast()), QSize(300, 200));
    }

    // The longer side is held to 1200 and the shape is kept: 3000x2000 shrinks by 0.4 to 1200x800,
    // and 1000x2400 by 0.5 to 500x1200. Transparency picks PNG, since JPEG has no alpha channel.
    void storedCoverIsSmallAndTypedByTransparency_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<QSize>("storedSize");
        QTest::addColumn<QString>("mime");
        QTest::newRow("3000x2000 opaque") << QSize(3000, 2000) << false << QSize(1200, 800) << "image/jpeg";
        QTest::newRow("3000x2000 transparent")
            << QSize(3000, 2000) << true << QSize(1200, 800) << "image/png";
        QTest::newRow("tall") << QSize(1000, 2400) << false << QSize(500, 1200) << "image/jpeg";
        QTest::newRow("small opaque keeps its size")
            << QSize(400, 300) << false << QSize(400, 300) << "image/jpeg";
        // The limit is inclusive: at 1200 the picture keeps its size.
        QTest::newRow("exactly 1200") << QSize(1200, 1200) << true << QSize(1200, 1200) << "image/png";
    }

    void storedCoverIsSmallAndTypedByTransparency()
    {
        QFETCH(QSize, size);
        QFETCH(bool, transparent);
        // This local hides the storedSize() helper, so the test decodes the cover itself further
        // down.
        QFETCH(QSize, storedSize);
        QFETCH(QString, mime);
        QMimeData data;
        data.setImageData(EditorFixture::picture(size, Qt::darkCyan, transparent));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^the changed img = ")));
        QVERIFY(well()->acceptDropData(&data));
        QCOMPARE(stored().size(), 1);
        const VLMPicture picture = stored().constLast();
        QCOMPARE(picture.mime, mime);
        const QImage decoded = QImage::fromData(picture.data);
        QCOMPARE(decoded.size(), storedSize);
        QCOMPARE(decoded.hasAlphaChannel(), transparent);
        // What the user gave stays whole in the editor.
        QCOMPARE(editor->imgChangeBase().size(), size);
        QCOMPARE(well()->image().size(), size);
    }

    // A quarter turn swaps the sides: 60x20 pixels marked as rotated must be reported as 20x60.
    void headerSizeMatchesTheDecodedPicture_data()
    {
        QTest::addColumn<int>("transformation");
        QTest::addColumn<QSize>("size");
        QTest::newRow("upright") << int(QImageIOHandler::TransformationNone) << QSize(60, 20);
        QTest::newRow("camera turned") << int(QImageIOHandler::TransformationRotate90) << QSize(20, 60);
    }

    void headerSizeMatchesTheDecodedPicture()
    {
        QFETCH(int, transformation);
        QFETCH(QSize, size);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "JPEG");
        // The turn goes into the JPEG as orientation metadata and the pixels stay 60x20, so a
        // reader that ignores it would report the wrong shape.
        writer.setTransformation(QImageIOHandler::Transformations(transformation));
        QVERIFY(writer.write(EditorFixture::picture(QSize(60, 20))));
        // The editor sets the slider from the header before it decodes the cover.
        QCOMPARE(TQArtworkEncoding::imageSize(bytes), size);
        QCOMPARE(TQArtworkEncoding::imageFromData(bytes).size(), size);
    }

    // An opaque picture must not gain an alpha channel in scaling, or it would be stored as PNG.
    // At 37 the width is about 448 and the height about 213.1, so the scaled size does not fall on
    // whole pixels.
    void scaledOpaqueCoverStaysJpeg()
    {
        QMimeData data;
        data.setImageData(EditorFixture::picture(QSize(700, 333)));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^the changed img = ")));
        QVERIFY(well()->acceptDropData(&data));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^The orisize = ")));
        editor->scaleImage(37);
        QCOMPARE(stored().constLast().mime, QStringLiteral("image/jpeg"));
    }
};

QTEST_MAIN(TestEditorArtwork)
#include "tst_editor_artwork.moc"
