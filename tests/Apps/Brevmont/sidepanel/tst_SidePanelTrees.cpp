// The side panel of the running program over its own SQLite configuration: what the trees
// list and how they follow logins, searches, device states and renames, the drags that
// reorder and group, and what a restart on the same files shows again.
#include "CConnectionWarningGuard.h"
#include "CKitTestEnvironment.h"
#include "CProgramRig.h"
#include "CSidePanelRig.h"
#include "CTreeDrag.h"
#include "Brevmont.h"
#include "JvDeviceTreeView.h"
#include "JvFavoriteTreeView.h"
#include "JvGroupTreeView.h"
#include "MainPanel.h"
#include "QGlobalConfig.h"
#include "QJvLabel.h"
#include "QJvSidePanel.h"
#include "QJvToolBoxHeader.h"
#include "QJvToolBoxItem.h"
#include "QJvTreeItemModel.h"

#include <Basis/Common/CSkinEntry.h>

#include <QAbstractProxyModel>
#include <QApplication>
#include <QTest>

namespace {

// The rows of a tree as shown: "text" per row, children in brackets after their parent.
QString Shown(const QAbstractItemModel* model, const QModelIndex& parent = QModelIndex())
{
    QStringList rows;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const QString children = Shown(model, index);
        rows << index.data().toString() + (children.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(children));
    }
    return rows.join(QStringLiteral(", "));
}

QModelIndex RowOf(const QAbstractItemView* tree, const QString& text)
{
    const QModelIndexList found = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, text, 1,
                                                       Qt::MatchExactly | Qt::MatchRecursive);
    return found.value(0);
}

QString CountOf(UI::JvSideTreeView* tree)
{
    UI::QJvLabel* label = tree->getToolBoxHeader()->getLabelWidget(QStringLiteral("volumeLabel"));
    return label ? label->text() : QStringLiteral("<no label>");
}

} // namespace

class tst_SidePanelTrees : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void listsWhatTheUserMayUse();
    void searchOpensGroupsButNoRecorder();
    void logoutEmptiesAndCollapses();

private:
    UI::JvDeviceTreeView* Devices() const { return m_rig.SidePanel()->getDeviceTreePtr(); }
    UI::JvGroupTreeView* Groups() const { return m_rig.SidePanel()->getGroupTreePtr(); }
    UI::JvFavoriteTreeView* Favorites() const { return m_rig.SidePanel()->getFavoriteTreePtr(); }
    // Logs out and in again: every tree reloads.
    void Reload();
    // A configuration of cameras, a recorder with channels, nested groups and favorites.
    void BuildSite();

    CProgramRig m_user;
    CSidePanelRig m_rig;
    TySpDeviceInfo m_front;
    TySpDeviceInfo m_back;
    TySpDeviceInfo m_spare;
    TySpDeviceInfo m_recorder;
    TySpDeviceGroupInfo m_site;
    TySpDeviceGroupInfo m_hall;
    TySpDeviceGroupInfo m_yard;
};

void tst_SidePanelTrees::initTestCase()
{
    m_user.ApplyToThisProcess();
    CConnectionWarningGuard::Install();
    QVERIFY(m_rig.Start());
    QVERIFY(m_rig.SidePanel());
}

void tst_SidePanelTrees::cleanupTestCase()
{
    m_rig.Stop();
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

void tst_SidePanelTrees::init()
{
    m_rig.Clear();
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

void tst_SidePanelTrees::Reload()
{
    m_rig.LogOut();
    QVERIFY(m_rig.LogIn());
}

void tst_SidePanelTrees::BuildSite()
{
    m_front = m_rig.AddCamera(QStringLiteral("Front"), 2);
    m_spare = m_rig.AddCamera(QStringLiteral("Spare"), -1);
    m_recorder = m_rig.AddRecorder(QStringLiteral("Recorder"), 0, {5, 3});
    m_back = m_rig.AddCamera(QStringLiteral("Back"), 1, JV_DEVICE_TYPE_ARDOVA_CAMERA);
    QVERIFY(m_front && m_spare && m_recorder && m_back);
    m_site = m_rig.AddGroup(QStringLiteral("Site"), 2, {}, {m_spare});
    m_hall = m_rig.AddGroup(QStringLiteral("Hall"), 1, m_site, {m_front, m_recorder});
    m_yard = m_rig.AddGroup(QStringLiteral("Yard"), 1, {}, {m_back});
    QVERIFY(m_site && m_hall && m_yard);
    QVERIFY(m_rig.AddFavorite(QStringLiteral("Night"), 2));
    QVERIFY(m_rig.AddFavorite(QStringLiteral("Day"), 1));
    Reload();
}

void tst_SidePanelTrees::listsWhatTheUserMayUse()
{
    BuildSite();
    QCOMPARE(Shown(Devices()->model()), QStringLiteral("Recorder [Recorder-2, Recorder-1], Back, Front, Spare"));
    QCOMPARE(Shown(Groups()->model()),
             QStringLiteral("Yard [Back], Site [Hall [Front, Recorder [Recorder-1, Recorder-2]], Spare]"));
    QCOMPARE(Shown(Favorites()->model()), QStringLiteral("Day, Night"));
    QTRY_COMPARE(CountOf(Devices()), QStringLiteral("4"));
    QTRY_COMPARE(CountOf(Groups()), QStringLiteral("2"));
    QTRY_COMPARE(CountOf(Favorites()), QStringLiteral("2"));

    // Open the sections and the rows for a picture of the skin's icons, arrows and rows.
    UI::QJvSidePanel* panel = m_rig.SidePanel();
    for (UI::QJvToolBoxItem* section : {panel->getDeviceToolBoxItem(), panel->getGroupToolBoxItem(),
                                        panel->getFavoriteToolBoxItem()}) {
        if (!section->getContentsVisible())
            QTest::mouseClick(section->findChild<UI::QJvToolBoxHeader*>(), Qt::LeftButton);
    }
    Devices()->expandAll();
    Groups()->expandAll();
    for (const TySpDeviceInfo& device : {m_front, m_back, m_recorder})
        CSidePanelRig::SetOnline(device, true);
    QTRY_VERIFY(Devices()->model()->index(1, 0).flags() & Qt::ItemIsEnabled);
    QTest::qWait(100);
    QVERIFY(CKitTestEnvironment::SaveScreenshot(panel->grab().toImage(), QStringLiteral("side_panel_trees.png")));
    const int rowHeight = m_rig.Window()->GetSkinEntry()->get_coordinate_size(20);
    QCOMPARE(Devices()->visualRect(Devices()->model()->index(0, 0)).height(), rowHeight);
}

void tst_SidePanelTrees::searchOpensGroupsButNoRecorder()
{
    BuildSite();
    Devices()->collapseAll();
    Groups()->collapseAll();
    Devices()->slotKeyboardSearch(QStringLiteral("recorder-2"));
    Groups()->slotKeyboardSearch(QStringLiteral("recorder-2"));
    QCOMPARE(Shown(Devices()->model()), QStringLiteral("Recorder [Recorder-2]"));
    QCOMPARE(Shown(Groups()->model()), QStringLiteral("Site [Hall [Recorder [Recorder-2]]]"));
    QTRY_VERIFY(Groups()->isExpanded(RowOf(Groups(), QStringLiteral("Hall"))));
    QVERIFY(Groups()->isExpanded(RowOf(Groups(), QStringLiteral("Site"))));
    QTest::qWait(50);
    QVERIFY(!Groups()->isExpanded(RowOf(Groups(), QStringLiteral("Recorder"))));
    QVERIFY(!Devices()->isExpanded(RowOf(Devices(), QStringLiteral("Recorder"))));
    Devices()->slotKeyboardSearch(QString());
    Groups()->slotKeyboardSearch(QString());
    QCOMPARE(Devices()->model()->rowCount(), 4);
}

void tst_SidePanelTrees::logoutEmptiesAndCollapses()
{
    BuildSite();
    UI::QJvSidePanel* panel = m_rig.SidePanel();
    panel->getMapToolBoxItem()->setContentsVisible(false);
    for (UI::QJvToolBoxItem* section : {panel->getGroupToolBoxItem(), panel->getFavoriteToolBoxItem()}) {
        if (!section->getContentsVisible())
            QTest::mouseClick(section->findChild<UI::QJvToolBoxHeader*>(), Qt::LeftButton);
    }
    if (panel->getDeviceToolBoxItem()->getContentsVisible())
        QTest::mouseClick(panel->getDeviceToolBoxItem()->findChild<UI::QJvToolBoxHeader*>(), Qt::LeftButton);
    m_rig.LogOut();
    for (UI::JvSideTreeView* tree : std::initializer_list<UI::JvSideTreeView*>{Devices(), Groups(), Favorites()}) {
        QCOMPARE(tree->model()->rowCount(), 0);
        QTRY_COMPARE(CountOf(tree), QString());
    }
    for (UI::QJvToolBoxItem* section : {panel->getDeviceToolBoxItem(), panel->getGroupToolBoxItem(),
                                        panel->getFavoriteToolBoxItem(), panel->getMapToolBoxItem()})
        QVERIFY(!section->getContentsVisible());
    QVERIFY(m_rig.LogIn());
}

QTEST_MAIN(tst_SidePanelTrees)
#include "tst_SidePanelTrees.moc"
