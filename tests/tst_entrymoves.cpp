/*
 * Checks moving entries inside one format container and between two, along with the list helpers
 * for lookup, duplicates and removal. Most tests fill a TQWorkspace with made-up entries, pass
 * some rows through an archive round trip as a drag would, call TQEntryMoves and compare the
 * resulting paths in order. A move between containers takes two calls: one inserts into the
 * target, then another removes from the source. Since the dragged entries are separate objects
 * from those in the source, much of what is checked turns on matching by content rather than by
 * pointer.
 */
#include "core/Model/LSMedia.h"
#include "core/Model/TQEntryMoves.h"
#include "core/Model/TQMusicListOps.h"
#include "core/Model/TQWorkspace.h"

#include "Fixtures.h"
#include "RecordingView.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace
{

// Builds an entry with the path set on both the entry and its media object. It starts out as
// Converted, so that the NotStarted check after a move to another container proves the state was
// reset and was not just a default.
TQMusicInfoPtr entryFor(const QString &path, const QString &format = QStringLiteral("MP3"))
{
    auto entry = std::make_shared<TQMusicInfo>();
    entry->strFilePath = path;
    entry->strMusicType = format;
    entry->mediaInfo = std::make_shared<LSMedia>();
    entry->mediaInfo->setFilePath(path);
    entry->eumCvtState = TQConvertState::Converted;
    return entry;
}

TQMusicList listOf(const QStringList &paths, const QString &format)
{
    TQMusicList list;
    for (const QString &path : paths)
        list.append(entryFor(path, format));
    return list;
}

QStringList pathsOf(const TQMusicList &list)
{
    QStringList paths;
    for (const auto &entry : list)
        paths << entry->strFilePath;
    return paths;
}

/// The dragged rows as a receiver restores them: independent copies.
TQMusicList dragged(const TQMusicList &list, const QList<int> &rows)
{
    // The picked list still shares its pointers with the source; the archive round trip is what
    // yields new objects. Rows must be valid indexes, because at() does no recovery, and the order
    // of the rows becomes the order of the result.
    TQMusicList picked;
    for (int row : rows)
        picked.append(list.at(row));
    return *TQMusicInfo::unarchiveEntries(TQMusicInfo::archiveEntries(picked));
}

} // namespace

// Qt Test runs the private slots as test functions. Q_OBJECT sits in a .cpp file here, so the
// generated .moc has to be included at the end.
class TestEntryMoves : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Fixtures::isolateSettings(); }

    // Supplies the rows for reorder(), which runs once for each. The column names and types must
    // match its QFETCH lines.
    void reorder_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("insertAt");
        QTest::addColumn<QStringList>("expected");
        // insertAt counts positions in the list before anything is taken out, so 5 means after the
        // last of five entries.
        QTest::newRow("first to end")
            << QList<int>{0} << 5 << QStringList{u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"a"_s};
        QTest::newRow("last to top") << QList<int>{4} << 0
                                     << QStringList{u"e"_s, u"a"_s, u"b"_s, u"c"_s, u"d"_s};
        QTest::newRow("block keeps its order")
            << QList<int>{1, 3} << 0 << QStringList{u"b"_s, u"d"_s, u"a"_s, u"c"_s, u"e"_s};
        // The gap at 2 lies between b and c, which both move. Taking out b, which stands before
        // the gap, shifts the target to 1, and the block lands after a again: the order is
        // unchanged.
        QTest::newRow("block onto its own place")
            << QList<int>{1, 2} << 2 << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s};
        // Three moved rows stand before position 5, so the block goes in at 5 - 3 = 2, right after
        // the remaining b and d.
        QTest::newRow("scattered block to the end")
            << QList<int>{0, 2, 4} << 5 << QStringList{u"b"_s, u"d"_s, u"a"_s, u"c"_s, u"e"_s};
    }

    void reorder()
    {
        QFETCH(QList<int>, rows);
        QFETCH(int, insertAt);
        QFETCH(QStringList, expected);
        TQWorkspace workspace;
        workspace.addFormatContainer(QStringLiteral("MP3"));
        workspace.appendEntries(QStringLiteral("MP3"),
                                listOf({u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}, QStringLiteral("MP3")));
        // A copy of the list, not a reference: it remembers the old pointers and keeps those
        // entries alive after the reorder drops some, so the identity check below stays
        // meaningful.
        const TQMusicList originals = *workspace.getDataForFormat(QStringLiteral("MP3"));
        const TQMusicList copies = dragged(originals, rows);
        TQEntryMoves::reorderEntries(workspace, QStringLiteral("MP3"), copies, insertAt);
        const TQMusicList list = *workspace.getDataForFormat(QStringLiteral("MP3"));
        QCOMPARE(pathsOf(list), expected);
        // The moved entries are replaced by their decoded copies; the others stay.
        for (const auto &entry : std::as_const(list)) {
            // Compares pointers, not paths. Each entry must come from exactly one side, either the
            // decoded copies or the original list.
            const bool moved =
                std::any_of(copies.begin(), copies.end(), [&](const auto &c) { return c == entry; });
            const bool original = originals.contains(entry);
            QVERIFY(moved != original);
        }
    }

    void moveToAnotherContainer()
    {
        TQWorkspace workspace;
        QVERIFY(workspace.addFormatContainer(QStringLiteral("MP3")));
        QVERIFY(workspace.addFormatContainer(QStringLiteral("AAC")));
        workspace.appendEntries(QStringLiteral("MP3"),
                                listOf({u"/m/x"_s, u"/m/y"_s, u"/m/z"_s}, QStringLiteral("MP3")));
        workspace.appendEntries(QStringLiteral("AAC"), listOf({u"/m/y"_s, u"/m/q"_s}, QStringLiteral("AAC")));

        // Rows x and y dragged onto AAC, which already holds y.
        const TQMusicList moving = dragged(*workspace.getDataForFormat(QStringLiteral("MP3")), {0, 1});
        // Position -1 appends. The result lists just what was inserted, so /m/y, already present
        // in AAC, is missing from it.
        const TQMusicList inserted =
            TQEntryMoves::dragMusicInfosToFileContainer(workspace, moving, QStringLiteral("AAC"), -1);
        QCOMPARE(pathsOf(inserted), QStringList{u"/m/x"_s});
        QCOMPARE(pathsOf(*workspace.getDataForFormat(QStringLiteral("AAC"))),
                 (QStringList{u"/m/y"_s, u"/m/q"_s, u"/m/x"_s}));
        // The inserted entry takes the format of its new container and must be converted anew.
        const TQMusicInfoPtr copy = workspace.getDataForFormat(QStringLiteral("AAC"))->last();
        QCOMPARE(copy->strMusicType, QStringLiteral("AAC"));
        QCOMPARE(copy->eumCvtState, TQConvertState::NotStarted);

        // The source loses every dragged entry, the duplicate included.
        QVERIFY(TQEntryMoves::removeDragOutFiles(workspace, moving, QStringLiteral("MP3")));
        QCOMPARE(pathsOf(*workspace.getDataForFormat(QStringLiteral("MP3"))), QStringList{u"/m/z"_s});
    }

    void moveInsertsAtRowAndIntoEmptyContainer()
    {
        TQWorkspace workspace;
        workspace.addFormatContainer(QStringLiteral("MP3"));
        workspace.addFormatContainer(QStringLiteral("AAC"));
        workspace.appendEntries(QStringLiteral("MP3"), listOf({u"/m/a"_s, u"/m/b"_s}, QStringLiteral("MP3")));
        // Both entries go into an empty container at row 0 and must keep their order.
        const TQMusicList moving = dragged(*workspace.getDataForFormat(QStringLiteral("MP3")), {0, 1});
        TQEntryMoves::dragMusicInfosToFileContainer(workspace, moving, QStringLiteral("AAC"), 0);
        QCOMPARE(pathsOf(*workspace.getDataForFormat(QStringLiteral("AAC"))),
                 (QStringList{u"/m/a"_s, u"/m/b"_s}));

        // Gives MP3 a fresh list, so that row 0 below is /m/c and not the /m/a left from the first
        // drag.
        workspace.createArrayForFormate(QStringLiteral("MP3"));
        workspace.appendEntries(QStringLiteral("MP3"), listOf({u"/m/c"_s}, QStringLiteral("MP3")));
        const TQMusicList more = dragged(*workspace.getDataForFormat(QStringLiteral("MP3")), {0});
        // Row 1 lies between the two entries already there, giving a, c, b.
        TQEntryMoves::dragMusicInfosToFileContainer(workspace, more, QStringLiteral("AAC"), 1);
        QCOMPARE(pathsOf(*workspace.getDataForFormat(QStringLiteral("AAC"))),
                 (QStringList{u"/m/a"_s, u"/m/c"_s, u"/m/b"_s}));

        // Nothing to move, or no such container: nothing happens.
        QVERIFY(
            TQEntryMoves::dragMusicInfosToFileContainer(workspace, {}, QStringLiteral("AAC"), -1).isEmpty());
        QVERIFY(TQEntryMoves::dragMusicInfosToFileContainer(workspace, more, QStringLiteral("FLAC"), -1)
                    .isEmpty());
        QVERIFY(!TQEntryMoves::removeDragOutFiles(workspace, more, QStringLiteral("FLAC")));
    }

    void countsRefreshAfterThePlayingEntryLeaves()
    {
        // The badge reads the source's size when it hears of a removal.
        TQWorkspace workspace;
        workspace.addFormatContainer(QStringLiteral("MP3"));
        workspace.addFormatContainer(QStringLiteral("AAC"));
        workspace.appendEntries(QStringLiteral("MP3"), listOf({u"/m/a"_s, u"/m/b"_s}, QStringLiteral("MP3")));
        // Points at the workspace's own list, so size() in the handler below reads the live count
        // at the moment of the signal. This relies on the list staying at the same address through
        // the move.
        const TQMusicList *mp3 = workspace.getDataForFormat(QStringLiteral("MP3"));
        QList<qsizetype> seen;
        connect(&workspace, &TQWorkspace::entriesRemoved, this,
                [&](const QString &name, int, const TQMusicList &) {
                    if (name == QStringLiteral("MP3"))
                        seen << mp3->size();
                });
        // The copy has to be taken before the source entry is relabelled. It is archived as MP3
        // while the source entry then says AAC, so removal must still find the entry although path
        // and format no longer both agree.
        const TQMusicList moving = dragged(*mp3, {0});
        // The player follows its entry: the source's own entry takes the new container's name.
        mp3->first()->strMusicType = QStringLiteral("AAC");
        TQEntryMoves::dragMusicInfosToFileContainer(workspace, moving, QStringLiteral("AAC"), -1);
        QVERIFY(TQEntryMoves::removeDragOutFiles(workspace, moving, QStringLiteral("MP3")));
        QCOMPARE(pathsOf(*mp3), QStringList{u"/m/b"_s});
        QVERIFY(!seen.isEmpty());
        // Two entries less one leaves 1. A last signal sent before the list shrank would have
        // recorded 2.
        QCOMPARE(seen.last(), 1);
    }

    void listOperations()
    {
        // The first and last entries share a path and differ in format, which the removal check
        // further down depends on.
        const TQMusicList list{entryFor(QStringLiteral("/a.mp3")), entryFor(QStringLiteral("/b.mp3")),
                               entryFor(QStringLiteral("/a.mp3"), QStringLiteral("AAC"))};
        // The searched entry is a new object, so a match by pointer would give -1 here. Null, an
        // unknown path and an empty list all give -1.
        QCOMPARE(TQMusicListOps::indexMusicItemInArray(entryFor(QStringLiteral("/b.mp3")), list), 1);
        QCOMPARE(TQMusicListOps::indexMusicItemInArray(entryFor(QStringLiteral("/z.mp3")), list), -1);
        QCOMPARE(TQMusicListOps::indexMusicItemInArray(nullptr, list), -1);
        QCOMPARE(TQMusicListOps::indexMusicItemInArray(entryFor(QStringLiteral("/a.mp3")), {}), -1);

        // The result holds those entries of the first list that also occur in the second: /b.mp3
        // does, /z.mp3 does not. With no selection at all, the result itself is absent.
        const auto dups = TQMusicListOps::getDuplicateFilesInSelectedTableView(
            TQMusicList{entryFor(QStringLiteral("/z.mp3")), entryFor(QStringLiteral("/b.mp3"))}, list);
        QCOMPARE(pathsOf(*dups), QStringList{QStringLiteral("/b.mp3")});
        QVERIFY(!TQMusicListOps::getDuplicateFilesInSelectedTableView(std::nullopt, list));

        TQMusicList files = list;
        // Equality is path and format: the AAC entry stays.
        TQMusicListOps::removeFileFromFiles({entryFor(QStringLiteral("/a.mp3"))}, files);
        QCOMPARE(files.size(), 2);
        QCOMPARE(files.last()->strMusicType, QStringLiteral("AAC"));
        // An empty removal list leaves the files untouched.
        TQMusicListOps::removeFileFromFiles({}, files);
        QCOMPARE(files.size(), 2);
    }
};

// Runs the tests on a QCoreApplication, so nothing in them may need a window or a GUI application.
QTEST_GUILESS_MAIN(TestEntryMoves)
#include "tst_entrymoves.moc"
