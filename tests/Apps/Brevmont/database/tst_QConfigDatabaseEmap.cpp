/*
 * Checks that map, map group, item and item group records, and the two tables linking groups to
 * their members, survive a trip through the configuration database. A test builds records with the
 * Make helpers, writes them through the database object, reads them back with a select call and
 * compares the fields. Where the stored form itself matters, a test opens the same file through
 * SqlFile and reads or writes the raw columns, bypassing the calls under test. The fixture is
 * rebuilt around each test run, so tests share no rows and can compare exact row counts.
 */
#include "ConfigDatabaseFixture.h"
#include "SqlFile.h"

#include <QtTest>

namespace {

// Both names derive from the guid, so guid "a" gives "Floor a" and "maps/a.png" and a row returned
// in the wrong place is easy to recognise. res2 is left unset between the differing res1 and res5,
// which lets CompareMaps notice values landing in the wrong spare column.
TySpMap MakeMap(const QString& guid, int sequence)
{
    TySpMap map = TySpMap::create();
    map->map_guid = guid;
    map->sequence = sequence;
    map->reg_name = QStringLiteral("Floor ") + guid;
    map->file_name = QStringLiteral("maps/") + guid + QStringLiteral(".png");
    map->scale = 1.25;
    map->crop = QSizeF(640.5, 480);
    map->gps_x = 37.566535;
    map->gps_y = 126.977969;
    map->gps_z = -3.5;
    map->res1 = QStringLiteral("one");
    map->res5 = QStringLiteral("five");
    return map;
}

// A failing QCOMPARE returns from this helper only: the test is marked as failed, but the calling
// test function carries on with its next line.
void CompareMaps(const stMap& actual, const stMap& expected)
{
    QCOMPARE(actual.map_guid, expected.map_guid);
    QCOMPARE(actual.sequence, expected.sequence);
    QCOMPARE(actual.reg_name, expected.reg_name);
    QCOMPARE(actual.file_name, expected.file_name);
    QCOMPARE(actual.scale, expected.scale);
    QCOMPARE(actual.crop, expected.crop);
    QCOMPARE(actual.gps_x, expected.gps_x);
    QCOMPARE(actual.gps_y, expected.gps_y);
    QCOMPARE(actual.gps_z, expected.gps_z);
    QCOMPARE(actual.res1, expected.res1);
    QCOMPARE(actual.res2, expected.res2);
    QCOMPARE(actual.res5, expected.res5);
}

// Leaving out the parent passes a null QString, which mapGroups_roundTripAndNullParent expects to
// find stored as SQL NULL.
TySpMapGroup MakeGroup(const QString& guid, int sequence, const QString& parent = QString())
{
    TySpMapGroup group = TySpMapGroup::create();
    group->map_group_guid = guid;
    group->map_group_name = QStringLiteral("Group ") + guid;
    group->parent_map_group_guid = parent;
    group->sequence = sequence;
    return group;
}

// The line, circle, rectangle and polygon fields are left untouched, so a test that needs a figure
// sets them itself and picks the matching subType.
TySpMapDevice MakeItem(const QString& guid, int subType)
{
    TySpMapDevice item = TySpMapDevice::create();
    item->map_dev_guid = guid;
    item->map_guid = QStringLiteral("map-1");
    item->dev_main_type = 1;
    item->dev_sub_type = subType;
    item->dev_guid = QStringLiteral("{device}");
    // Single quotes delimit text in SQL, so this name comes back whole only if the value is bound
    // or escaped properly.
    item->dev_name = QStringLiteral("Lobby 'east'");
    item->gm_point_x = 12.5;
    item->gm_point_y = 20;
    item->gm_point_z = 0.25;
    item->angle_x = 30;
    item->angle_y = -15;
    item->dev_angle_view = 90;
    item->dev_reach = 120;
    item->dev_direction = 270;
    // This colour and the outline colour 0x80FFFFFF both exceed 2147483647, the largest signed
    // 32-bit number, so a signed conversion on the way would show.
    item->dev_color = 0xFF112233u;
    item->dev_op_color = 200;
    item->dev_outline_color = 0x80FFFFFFu;
    // The small numbers from here to the sequence all differ, so two swapped columns cannot cancel
    // out in the comparison.
    item->dev_outline_op_color = 1;
    item->dev_text_color = 2;
    item->dev_text_bg_color = 3;
    item->dev_text_op_color = 4;
    item->dev_link_guid = QStringLiteral("map-2");
    item->dev_link_type = 5;
    item->res2 = QStringLiteral("spare");
    item->sequence = 6;
    return item;
}

using Links = QList<QPair<QString, QString>>;

} // namespace

// Qt Test runs the private slots as tests, apart from init and cleanup, which it calls around
// them, and the slots ending in _data, which supply the rows for the test of the same name.
class tst_QConfigDatabaseEmap : public QObject {
    Q_OBJECT

private slots:
    // Called before each test and again before each data row, so rows of one table-driven test do
    // not see each other's records. If the fixture is not ready, the failed check here keeps the
    // test body from running.
    void init();
    void cleanup();

    void maps_roundTripInSequenceOrder();
    void maps_updateDuplicateAndDelete();
    void maps_unreadableCropReadsAsNewRecord();
    void mapGroups_roundTripAndNullParent();
    void rootGroup_data();
    void rootGroup();
    void links_data();
    void links();
    void items_figures_data();
    void items_figures();
    void items_roundTripUpdateAndDelete();
    void items_readStoredFigureTexts_data();
    void items_readStoredFigureTexts();
    void itemGroups_roundTrip();

private:
    // Valid only between init and cleanup, since it dereferences the fixture that cleanup
    // destroys.
    Database::QConfigDatabase& Db() { return m_fixture->Database(); }
    std::unique_ptr<ConfigDatabaseFixture> m_fixture;
};

void tst_QConfigDatabaseEmap::init()
{
    m_fixture = std::make_unique<ConfigDatabaseFixture>();
    QVERIFY(m_fixture->IsReady());
}

void tst_QConfigDatabaseEmap::cleanup()
{
    m_fixture.reset();
}

void tst_QConfigDatabaseEmap::maps_roundTripInSequenceOrder()
{
    // Insertion order is b, c, a and guid order is a, b, c, while the sequences 2, 0, 1 ask for c,
    // a, b. Neither of the other orders can pass by accident.
    const QList<TySpMap> stored{MakeMap(QStringLiteral("b"), 2), MakeMap(QStringLiteral("c"), 0),
        MakeMap(QStringLiteral("a"), 1)};
    // A negative size is what a default QSizeF holds, so this covers a map whose crop was never
    // set.
    stored.at(1)->crop = QSizeF(-1, -1);
    for (const TySpMap& map : stored)
        QVERIFY(Db().insertTblMap(map));

    // The list starts with an unrelated record: a select that appended instead of replacing would
    // return four entries, not three.
    QList<TySpMap> maps{TySpMap::create()};
    QVERIFY(Db().selectTblMap(maps));
    QCOMPARE(maps.size(), 3);
    CompareMaps(*maps.at(0), *stored.at(1));
    CompareMaps(*maps.at(1), *stored.at(2));
    CompareMaps(*maps.at(2), *stored.at(0));
}

void tst_QConfigDatabaseEmap::maps_updateDuplicateAndDelete()
{
    QVERIFY(Db().insertTblMap(MakeMap(QStringLiteral("m"), 0)));
    // Same guid but different name and sequence, so the refusal depends on the guid alone. The
    // later read shows that the row count stays at one.
    const TySpMap duplicate = MakeMap(QStringLiteral("m"), 5);
    duplicate->reg_name = QStringLiteral("other");
    QVERIFY(!Db().insertTblMap(duplicate));

    // Only some fields are set. CompareMaps then expects the rest at their defaults too, which
    // means an update writes the whole record and does not keep old values such as the file name
    // of the first insert.
    const TySpMap changed = TySpMap::create();
    changed->map_guid = QStringLiteral("m");
    changed->reg_name = QStringLiteral("changed");
    // A very large and a very small number together check that the size keeps its value at both
    // ends of the range.
    changed->crop = QSizeF(1e7, 0.001);
    changed->scale = 0.5;
    changed->sequence = 4;
    QVERIFY(Db().updateTblMap(changed));
    // Updating a guid without a row counts as success and must not create one, as the size check
    // below confirms.
    QVERIFY(Db().updateTblMap(MakeMap(QStringLiteral("missing"), 0)));

    QList<TySpMap> maps;
    QVERIFY(Db().selectTblMap(maps));
    QCOMPARE(maps.size(), 1);
    CompareMaps(*maps.first(), *changed);

    QVERIFY(Db().deleteTblMap(QStringLiteral("m")));
    QVERIFY(Db().selectTblMap(maps));
    QVERIFY(maps.isEmpty());
}

// Writes crop values that cannot be read as a size straight into the file: a word, NULL and three
// numbers instead of two. Such a row must still be returned, with the crop of a new record, and
// must not make the whole select fail.
void tst_QConfigDatabaseEmap::maps_unreadableCropReadsAsNewRecord()
{
    {
        SqlFile file(m_fixture->Path());
        QVERIFY(file.Exec(QStringLiteral("INSERT INTO tbl_map ( map_guid, crop ) VALUES ( 'x', 'wide' ), "
                                         "( 'y', NULL ), ( 'z', '1,2,3' );")));
    }
    QList<TySpMap> maps;
    QVERIFY(Db().selectTblMap(maps));
    QCOMPARE(maps.size(), 3);
    for (const TySpMap& map : qAsConst(maps))
        QCOMPARE(map->crop, QSizeF(-1, -1));
}

void tst_QConfigDatabaseEmap::mapGroups_roundTripAndNullParent()
{
    // The child goes in before its parent exists, so the parent guid is not checked against the
    // table on insert.
    QVERIFY(Db().insertTblMapGroup(MakeGroup(QStringLiteral("child"), 1, QStringLiteral("root"))));
    QVERIFY(Db().insertTblMapGroup(MakeGroup(QStringLiteral("root"), 0)));
    QVERIFY(!Db().insertTblMapGroup(MakeGroup(QStringLiteral("root"), 3)));

    SqlFile file(m_fixture->Path());
    // Reading the record back could not tell NULL from empty text, because both give an empty
    // QString, so the column type is asked for directly.
    QCOMPARE(file.Column(QStringLiteral("SELECT typeof( parent_map_group_guid ) FROM tbl_map_group "
                                        "WHERE map_group_guid = 'root';")),
        QStringList{"null"});

    QList<TySpMapGroup> groups;
    QVERIFY(Db().selectTblMapGroup(groups));
    QCOMPARE(groups.size(), 2);
    QCOMPARE(groups.at(0)->map_group_guid, QStringLiteral("root"));
    QVERIFY(groups.at(0)->parent_map_group_guid.isEmpty());
    QCOMPARE(groups.at(1)->map_group_name, QStringLiteral("Group child"));
    QCOMPARE(groups.at(1)->parent_map_group_guid, QStringLiteral("root"));
    QCOMPARE(groups.at(1)->sequence, 1);

    // No group named "other" exists. The child is moved away from "root" before that group is
    // deleted, and it must remain as the single row with its new parent and sequence.
    const TySpMapGroup moved = MakeGroup(QStringLiteral("child"), 7, QStringLiteral("other"));
    QVERIFY(Db().updateTblMapGroup(moved));
    QVERIFY(Db().deleteTblMapGroup(QStringLiteral("root")));
    QVERIFY(Db().selectTblMapGroup(groups));
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups.first()->parent_map_group_guid, QStringLiteral("other"));
    QCOMPARE(groups.first()->sequence, 7);
}

void tst_QConfigDatabaseEmap::rootGroup_data()
{
    QTest::addColumn<QStringList>("guids");
    QTest::addColumn<bool>("exists");
    QTest::newRow("no group") << QStringList{} << false;
    // The lookup is case-sensitive: neither "ROOT" nor "Root" counts as the root group, and the
    // two can be stored side by side.
    QTest::newRow("other case") << QStringList{"ROOT", "Root"} << false;
    QTest::newRow("root among others") << QStringList{"a", "root"} << true;
}

void tst_QConfigDatabaseEmap::rootGroup()
{
    QFETCH(QStringList, guids);
    QFETCH(bool, exists);
    for (const QString& guid : guids)
        QVERIFY(Db().insertTblMapGroup(MakeGroup(guid, 0)));
    QCOMPARE(Db().isExistRootMapGroup(), exists);
}

void tst_QConfigDatabaseEmap::links_data()
{
    QTest::addColumn<bool>("itemGroups");
    QTest::newRow("map groups to maps") << false;
    QTest::newRow("item groups to items") << true;
}

// Runs one script against both link tables, since their calls have the same shape. The lambdas
// below pick the table from itemGroups, so a change in behaviour for one table alone fails only
// its own data row.
void tst_QConfigDatabaseEmap::links()
{
    QFETCH(bool, itemGroups);
    Database::QConfigDatabase& db = Db();
    const auto insert = [&](const QString& a, const QString& b) {
        return itemGroups ? db.insertTblMapDeviceGroupToDevice(a, b) : db.insertTblMapGroupToMap(a, b);
    };
    // The new pair comes first and the pair to be replaced second.
    const auto update = [&](const QString& a, const QString& b, const QString& oldA, const QString& oldB) {
        return itemGroups ? db.updateTblMapDeviceGroupToDevice(a, b, oldA, oldB)
                          : db.updateTblMapGroupToMap(a, b, oldA, oldB);
    };
    const auto remove = [&](const QString& a, const QString& b) {
        return itemGroups ? db.deleteTblMapDeviceGroupToDevice(a, b) : db.deleteTblMapGroupToMap(a, b);
    };
    // Starts from a stale pair so that a select which fails to clear the list is noticed. A failed
    // read returns a "failed" pair, which matches neither the empty check nor any expected list.
    const auto select = [&] {
        Links links{{QStringLiteral("stale"), QStringLiteral("stale")}};
        const bool read = itemGroups ? db.selectTblMapDeviceGroupToDevice(links) : db.selectTblMapGroupToMap(links);
        return read ? links : Links{{QStringLiteral("failed"), QString()}};
    };
    const QString g1 = QStringLiteral("g1"), g2 = QStringLiteral("g2"), m1 = QStringLiteral("m1"),
                  m2 = QStringLiteral("m2");

    QVERIFY(select().isEmpty());
    QVERIFY(insert(g1, m1));
    QVERIFY(insert(g1, m2));
    // The pair as a whole must be unique: g1 was accepted twice above with different members, but
    // g1 with m1 a second time is refused. A null group is refused as well.
    QVERIFY(!insert(g1, m1));
    QVERIFY(!insert(QString(), m1));
    // The extra parentheses keep the preprocessor from splitting the braced list into several
    // macro arguments at its commas.
    QCOMPARE(select(), (Links{{g1, m1}, {g1, m2}}));

    // Moves m1 from g1 to g2. The changed pair keeps its place ahead of g1 and m2, so the result
    // is not sorted by group.
    QVERIFY(update(g2, m1, g1, m1));
    QCOMPARE(select(), (Links{{g2, m1}, {g1, m2}}));
    // This would turn g1, m2 into a second g2, m1, so it has to fail and leave both pairs as they
    // were.
    QVERIFY(!update(g2, m1, g1, m2));
    QCOMPARE(select(), (Links{{g2, m1}, {g1, m2}}));
    // Both halves of the old pair must match. If m1 alone were enough, g2, m1 would become g2, m2
    // here and the last comparison would find an extra pair.
    QVERIFY(update(g2, m2, QStringLiteral("none"), m1));

    QVERIFY(remove(g2, m1));
    // Removing a pair that is already gone is still a success.
    QVERIFY(remove(g2, m1));
    QCOMPARE(select(), (Links{{g1, m2}}));
}

// Each row names the one figure column that should be filled and its exact text. An empty column
// name means that all four figure columns must be NULL.
void tst_QConfigDatabaseEmap::items_figures_data()
{
    QTest::addColumn<int>("subType");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QList<QPointF>>("polygon");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("text");

    const QList<QPointF> noPoints;
    const QList<QPointF> points{{1.9, 2.1}, {-3.7, 4}};
    QTest::newRow("line") << 14 << QPointF(110.25, 20) << points << "dev_fig_line" << "110.25,20";
    QTest::newRow("line, all digits") << 14 << QPointF(1234.5678, 0.1) << noPoints << "dev_fig_line"
                                      << "1234.5678,0.1";
    // Large and small numbers are written out in plain digits: 1e20 takes 21 digits and 1e-7
    // becomes 0.0000001.
    QTest::newRow("line, no exponent") << 14 << QPointF(1e20, 1e-7) << noPoints << "dev_fig_line"
                                       << "100000000000000000000,0.0000001";
    QTest::newRow("circle") << 15 << QPointF(-5, 7.75) << noPoints << "dev_fig_circle" << "-5,7.75";
    QTest::newRow("rectangle") << 16 << QPointF(300, 200.5) << noPoints << "dev_fig_rect" << "300,200.5";
    // The points are flattened to x,y,x,y with a comma after each number, including the last. The
    // point (9, 9) must leave no trace, because sub type 17 uses the polygon alone.
    QTest::newRow("polygon") << 17 << QPointF(9, 9) << points << "dev_fig_polygon" << "1.9,2.1,-3.7,4,";
    // A polygon with an empty list is stored as NULL, not as empty text.
    QTest::newRow("polygon without points") << 17 << QPointF(9, 9) << noPoints << QString() << QString();
    QTest::newRow("device") << 3 << QPointF(9, 9) << points << QString() << QString();
}

void tst_QConfigDatabaseEmap::items_figures()
{
    QFETCH(int, subType);
    QFETCH(QPointF, point);
    QFETCH(QList<QPointF>, polygon);
    QFETCH(QString, column);
    QFETCH(QString, text);

    const TySpMapDevice item = MakeItem(QStringLiteral("item"), subType);
    // All figures get values whatever the sub type, so the test shows that the sub type alone
    // decides which one is stored.
    item->line_x = item->circle_x = item->rect_x = point.x();
    item->line_y = item->circle_y = item->rect_y = point.y();
    item->polygon = polygon;
    QVERIFY(Db().insertTblMapDevice(item));

    SqlFile file(m_fixture->Path());
    for (const char* figure : {"dev_fig_line", "dev_fig_rect", "dev_fig_circle", "dev_fig_polygon"}) {
        // COALESCE turns NULL into the word NULL, which keeps it distinct from empty text in the
        // comparison.
        const QString stored = file.Scalar(
            QStringLiteral("SELECT COALESCE( %1, 'NULL' ) FROM tbl_map_device;").arg(QLatin1String(figure))).toString();
        QCOMPARE(stored, column == QLatin1String(figure) ? text : QStringLiteral("NULL"));
    }

    QList<TySpMapDevice> items;
    QVERIFY(Db().selectTblMapDevice(items));
    QCOMPARE(items.size(), 1);
    const stMapdevice& read = *items.first();
    const auto pointOf = [&](double stMapdevice::*x, double stMapdevice::*y) { return QPointF(read.*x, read.*y); };
    // Sub types 14, 15 and 16 stand for line, circle and rectangle. A figure that does not belong
    // to the sub type reads back as (0, 0), even though the inserted item had coordinates for it.
    const auto expectedPoint = [&](int kind) { return subType == kind ? point : QPointF(); };
    QCOMPARE(pointOf(&stMapdevice::line_x, &stMapdevice::line_y), expectedPoint(14));
    QCOMPARE(pointOf(&stMapdevice::circle_x, &stMapdevice::circle_y), expectedPoint(15));
    QCOMPARE(pointOf(&stMapdevice::rect_x, &stMapdevice::rect_y), expectedPoint(16));
    QCOMPARE(read.polygon, subType == 17 ? polygon : QList<QPointF>());
}

void tst_QConfigDatabaseEmap::items_roundTripUpdateAndDelete()
{
    const TySpMapDevice item = MakeItem(QStringLiteral("item"), 3);
    QVERIFY(Db().insertTblMapDevice(item));
    QVERIFY(!Db().insertTblMapDevice(MakeItem(QStringLiteral("item"), 4)));
    // A new guid rules out a duplicate, so the null map guid is the reason for the refusal.
    const TySpMapDevice withoutMap = MakeItem(QStringLiteral("other"), 3);
    withoutMap->map_guid = QString();
    QVERIFY(!Db().insertTblMapDevice(withoutMap));

    SqlFile file(m_fixture->Path());
    // 0xFF112233 must be stored as the positive number 4279312947, and 12.5 with its fraction
    // intact.
    QCOMPARE(file.Column(QStringLiteral("SELECT dev_color || '|' || gm_point_x FROM tbl_map_device;")),
        QStringList{"4279312947|12.5"});

    QList<TySpMapDevice> items;
    QVERIFY(Db().selectTblMapDevice(items));
    QCOMPARE(items.size(), 1);
    const stMapdevice& read = *items.first();
    QCOMPARE(read.map_dev_guid, item->map_dev_guid);
    QCOMPARE(read.map_guid, item->map_guid);
    QCOMPARE(read.dev_main_type, item->dev_main_type);
    QCOMPARE(read.dev_sub_type, item->dev_sub_type);
    QCOMPARE(read.dev_guid, item->dev_guid);
    QCOMPARE(read.dev_name, item->dev_name);
    QCOMPARE(read.gm_point_x, item->gm_point_x);
    QCOMPARE(read.gm_point_y, item->gm_point_y);
    QCOMPARE(read.gm_point_z, item->gm_point_z);
    QCOMPARE(read.angle_x, item->angle_x);
    QCOMPARE(read.angle_y, item->angle_y);
    QCOMPARE(read.dev_angle_view, item->dev_angle_view);
    QCOMPARE(read.dev_reach, item->dev_reach);
    QCOMPARE(read.dev_direction, item->dev_direction);
    QCOMPARE(read.dev_color, item->dev_color);
    QCOMPARE(read.dev_op_color, item->dev_op_color);
    QCOMPARE(read.dev_outline_color, item->dev_outline_color);
    QCOMPARE(read.dev_outline_op_color, item->dev_outline_op_color);
    QCOMPARE(read.dev_text_color, item->dev_text_color);
    QCOMPARE(read.dev_text_bg_color, item->dev_text_bg_color);
    QCOMPARE(read.dev_text_op_color, item->dev_text_op_color);
    QCOMPARE(read.dev_link_guid, item->dev_link_guid);
    QCOMPARE(read.dev_link_type, item->dev_link_type);
    QCOMPARE(read.res1, QString());
    QCOMPARE(read.res2, item->res2);
    QCOMPARE(read.sequence, item->sequence);

    // Turns a plain device into a line, so the update has to write the figure column as well as
    // the ordinary fields. Otherwise line_x would read back as 0 instead of 1.5.
    item->dev_sub_type = 14;
    item->line_x = 1.5;
    item->dev_name = QStringLiteral("moved");
    QVERIFY(Db().updateTblMapDevice(item));
    QVERIFY(Db().updateTblMapDevice(MakeItem(QStringLiteral("missing"), 3)));
    QVERIFY(Db().selectTblMapDevice(items));
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first()->dev_name, QStringLiteral("moved"));
    QCOMPARE(items.first()->line_x, 1.5);

    // Deleting an unknown guid succeeds, just as updating one did above.
    QVERIFY(Db().deleteTblMapDevice(QStringLiteral("missing")));
    QVERIFY(Db().deleteTblMapDevice(QStringLiteral("item")));
    QVERIFY(Db().selectTblMapDevice(items));
    QVERIFY(items.isEmpty());
}

// Covers figure texts placed in the file by hand. The columns value is the SET part of an UPDATE
// statement, so a row can fill several figure columns at once.
void tst_QConfigDatabaseEmap::items_readStoredFigureTexts_data()
{
    QTest::addColumn<int>("subType");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QPointF>("rectangle");
    QTest::addColumn<QList<QPointF>>("polygon");

    QTest::newRow("integer polygon") << 17 << "dev_fig_polygon = '10,20,-3,4,'" << QPointF()
                                     << QList<QPointF>{{10, 20}, {-3, 4}};
    // Points are read in pairs: 1 and 2 form a point, and the leftover 3 is dropped without losing
    // the rest.
    QTest::newRow("odd polygon") << 17 << "dev_fig_polygon = '1,2,3,'" << QPointF() << QList<QPointF>{{1, 2}};
    // Both columns hold readable text, but sub type 16 must take only the rectangle's.
    QTest::newRow("rectangle ignores line") << 16 << "dev_fig_line = '5,6', dev_fig_rect = '7,8'" << QPointF(7, 8)
                                            << QList<QPointF>{};
    // One number is not half a point: the result is (0, 0), not (7, 0).
    QTest::newRow("rectangle with one number") << 16 << "dev_fig_rect = '7'" << QPointF() << QList<QPointF>{};
    QTest::newRow("not numbers") << 16 << "dev_fig_rect = 'a,b'" << QPointF() << QList<QPointF>{};
}

void tst_QConfigDatabaseEmap::items_readStoredFigureTexts()
{
    QFETCH(int, subType);
    QFETCH(QString, columns);
    QFETCH(QPointF, rectangle);
    QFETCH(QList<QPointF>, polygon);
    QVERIFY(Db().insertTblMapDevice(MakeItem(QStringLiteral("item"), subType)));
    {
        SqlFile file(m_fixture->Path());
        // No WHERE clause is needed, as the insert above made the only row.
        QVERIFY(file.Exec(QStringLiteral("UPDATE tbl_map_device SET %1;").arg(columns)));
    }
    QList<TySpMapDevice> items;
    QVERIFY(Db().selectTblMapDevice(items));
    QCOMPARE(items.size(), 1);
    QCOMPARE(QPointF(items.first()->rect_x, items.first()->rect_y), rectangle);
    // Holds for all data rows because none of them uses the line sub type, including the one that
    // stores '5,6' in the line column.
    QCOMPARE(QPointF(items.first()->line_x, items.first()->line_y), QPointF());
    QCOMPARE(items.first()->polygon, polygon);
}

void tst_QConfigDatabaseEmap::itemGroups_roundTrip()
{
    const TySpMapDeviceGroup group = TySpMapDeviceGroup::create();
    group->group_guid = QStringLiteral("dg");
    group->map_guid = QStringLiteral("map-1");
    group->group_name = QStringLiteral("Entrances");
    group->group_color = 0xFFAA0011u;
    group->res3 = QStringLiteral("three");
    group->sequence = 2;
    QVERIFY(Db().insertTblMapDeviceGroup(group));
    // The same record again is refused because its guid is taken, while the group below has a
    // fresh guid but no map and is refused for that.
    QVERIFY(!Db().insertTblMapDeviceGroup(group));
    const TySpMapDeviceGroup withoutMap = TySpMapDeviceGroup::create();
    withoutMap->group_guid = QStringLiteral("dg2");
    QVERIFY(!Db().insertTblMapDeviceGroup(withoutMap));

    SqlFile file(m_fixture->Path());
    // 0xFFAA0011 is 4289331217 when kept unsigned; a signed 32-bit value would appear as a
    // negative number.
    QCOMPARE(file.Column(QStringLiteral("SELECT group_color FROM tbl_map_device_group;")), QStringList{"4289331217"});

    QList<TySpMapDeviceGroup> groups;
    QVERIFY(Db().selectTblMapDeviceGroup(groups));
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups.first()->group_guid, group->group_guid);
    QCOMPARE(groups.first()->map_guid, group->map_guid);
    QCOMPARE(groups.first()->group_name, group->group_name);
    QCOMPARE(groups.first()->group_color, group->group_color);
    QCOMPARE(groups.first()->res3, group->res3);
    QCOMPARE(groups.first()->sequence, 2);

    group->group_name = QStringLiteral("Exits");
    QVERIFY(Db().updateTblMapDeviceGroup(group));
    // Must succeed without touching the group "dg", which the next select still has to find under
    // its new name.
    QVERIFY(Db().deleteTblMapDeviceGroup(QStringLiteral("missing")));
    QVERIFY(Db().selectTblMapDeviceGroup(groups));
    QCOMPARE(groups.first()->group_name, QStringLiteral("Exits"));
    QVERIFY(Db().deleteTblMapDeviceGroup(QStringLiteral("dg")));
    QVERIFY(Db().selectTblMapDeviceGroup(groups));
    QVERIFY(groups.isEmpty());
}

// Runs the tests with a core application, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(tst_QConfigDatabaseEmap)
#include "tst_QConfigDatabaseEmap.moc"
