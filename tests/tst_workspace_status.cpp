// The status bar's summary over all containers of a workspace.
#include "Fixtures.h"

#include "core/Model/LSMedia.h"
#include "core/Model/TQWorkspace.h"

#include <QTest>

namespace
{

// One row of test input, filled by position in the data table, so the field order matters and
// trailing fields may be left to their defaults.
struct FileRow {
    QString container;
    double seconds = 0;
    double bytes = 0;
    // When false, addFile leaves the entry's mediaInfo unset, and the row's seconds and bytes
    // never reach the workspace.
    bool hasMedia = true;
    QString path; ///< empty: a file of its own
};

void addContainer(TQWorkspace &workspace, const QString &name)
{
    TQFormatSetting setting;
    setting.fmtName = name;
    workspace.addFormatContainer(setting);
}

// Builds one entry and appends it to the container the row names. A row without a path gets one
// made from container and seconds, so MP3 with 1800 gives /music/MP3-1800.mp3. Two such rows with
// equal container and seconds would share a path and look like tracks of one image; give them
// different durations or explicit paths.
void addFile(TQWorkspace &workspace, const FileRow &file)
{
    auto entry = std::make_shared<TQMusicInfo>();
    entry->strFilePath = file.path.isEmpty()
                             ? QStringLiteral("/music/%1-%2.mp3").arg(file.container).arg(file.seconds)
                             : file.path;
    entry->strMusicType = file.container;
    if (file.hasMedia) {
        entry->mediaInfo = std::make_shared<LSMedia>();
        entry->mediaInfo->setDuration(file.seconds);
        entry->mediaInfo->setDFileSize(file.bytes);
    }
    workspace.appendEntries(file.container, {entry});
}

} // namespace

// Lets the list travel through a QVariant as a test column. The macro specializes a Qt template,
// so it stands outside the anonymous namespace and ahead of its first use.
Q_DECLARE_METATYPE(QList<FileRow>)

class TestWorkspaceStatus : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first data row, so before any workspace is constructed.
    void initTestCase() { Fixtures::isolateSettings(); }

    void statusText_data()
    {
        QTest::addColumn<QStringList>("containers");
        QTest::addColumn<QList<FileRow>>("files");
        QTest::addColumn<QString>("expected");

        const QString mp3 = QStringLiteral("MP3");
        const QString aac = QStringLiteral("AAC");
        const QString ring = QStringLiteral("Ringtone");
        // Sizes are binary megabytes, 1024 * 1024 bytes.
        const double mb = 1048576.0;

        QTest::newRow("no containers") << QStringList{} << QList<FileRow>{} << QString();
        QTest::newRow("empty containers only")
            << QStringList{mp3, aac, ring} << QList<FileRow>{} << QString();
        QTest::newRow("one file in one container keeps the plural")
            << QStringList{mp3} << QList<FileRow>{{mp3, 1800, 2.5 * mb}}
            << QStringLiteral("1 files, 0.5 hours, 2.5 MB in 1 containers");
        QTest::newRow("empty containers count once a file exists")
            << QStringList{mp3, aac, ring} << QList<FileRow>{{aac, 3600, mb}}
            << QStringLiteral("1 files, 1.0 hours, 1.0 MB in 3 containers");
        // 5400 + 1800 + 3600 = 10800 seconds, which is 3.0 hours; the sizes add up to 4.2 MB.
        QTest::newRow("sums over all containers")
            << QStringList{mp3, aac}
            << QList<FileRow>{{mp3, 5400, 3 * mb}, {mp3, 1800, mb}, {aac, 3600, 0.2 * mb}}
            << QStringLiteral("3 files, 3.0 hours, 4.2 MB in 2 containers");
        QTest::newRow("an entry without a media item counts as a file only")
            << QStringList{mp3} << QList<FileRow>{{mp3, 0, 0, false}, {mp3, 360, 0.5 * mb}}
            << QStringLiteral("2 files, 0.1 hours, 0.5 MB in 1 containers");

        // The tracks of a CUE image are entries of one file.
        const QString image = QStringLiteral("/music/image.flac");
        // Durations still add up per track, 3 * 1200 = 3600 seconds, while the shared path
        // contributes 3.3 MB rather than 9.9.
        QTest::newRow("the tracks of an image count its size once")
            << QStringList{mp3, aac, ring}
            << QList<FileRow>{{mp3, 1200, 3.3 * mb, true, image},
                              {mp3, 1200, 3.3 * mb, true, image},
                              {mp3, 1200, 3.3 * mb, true, image}}
            << QStringLiteral("3 files, 1.0 hours, 3.3 MB in 3 containers");
        // A path is counted once per container, not once per workspace: 2 MB in MP3, 2 MB in AAC
        // and 1 MB for the separate AAC file make 5.0. All five durations count, 9000 seconds or
        // 2.5 hours.
        QTest::newRow("an image in two containers is converted twice")
            << QStringList{mp3, aac}
            << QList<FileRow>{{mp3, 1800, 2 * mb, true, image},
                              {mp3, 1800, 2 * mb, true, image},
                              {aac, 1800, 2 * mb, true, image},
                              {aac, 1800, 2 * mb, true, image},
                              {aac, 1800, mb}}
            << QStringLiteral("5 files, 2.5 hours, 5.0 MB in 2 containers");
    }

    void statusText()
    {
        QFETCH(QStringList, containers);
        QFETCH(QList<FileRow>, files);
        QFETCH(QString, expected);

        TQWorkspace workspace;
        // Containers go in before files, so each row's container is already there when its entry
        // is appended.
        for (const QString &name : containers)
            addContainer(workspace, name);
        for (const FileRow &file : files)
            addFile(workspace, file);
        QCOMPARE(workspace.statusText(), expected);
    }
};

QTEST_GUILESS_MAIN(TestWorkspaceStatus)
#include "tst_workspace_status.moc"
