/*
 * Tests how QConfigDatabase stores favorites, bookmarks, layouts and informations: rows are
 * written through its calls, then read back through the same object or through SqlFile, which
 * opens the database file by path. init builds a fixture before a test or data row and cleanup
 * drops it, so row indexes start from 1 and expected numbers can be written out. The helpers build
 * records without index or key, which the inserts then fill in. The last two tests cover
 * transactions: writeTogether from outside, and QWriteTransaction on a QLedgrinClient whose BEGIN
 * fails.
 */
#include "ConfigDatabaseFixture.h"
#include "QLedgrinClient.h"
#include "QWriteTransaction.h"
#include "SqlFile.h"

#include <QtTest>

#include <algorithm>
#include <limits>

namespace {

// Leaves index, sequence and unique key at their defaults; insertTblFavorites writes them into
// this same shared object. The name goes into the XML unescaped, so d 'quoted' sends quotes into
// both text columns.
TySpFavoriteInfo MakeFavorite(const QString& name)
{
    TySpFavoriteInfo favorite = TySpFavoriteInfo::create();
    favorite->favorite_name = name;
    favorite->favorite_xml = QStringLiteral("<JVFavorite name=\"%1\"/>").arg(name);
    return favorite;
}

tagBookmarkStruct MakeBookmark(const QString& name, int deviceIndex, quint64 time)
{
    tagBookmarkStruct bookmark;
    bookmark.bookmark_name = name;
    bookmark.device_index = deviceIndex;
    bookmark.parent_device_index = 7;
    bookmark.device_channel = -1;
    bookmark.datetime = time;
    bookmark.detail = QStringLiteral("detail of ") + name;
    return bookmark;
}

QStringList Names(const QList<tagBookmarkStruct>& bookmarks)
{
    QStringList names;
    for (const tagBookmarkStruct& bookmark : bookmarks)
        names.append(bookmark.bookmark_name);
    return names;
}

// 4294967306, more than 32 bits hold: cut to 32 bits it would become 10 and sort ahead of the
// other bookmarks. The tests with it show that times keep their 64-bit width through insert,
// search bounds and read.
constexpr quint64 kAfter2038 = (quint64(1) << 32) + 10;

} // namespace

// QtTest runs the private slots in order of declaration and pairs a slot with the one of the same
// name ending in _data, whose rows each get a run of their own, with init and cleanup around it.
class tst_QConfigDatabaseRecords : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void favorites_sequenceFollowsRowCountAndIndex();
    void favorites_updateKeepsKeyAndDeleteRemoves();
    void favorites_failedInsertLeavesRecord();
    void bookmarks_search_data();
    void bookmarks_search();
    void bookmarks_byDeviceAndAll();
    void layouts_builtInSeededOnceAndGapsFilled();
    void layouts_updateKeepsKey();
    void informations_upsertAndRead();
    void informations_mapIsAllOrNothing();
    void writeTogether_data();
    void writeTogether();
    void refusedBeginWritesNothing();

private:
    Database::QConfigDatabase& Db() { return m_fixture->Database(); }
    std::unique_ptr<ConfigDatabaseFixture> m_fixture;
};

void tst_QConfigDatabaseRecords::init()
{
    m_fixture = std::make_unique<ConfigDatabaseFixture>();
    QVERIFY(m_fixture->IsReady());
}

void tst_QConfigDatabaseRecords::cleanup()
{
    m_fixture.reset();
}

// Index and sequence part ways after a deletion. Rows 1, 2 and 3 are inserted and row 2 goes; the
// next insert gets index 4, since the freed 2 is not used again, while the stored sequence is the
// new row count, 2 + 1 = 3.
void tst_QConfigDatabaseRecords::favorites_sequenceFollowsRowCountAndIndex()
{
    for (const char* name : {"a", "b", "c"})
        QVERIFY(Db().insertTblFavorites(MakeFavorite(QLatin1String(name))));
    QVERIFY(Db().deleteTblFavorites(2));

    const TySpFavoriteInfo favorite = MakeFavorite(QStringLiteral("d 'quoted'"));
    QVERIFY(Db().insertTblFavorites(favorite));
    QCOMPARE(favorite->favorite_index, qint64(4));
    // The caller's record carries the index 4 as its sequence, whereas the table holds 3, so the
    // two are checked separately, here and through SqlFile.
    QCOMPARE(favorite->sequence, 4);

    SqlFile file(m_fixture->Path());
    QCOMPARE(file.Column(QStringLiteral("SELECT sequence FROM tbl_favorites WHERE favorite_index = 4;")),
        QStringList{"3"});

    // One blank record is put in first: the select has to replace the list's content, or the size
    // would be 4.
    QList<TySpFavoriteInfo> favorites{TySpFavoriteInfo::create()};
    QVERIFY(Db().selectTblFavorites(favorites));
    QCOMPARE(favorites.size(), 3);
    const TySpFavoriteInfo read = favorites.last();
    QCOMPARE(read->favorite_index, qint64(4));
    QCOMPARE(read->favorite_name, favorite->favorite_name);
    QCOMPARE(read->favorite_xml, favorite->favorite_xml);
    QCOMPARE(read->unique_key, favorite->unique_key);
    QCOMPARE(read->sequence, 3);
    QVERIFY(read->favorite_guid.isEmpty());
}

// An update writes name, XML and sequence but not the unique key: the {other} put into the record
// must not reach the table, where the key made at insertion stays.
void tst_QConfigDatabaseRecords::favorites_updateKeepsKeyAndDeleteRemoves()
{
    const TySpFavoriteInfo favorite = MakeFavorite(QStringLiteral("a"));
    QVERIFY(Db().insertTblFavorites(favorite));
    const QString key = favorite->unique_key;
    favorite->favorite_name = QStringLiteral("renamed");
    favorite->favorite_xml = QStringLiteral("<JVFavorite/>");
    favorite->sequence = 9;
    favorite->unique_key = QStringLiteral("{other}");
    QVERIFY(Db().updateTblFavorites(favorite));

    QList<TySpFavoriteInfo> favorites;
    QVERIFY(Db().selectTblFavorites(favorites));
    QCOMPARE(favorites.size(), 1);
    QCOMPARE(favorites.first()->favorite_name, QStringLiteral("renamed"));
    QCOMPARE(favorites.first()->favorite_xml, QStringLiteral("<JVFavorite/>"));
    QCOMPARE(favorites.first()->sequence, 9);
    QCOMPARE(favorites.first()->unique_key, key);

    QVERIFY(Db().deleteTblFavorites(int(favorite->favorite_index)));
    QVERIFY(Db().selectTblFavorites(favorites));
    QVERIFY(favorites.isEmpty());
}

// A refused insert has to hand the record back as it came: the key {before} is still there and the
// index is still 0, so a caller can't mistake it for a stored row.
void tst_QConfigDatabaseRecords::favorites_failedInsertLeavesRecord()
{
    {
        SqlFile file(m_fixture->Path());
        QVERIFY(file.RefuseInserts(QStringLiteral("tbl_favorites"), QStringLiteral("favorite_name"),
            QStringLiteral("bad")));
    }
    const TySpFavoriteInfo favorite = MakeFavorite(QStringLiteral("bad"));
    favorite->unique_key = QStringLiteral("{before}");
    QVERIFY(!Db().insertTblFavorites(favorite));
    QCOMPARE(favorite->unique_key, QStringLiteral("{before}"));
    QCOMPARE(favorite->favorite_index, qint64(0));
    QList<TySpFavoriteInfo> favorites;
    QVERIFY(Db().selectTblFavorites(favorites));
    QVERIFY(favorites.isEmpty());
}

void tst_QConfigDatabaseRecords::bookmarks_search_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<quint64>("start");
    QTest::addColumn<quint64>("end");
    QTest::addColumn<QStringList>("expected");

    // SQLite integers are signed 64-bit, so this bound is larger than a column can hold; taken
    // over bit for bit it would turn into -1 and no time would lie below it. Rows such as the
    // first expect matches, so the search has to cope with it.
    const quint64 all = std::numeric_limits<unsigned long long>::max();
    QTest::newRow("empty name, all times") << QString() << quint64(0) << all
                                           << QStringList{"door 50%", "door_1", "doorX1", "O'Brien", "back\\door",
                                                  "late"};
    QTest::newRow("percent is literal") << QStringLiteral("%") << quint64(0) << all << QStringList{"door 50%"};
    // As a wildcard, _ would let r_ match the rX in doorX1 too.
    QTest::newRow("underscore is literal") << QStringLiteral("r_") << quint64(0) << all << QStringList{"door_1"};
    QTest::newRow("quote") << QStringLiteral("O'B") << quint64(0) << all << QStringList{"O'Brien"};
    // At run time the text is k\d. A pattern that took the backslash as an escape would look for
    // kd and miss back\door.
    QTest::newRow("escape character") << QStringLiteral("k\\d") << quint64(0) << all << QStringList{"back\\door"};
    QTest::newRow("statement text") << QStringLiteral("' OR 1=1 --") << quint64(0) << all << QStringList{};
    QTest::newRow("bounds included") << QStringLiteral("door") << quint64(200) << quint64(300)
                                     << QStringList{"door_1", "doorX1"};
    QTest::newRow("after 2038") << QString() << kAfter2038 << kAfter2038 << QStringList{"late"};
}

void tst_QConfigDatabaseRecords::bookmarks_search()
{
    QFETCH(QString, name);
    QFETCH(quint64, start);
    QFETCH(quint64, end);
    QFETCH(QStringList, expected);

    // Inserted out of time order; the search answers oldest first.
    const QList<tagBookmarkStruct> stored{MakeBookmark(QStringLiteral("doorX1"), 1, 300),
        MakeBookmark(QStringLiteral("door 50%"), 1, 100), MakeBookmark(QStringLiteral("late"), 1, kAfter2038),
        MakeBookmark(QStringLiteral("door_1"), 1, 200), MakeBookmark(QStringLiteral("O'Brien"), 1, 400),
        MakeBookmark(QStringLiteral("back\\door"), 1, 500), MakeBookmark(QStringLiteral("door 50%"), 2, 100)};
    for (tagBookmarkStruct bookmark : stored)
        QVERIFY(Db().insertTblBookmarks(&bookmark));

    QList<tagBookmarkStruct> found{tagBookmarkStruct()};
    // Only device 1 is asked for: the second door 50% belongs to device 2 and would double that
    // name in the result. The blank bookmark placed in found must vanish as well.
    QVERIFY(Db().selectTblBookmarksWithTimeAndName(found, 1, start, end, name));
    QCOMPARE(Names(found), expected);
    // If stored time and bounds were all cut to 32 bits, the last data row would still match, 10
    // against 10, so the value read back is compared too.
    for (const tagBookmarkStruct& bookmark : found) {
        if (bookmark.bookmark_name == QLatin1String("late"))
            QCOMPARE(bookmark.datetime, kAfter2038);
    }
}

void tst_QConfigDatabaseRecords::bookmarks_byDeviceAndAll()
{
    tagBookmarkStruct bookmark = MakeBookmark(QStringLiteral("entrance"), 3, 1700000000);
    QVERIFY(Db().insertTblBookmarks(&bookmark));
    QCOMPARE(bookmark.bookmark_index, 1);
    QVERIFY(!bookmark.unique_key.isEmpty());
    {
        SqlFile file(m_fixture->Path());
        QVERIFY(file.Exec(QStringLiteral("INSERT INTO tbl_bookmarks ( bookmark_name, device_index, datetime ) "
                                         "VALUES ( 'no time', 3, NULL );")));
    }

    QList<tagBookmarkStruct> bookmarks;
    QVERIFY(Db().selectTblBookmarks(bookmarks, 3));
    QCOMPARE(bookmarks.size(), 2);
    // Refers into bookmarks, so it is good only until the next select refills that list. The dated
    // row comes first although NULL sorts ahead of numbers in SQLite: unlike the search by time,
    // this select gives the rows in insertion order here.
    const tagBookmarkStruct& read = bookmarks.first();
    QCOMPARE(read.bookmark_index, 1);
    QCOMPARE(read.bookmark_name, bookmark.bookmark_name);
    QCOMPARE(read.device_index, 3);
    QCOMPARE(read.parent_device_index, 7);
    QCOMPARE(read.device_channel, -1);
    QCOMPARE(read.datetime, quint64(1700000000));
    QCOMPARE(read.detail, bookmark.detail);
    QCOMPARE(read.unique_key, bookmark.unique_key);
    QCOMPARE(bookmarks.last().datetime, quint64(0));

    QVERIFY(Db().selectTblBookmarks(bookmarks, 4));
    QVERIFY(bookmarks.isEmpty());

    QVERIFY(Db().deleteTblBookmark(1));
    QVERIFY(Db().selectTblBookmarks(bookmarks));
    QCOMPARE(Names(bookmarks), QStringList{"no time"});
}

// Seeding works per view number, 1 to 8, and can be repeated. The second call adds nothing, and
// after layout 3 is deleted a further call adds just that one, under the new index 9. From then on
// index and view number differ, so code must not take one for the other.
void tst_QConfigDatabaseRecords::layouts_builtInSeededOnceAndGapsFilled()
{
    QVERIFY(!Db().isExistDefaultLayout());
    Db().insertTblDefaultLayouts();
    QVERIFY(Db().isExistDefaultLayout());
    Db().insertTblDefaultLayouts();

    QList<QSharedPointer<tagLayoutStruct>> layouts;
    QVERIFY(Db().selectTblLayouts(layouts));
    QCOMPARE(layouts.size(), 8);
    QSet<QString> keys;
    for (int number = 1; number <= 8; ++number) {
        const auto& layout = layouts.at(number - 1);
        QCOMPARE(layout->nLayoutIndex, qint64(number));
        QCOMPARE(layout->nViewLayout, number);
        QCOMPARE(layout->strLayoutName, QStringLiteral("VIEW %1X%1").arg(number));
        QVERIFY(layout->strLayoutXml.contains(QLatin1String("<")));
        QVERIFY(layout->strGuid.isEmpty());
        keys.insert(layout->strUniqueKey);
    }
    QCOMPARE(keys.size(), 8);
    QVERIFY(Db().selectTblLayout(1));
    QVERIFY(!Db().selectTblLayout(9));

    QVERIFY(Db().deleteTblLayouts(3));
    // One missing layout is enough for a no: the answer means that the full set is there, not that
    // some built-in layout is.
    QVERIFY(!Db().isExistDefaultLayout());
    QVERIFY(!Db().selectTblLayout(3));
    Db().insertTblDefaultLayouts();
    QVERIFY(Db().selectTblLayouts(layouts));
    QCOMPARE(layouts.size(), 8);
    QCOMPARE(layouts.last()->nLayoutIndex, qint64(9));
    QCOMPARE(layouts.last()->nViewLayout, 3);
}

void tst_QConfigDatabaseRecords::layouts_updateKeepsKey()
{
    const auto layout = QSharedPointer<tagLayoutStruct>::create();
    layout->nViewLayout = 20;
    layout->strLayoutName = QStringLiteral("mine");
    layout->strLayoutXml = QStringLiteral("<Layout/>");
    QVERIFY(Db().insertTblLayouts(layout));
    QCOMPARE(layout->nLayoutIndex, qint64(1));
    const QString key = layout->strUniqueKey;

    layout->nViewLayout = 21;
    layout->strLayoutName = QStringLiteral("renamed");
    layout->strLayoutXml = QStringLiteral("<Layout rows=\"2\"/>");
    layout->strUniqueKey.clear();
    QVERIFY(Db().updateTblLayouts(layout));

    QList<QSharedPointer<tagLayoutStruct>> layouts;
    QVERIFY(Db().selectTblLayouts(layouts));
    QCOMPARE(layouts.size(), 1);
    QCOMPARE(layouts.first()->nViewLayout, 21);
    QCOMPARE(layouts.first()->strLayoutName, QStringLiteral("renamed"));
    QCOMPARE(layouts.first()->strLayoutXml, QStringLiteral("<Layout rows=\"2\"/>"));
    QCOMPARE(layouts.first()->strUniqueKey, key);
}

void tst_QConfigDatabaseRecords::informations_upsertAndRead()
{
    QMap<QString, QString> informations{{QStringLiteral("stale"), QStringLiteral("x")}};
    QVERIFY(Db().selectTblInformations(informations));
    QVERIFY(informations.isEmpty());

    const QString key = QStringLiteral("RESTORE_FAVORITE");
    QVERIFY(Db().upsertTblInformations(key, QStringLiteral("<first/>")));
    QVERIFY(Db().upsertTblInformations(key, QStringLiteral("<second/>")));
    QCOMPARE(Db().selectTblInformationsByKey(key), QStringLiteral("<second/>"));
    // QString() compares equal to an empty string that is not null, so this check accepts either
    // for a missing key.
    QCOMPARE(Db().selectTblInformationsByKey(QStringLiteral("EVENT_SPOT_LIVE1")), QString());
    QVERIFY(Db().selectTblInformations(informations));
    QCOMPARE(informations, (QMap<QString, QString>{{key, QStringLiteral("<second/>")}}));

    QVERIFY(Db().deleteTblInformations(QStringLiteral("missing")));
    QVERIFY(Db().deleteTblInformations(key));
    QCOMPARE(Db().selectTblInformationsByKey(key), QString());
}

// An empty map is refused outright. QMap goes through its keys in order, so a is due before the
// refused b; the empty table afterwards shows that a was taken back and c was not stored.
void tst_QConfigDatabaseRecords::informations_mapIsAllOrNothing()
{
    QVERIFY(!Db().upsertTblInformations(QMap<QString, QString>()));
    {
        SqlFile file(m_fixture->Path());
        QVERIFY(file.RefuseInserts(QStringLiteral("tbl_informations"), QStringLiteral("_key"), QStringLiteral("b")));
    }
    const QMap<QString, QString> pairs{{QStringLiteral("a"), QStringLiteral("1")},
        {QStringLiteral("b"), QStringLiteral("2")}, {QStringLiteral("c"), QStringLiteral("3")}};
    QVERIFY(!Db().upsertTblInformations(pairs));
    QMap<QString, QString> informations;
    QVERIFY(Db().selectTblInformations(informations));
    QVERIFY(informations.isEmpty());

    QVERIFY(Db().upsertTblInformations(QMap<QString, QString>{{QStringLiteral("a"), QStringLiteral("1")},
        {QStringLiteral("c"), QStringLiteral("3")}}));
    QVERIFY(Db().selectTblInformations(informations));
    QCOMPARE(informations.size(), 2);
    QVERIFY(Db().deleteAllTblInformations());
    QVERIFY(Db().selectTblInformations(informations));
    QVERIFY(informations.isEmpty());
}

void tst_QConfigDatabaseRecords::writeTogether_data()
{
    QTest::addColumn<QString>("refused");
    QTest::addColumn<bool>("nested");
    QTest::newRow("every write stored") << QString() << false;
    // first and second are already written when third fails, so this row needs a rollback; when
    // first fails there is no row to undo, but the outcome must be the same.
    QTest::newRow("the last write refused") << "third" << false;
    QTest::newRow("the first write refused") << "first" << false;
    QTest::newRow("a write of its own inside, refused") << "third" << true;
}

// Writes inside one transaction are stored together or not at all; a write that opens a
// transaction of its own inside it joins it; a refused one puts its records back.
void tst_QConfigDatabaseRecords::writeTogether()
{
    QFETCH(QString, refused);
    QFETCH(bool, nested);
    if (!refused.isEmpty()) {
        SqlFile file(m_fixture->Path());
        QVERIFY(file.RefuseInserts(QStringLiteral("tbl_favorites"), QStringLiteral("favorite_name"), refused));
    }
    const QList<TySpFavoriteInfo> favorites = {MakeFavorite(QStringLiteral("first")),
                                               MakeFavorite(QStringLiteral("second")),
                                               MakeFavorite(QStringLiteral("third"))};
    // all_of stops at the first insert that returns false, and that false reaches writeTogether as
    // the sign to roll back.
    const auto insertAll = [&] {
        return std::all_of(favorites.begin(), favorites.end(),
                           [&](const TySpFavoriteInfo& favorite) { return Db().insertTblFavorites(favorite); });
    };
    QString failure;
    const bool stored =
        Db().writeTogether([&] { return nested ? Db().writeTogether(insertAll) : insertAll(); }, &failure);

    QCOMPARE(stored, refused.isEmpty());
    QCOMPARE(failure.isEmpty(), refused.isEmpty());
    QList<TySpFavoriteInfo> rows;
    QVERIFY(Db().selectTblFavorites(rows));
    QCOMPARE(rows.size(), refused.isEmpty() ? 3 : 0);
    // The records count too: with third refused, first and second had already been inserted, and
    // must not keep the indexes they were given.
    for (const TySpFavoriteInfo& favorite : favorites)
        QCOMPARE(favorite->favorite_index > 0, refused.isEmpty());
}

// A transaction whose BEGIN the database refuses runs nothing: its statements would each
// be stored on their own.
void tst_QConfigDatabaseRecords::refusedBeginWritesNothing()
{
    Database::QLedgrinClient client(QStringLiteral("refused-begin"));
    client.Load();
    QVERIFY(client.Open(m_fixture->Path(), QStringLiteral("QSQLITE"), {}, {}, {}, {}));
    // A transaction the writer did not open: its BEGIN is refused.
    QVERIFY(client.Execute(QStringLiteral("BEGIN")));
    {
        // SQLite allows one open transaction per connection, so the BEGIN made here fails. Run
        // then has to refuse: inside the open transaction the insert would work, and the COMMIT
        // below would store the orphan row.
        Database::QWriteTransaction transaction(client);
        QVERIFY(!transaction.Run(QStringLiteral("INSERT INTO tbl_favorites ( favorite_name ) VALUES ( 'orphan' )"),
                                 {}));
        QVERIFY(!transaction.Commit());
        QVERIFY(!transaction.Failure().isEmpty());
    }
    // Succeeds only if the transaction begun above is still open, so it also shows that the failed
    // writer, destroyed at the end of the block, did not roll back what it had not begun.
    QVERIFY(client.Execute(QStringLiteral("COMMIT")));
    QCOMPARE(SqlFile(m_fixture->Path()).Scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_favorites")).toInt(), 0);
    client.Close();
}

QTEST_GUILESS_MAIN(tst_QConfigDatabaseRecords)
#include "tst_QConfigDatabaseRecords.moc"
