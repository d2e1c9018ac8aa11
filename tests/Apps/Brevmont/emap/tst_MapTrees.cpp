// The map trees over the running program's SQLite configuration: the side panel's Map
// section after login and logout, opening maps and cameras, foreign drops, and the setup
// tree's Delete.
#include "CConnectionWarningGuard.h"
#include "CProgramRig.h"
#include "CSidePanelRig.h"
#include "CTreeDrag.h"
#include "TreeRows.h"
#include "JvMapTreeView.h"
#include "JvSetupMapTreeView.h"
#include "MapCtrlManager.h"
#include "QColorMessageBox.h"
#include "QGlobalConfig.h"
#include "QJvLabel.h"
#include "QJvSidePanel.h"
#include "QJvToolBoxHeader.h"
#include "QJvToolBoxItem.h"
#include "QJvTreeItemModel.h"

#include <QApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

using TreeRows::RowOf;
using TreeRows::Shown;

// Reads the count shown in the tree's header. A missing label gives a marker text instead of an
// empty string, because the logout checks expect empty text and would otherwise pass without any
// label.
QString CountOf(UI::JvMapTreeView* tree)
{
    UI::QJvLabel* label = tree->getToolBoxHeader()->getLabelWidget(QStringLiteral("volumeLabel"));
    return label ? label->text() : QStringLiteral("<no label>");
}

// Answers the next question box with "Yes".
void AnswerYes()
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer] {
        // Null when no modal widget is open or when it is of another type; the next tick looks
        // again.
        auto* box = qobject_cast<QColorMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopping before the click keeps this timer from answering a second box. Deletion is
        // deferred because the lambda is running inside the timer's own signal.
        timer->stop();
        timer->deleteLater();
        box->slotClickedMenuButton(2);
    });
    timer->start(20);
}

} // namespace

// Qt Test runs the slots in declaration order, and they share one database, one login state and
// one set of records. The first test compares the whole tree with the records from initTestCase
// and ends logged in, which the next two rely on. The setup test comes last because it adds and
// deletes groups that would change that exact text.
class MapTreesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void mapSectionFollowsTheLogin();
    void doubleClickOpensMapsAndCameras();
    void foreignDropLandsNothing();
    void setupDeleteRemovesTheSelectedGroupOnly();

private:
    UI::JvMapTreeView* MapTree() const { return m_rig.SidePanel()->getMapTreePtr(); }
    TySpMapGroup AddGroup(const QString& guid, const QString& name, const QString& parent, int sequence);
    TySpMap AddMap(const QString& group, const QString& guid, int sequence);
    TySpMapDeviceGroup AddDeviceGroup(const QString& map, const QString& guid, const QString& name, int sequence);
    TySpMapDevice AddCamera(const QString& deviceGroup, const QString& map, const QString& name, int sequence);
    QVariant Count(const QString& table, const QString& column, const QString& value) const;

    CProgramRig m_user;
    CSidePanelRig m_rig;
    // Created once the rig has started and deleted before it stops. The Add helpers store through
    // it, and the setup tree is handed the same instance.
    MapCtrlManager* m_pManager = nullptr;
};

void MapTreesTest::initTestCase()
{
    m_user.ApplyToThisProcess();
    // Installed before the rig starts, so that connections made during start-up are covered too.
    CConnectionWarningGuard::Install();
    QVERIFY(m_rig.Start());
    m_pManager = new MapCtrlManager;
    // The parent "root" makes Site a top-level row. Sequences differ on purpose from the order of
    // creation, so the expected text proves sorting: Gate (1) is added before Door (0), and Yard
    // (150) before Lobby (0).
    AddGroup(QStringLiteral("site"), QStringLiteral("Site"), QStringLiteral("root"), 1);
    AddGroup(QStringLiteral("floor"), QStringLiteral("Floor"), QStringLiteral("site"), 0);
    AddMap(QStringLiteral("floor"), QStringLiteral("Floor plan"), 2);
    AddDeviceGroup(QStringLiteral("Floor plan"), QStringLiteral("entrance"), QStringLiteral("Entrance"), 0);
    AddCamera(QStringLiteral("entrance"), QStringLiteral("Floor plan"), QStringLiteral("Gate"), 1);
    AddCamera(QStringLiteral("entrance"), QStringLiteral("Floor plan"), QStringLiteral("Door"), 0);
    // The flag is set on the record the manager hands back, after it was stored. The expected tree
    // leaves this camera out, and likewise the map "Old" below.
    AddCamera(QStringLiteral("entrance"), QStringLiteral("Floor plan"), QStringLiteral("Removed"), 2)->is_deleted = true;
    AddDeviceGroup(QStringLiteral("Floor plan"), QStringLiteral("Floor plan1"), QStringLiteral("figure"), 0);
    AddCamera(QStringLiteral("Floor plan1"), QStringLiteral("Floor plan"), QStringLiteral("Line 0"), 0);
    AddMap(QStringLiteral("site"), QStringLiteral("Yard"), 150);
    AddMap(QStringLiteral("site"), QStringLiteral("Lobby"), 0);
    AddMap(QStringLiteral("site"), QStringLiteral("Old"), 1)->is_deleted = true;
}

void MapTreesTest::cleanupTestCase()
{
    delete m_pManager;
    m_rig.Stop();
    // Checked after both teardown steps, so that warnings raised while they run count as well.
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

// Guid and name are separate here, which lets two groups share a name. Like the other Add helpers,
// it only warns when storing fails, because QVERIFY expands to a plain return and cannot be used
// in a function that returns a value. The result is the manager's record, looked up again by guid,
// not the local one.
TySpMapGroup MapTreesTest::AddGroup(const QString& guid, const QString& name, const QString& parent, int sequence)
{
    TySpMapGroup group(new stMapGroup());
    group->map_group_guid = guid;
    group->map_group_name = name;
    group->parent_map_group_guid = parent;
    group->sequence = sequence;
    if (!m_pManager->CreateMapGroup(group, true))
        qWarning("group %s not stored", qPrintable(guid));
    return m_pManager->GetMapGroup(guid);
}

// The guid also serves as the name, so tests find a map's row and its database record by the same
// text.
TySpMap MapTreesTest::AddMap(const QString& group, const QString& guid, int sequence)
{
    TySpMap map(new stMap());
    map->map_guid = guid;
    map->reg_name = guid;
    map->sequence = sequence;
    if (!m_pManager->CreateMap(group, map, true))
        qWarning("map %s not stored", qPrintable(guid));
    return m_pManager->GetMap(guid);
}

TySpMapDeviceGroup MapTreesTest::AddDeviceGroup(const QString& map, const QString& guid, const QString& name,
                                                int sequence)
{
    TySpMapDeviceGroup group(new stMapDeviceGroup());
    group->group_guid = guid;
    group->map_guid = map;
    group->group_name = name;
    group->sequence = sequence;
    if (!m_pManager->CreateMapDeviceGroup(map, group, true))
        qWarning("device group %s not stored", qPrintable(guid));
    return m_pManager->GetMapDeviceGroup(guid);
}

// The name doubles as the camera's guid, so it has to be unique across all maps in this test, not
// just within its device group.
TySpMapDevice MapTreesTest::AddCamera(const QString& deviceGroup, const QString& map, const QString& name,
                                      int sequence)
{
    TySpMapDevice camera(new stMapdevice());
    camera->map_dev_guid = name;
    camera->map_guid = map;
    camera->dev_name = name;
    camera->sequence = sequence;
    if (!m_pManager->CreateMapDevice(deviceGroup, camera, true))
        qWarning("camera %s not stored", qPrintable(name));
    return m_pManager->GetMapDevice(name);
}

// Table and column are put into the text because SQL placeholders can stand only for values; the
// value itself is bound.
QVariant MapTreesTest::Count(const QString& table, const QString& column, const QString& value) const
{
    return m_rig.Column(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table, column), {value}).value(0);
}

void MapTreesTest::mapSectionFollowsTheLogin()
{
    m_rig.LogOut();
    QTRY_COMPARE(MapTree()->model()->rowCount(), 0);
    QTRY_COMPARE(CountOf(MapTree()), QString());
    QVERIFY(m_rig.LogIn());
    QTRY_COMPARE(CountOf(MapTree()), QStringLiteral("4"));
    // Brackets hold a row's children. Floor and Lobby both have sequence 0, yet the child group
    // comes before the maps.
    QCOMPARE(Shown(MapTree()->model()),
             QStringLiteral("Site [Floor [Floor plan [Entrance [Door, Gate]]], Lobby, Yard]"));
    const QStandardItem* map = MapTree()->GetModel()->findItems(QStringLiteral("Site"))
                                   .value(0)->child(1);
    QCOMPARE(map->data(UI::TREE_KIND_ROLE).toInt(), int(UI::TREE_MAP));
    QCOMPARE(map->data(UI::TREE_RECORD_ROLE).value<PST_MAP>()->map_guid, QStringLiteral("Lobby"));
    QVERIFY(map->flags() & Qt::ItemIsDragEnabled);
    // A second view on the same container must share the model instead of building its own. It
    // lives to the end of the test, so the logout and login below run with two views attached.
    UI::JvMapTreeView second(nullptr, m_rig.Hub()->GetSvContainer());
    QCOMPARE(second.GetModel(), MapTree()->GetModel());
    m_rig.LogOut();
    QTRY_COMPARE(CountOf(MapTree()), QString());
    // No retry here: once the count has cleared, the rows must already be gone.
    QCOMPARE(MapTree()->model()->rowCount(), 0);
    QVERIFY(m_rig.LogIn());
}

void MapTreesTest::doubleClickOpensMapsAndCameras()
{
    UI::QJvToolBoxItem* section = m_rig.SidePanel()->getMapToolBoxItem();
    if (!section->getContentsVisible())
        QTest::mouseClick(section->findChild<UI::QJvToolBoxHeader*>(), Qt::LeftButton);
    // Simulated clicks need rows with a real position in the viewport, so the section must be open
    // and the tree expanded first.
    QTRY_VERIFY(MapTree()->isVisible());
    MapTree()->expandAll();
    QSignalSpy opened(MapTree(), &UI::JvMapTreeBase::signalMapNDeviceItemConnect);
    const QModelIndex map = RowOf(MapTree(), QStringLiteral("Floor plan"));
    QTest::mouseDClick(MapTree()->viewport(), Qt::LeftButton, Qt::NoModifier, CTreeDrag::Middle(MapTree(), map));
    // The double-click also collapses the map's row, so the tree is expanded again before Door can
    // be clicked.
    QVERIFY(!MapTree()->isExpanded(map));
    MapTree()->expandAll();
    QTest::mouseDClick(MapTree()->viewport(), Qt::LeftButton, Qt::NoModifier,
                       CTreeDrag::Middle(MapTree(), RowOf(MapTree(), QStringLiteral("Door"))));
    QCOMPARE(opened.size(), 2);
    // The signal carries a map, a camera and a number. Just one of the two records is set: the map
    // with 4, or the camera with 1.
    QCOMPARE(opened.at(0).at(0).value<TySpMap>()->map_guid, QStringLiteral("Floor plan"));
    QVERIFY(!opened.at(0).at(1).value<TySpMapDevice>());
    QCOMPARE(opened.at(0).at(2).toInt(), 4);
    QVERIFY(!opened.at(1).at(0).value<TySpMap>());
    QCOMPARE(opened.at(1).at(1).value<TySpMapDevice>()->dev_name, QStringLiteral("Door"));
    QCOMPARE(opened.at(1).at(2).toInt(), 1);

    // A camera's double-click disabled the header; a single press on a camera leaves it,
    // on a device group disables it, on a map enables it.
    UI::QJvToolBoxHeader* header = MapTree()->getToolBoxHeader();
    QVERIFY(!header->isEnabled());
    const auto press = [this](const QString& row) {
        QTest::mouseClick(MapTree()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          CTreeDrag::Middle(MapTree(), RowOf(MapTree(), row)));
    };
    // The order makes each result visible: Lobby turns the disabled header on, Gate must then
    // leave it on, Entrance turns it off and Site turns it on again.
    press(QStringLiteral("Lobby"));
    QVERIFY(header->isEnabled());
    press(QStringLiteral("Gate"));
    QVERIFY(header->isEnabled());
    press(QStringLiteral("Entrance"));
    QVERIFY(!header->isEnabled());
    press(QStringLiteral("Site"));
    QVERIFY(header->isEnabled());
}

void MapTreesTest::foreignDropLandsNothing()
{
    MapTree()->slotlEditBtnSelChange(true);
    MapTree()->expandAll();
    const QString before = Shown(MapTree()->model());
    const QModelIndex source = MapTree()->GetModel()->findItems(QStringLiteral("Site")).value(0)->index();
    // The data comes from the tree's own model, so formats and bytes match a real drag of Site.
    // Copied into a plain QMimeData, only its origin is foreign. mimeData() passes ownership to
    // the caller, hence the unique_ptr.
    std::unique_ptr<QMimeData> dragged(MapTree()->GetModel()->mimeData({source}));
    QMimeData foreign;
    for (const QString& format : dragged->formats())
        foreign.setData(format, dragged->data(format));
    const CTreeDrag::Result result =
        CTreeDrag::Foreign(&foreign, MapTree(), CTreeDrag::Middle(MapTree(), RowOf(MapTree(), QStringLiteral("Lobby"))));
    QVERIFY(!result.accepted);
    QVERIFY(!result.dropped);
    QCOMPARE(Shown(MapTree()->model()), before);
    MapTree()->slotlEditBtnSelChange(false);
}

void MapTreesTest::setupDeleteRemovesTheSelectedGroupOnly()
{
    // Two top-level groups share the name "Dup", so a delete that went by name would hit both. The
    // first holds a subgroup, map, device group and camera, to show how deep the delete reaches.
    AddGroup(QStringLiteral("dup-a"), QStringLiteral("Dup"), QStringLiteral("root"), 5);
    AddGroup(QStringLiteral("dup-a-sub"), QStringLiteral("Sub"), QStringLiteral("dup-a"), 0);
    AddMap(QStringLiteral("dup-a-sub"), QStringLiteral("Sub map"), 0);
    AddDeviceGroup(QStringLiteral("Sub map"), QStringLiteral("sub-cams"), QStringLiteral("Cams"), 0);
    AddCamera(QStringLiteral("sub-cams"), QStringLiteral("Sub map"), QStringLiteral("Sub cam"), 0);
    AddGroup(QStringLiteral("dup-b"), QStringLiteral("Dup"), QStringLiteral("root"), 6);
    AddMap(QStringLiteral("dup-b"), QStringLiteral("Kept map"), 0);

    UI::JvSetupMapTreeView tree(nullptr, m_rig.Hub()->GetSvContainer(), m_pManager);
    tree.resize(300, 500);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    QCOMPARE(tree.getGroupCount(), 1);
    tree.expandAll();
    const QModelIndex first = RowOf(&tree, QStringLiteral("Dup"));
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier, CTreeDrag::Middle(&tree, first));
    // Sequence 5 puts dup-a above dup-b, so the row found by name has to be dup-a. This is
    // confirmed before anything is deleted.
    QCOMPARE(tree.RememberedItem()->data(UI::TREE_RECORD_ROLE).value<PST_MAP_GROUP>()->map_group_guid,
             QStringLiteral("dup-a"));
    AnswerYes();
    tree.slotHeaderButtonClicked(QStringLiteral("Delete"));

    // These counts query the database, so they show that the stored rows are gone and not merely
    // the tree's items.
    for (const QString& group : {QStringLiteral("dup-a"), QStringLiteral("dup-a-sub")})
        QCOMPARE(Count(QStringLiteral("tbl_map_group"), QStringLiteral("map_group_guid"), group).toInt(), 0);
    QCOMPARE(Count(QStringLiteral("tbl_map_group"), QStringLiteral("map_group_guid"), QStringLiteral("dup-b")).toInt(),
             1);
    QCOMPARE(Count(QStringLiteral("tbl_map"), QStringLiteral("map_guid"), QStringLiteral("Sub map")).toInt(), 0);
    QCOMPARE(Count(QStringLiteral("tbl_map"), QStringLiteral("map_guid"), QStringLiteral("Kept map")).toInt(), 1);
    QCOMPARE(Count(QStringLiteral("tbl_map_device"), QStringLiteral("map_dev_guid"), QStringLiteral("Sub cam")).toInt(),
             0);
    tree.expandAll();
    // With sequence 6, dup-b is the last top-level group, so its text ends the output.
    QVERIFY(Shown(tree.model()).endsWith(QStringLiteral("Dup [Kept map]")));
    QVERIFY(!Shown(tree.model()).contains(QStringLiteral("Sub")));

    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier,
                      CTreeDrag::Middle(&tree, RowOf(&tree, QStringLiteral("Kept map"))));
    AnswerYes();
    tree.slotHeaderButtonClicked(QStringLiteral("Delete"));
    // Deleting a map must leave its group in place, even when that group is now empty.
    QCOMPARE(Count(QStringLiteral("tbl_map"), QStringLiteral("map_guid"), QStringLiteral("Kept map")).toInt(), 0);
    QCOMPARE(Count(QStringLiteral("tbl_map_group"), QStringLiteral("map_group_guid"), QStringLiteral("dup-b")).toInt(),
             1);
}

// The views need a QApplication, which this macro creates. The moc include below is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(MapTreesTest)
#include "tst_MapTrees.moc"
