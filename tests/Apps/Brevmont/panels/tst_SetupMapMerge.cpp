// The e-map records a setup copy marked, merged into the running configuration over the
// hub's SQLite file, without widgets: what each mark does to the rows, records left
// unmarked untouched and no mark left on a running record.

#include "CDialogTestHub.h"
#include "QGlobalConfig.h"
#include "DeviceViews.h"
#include "MapPictureFiles.h"
#include "SetupMerge.h"
#include "SqlFile.h"
#include "UserSetupFixture.h"

#include <QtTest>

#include <memory>

namespace {

QGlobalConfig* Running()
{
    return QGlobalConfig::GetInstance();
}

template <class Record> bool Marked(const QMap<QString, QSharedPointer<Record>>& records)
{
    // Null entries are skipped. The template serves the four e-map record types, which carry the
    // same three flags.
    for (const QSharedPointer<Record>& record : records) {
        if (record && (record->is_new || record->is_changed || record->is_deleted))
            return true;
    }
    return false;
}

// A relation as sorted "key/value" texts: the order within a key is not stored.
QStringList Pairs(const QMultiMap<QString, QString>& relation)
{
    QStringList pairs;
    // A key with several values gives one text for each: "items" linked to "moved" and "kept"
    // becomes "items/kept" and "items/moved". Two relations can then be compared as plain lists.
    for (auto it = relation.cbegin(); it != relation.cend(); ++it)
        pairs << it.key() + QLatin1Char('/') + it.value();
    pairs.sort();
    return pairs;
}

// The rows of the records no case edits, as text.
const char kUntouchedRows[] = "SELECT 'map:' || reg_name FROM tbl_map WHERE map_guid = 'still' "
                              "UNION ALL SELECT 'item:' || map_dev_guid || ':' || gm_point_x || ':' || gm_point_y "
                              "FROM tbl_map_device WHERE map_dev_guid = 'kept' "
                              "UNION ALL SELECT 'link:' || map_group_guid FROM tbl_map_group_to_map "
                              "WHERE map_guid = 'still'";

} // namespace

// The running configuration is filled once and not reset between data rows, so each row starts
// from what the rows before it merged. This works because they edit different records, or, as with
// "floor", in an order that fits: it is renamed while still in "east" and moved to "west" after
// that.
class tst_SetupMapMerge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void markedRecords_data();
    void markedRecords();
    void newPicture_data();
    void newPicture();

private:
    void StoreRunningMaps();
    // The file is opened anew for each query, so the answer comes from the stored rows and not
    // from a configuration in memory.
    QVariant Scalar(const QString& sql) const { return SqlFile(m_hub.DatabasePath()).Scalar(sql); }

    CDialogTestHub m_hub;
};

void tst_SetupMapMerge::initTestCase()
{
    QVERIFY(m_hub.Start());
    // The hub must be running first, since the records are created in its configuration and stored
    // at once.
    StoreRunningMaps();
}

void tst_SetupMapMerge::cleanupTestCase()
{
    m_hub.Stop();
}

// Groups "east" and "west" under the root, maps "floor" and "still" in "east", device group
// "items" on "floor" with the figures "moved", "gone" and "kept".
void tst_SetupMapMerge::StoreRunningMaps()
{
    for (const char* id : {"east", "west"}) {
        TySpMapGroup group(new stMapGroup);
        // GUID and name are the same text, which lets the checks select rows by a readable id.
        group->map_group_guid = group->map_group_name = QString::fromLatin1(id);
        group->parent_map_group_guid = QStringLiteral("root");
        // The last argument true writes the row right away. The cases pass false on the setup
        // copy, where writing is left to the merge.
        QVERIFY(Running()->CreateMapGroup(group, true));
    }
    // Parents are created before what refers to them: groups, then maps, then the device group,
    // then its figures.
    for (const char* id : {"floor", "still"}) {
        TySpMap map(new stMap);
        map->map_guid = map->reg_name = QString::fromLatin1(id);
        QVERIFY(Running()->CreateMap(QStringLiteral("east"), map, true));
    }
    TySpMapDeviceGroup items(new stMapDeviceGroup);
    items->group_guid = items->group_name = QStringLiteral("items");
    items->map_guid = QStringLiteral("floor");
    QVERIFY(Running()->CreateMapDeviceGroup(QStringLiteral("floor"), items, true));
    for (const char* id : {"moved", "gone", "kept"}) {
        TySpMapDevice item(new stMapdevice);
        item->map_dev_guid = QString::fromLatin1(id);
        item->map_guid = QStringLiteral("floor");
        item->dev_main_type = 6;
        item->dev_sub_type = stMapdevice::SubTypeRect;
        // All figures start at 100/100, so the "item" row can tell a stored move from an untouched
        // record.
        item->gm_point_x = item->gm_point_y = 100;
        QVERIFY(Running()->CreateMapDevice(QStringLiteral("items"), item, true));
    }
}

// Each row names an edit for markedRecords to make, a query that gives one value and the text
// expected of it after the merge.
void tst_SetupMapMerge::markedRecords_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("expected");
    QTest::newRow("map renamed") << "rename" << "SELECT reg_name FROM tbl_map WHERE map_guid = 'floor'"
                                 << "Ground floor";
    QTest::newRow("map moved to another group")
        << "move" << "SELECT map_group_guid FROM tbl_map_group_to_map WHERE map_guid = 'floor'" << "west";
    // The joins run from the group over the link to the map, so "North/Roof" comes back only if
    // all three rows were stored.
    QTest::newRow("new group with a new map")
        << "add"
        << "SELECT g.map_group_name || '/' || m.reg_name FROM tbl_map_group g JOIN tbl_map_group_to_map r "
           "ON r.map_group_guid = g.map_group_guid JOIN tbl_map m ON m.map_guid = r.map_guid WHERE g.map_group_guid = 'north'"
        << "North/Roof";
    // The coordinates come back as floating-point text, hence "420.0" for the 420 that was set.
    QTest::newRow("item moved") << "item"
                                << "SELECT gm_point_x || ',' || gm_point_y FROM tbl_map_device WHERE map_dev_guid = 'moved'"
                                << "420.0,310.0";
    QTest::newRow("item deleted after the editor unlinked it")
        << "delete" << "SELECT COUNT(*) FROM tbl_map_device WHERE map_dev_guid = 'gone'" << "0";
}

void tst_SetupMapMerge::markedRecords()
{
    QFETCH(QString, edit);
    QFETCH(QString, check);
    QFETCH(QString, expected);
    const QStringList untouched = SqlFile(m_hub.DatabasePath()).Column(QLatin1String(kUntouchedRows));
    // The query has one part each for the map, the figure and the link, so three rows are
    // expected. Without this check, a query that finds nothing would later compare as equal to
    // nothing.
    QCOMPARE(untouched.size(), 3);

    auto setup = UserSetupFixture::SetupCopy();
    // Both edits go through UpdateMap, which takes the old and the new group. A rename passes
    // "east" twice, a move "east" and "west".
    if (edit == "rename" || edit == "move") {
        TySpMap map = setup->GetMap(QStringLiteral("floor"));
        QVERIFY(map);
        if (edit == "rename")
            map->reg_name = QStringLiteral("Ground floor");
        // The merge goes by the marks, so a changed field alone would not be enough.
        map->MarkChanged();
        QVERIFY(setup->UpdateMap(QStringLiteral("east"), edit == "move" ? QStringLiteral("west") : QStringLiteral("east"),
                                 map, false));
    } else if (edit == "add") {
        TySpMapGroup group(new stMapGroup);
        group->map_group_guid = QStringLiteral("north");
        group->map_group_name = QStringLiteral("North");
        group->parent_map_group_guid = QStringLiteral("root");
        // The mark is set by hand because the record is created in the copy without being stored.
        // The group comes before its map, which is created under the group's GUID.
        group->is_new = true;
        QVERIFY(setup->CreateMapGroup(group, false));
        TySpMap map(new stMap);
        map->map_guid = QStringLiteral("roof");
        map->reg_name = QStringLiteral("Roof");
        map->is_new = true;
        QVERIFY(setup->CreateMap(QStringLiteral("north"), map, false));
    } else if (edit == "item") {
        TySpMapDevice item = setup->GetMapDevice(QStringLiteral("moved"));
        QVERIFY(item);
        item->gm_point_x = 420;
        item->gm_point_y = 310;
        item->MarkChanged();
        QVERIFY(setup->UpdateMapDevice(QStringLiteral("items"), QStringLiteral("items"), item, false));
    } else {
        // The record stays among the copy's items, marked, without its group's link.
        QMap<QString, TySpMapDevice> items = setup->OutputGuidToMapDevice();
        // This must be checked first, as operator[] of QMap would insert a null pointer for a
        // missing key.
        QVERIFY(items.contains(QStringLiteral("gone")));
        items[QStringLiteral("gone")]->MarkDeleted();
        setup->InputGuidToMapDevice(items);
        QMultiMap<QString, QString> links = setup->OutputMapDeviceGroupToDevice();
        // One removed link proves that the figure was attached before. The merge then has to find
        // the deleted record by its mark, as no group leads to it any more.
        QCOMPARE(links.remove(QStringLiteral("items"), QStringLiteral("gone")), 1);
        setup->InputMapDeviceGroupToDevice(links);
    }

    // A backup export during setup merges the copy once; Close merges it again.
    for (int merge = 0; merge < 2; ++merge)
        QVERIFY(SELVANTAV2::SetupMerge(setup.get(), Running(), SELVANTAV2::DeviceViews({}), QGlobalConfig::ChangeMaps)
                    .Run());
    // The copy is destroyed before the checks, so that what they read cannot depend on it.
    setup.reset();

    QCOMPARE(Scalar(check).toString(), expected);
    QCOMPARE(SqlFile(m_hub.DatabasePath()).Column(QLatin1String(kUntouchedRows)), untouched);
    // A mark left on a running record would be carried into the next setup copy or merge as an
    // edit that nobody made.
    QVERIFY(!Marked(Running()->OutputGuidToMapGroup()));
    QVERIFY(!Marked(Running()->OutputGuidToMap()));
    QVERIFY(!Marked(Running()->OutputGuidToMapDeviceGroup()));
    QVERIFY(!Marked(Running()->OutputGuidToMapDevice()));
    // A new start reads what the running configuration holds.
    auto restarted = UserSetupFixture::SetupCopy();
    QCOMPARE(restarted->OutputGuidToMap().keys(), Running()->OutputGuidToMap().keys());
    QCOMPARE(restarted->OutputGuidToMapDevice().keys(), Running()->OutputGuidToMapDevice().keys());
    QCOMPARE(Pairs(restarted->OutputMapGroupToMap()), Pairs(Running()->OutputMapGroupToMap()));
    QCOMPARE(Pairs(restarted->OutputMapDeviceGroupToDevice()), Pairs(Running()->OutputMapDeviceGroupToDevice()));
}

void tst_SetupMapMerge::newPicture_data()
{
    QTest::addColumn<bool>("stored");
    QTest::newRow("stored") << true;
    QTest::newRow("the row refused") << false;
}

// A picture chosen in setup goes into place with the row that names it; when the row is
// not stored, it goes back to wait, and the running map keeps its picture.
void tst_SetupMapMerge::newPicture()
{
    QFETCH(bool, stored);
    const QString workDir = Running()->GetWorkDir();
    const QString staged = MapPictureFiles::StagedPath(workDir, QStringLiteral("still"), QStringLiteral("png"));
    {
        QFile picture(staged);
        // The 7 is the length of "picture"; a short write fails here and not later as a puzzling
        // result of the merge.
        QVERIFY(picture.open(QIODevice::WriteOnly) && picture.write("picture") == 7);
    }
    const QString placed = MapPictureFiles::PlacedPath(workDir, staged);
    // In the second data row this is the path that the first one stored, so the refused case
    // starts with a picture in place.
    const QString before = Running()->GetMap(QStringLiteral("still"))->file_name;
    SqlFile file(m_hub.DatabasePath());
    // The refusal is bound to the one value that the merge would write, the placed path, so other
    // updates of the table still go through.
    if (!stored)
        QVERIFY(file.RefuseUpdates(QStringLiteral("tbl_map"), QStringLiteral("file_name"), placed));

    auto setup = UserSetupFixture::SetupCopy();
    TySpMap map = setup->GetMap(QStringLiteral("still"));
    map->file_name = staged;
    map->MarkChanged();
    QVERIFY(setup->UpdateMap(QStringLiteral("east"), QStringLiteral("east"), map, false));
    // Run reports whether the merge was stored, so for the refused row false is the correct
    // result.
    QCOMPARE(SELVANTAV2::SetupMerge(setup.get(), Running(), SELVANTAV2::DeviceViews({}), QGlobalConfig::ChangeMaps).Run(),
             stored);

    const QString named = stored ? placed : before;
    QCOMPARE(Running()->GetMap(QStringLiteral("still"))->file_name, named);
    QCOMPARE(Scalar(QStringLiteral("SELECT file_name FROM tbl_map WHERE map_guid = 'still'")).toString(), named);
    // The file is in exactly one of the two places: moved when the row was stored, back under its
    // staged name when it was refused.
    QCOMPARE(QFile::exists(placed), stored);
    QCOMPARE(QFile::exists(staged), !stored);
    QFile::remove(staged);
    // The refused row leaves a trigger on the shared database. IF EXISTS lets the same statement
    // serve the stored row, which made none.
    QVERIFY(file.Exec(QStringLiteral("DROP TRIGGER IF EXISTS refuse_UPDATE_tbl_map")));
}

QTEST_MAIN(tst_SetupMapMerge)
#include "tst_SetupMapMerge.moc"
