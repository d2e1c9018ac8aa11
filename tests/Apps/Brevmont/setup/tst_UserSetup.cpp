// The lower floor of the User tab on the real skin under Xvfb: the user table with a
// model per group behind one proxy, the user-group tree and its renumbering, the
// authority page driven by mouse, and the user and group name pages driven by keyboard.
// Every message logged meanwhile is kept to prove that no password reaches it.

#include "CConnectionWarningGuard.h"
#include "CDialogTestHub.h"
#include "CKeptLog.h"
#include "CKitTestEnvironment.h"
#include "ItemViewSupport.h"
#include "QAuthListModel.h"
#include "QCmnSetupTblView.h"
#include "QGlobalConfig.h"
#include "QGroupTreeView.h"
#include "QUserDeviceDlg.h"
#include "QUserDeviceGroupDlg.h"
#include "QUserFavoriteDlg.h"
#include "StatusTabRows.h"
#include "QAuthTblView.h"
#include "QCmnHeaderView.h"
#include "QColorComboBox.h"
#include "QColorLineEdit.h"
#include "QCmnSetupTreeHeaderView.h"
#include "QUserAuthorityDlg.h"
#include "QUserGroupNameDlg.h"
#include "QUserGroupTreeModel.h"
#include "QUserGroupTreeView.h"
#include "QUserListModel.h"
#include "QUserListProxyModel.h"
#include "QUserNameDlg.h"
#include "QUserTblView.h"
#include "SetupGrab.h"
#include "UserSetupDriving.h"
#include "SetupMetaTypes.h"
#include "SetupRoles.h"
#include "SvSetupContainer.h"
#include "AuthorityTable.h"
#include "UserEditorMode.h"

#include <Basis/Common/CSkinEntry.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QUuid>
#include <QtTest>

#include <memory>

namespace {

// The three texts differ so that a check can tell which password a record holds: the old one sits
// in loaded records, the new one is typed when modifying or as a wrong confirmation, the added one
// is typed for new users. The last case searches the kept log for each of them, so none may be a
// text that an ordinary log line could contain.
const QString kOldPassword = QStringLiteral("Old-Secret-7");
const QString kNewPassword = QStringLiteral("New-Secret-9");
const QString kAddedPassword = QStringLiteral("Added-Secret-3");

GUI_SKIN::CSkinEntry* Skin()
{
    return CKitTestEnvironment::Skin();
}

// Builds a record with a new GUID on each call, so two users made with the same login ID are still
// two different users. Being const, the returned handle still lets a test change the record, and
// the tests use that to set a password or a group afterwards.
TySpUserInfo User(const QString& id, const QString& name, quint64 authority = AuthorityTable::kAll)
{
    TySpUserInfo user(new _JV_USER_INFO);
    user->user_guid = QUuid::createUuid().toString();
    user->id = id;
    user->user_name = name;
    user->authority = authority;
    return user;
}

// Level 0 is shown as "Administrator" and level 1 as "User" by the group name page. The authority
// is set independently of the level here, so a test can give a group rights that do not follow
// from its level.
TySpUserGroupInfo Group(const QString& name, quint64 authority = AuthorityTable::kAll, int level = 0)
{
    TySpUserGroupInfo group(new tagUserGroupStruct);
    group->user_group_guid = QUuid::createUuid().toString();
    group->user_group_name = name;
    group->authority = authority;
    group->permission_level = level;
    return group;
}

// The user table beside the group tree, over a search field, as the user page has them.
class CUserViewsPage : public QMenuDialog
{
    Q_OBJECT

public:
    // Only the search field is wired to the table. The tree has no connection to it here, so
    // choosing a group in the tree does not change the table's users; tests switch them with
    // ChangeModel.
    CUserViewsPage()
        : QMenuDialog(nullptr, Qt::Window)
        , search(new QLineEdit(this))
        , tree(new QUserGroupTreeView(this, CKitTestEnvironment::Container()))
        , table(new QUserTblView(this, CKitTestEnvironment::Container()))
    {
        resize(900, 440);
        search->setGeometry(334, 10, 300, 28);
        tree->setGeometry(10, 50, 304, 380);
        table->setGeometry(334, 50, 556, 380);
        connect(search, &QLineEdit::textChanged, table, &QUserTblView::slotKeyboardSearch);
    }

    QLineEdit* search;
    QUserGroupTreeView* tree;
    QUserTblView* table;
};

// Reads through the view's own model, which is the proxy, so the list has the filter and the
// sorting applied. Column 0 holds the login ID and column 1 the name.
QStringList ShownIds(const QUserTblView* table)
{
    QStringList ids;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        ids << table->model()->index(row, 0).data().toString();
    return ids;
}

QStringList Ids(const QList<TySpUserInfo>& users)
{
    QStringList ids;
    for (const TySpUserInfo& user : users)
        ids << user->id;
    return ids;
}

// Compares groups by identity. Names would not do where two groups share one, as the two "Night"
// groups do.
QStringList Guids(const QList<TySpUserGroupInfo>& groups)
{
    QStringList guids;
    for (const TySpUserGroupInfo& group : groups)
        guids << group->user_group_guid;
    return guids;
}

QStringList Names(const QList<TySpUserGroupInfo>& groups)
{
    QStringList names;
    for (const TySpUserGroupInfo& group : groups)
        names << group->user_group_name;
    return names;
}

// visualRect is in viewport coordinates, so the event has to go to the viewport and not to the
// view. The index must come from the view's own model, and its row must be scrolled into sight for
// the click to land on it.
void ClickCell(QAbstractItemView* view, const QModelIndex& index)
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

// The rows of a tree as "name(child child)".
QString Shape(const QAbstractItemModel* model, const QModelIndex& parent = QModelIndex())
{
    // Recurses through column 0. A leaf gives an empty text below it and so gets no parentheses,
    // and an empty model gives an empty text. Alpha over Beta over Gamma, followed by Delta, reads
    // "Alpha(Beta(Gamma)) Delta".
    QStringList rows;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const QString below = Shape(model, index);
        rows << index.data().toString() + (below.isEmpty() ? QString() : QLatin1Char('(') + below + QLatin1Char(')'));
    }
    return rows.join(QLatin1Char(' '));
}

// Gives the first row whose name column matches, or -1. Tests address rows by name, so their steps
// stay readable and do not depend on row numbers.
int RowOf(QAuthTblView* view, const QString& name)
{
    for (int row = 0; row < view->getRowCount(); ++row) {
        if (view->Model()->index(row, 1).data().toString() == name)
            return row;
    }
    return -1;
}

// The filter is a plain function pointer, so only lambdas without captures can be passed. Names
// come back in row order, which is why the expected lists in the tests must follow the order of
// kAllRows.
QStringList RowNames(QAuthTblView* view, bool (*keep)(QAuthListModel*, int))
{
    QStringList names;
    for (int row = 0; row < view->getRowCount(); ++row) {
        if (keep(view->Model(), row))
            names << view->Model()->index(row, 1).data().toString();
    }
    return names;
}

QStringList CheckedRows(QAuthTblView* view)
{
    return RowNames(view, [](QAuthListModel* model, int row) { return model->isCheckItem(row); });
}

QStringList EnabledRows(QAuthTblView* view)
{
    return RowNames(view, [](QAuthListModel* model, int row) { return model->isEnabledItem(row); });
}

// In the table's row order, since the comparisons are by order too. The second list holds the rows
// that authority 1055 opens: 1055 is 1024 + 16 + 8 + 4 + 2 + 1, where 1 is Live, 2 is PTZ and 1024
// is Map. The 8 belongs to no row.
const QStringList kAllRows{"Live", "PTZ", "Audio", "Snap Shot", "Playback", "Backup", "Status", "Log", "Map"};
const QStringList kUserRows{"Live", "PTZ", "Audio", "Snap Shot", "Map"};

} // namespace

using namespace UserSetupDriving;

// QtTest runs the private slots in the order of their declaration. The password check must stay
// the last one, because it searches the messages logged by the cases before it. A slot ending in
// _data supplies the rows for the test of the same name.
class tst_UserSetup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void tableFiltersById_data();
    void tableFiltersById();
    void tableBadSearchTextAndCorrection();
    void tableModelsPerGroup();
    void tableRemovesTheShownUser_data();
    void tableRemovesTheShownUser();
    void tableRulesAndColumns();
    void treeRenumbersFromItsShape();
    void treeTellsNamesakesApartAndRemoves();
    void authorityByMouse_data();
    void authorityByMouse();
    void authorityColumnsAndPicture();
    void namePages_data();
    void namePages();
    void namePagesLockAndPreselect();
    void devicePage_data();
    void devicePage();
    void deviceSearchAndRecheck();
    void deviceTablesRefilledWhileShown();
    void favoritePage();
    void deviceGroupPage_data();
    void deviceGroupPage();
    void passwordsReachNoLogAndNoField();

private:
    // Looks up a device stored by initTestCase, a recorder's channel included. The callers use the
    // result without testing it, so the name must be one of those stored there.
    TySpDeviceInfo Device(const QString& name) const { return m_devices.value(name); }
    QMap<QString, TySpDeviceInfo> Allowed(const QStringList& names) const;
    QList<TySpDeviceInfo> TopLevelDevices() const;

    // Two group models: G1's users and, selected last, G2's.
    void FillTwoGroups(QUserTblView* table);

    // Started first and stopped last, since the configuration used by the tests lives as long as
    // it runs.
    CDialogTestHub m_hub;
    QMap<QString, TySpDeviceInfo> m_devices;
    // GUIDs of the two groups, made anew by every FillTwoGroups; a test may use them only after
    // its own call.
    QString m_g1;
    QString m_g2;
};

// The hub comes first because the devices below are stored in its configuration. The log is
// installed before a page is opened, so that the last case can search what the pages wrote.
void tst_UserSetup::initTestCase()
{
    QVERIFY(m_hub.Start());
    CKeptLog::Install();
    RegisterSetupMetaTypes();
    SvSetupContainer::Get()->skinEntry = Skin();
    SvSetupContainer::Get()->mainContainer = CKitTestEnvironment::Container();
    for (const char* name : {"Door", "Yard", "Lobby CAM"})
        QVERIFY(StatusTabRows::Store(StatusTabRows::NewDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, name, 1)));
    QVERIFY(StatusTabRows::StoreRecorder(QStringLiteral("NVR"), 4, 1));
    // The list holds a recorder's channels beside the recorder itself, so "NVR CH1" can be looked
    // up as well as "NVR". The map is keyed by name, so two devices of one name would leave only
    // the later one.
    for (const TySpDeviceInfo& device : QGlobalConfig::GetInstance()->GetAllDevice(true))
        m_devices.insert(device->GetDeviceName(true), device);
    // The expected device lists further down name four channels; a recorder stored with another
    // number would make them fail far from the cause.
    QCOMPARE(Device(QStringLiteral("NVR"))->GetChildDevices().size(), 4);
}

// Gives the map a group keeps for the named devices, with a recorder's channels added: "NVR" alone
// yields five entries. Naming the channels too changes nothing, because the map is keyed by GUID
// and the same entry is only written again.
QMap<QString, TySpDeviceInfo> tst_UserSetup::Allowed(const QStringList& names) const
{
    QMap<QString, TySpDeviceInfo> allowed;
    for (const QString& name : names) {
        const TySpDeviceInfo device = Device(name);
        allowed.insert(device->GetGuid(), device);
        for (const TySpDeviceInfo& channel : device->GetChildDevices())
            allowed.insert(channel->GetGuid(), channel);
    }
    return allowed;
}

// A channel carries its recorder's GUID as parent, so an empty parent marks a device that gets a
// row of its own on the device page.
QList<TySpDeviceInfo> tst_UserSetup::TopLevelDevices() const
{
    QList<TySpDeviceInfo> devices;
    for (const TySpDeviceInfo& device : QGlobalConfig::GetInstance()->GetAllDevice(true)) {
        if (device->GetParentGuid().isEmpty())
            devices << device;
    }
    return devices;
}

// QtTest calls this after every test function and after every data row, so a bad signal connection
// is reported against the row that made it.
void tst_UserSetup::cleanup()
{
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

// The reverse of the set-up: the log is released first, the stored devices are removed while the
// hub still runs, and the hub stops last.
void tst_UserSetup::cleanupTestCase()
{
    CKeptLog::Uninstall();
    StatusTabRows::RemoveAll();
    m_hub.Stop();
}

// AddModel also selects the model it adds, and insertItem writes into the selected one, so each
// group's users must follow directly after its AddModel. The call leaves the second group
// selected. A QVERIFY that fails in here ends only this helper, not the test that called it.
void tst_UserSetup::FillTwoGroups(QUserTblView* table)
{
    m_g1 = QUuid::createUuid().toString();
    m_g2 = QUuid::createUuid().toString();
    QVERIFY(table->AddModel(m_g1, false));
    // The names are picked for the filter and sort cases: bob matches "ad" by name but not by ID,
    // carl's name has a parenthesis, eve's has "^a", and zed, last by ID, is first by name. The
    // row -1 appends, so the model keeps this order.
    for (const auto& [id, name] : {std::pair{"admin", "Root"}, {"bob", "Brad Pitt"}, {"carl", "Carl (night)"},
                                   {"eve", "Ops^a desk"}, {"zed", "Anna"}})
        table->insertItem(-1, User(QString::fromLatin1(id), QString::fromLatin1(name)));
    QVERIFY(table->AddModel(m_g2, false));
    for (const auto& [id, name] : {std::pair{"adele", "Adele"}, {"olga", "Olga"}})
        table->insertItem(-1, User(QString::fromLatin1(id), QString::fromLatin1(name)));
}

void tst_UserSetup::tableFiltersById_data()
{
    // One search text with the IDs expected in each group. Both lists are in ID order, because the
    // test sorts by column 0.
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("group1");
    QTest::addColumn<QStringList>("group2");
    QTest::newRow("nothing typed") << QString() << QStringList{"admin", "bob", "carl", "eve", "zed"}
                                   << QStringList{"adele", "olga"};
    QTest::newRow("ad in ID or name") << "ad" << QStringList{"admin", "bob"} << QStringList{"adele"};
    QTest::newRow("AD any case") << "AD" << QStringList{"admin", "bob"} << QStringList{"adele"};
    // The next two rows hold characters with a meaning in a regular expression. Taken as a
    // pattern, "(" would be invalid, and "^a" would find admin, zed's name Anna and adele at the
    // start of a text. Taken literally, each finds the one user whose name contains it.
    QTest::newRow("parenthesis literally") << "(" << QStringList{"carl"} << QStringList{};
    QTest::newRow("caret literally") << "^a" << QStringList{"eve"} << QStringList{};
}

// Typed into the page's search field; the filter stays when the group changes.
void tst_UserSetup::tableFiltersById()
{
    QFETCH(QString, search);
    CUserViewsPage page;
    // The second group is left selected, so its list is compared first. The first group is chosen
    // only after the text was typed, which shows that the filter belongs to the proxy and not to
    // one group's model.
    FillTwoGroups(page.table);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.table->sortByColumn(0, Qt::AscendingOrder);
    TypeInto(page.search, search);
    QFETCH(QStringList, group2);
    QCOMPARE(ShownIds(page.table), group2);
    QVERIFY(page.table->ChangeModel(m_g1));
    QFETCH(QStringList, group1);
    QCOMPARE(ShownIds(page.table), group1);
}

// Types key by key, so the filter also runs on the unfinished texts. "ad[" has an open bracket
// that would be an invalid pattern; it must find nobody and must not keep the former list.
// Removing the bracket brings adele back, and clearing the field brings back both users of the
// selected group.
void tst_UserSetup::tableBadSearchTextAndCorrection()
{
    CUserViewsPage page;
    FillTwoGroups(page.table);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.search->setFocus();
    QTest::keyClicks(page.search, QStringLiteral("ad["));
    QCOMPARE(ShownIds(page.table), QStringList());
    QTest::keyClick(page.search, Qt::Key_Backspace);
    QCOMPARE(ShownIds(page.table), QStringList{"adele"});
    QTest::keyClick(page.search, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(page.search, Qt::Key_Backspace);
    QCOMPARE(page.table->model()->rowCount(), 2);
}

void tst_UserSetup::tableModelsPerGroup()
{
    CUserViewsPage page;
    QUserTblView* table = page.table;
    // A new table already has a model selected, the one stored under kAllUsersKey. Adding the
    // groups below must not disturb it, which the row count of 0 confirms later.
    QUserListModel* all = table->GetSelectModel();
    QVERIFY(all);
    QCOMPARE(table->GetModel(QUserTblView::kAllUsersKey), all);
    FillTwoGroups(table);
    QUserListModel* g2 = table->GetSelectModel();
    QVERIFY(g2 != all);
    QCOMPARE(table->Proxy()->sourceModel(), g2);

    // Adding a GUID that is already there is refused and keeps the selection. ChangeModel likewise
    // returns false both for the model already selected and for an unknown key, so false does not
    // by itself mean that the group is missing.
    QVERIFY(!table->AddModel(m_g1, false));
    QCOMPARE(table->GetSelectModel(), g2);
    QVERIFY(!table->ChangeModel(m_g2));
    QVERIFY(!table->ChangeModel(QStringLiteral("no such group")));
    QVERIFY(table->ChangeModel(m_g1));
    // The models keep their users while another is selected: five in the first group, still two in
    // the second. Inserted users went only to the model selected at the time, so the all-users
    // model stays empty.
    QCOMPARE(table->getRowCount(), 5);
    QCOMPARE(table->GetModel(m_g2)->rowCount(), 2);
    QCOMPARE(all->rowCount(), 0);

    // The same login ID in two groups is counted in both; lookups create no model.
    table->ChangeModel(m_g2);
    // The user passed to the count is a new record with its own GUID and an empty name, so the
    // match can only come from the login ID: one bob in the first group and one in the second give
    // 2.
    table->insertItem(-1, User(QStringLiteral("bob"), QStringLiteral("Other Bob")));
    QCOMPARE(table->getExistItemCountFromGroups(User(QStringLiteral("bob"), QString())), 2);
    QCOMPARE(table->getExistItemCount(QStringLiteral("no such group"), User(QStringLiteral("bob"), QString())), 0);
    QVERIFY(!table->GetModel(QStringLiteral("no such group")));
    QList<TySpUserInfo> users;
    QVERIFY(table->SelectModelList(m_g1, users));
    QCOMPARE(Ids(users), (QStringList{"admin", "bob", "carl", "eve", "zed"}));

    // Removing the selected model leaves the view without one until another is chosen.
    QVERIFY(table->RemoveModel(m_g2));
    QVERIFY(!table->GetSelectModel());
    // With no model selected there is nowhere to put the user, and the insert is dropped. The last
    // line of the test confirms that the user did not end up in another group's model.
    table->insertItem(-1, User(QStringLiteral("lost"), QStringLiteral("Lost")));
    QCOMPARE(table->getRowCount(), 0);
    QCOMPARE(table->model()->rowCount(), 0);
    QVERIFY(table->ChangeModel(m_g1));
    QCOMPARE(table->model()->rowCount(), 5);
    QCOMPARE(table->getExistItemCountFromGroups(User(QStringLiteral("lost"), QString())), 0);
}

void tst_UserSetup::tableRemovesTheShownUser_data()
{
    // The sort column is -1 where the table is left unsorted. In both rows the wanted user is
    // shown in row 0 while standing elsewhere in the model: zed in row 4, carl in row 2.
    QTest::addColumn<int>("sortColumn");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("removed");
    // By name the last user comes first, so the shown row is not the model's row.
    QTest::newRow("sorted by NAME") << 1 << QString() << "zed";
    // The search hides the other four users, so carl's shown row 0 is row 2 of the model.
    QTest::newRow("filtered") << -1 << "carl" << "carl";
}

void tst_UserSetup::tableRemovesTheShownUser()
{
    QFETCH(int, sortColumn);
    QFETCH(QString, search);
    QFETCH(QString, removed);
    CUserViewsPage page;
    FillTwoGroups(page.table);
    page.table->ChangeModel(m_g1);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    if (sortColumn >= 0)
        page.table->sortByColumn(sortColumn, Qt::AscendingOrder);
    TypeInto(page.search, search);
    // The spy is created after sorting and searching, so that it records the click and not the
    // changes of selection these may cause.
    QSignalSpy current(page.table, &QUserTblView::signalCurrentChanged);
    ClickCell(page.table, page.table->model()->index(0, 1));
    QVERIFY(!current.isEmpty());
    // The index belongs to the proxy, so the table has to map it back to its model. Read without
    // mapping, row 0 would give admin, the first user inserted, instead of the user under the
    // mouse.
    const TySpUserInfo shown = page.table->getSelectUserInfo(page.table->currentIndex());
    QCOMPARE(shown->id, removed);
    QCOMPARE(current.last().first().toString(), shown->user_guid);

    page.table->removeItem(page.table->currentIndex());
    // SelectModelList reads the model and not the shown rows. In the filtered case four users must
    // therefore remain, although the search still hides them.
    QList<TySpUserInfo> left;
    page.table->SelectModelList(left);
    QCOMPARE(left.size(), 4);
    QVERIFY(!Ids(left).contains(removed));
}

// Rules every 33 px down an empty view; with a vertical bar the columns split the width
// left of it.
void tst_UserSetup::tableRulesAndColumns()
{
    CUserViewsPage page;
    QUserTblView* table = page.table;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The colours are read from the skin, so the test follows a change of the skin instead of
    // holding pixel values of its own.
    const QColor background = *Skin()->get_skin_color(10);
    const QColor rule = Skin()->get_skin_line_info(1)->color;
    const QImage empty = GrabViewport(table);
    const int x = empty.width() / 2;
    // Counts only complete 33 px steps, so the last pixel read, at 33 * rules - 1, lies inside the
    // picture. The check for at least 8 keeps the loop from passing on a view too low to prove
    // anything.
    const int rules = table->viewport()->height() / 33;
    QVERIFY(rules >= 8);
    // For i = 1 the rule is expected at y = 32 and plain background at y = 16, halfway up the
    // step; for i = 2 they are at 65 and 49.
    for (int i = 1; i <= rules; ++i) {
        QCOMPARE(QColor(empty.pixel(x, 33 * i - 1)), rule);
        QCOMPARE(QColor(empty.pixel(x, 33 * i - 17)), background);
    }

    const QString group = QUuid::createUuid().toString();
    table->AddModel(group, false);
    for (int i = 0; i < 30; ++i)
        table->insertItem(-1, User(QStringLiteral("user%1").arg(i, 2, 10, QLatin1Char('0')),
                                   QStringLiteral("Person %1").arg(i)));
    // The bar appears only once the view has laid out the new rows, so the test waits for it.
    // Reading the widths earlier could give those of a table without a bar.
    QTRY_VERIFY(table->verticalScrollBar()->isVisible());
    const int available = table->width() - table->verticalScrollBar()->width();
    // Integer halves: with a bar 12 px wide, for example, the 556 px table leaves 544 and each
    // column gets 272. An odd remainder leaves one pixel unused.
    QCOMPARE(table->columnWidth(0), available / 2);
    QCOMPARE(table->columnWidth(1), available / 2);
    ClickCell(table, table->model()->index(2, 0));
    // Gives the picture a group beside the users; nothing checked above depends on it.
    page.tree->insertItem({}, Group(QStringLiteral("Administrator")));
    QVERIFY(CKitTestEnvironment::SaveScreenshot(page.grab().toImage(), QStringLiteral("user_table_scrolled.png")));
}

void tst_UserSetup::treeRenumbersFromItsShape()
{
    CUserViewsPage page;
    QUserGroupTreeView* tree = page.tree;
    const TySpUserGroupInfo a = Group(QStringLiteral("A"));
    const TySpUserGroupInfo a1 = Group(QStringLiteral("A1"));
    const TySpUserGroupInfo a2 = Group(QStringLiteral("A2"));
    const TySpUserGroupInfo b = Group(QStringLiteral("B"));
    tree->insertItem({}, a);
    tree->insertItem(a, a1);
    tree->insertItem(a, a2);
    tree->insertItem({}, b);

    // getGroupAllList walks the tree depth first and writes the numbers into the very records that
    // were inserted, so a to b can be inspected afterwards. Numbering starts at 1, and parent 0
    // stands for the top level.
    const QList<TySpUserGroupInfo> all = tree->getGroupAllList(false);
    QCOMPARE(Names(all), (QStringList{"A", "A1", "A2", "B"}));
    const int indexes[] = {1, 2, 3, 4};
    const int parents[] = {0, 1, 1, 0};
    for (int i = 0; i < all.size(); ++i) {
        QCOMPARE(all[i]->user_group_index, indexes[i]);
        QCOMPARE(all[i]->parent_user_group_index, parents[i]);
    }
    QCOMPARE(Names(a->child_groups), (QStringList{"A1", "A2"}));
    // A second call must rebuild the child lists and not add to them; otherwise A would now hold
    // A1 and A2 twice.
    tree->getGroupAllList(false);
    QCOMPARE(Names(a->child_groups), (QStringList{"A1", "A2"}));
    QVERIFY(b->child_groups.isEmpty());

    // With true, the first top-level group and everything below it are left out, and the rest is
    // numbered again from 1: B changes from 4 to 1. The shared records are overwritten, so indexes
    // from an earlier call are no longer valid after this one.
    const QList<TySpUserGroupInfo> skipped = tree->getGroupAllList(true);
    QCOMPARE(Names(skipped), QStringList{"B"});
    QCOMPARE(b->user_group_index, 1);

    // A child whose parent has no row yet goes to the top level.
    const TySpUserGroupInfo orphanParent = Group(QStringLiteral("P"));
    // P is never inserted itself; it is only named as the parent. The child must not get lost for
    // that reason, nor may P appear by itself.
    tree->insertItem(orphanParent, Group(QStringLiteral("C")));
    QCOMPARE(Names(tree->getRootGroupList()), (QStringList{"A", "B", "C"}));
}

void tst_UserSetup::treeTellsNamesakesApartAndRemoves()
{
    CUserViewsPage page;
    QUserGroupTreeView* tree = page.tree;
    const TySpUserGroupInfo a = Group(QStringLiteral("A"));
    const TySpUserGroupInfo b = Group(QStringLiteral("B"));
    const TySpUserGroupInfo nightA = Group(QStringLiteral("Night"));
    const TySpUserGroupInfo nightB = Group(QStringLiteral("Night"));
    const TySpUserGroupInfo deep = Group(QStringLiteral("Deep"));
    tree->insertItem({}, a);
    tree->insertItem(a, nightA);
    tree->insertItem({}, b);
    tree->insertItem(b, nightB);
    tree->insertItem(nightB, deep);
    // getGroupList gives the group itself followed by everything below it. The two "Night" groups
    // must give different results, so the lookup cannot go by name.
    QCOMPARE(Guids(tree->getGroupList(nightB)), Guids({nightB, deep}));
    QCOMPARE(Guids(tree->getGroupList(nightA)), Guids({nightA}));

    // Renamed in its record: found through the record before the change.
    const TySpUserGroupInfo before(new tagUserGroupStruct(*nightB));
    // The tree holds this same record, so the change is already in it before updateItem is called.
    // The copy taken first still has the old name and the same GUID, and only the row text has to
    // follow.
    nightB->user_group_name = QStringLiteral("Late");
    tree->updateItem(before, nightB);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    tree->expandAll();
    QCOMPARE(tree->Model()->item(1)->child(0)->text(), QStringLiteral("Late"));
    QCOMPARE(tree->Model()->item(0)->child(0)->text(), QStringLiteral("Night"));

    QSignalSpy current(tree, &QUserGroupTreeView::signalCurrentChanged);
    // Choosing a group in code must announce it once, with its GUID. The spy is created just
    // before, so earlier changes do not count.
    tree->setCurrentItem(deep);
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.first().first().toString(), deep->user_group_guid);
    ClickCell(tree, tree->Model()->item(0)->index());
    QCOMPARE(current.last().first().toString(), a->user_group_guid);

    // The click made A the current group. Removing it takes its child along and returns the GUID
    // of the group that is current afterwards, here B.
    QCOMPARE(tree->removeItem(), b->user_group_guid);
    QCOMPARE(Names(tree->getGroupAllList(false)), (QStringList{"B", "Late", "Deep"}));
    tree->setCurrentItem(b);
    // Deleting the last top-level group leaves nothing to select, so the returned GUID is empty.
    // B's subtree has to go with it for the row count to be 0.
    QCOMPARE(tree->removeItem(), QString());
    QCOMPARE(tree->getRowCount(), 0);
}

void tst_UserSetup::authorityByMouse_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<quint64>("groupAuthority");
    QTest::addColumn<quint64>("userAuthority");
    // "level N", "group MASK", "box NAME", "all": what happens before OK.
    QTest::addColumn<QStringList>("steps");
    // Both lists are compared after the steps and before OK. The result is what SaveToDlgItems
    // returns, and the stored value is the record's authority after it.
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<int>("result");
    QTest::addColumn<quint64>("stored");

    const int addGroup = UserEditorMode::AddGroup;
    const int addUser = UserEditorMode::AddUser;
    const int modifyUser = UserEditorMode::ModifyUser;
    // 4095 has one bit more than 2047, namely 2048, and the save drops it.
    QTest::newRow("new group") << addGroup << quint64(4095) << quint64(0) << QStringList() << kAllRows << kAllRows
                               << 0 << quint64(2047);
    // Choosing level User unchecks the rows outside that level but leaves them enabled, because a
    // group, unlike a user, is not bound by another group's rights.
    QTest::newRow("group at level User") << addGroup << quint64(4095) << quint64(0) << QStringList{"level 1"}
                                         << kAllRows << kUserRows << 0 << quint64(1055);
    QTest::newRow("user of a 1055 group holding 2047")
        << modifyUser << quint64(1055) << quint64(2047) << QStringList() << kUserRows << kUserRows << 0
        << quint64(1055);
    // Two clicks on the header's box end with no row checked, so the click on PTZ leaves it as the
    // only one. The stored value keeps 8 and 512 beside PTZ's 2, because these two bits have no
    // row that could clear them. The page writes the value into the record even though it refuses
    // it with -5.
    QTest::newRow("only PTZ refused") << addUser << quint64(4095) << quint64(2047)
                                      << QStringList{"all", "all", "box PTZ"}
                                      << kAllRows << QStringList{"PTZ"} << -5 << quint64(2 | 8 | 512);
    QTest::newRow("only Map passes") << addUser << quint64(4095) << quint64(2047)
                                     << QStringList{"all", "all", "box Map"}
                                     << kAllRows << QStringList{"Map"} << 0 << quint64(1024 | 8 | 512);
    // The user starts with Live only. Check-all adds the other four enabled rows and gives 1024 +
    // 16 + 4 + 2 + 1 = 1047. It is not 1055, since the bit 8 has no row and the user did not have
    // it.
    QTest::newRow("check-all touches enabled rows") << modifyUser << quint64(1055) << quint64(1)
                                                    << QStringList{"all"} << kUserRows << kUserRows << 0
                                                    << quint64(1047);
    QTest::newRow("disabled box does nothing") << modifyUser << quint64(1055) << quint64(1)
                                               << QStringList{"box Backup", "box Status"} << kUserRows
                                               << QStringList{"Live"} << 0 << quint64(1);
    // 161 is 128 + 32 + 1. The user takes over the new group's rights whole: keeping only what
    // both groups share would have left 1055 & 161 = 1, that is Live alone.
    QTest::newRow("group change") << addUser << quint64(1055) << quint64(1055) << QStringList{"group 161"}
                                  << QStringList{"Live", "Playback", "Status"}
                                  << QStringList{"Live", "Playback", "Status"} << 0 << quint64(161);
}

void tst_UserSetup::authorityByMouse()
{
    QFETCH(int, mode);
    QFETCH(quint64, groupAuthority);
    QFETCH(quint64, userAuthority);
    QFETCH(QStringList, steps);
    // Relies on the editor modes for users being numbered from AddUser upward, above those for
    // groups. A new mode has to respect this order.
    const bool userForm = mode >= UserEditorMode::AddUser;
    const TySpUserGroupInfo group = Group(QStringLiteral("Operators"), groupAuthority, 0);
    const TySpUserInfo user = User(QStringLiteral("op1"), QStringLiteral("Operator"), userAuthority);
    auto* page = new QUserAuthorityDlg(nullptr, {});
    std::unique_ptr<QUserAuthorityDlg> owner(page);
    page->resize(760, 480);
    const int loaded = userForm ? page->LoadToDlgItems(mode, nullptr, nullptr, nullptr, nullptr, nullptr, group, user)
                                : page->LoadToDlgItems(mode, nullptr, nullptr, nullptr, nullptr, group);
    QCOMPARE(loaded, 0);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QAuthTblView* view = page->View();

    for (const QString& step : steps) {
        // Everything after the first space is the argument, so a name with a space of its own
        // stays whole: "box Snap Shot" gives "Snap Shot".
        const QString argument = step.section(QLatin1Char(' '), 1);
        if (step.startsWith(QLatin1String("level"))) {
            group->permission_level = argument.toInt();
            // The page derives the rights from the level and writes them back into the group,
            // which the next line checks against the table for that level.
            QCOMPARE(page->ChangeUserGroupConfigData(group), 0);
            QCOMPARE(group->authority, AuthorityTable::ForLevel(group->permission_level));
        } else if (step.startsWith(QLatin1String("group"))) {
            // A group of its own is passed, as when another group is picked in the user's form.
            // The group loaded at first stays as it was, and the result is read from the user.
            QCOMPARE(page->ChangeUserGroupConfigData(Group(QStringLiteral("Viewers"), argument.toULongLong())), 0);
        } else if (step == QLatin1String("all")) {
            // The header draws its box itself, so its place is asked from the header, and the
            // click goes to the header's viewport.
            const QRect box = view->Header()->CheckBoxRect();
            QVERIFY(!box.isEmpty());
            QTest::mouseClick(view->Header()->viewport(), Qt::LeftButton, {}, box.center());
            QCoreApplication::processEvents();
        } else {
            // The row is found in the table's own list model and used on the view's model, so both
            // must have the same row order.
            const int row = RowOf(view, argument);
            QVERIFY(row >= 0);
            const QRect box = BoxOf(view, view->model()->index(row, 0));
            QVERIFY(!box.isEmpty());
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box.center());
        }
    }
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, checked);
    QCOMPARE(EnabledRows(view), enabled);
    QCOMPARE(CheckedRows(view), checked);

    QFETCH(int, result);
    QFETCH(quint64, stored);
    QCOMPARE(page->SaveToDlgItems(), result);
    // Compared for refused rows too, because the page has already written the rights when it
    // returns -5. The caller must therefore not take an unchanged record for granted after a
    // refusal.
    QCOMPARE(userForm ? user->authority : group->authority, stored);
    const QString refusal = QStringLiteral("you have to choice one of \"live\" or \"playback\" or \"status\".");
    QCOMPARE(page->MessageText(), result == -5 ? refusal : QString());
}

// A user's page with disabled rows: their text in the disabled colour, columns by ratio.
void tst_UserSetup::authorityColumnsAndPicture()
{
    auto* page = new QUserAuthorityDlg(nullptr, {});
    std::unique_ptr<QUserAuthorityDlg> owner(page);
    page->resize(797, 480);
    const TySpUserGroupInfo group = Group(QStringLiteral("Operators"), AuthorityTable::kUserLevel, 1);
    page->LoadToDlgItems(UserEditorMode::ModifyUser, nullptr, nullptr, nullptr, nullptr, nullptr, group,
                         User(QStringLiteral("op1"), QStringLiteral("Operator"), 2047));
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QAuthTblView* view = page->View();
    // The ratios below are taken from the whole width of the view, which holds only as long as no
    // scroll bar takes part of it.
    QVERIFY(!view->verticalScrollBar()->isVisible());
    const int width = view->width();
    // The columns share the width as 7 : 35 : 55, which makes 97 parts. A view 777 px wide gives
    // 56, 280 and 440 after truncation, one pixel short, and the last column takes it and becomes
    // 441.
    QCOMPARE(view->columnWidth(0), 7 * width / 97);
    QCOMPARE(view->columnWidth(1), 35 * width / 97);
    // The header stretches the last column over what the truncation left.
    QVERIFY(view->columnWidth(2) >= 55 * width / 97);
    QCOMPARE(view->columnWidth(0) + view->columnWidth(1) + view->columnWidth(2), width);

    QVERIFY(CKitTestEnvironment::SaveScreenshot(page->grab().toImage(), QStringLiteral("user_authority_disabled.png")));
    // Names of disabled rows in the disabled text colour, of enabled rows in the normal one:
    // the glyph pixel furthest from the background is nearest to that colour.
    const QImage grab = GrabViewport(view);
    const QColor background = *Skin()->get_skin_color(10);
    // The sum of the differences in red, green and blue: 0 for equal colours, 765 between black
    // and white.
    const auto distance = [](const QColor& a, const QColor& b) {
        return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
    };
    // Smoothed glyph edges are mixtures of text and background, so the strongest pixel of the cell
    // stands for the text colour. The lowest two pixel rows are left out, so that a line drawn
    // under the row cannot count as ink. A cell without text would give the background itself.
    const auto inkOf = [&](const QString& row) {
        const QRect cell = view->visualRect(view->Model()->index(RowOf(view, row), 1)).adjusted(0, 0, 0, -2);
        QColor ink = background;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) {
                if (distance(QColor(grab.pixel(x, y)), background) > distance(ink, background))
                    ink = QColor(grab.pixel(x, y));
            }
        }
        return ink;
    };
    const QColor normal = *Skin()->get_skin_text_color(21);
    const QColor disabled = *Skin()->get_skin_text_color(24);
    // With equal colours the strict comparisons below could not hold for any picture; this names
    // the cause first.
    QVERIFY(normal != disabled);
    QVERIFY(distance(inkOf(QStringLiteral("Backup")), disabled) < distance(inkOf(QStringLiteral("Backup")), normal));
    QVERIFY(distance(inkOf(QStringLiteral("Live")), normal) < distance(inkOf(QStringLiteral("Live")), disabled));
}

void tst_UserSetup::namePages_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("mode");
    // Name, login ID, password, confirm; a user page keeps the loaded ID when modifying.
    QTest::addColumn<QStringList>("typed");
    // An empty message means that the page accepts the input. An empty password means that the
    // stored one is not checked.
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("password");

    const int addUser = UserEditorMode::AddUser;
    const int modifyUser = UserEditorMode::ModifyUser;
    const QString none;
    QTest::newRow("empty name") << "user" << addUser << QStringList{"", "op2", kAddedPassword, kAddedPassword}
                                << "Empty name field." << none;
    QTest::newRow("empty login ID") << "user" << addUser << QStringList{"Op", "", kAddedPassword, kAddedPassword}
                                    << "Empty login id field." << none;
    QTest::newRow("duplicate ID") << "user" << addUser << QStringList{"Op", "op1", kAddedPassword, kAddedPassword}
                                  << "The user ID is already in use." << none;
    // Login IDs are compared with case, so "OP1" is accepted beside "op1".
    QTest::newRow("ID differing in case") << "user" << addUser
                                          << QStringList{"Op", "OP1", kAddedPassword, kAddedPassword} << none
                                          << kAddedPassword;
    // The leading space belongs to the page's text, and the comparison is exact, so it has to stay
    // in the expected messages as well.
    QTest::newRow("empty password") << "user" << addUser << QStringList{"Op", "op2", "", ""}
                                    << " Empty password & confirm field." << none;
    QTest::newRow("no confirmation") << "user" << addUser << QStringList{"Op", "op2", kAddedPassword, ""}
                                     << " Empty password & confirm field." << none;
    QTest::newRow("unmatched confirmation") << "user" << addUser
                                            << QStringList{"Op", "op2", kAddedPassword, kNewPassword}
                                            << " The password confirmation does not match." << none;
    // Empty password fields mean "keep" only when modifying; the same input for a new user is
    // refused above.
    QTest::newRow("modify keeps password") << "user" << modifyUser << QStringList{"Operator", "", "", ""} << none
                                           << kOldPassword;
    // A refused change must leave the old password in the record, which is why this row names one
    // to check although it expects a message.
    QTest::newRow("modify without confirmation") << "user" << modifyUser
                                                 << QStringList{"Operator", "", kNewPassword, ""}
                                                 << " The password confirmation does not match." << kOldPassword;
    QTest::newRow("modify typed twice") << "user" << modifyUser
                                        << QStringList{"Operator", "", kNewPassword, kNewPassword} << none
                                        << kNewPassword;

    const int addGroup = UserEditorMode::AddGroup;
    const int modifyGroup = UserEditorMode::ModifyGroup;
    QTest::newRow("group empty name") << "group" << addGroup << QStringList{""} << "Empty name field." << none;
    QTest::newRow("group duplicate") << "group" << addGroup << QStringList{"Viewers"}
                                     << "The user group name is already in use." << none;
    // A name of spaces is not empty to the page: it is accepted and stored exactly as typed,
    // without trimming.
    QTest::newRow("group name only spaces") << "group" << addGroup << QStringList{"   "} << none << none;
    // The group being modified is itself in the list of groups, so the search for duplicates has
    // to pass over it; another group's name is still refused.
    QTest::newRow("group keeps its own name") << "group" << modifyGroup << QStringList{"Operators"} << none << none;
    QTest::newRow("group takes another's name") << "group" << modifyGroup << QStringList{"Viewers"}
                                                << "The user group name is already in use." << none;
}

void tst_UserSetup::namePages()
{
    QFETCH(QString, page);
    QFETCH(int, mode);
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    QFETCH(QString, password);
    const bool refused = !message.isEmpty();
    QList<TySpUserGroupInfo> groups{Group(QStringLiteral("Operators"), 1055, 1), Group(QStringLiteral("Viewers"))};
    const TySpUserInfo existing = User(QStringLiteral("op1"), QStringLiteral("Operator"));
    existing->password = kOldPassword;
    existing->user_group_guid = groups[0]->user_group_guid;
    // When modifying, the page gets this same record both as the user and within the list, so its
    // own ID must not count as already in use.
    QList<TySpUserInfo> users{existing};

    if (page == QLatin1String("user")) {
        const bool modify = mode == UserEditorMode::ModifyUser;
        const TySpUserInfo user = modify ? existing : User(QString(), QString());
        auto* namePage = new QUserNameDlg(nullptr, {});
        std::unique_ptr<QUserNameDlg> owner(namePage);
        // The lists are handed over by address. They are declared before the page's owner and so
        // are destroyed after the page.
        QCOMPARE(namePage->LoadToDlgItems(mode, nullptr, nullptr, nullptr, &groups, &users, groups[0], user), 0);
        namePage->show();
        QVERIFY(QTest::qWaitForWindowExposed(namePage));
        // Checked for a modified user as well, whose record does hold a password: the page must
        // not put it into a field.
        QCOMPARE(namePage->PasswordField()->text(), QString());
        QCOMPARE(namePage->ConfirmField()->text(), QString());
        TypeInto(namePage->NameField(), typed[0]);
        if (!modify)
            TypeInto(namePage->IdField(), typed[1]);
        TypeInto(namePage->PasswordField(), typed[2]);
        TypeInto(namePage->ConfirmField(), typed[3]);
        // Taken after typing and before the save. The record must change only through a successful
        // save, so after a refusal the name and ID still equal this copy.
        const TySpUserInfo before(new _JV_USER_INFO(*user));
        QCOMPARE(namePage->SaveToDlgItems(), refused ? -2 : 0);
        QCOMPARE(namePage->MessageText(), message);
        if (refused) {
            QCOMPARE(user->user_name, before->user_name);
            QCOMPARE(user->id, before->id);
        } else {
            QCOMPARE(user->user_name, typed[0]);
            QCOMPARE(user->id, modify ? QStringLiteral("op1") : typed[1]);
            QCOMPARE(user->user_group_guid, groups[0]->user_group_guid);
        }
        // QCOMPARE would print both passwords when it fails; QVERIFY2 prints only the given
        // message.
        if (!password.isEmpty())
            QVERIFY2(user->password == password, "the stored password is not the expected one");
        if (!modify && !refused)
            QCOMPARE(namePage->PasswordField()->echoMode(), QLineEdit::Password);
        // The rows for a user page end here; what follows serves the group rows.
        return;
    }

    const bool modify = mode == UserEditorMode::ModifyGroup;
    const TySpUserGroupInfo group = modify ? groups[0] : Group(QString());
    auto* namePage = new QUserGroupNameDlg(nullptr, {});
    std::unique_ptr<QUserGroupNameDlg> owner(namePage);
    QCOMPARE(namePage->LoadToDlgItems(mode, nullptr, nullptr, nullptr, &groups, group), 0);
    namePage->show();
    QVERIFY(QTest::qWaitForWindowExposed(namePage));
    // For a new group this is empty. A refused name must leave it in place, so the record never
    // carries a name that the page turned down.
    const QString loadedName = group->user_group_name;
    TypeInto(namePage->NameField(), typed[0]);
    QCOMPARE(namePage->SaveToDlgItems(), refused ? -2 : 0);
    QCOMPARE(namePage->MessageText(), message);
    QCOMPARE(group->user_group_name, refused ? loadedName : typed[0]);
}

// Level and group are chosen only when adding; the level is picked by keyboard and
// announced; a group that is not listed gives way to the first listed one.
void tst_UserSetup::namePagesLockAndPreselect()
{
    // The first group has level 1 and the second level 0. The order matters as well: the first one
    // is the group the user page falls back to.
    QList<TySpUserGroupInfo> groups{Group(QStringLiteral("Operators"), 1055, 1), Group(QStringLiteral("Viewers"))};
    {
        auto* page = new QUserGroupNameDlg(nullptr, {});
        std::unique_ptr<QUserGroupNameDlg> owner(page);
        const TySpUserGroupInfo added = Group(QString());
        page->LoadToDlgItems(UserEditorMode::AddGroup, nullptr, nullptr, nullptr, &groups, added);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QVERIFY(page->LevelSelector()->isEnabled());
        QCOMPARE(page->LevelSelector()->currentText(), QStringLiteral("Administrator"));
        // The spy is created after loading, so the level preselected by the load is not counted
        // and one key press must give one signal, carrying 1.
        QSignalSpy level(page, &QMenuDialog::signalChangePermissionLevel);
        page->LevelSelector()->setFocus();
        QTest::keyClick(page->LevelSelector(), Qt::Key_Down);
        QCOMPARE(level.count(), 1);
        QCOMPARE(level.first().first().toInt(), 1);
        TypeInto(page->NameField(), QStringLiteral("Night shift"));
        QCOMPARE(page->SaveToDlgItems(), 0);
        QCOMPARE(added->permission_level, 1);
        const QImage grab = page->grab().toImage();
        QVERIFY(CKitTestEnvironment::SaveScreenshot(grab, QStringLiteral("user_group_name_page.png")));

        auto* modifyPage = new QUserGroupNameDlg(nullptr, {});
        std::unique_ptr<QUserGroupNameDlg> modifyOwner(modifyPage);
        // Modifying shows the level the group has, 1 as "User", but locks the selector.
        modifyPage->LoadToDlgItems(UserEditorMode::ModifyGroup, nullptr, nullptr, nullptr, &groups, groups[0]);
        QVERIFY(!modifyPage->LevelSelector()->isEnabled());
        QCOMPARE(modifyPage->LevelSelector()->currentText(), QStringLiteral("User"));
    }
    {
        auto* page = new QUserNameDlg(nullptr, {});
        std::unique_ptr<QUserNameDlg> owner(page);
        const TySpUserInfo user = User(QString(), QString());
        QList<TySpUserInfo> users;
        page->LoadToDlgItems(UserEditorMode::AddUser, nullptr, nullptr, nullptr, &groups, &users,
                             Group(QStringLiteral("Unlisted")), user);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QVERIFY(page->GroupSelector()->isEnabled());
        QCOMPARE(page->GroupSelector()->currentText(), QStringLiteral("Operators"));
        // Also created after loading, so the fallback to "Operators" is not counted as a choice by
        // the user.
        QSignalSpy changed(page, &QMenuDialog::signalChangeGroup);
        page->GroupSelector()->setFocus();
        QTest::keyClick(page->GroupSelector(), Qt::Key_Down);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toString(), groups[1]->user_group_guid);
        TypeInto(page->NameField(), QStringLiteral("Second"));
        TypeInto(page->IdField(), QStringLiteral("op2"));
        TypeInto(page->PasswordField(), kAddedPassword);
        TypeInto(page->ConfirmField(), kAddedPassword);
        QVERIFY(CKitTestEnvironment::SaveScreenshot(page->grab().toImage(), QStringLiteral("user_name_page.png")));
        QCOMPARE(page->SaveToDlgItems(), 0);
        // The user was made without a group. The save takes it from the selector, so the key press
        // above decides it and not the unlisted group given to the load.
        QCOMPARE(user->user_group_guid, groups[1]->user_group_guid);

        auto* modifyPage = new QUserNameDlg(nullptr, {});
        std::unique_ptr<QUserNameDlg> modifyOwner(modifyPage);
        // Loads the user just saved. Group and login ID are shown but locked, as the ID is what
        // the user logs in with and the page keeps it when modifying.
        modifyPage->LoadToDlgItems(UserEditorMode::ModifyUser, nullptr, nullptr, nullptr, &groups, &users, groups[1],
                                   user);
        QVERIFY(!modifyPage->GroupSelector()->isEnabled());
        QVERIFY(!modifyPage->IdField()->isEnabled());
        QCOMPARE(modifyPage->GroupSelector()->currentText(), QStringLiteral("Viewers"));
    }
}

void tst_UserSetup::devicePage_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("groupHas");
    QTest::addColumn<QStringList>("userHas");
    // "box NAME" clicks a left box; "group NAME,NAME" moves the user to a group allowing those.
    QTest::addColumn<QStringList>("steps");
    // The left list is what the page offers, the right one what is checked, in the order of
    // checking. The stored names are in name order: NVR clicked before Door gives NVR, Door on the
    // right, but Door, NVR and the channels when stored.
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QStringList>("right");
    QTest::addColumn<QStringList>("stored");

    const QStringList nvrAndChannels{"NVR", "NVR CH1", "NVR CH2", "NVR CH3", "NVR CH4"};
    const QStringList all{"Door", "Yard", "Lobby CAM", "NVR"};
    QTest::newRow("group given a recorder") << int(UserEditorMode::AddGroup) << QStringList() << QStringList()
                                            << QStringList{"box NVR", "box Door"} << all
                                            << QStringList{"NVR", "Door"}
                                            << QStringList{"Door", "NVR", "NVR CH1", "NVR CH2", "NVR CH3", "NVR CH4"};
    // The group holds the recorder and its four channels, five entries, but the page shows one row
    // for them. Saving without a click must give all five back.
    QTest::newRow("group reopened shows the recorder alone")
        << int(UserEditorMode::ModifyGroup) << nvrAndChannels << QStringList() << QStringList() << all
        << QStringList{"NVR"} << nvrAndChannels;
    QTest::newRow("new user offered the group's devices only")
        << int(UserEditorMode::AddUser) << QStringList{"Door", "NVR", "NVR CH1", "NVR CH2", "NVR CH3", "NVR CH4"}
        << QStringList() << QStringList{"box NVR"} << QStringList{"Door", "NVR"} << QStringList{"NVR"}
        << nvrAndChannels;
    // Yard is in the user's record but not in the group's, so it is neither offered nor kept, and
    // the save removes it from the user.
    QTest::newRow("user device the group no longer allows dropped")
        << int(UserEditorMode::ModifyUser) << QStringList{"Door"} << QStringList{"Door", "Yard"} << QStringList()
        << QStringList{"Door"} << QStringList{"Door"} << QStringList{"Door"};
    // The user had Door and Yard, the new group allows Yard and Lobby CAM: Yard stays checked,
    // Door goes, and Lobby CAM is offered unchecked. Unlike the rights on the authority page, the
    // new group's devices are not given to the user by the change.
    QTest::newRow("group change keeps what the new group allows")
        << int(UserEditorMode::AddUser) << QStringList{"Door", "Yard"} << QStringList()
        << QStringList{"box Door", "box Yard", "group Yard,Lobby CAM"} << QStringList{"Yard", "Lobby CAM"}
        << QStringList{"Yard"} << QStringList{"Yard"};
}

// Left boxes clicked by mouse; a user's devices are matched with its group's by GUID, so
// copies of the records count as the group's.
void tst_UserSetup::devicePage()
{
    QFETCH(int, mode);
    QFETCH(QStringList, groupHas);
    QFETCH(QStringList, userHas);
    QFETCH(QStringList, steps);
    const bool userForm = mode >= UserEditorMode::AddUser;
    QList<TySpDeviceInfo> devices = QGlobalConfig::GetInstance()->GetAllDevice(true);
    const TySpUserGroupInfo group = Group(QStringLiteral("Operators"), 1055, 1);
    group->allowed_devices = Allowed(groupHas);
    const TySpUserInfo user = User(QStringLiteral("op1"), QStringLiteral("Operator"));
    for (const QString& name : userHas) {
        // A new record with the GUID and name of the stored device, not the device itself, so a
        // comparison of handles instead of GUIDs would lose it.
        TySpDeviceInfo copy(new DEVICE_INFO);
        copy->SetGuid(Device(name)->GetGuid());
        copy->SetDeviceName(name);
        user->allowed_devices.insert(copy->GetGuid(), copy);
    }
    auto* page = new QUserDeviceDlg(nullptr, {});
    std::unique_ptr<QUserDeviceDlg> owner(page);
    page->resize(760, 468);
    const int loaded = userForm ? page->LoadToDlgItems(mode, &devices, nullptr, nullptr, nullptr, nullptr, group, user)
                                : page->LoadToDlgItems(mode, &devices, nullptr, nullptr, nullptr, group);
    QCOMPARE(loaded, 0);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    for (const QString& step : steps) {
        // The argument begins after the first space and is split at commas only, so "group
        // Yard,Lobby CAM" gives the two names "Yard" and "Lobby CAM".
        const QString argument = step.section(QLatin1Char(' '), 1);
        if (step.startsWith(QLatin1String("group"))) {
            const TySpUserGroupInfo other = Group(QStringLiteral("Viewers"), 1055, 1);
            other->allowed_devices = Allowed(argument.split(QLatin1Char(',')));
            QCOMPARE(page->ChangeUserGroupConfigData(other), 0);
        } else {
            QVERIFY2(ClickBox(page->SourceTable(), argument), qPrintable(argument));
        }
    }
    QFETCH(QStringList, left);
    QFETCH(QStringList, right);
    QFETCH(QStringList, stored);
    // The left list is compared without regard to order, which another case checks. The right one
    // is compared as it stands, since its order is that of the clicks.
    QStringList shown = Rows(page->SourceTable());
    QStringList expected = left;
    shown.sort();
    expected.sort();
    QCOMPARE(shown, expected);
    QCOMPARE(Rows(page->SelectTable()), right);
    // The checked boxes on the left and the rows on the right are two views of one choice and must
    // name the same devices, also after a change of group.
    QStringList checked = Rows(page->SourceTable(), true);
    QStringList rightSorted = right;
    checked.sort();
    rightSorted.sort();
    QCOMPARE(checked, rightSorted);
    if (QTest::currentDataTag() == QLatin1String("group given a recorder"))
        QVERIFY(CKitTestEnvironment::SaveScreenshot(page->grab().toImage(), QStringLiteral("user_device_page.png")));

    QCOMPARE(page->SaveToDlgItems(), 0);
    QCOMPARE(DeviceNames(userForm ? user->allowed_devices : group->allowed_devices), stored);
}

// The new user's left list is in device-index order; the search narrows it in any case;
// unchecking takes a device off, checking it again puts it last.
void tst_UserSetup::deviceSearchAndRecheck()
{
    QList<TySpDeviceInfo> devices = QGlobalConfig::GetInstance()->GetAllDevice(true);
    const TySpUserGroupInfo group = Group(QStringLiteral("Operators"));
    // Allows the channels as well as the devices, yet the left list must show only the top-level
    // ones compared below.
    for (const TySpDeviceInfo& device : devices)
        group->allowed_devices.insert(device->GetGuid(), device);
    auto* page = new QUserDeviceDlg(nullptr, {});
    std::unique_ptr<QUserDeviceDlg> owner(page);
    page->resize(760, 468);
    page->LoadToDlgItems(UserEditorMode::AddUser, &devices, nullptr, nullptr, nullptr, nullptr, group,
                         User(QStringLiteral("op2"), QStringLiteral("Second")));
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QStringList byIndex;
    QList<TySpDeviceInfo> topLevel = TopLevelDevices();
    std::sort(topLevel.begin(), topLevel.end(),
              [](const TySpDeviceInfo& a, const TySpDeviceInfo& b) {
                  return a->GetDeviceIndex() < b->GetDeviceIndex();
              });
    for (const TySpDeviceInfo& device : topLevel)
        byIndex << device->GetDeviceName(true);
    QCOMPARE(Rows(page->SourceTable()), byIndex);

    for (const char* name : {"Door", "Yard", "NVR"})
        QVERIFY(ClickBox(page->SourceTable(), QString::fromLatin1(name)));
    // The second click on Door unchecks it. The others keep their order, and the third click
    // appends Door instead of restoring its first place.
    QVERIFY(ClickBox(page->SourceTable(), QStringLiteral("Door")));
    QCOMPARE(Rows(page->SelectTable()), (QStringList{"Yard", "NVR"}));
    QVERIFY(ClickBox(page->SourceTable(), QStringLiteral("Door")));
    QCOMPARE(Rows(page->SelectTable()), (QStringList{"Yard", "NVR", "Door"}));

    TypeInto(page->SearchField(), QStringLiteral("cam"));
    QCOMPARE(Rows(page->SourceTable()), QStringList{"Lobby CAM"});
    // As in the user table, the text is searched literally, so the open parenthesis finds nothing
    // and causes no error.
    TypeInto(page->SearchField(), QStringLiteral("cam("));
    QCOMPARE(Rows(page->SourceTable()), QStringList());
    // Clearing the search must bring back three checked boxes: the filter hides rows but does not
    // uncheck them.
    TypeInto(page->SearchField(), QString());
    QCOMPARE(Rows(page->SourceTable(), true).size(), 3);
    QCOMPARE(Rows(page->SelectTable()).size(), 3);
}

// More devices than the tables show, refilled on the shown page by a change of group: both
// tables list every device in index order with the user's checked, their column takes the
// width beside the scroll bar, and a box clicked afterwards still gives its device.
void tst_UserSetup::deviceTablesRefilledWhileShown()
{
    QList<TySpDeviceInfo> devices;
    QMap<QString, TySpDeviceInfo> allowed;
    const TySpUserInfo user = User(QStringLiteral("op3"), QStringLiteral("Third"));
    QStringList byIndex;
    QStringList given;
    // Counting down while prepending leaves the list in rising index order, whereas the maps are
    // ordered by random GUIDs. A table filled in map order would therefore fail. Every third
    // device goes to the user, 133 of the 400.
    for (int i = 400; i >= 1; --i) {
        TySpDeviceInfo device(new DEVICE_INFO);
        device->SetGuid(QUuid::createUuid().toString());
        device->SetDeviceIndex(i);
        device->SetDeviceName(QStringLiteral("Site cam %1").arg(i, 3, 10, QLatin1Char('0')));
        devices.prepend(device);
        allowed.insert(device->GetGuid(), device);
        if (i % 3 == 0)
            user->allowed_devices.insert(device->GetGuid(), device);
    }
    for (const TySpDeviceInfo& device : qAsConst(devices)) {
        byIndex << device->GetDeviceName(true);
        if (user->allowed_devices.contains(device->GetGuid()))
            given << device->GetDeviceName(true);
    }
    const TySpUserGroupInfo group = Group(QStringLiteral("Operators"));
    group->allowed_devices = allowed;
    auto* page = new QUserDeviceDlg(nullptr, {});
    std::unique_ptr<QUserDeviceDlg> owner(page);
    page->resize(760, 468);
    QCOMPARE(page->LoadToDlgItems(UserEditorMode::ModifyUser, &devices, nullptr, nullptr, nullptr, nullptr, group,
                                  user),
             0);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    const TySpUserGroupInfo other = Group(QStringLiteral("Viewers"));
    other->allowed_devices = allowed;
    // The new group allows the same devices, so the refill must end with the same contents. What
    // is tested is that the tables are emptied and filled again while shown.
    QCOMPARE(page->ChangeUserGroupConfigData(other), 0);
    QCoreApplication::processEvents();

    QCOMPARE(Rows(page->SourceTable()), byIndex);
    QCOMPARE(Rows(page->SourceTable(), true), given);
    QCOMPARE(Rows(page->SelectTable()), given);
    for (QCmnSetupTblView* table : {page->SourceTable(), page->SelectTable()}) {
        QVERIFY(table->verticalScrollBar()->isVisible());
        QCOMPARE(table->columnWidth(0), UI::AvailableWidth(table));
    }
    // The first device has index 1, which is not divisible by 3, so it is unchecked and the click
    // adds it. It goes to the end of the right table although its index is the lowest. Had the
    // refill mixed up the rows, another device would appear there.
    QVERIFY(ClickBox(page->SourceTable(), byIndex.first()));
    QCOMPARE(Rows(page->SelectTable()).last(), byIndex.first());
}

// A favorite without GUID is not shown; one missing from the configuration's list is shown
// but not stored; a checked one is stored.
void tst_UserSetup::favoritePage()
{
    QList<TySpFavoriteInfo> favorites;
    for (const char* name : {"Night view", "Day view", "Gate view"}) {
        TySpFavoriteInfo favorite(new tagFavoriteStruct);
        favorite->favorite_guid = QUuid::createUuid().toString();
        favorite->favorite_name = QString::fromLatin1(name);
        // The size is read before the favorite is appended, so the indexes are 1, 2 and 3.
        favorite->favorite_index = favorites.size() + 1;
        favorites << favorite;
    }
    TySpFavoriteInfo gone(new tagFavoriteStruct);
    gone->favorite_guid = QUuid::createUuid().toString();
    gone->favorite_name = QStringLiteral("Removed view");
    TySpFavoriteInfo unkeyed(new tagFavoriteStruct);
    unkeyed->favorite_name = QStringLiteral("Unkeyed view");
    const TySpUserInfo user = User(QStringLiteral("op1"), QStringLiteral("Operator"));
    // The user starts with one listed favorite, one that is not in the list passed to the page,
    // and one whose GUID is empty.
    for (const TySpFavoriteInfo& favorite : {favorites[1], gone, unkeyed})
        user->allowed_favorites.insert(favorite->favorite_guid, favorite);

    auto* page = new QUserFavoriteDlg(nullptr, {});
    std::unique_ptr<QUserFavoriteDlg> owner(page);
    page->resize(760, 468);
    // The page loads without a group: a user's favorites are not limited by one.
    QCOMPARE(page->LoadToDlgItems(UserEditorMode::ModifyUser, nullptr, nullptr, &favorites, nullptr, nullptr,
                                  TySpUserGroupInfo(), user),
             0);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QCOMPARE(Rows(page->SourceTable()), (QStringList{"Night view", "Day view", "Gate view"}));
    QCOMPARE(Rows(page->SourceTable(), true), QStringList{"Day view"});
    // The two rows are Day view and Removed view. The user's map is ordered by random GUIDs, so
    // the test looks for the name and does not expect a fixed order.
    QCOMPARE(Rows(page->SelectTable()).size(), 2);
    QVERIFY(Rows(page->SelectTable()).contains(QStringLiteral("Removed view")));
    QVERIFY(ClickBox(page->SourceTable(), QStringLiteral("Gate view")));
    QVERIFY(CKitTestEnvironment::SaveScreenshot(page->grab().toImage(), QStringLiteral("user_favorite_page.png")));
    QCOMPARE(page->SaveToDlgItems(), 0);
    QStringList stored;
    for (const TySpFavoriteInfo& favorite : user->allowed_favorites)
        stored << favorite->favorite_name;
    stored.sort();
    // Removed view was shown but has no entry in the configuration's list, so it is dropped from
    // the user. Gate view comes from the click.
    QCOMPARE(stored, (QStringList{"Day view", "Gate view"}));
}

void tst_UserSetup::deviceGroupPage_data()
{
    // The configured tree is Alpha over Beta over Gamma, with Delta beside Alpha. The shape
    // describes the right tree and is compared only for rows without a search; with a search the
    // test looks at the left tree instead.
    QTest::addColumn<QStringList>("userHas");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QStringList>("stored");
    const QStringList none;
    QTest::newRow("C alone stands at the top") << none << QStringList{"Gamma"} << QString() << "Gamma"
                                               << QStringList{"Gamma"};
    // Gamma is checked first and stands at the top until its parent joins it. The right tree
    // follows the configured parents and not the order of the clicks.
    QTest::newRow("B takes C over") << none << QStringList{"Gamma", "Beta"} << QString() << "Beta(Gamma)"
                                    << QStringList{"Beta", "Gamma"};
    QTest::newRow("A takes B with C over") << none << QStringList{"Gamma", "Beta", "Alpha"} << QString()
                                           << "Alpha(Beta(Gamma))" << QStringList{"Alpha", "Beta", "Gamma"};
    // Checking a group does not check those below it, so only Alpha is shown and stored.
    QTest::newRow("A alone is A only") << none << QStringList{"Alpha"} << QString() << "Alpha"
                                       << QStringList{"Alpha"};
    // The second click on Alpha unchecks it. Its checked descendants stay, and Beta becomes the
    // top with Gamma still below.
    QTest::newRow("unchecked A leaves B and C") << none << QStringList{"Alpha", "Beta", "Gamma", "Alpha"}
                                                << QString() << "Beta(Gamma)" << QStringList{"Beta", "Gamma"};
    // With Beta gone, Gamma moves under Alpha, its nearest checked ancestor, and not to the top
    // level.
    QTest::newRow("unchecked B moves C up") << none << QStringList{"Alpha", "Beta", "Gamma", "Beta"} << QString()
                                            << "Alpha(Gamma)" << QStringList{"Alpha", "Gamma"};
    QTest::newRow("loaded B without A") << QStringList{"Beta"} << none << QString() << "Beta"
                                        << QStringList{"Beta"};
    QTest::newRow("unlisted group dropped") << QStringList{"Beta", "Gone"} << none << QString() << "Beta"
                                            << QStringList{"Beta"};
    // The search matches names at the top level only. "ALP" finds Alpha in any case and keeps Beta
    // and Gamma below it, whereas "gamma" in the next row names a child and leaves the tree empty.
    QTest::newRow("search keeps a top-level match's subtree") << none << QStringList{"Beta"} << "ALP" << "Beta"
                                                              << QStringList{"Beta"};
    QTest::newRow("search hides a child's own name") << none << none << "gamma" << QString() << none;
}

void tst_UserSetup::deviceGroupPage()
{
    QFETCH(QStringList, userHas);
    QFETCH(QStringList, clicks);
    QFETCH(QString, search);
    QList<TySpDeviceGroupInfo> groups;
    QMap<QString, TySpDeviceGroupInfo> byName;
    // A parent must come before its children, because the loop looks it up by name and uses it at
    // once.
    for (const auto& [name, parent] : {std::pair{"Alpha", ""}, {"Beta", "Alpha"}, {"Gamma", "Beta"}, {"Delta", ""},
                                       {"Gone", ""}}) {
        TySpDeviceGroupInfo group(new _DEVICE_GROUP_INFO);
        group->device_group_guid = QUuid::createUuid().toString();
        group->device_group_name = QString::fromLatin1(name);
        group->device_group_index = groups.size() + 1;
        if (*parent) {
            group->parent_device_group_guid = byName.value(QString::fromLatin1(parent))->device_group_guid;
            byName.value(QString::fromLatin1(parent))->child_groups << group;
        }
        byName.insert(group->device_group_name, group);
        groups << group;
    }
    // Gone is taken out of the configured list but can still be found by name, so a row can give
    // the user a group that no longer exists there.
    groups.removeLast();
    const TySpUserInfo user = User(QStringLiteral("op1"), QStringLiteral("Operator"));
    for (const QString& name : userHas)
        user->allowed_device_groups.insert(byName.value(name)->device_group_guid, byName.value(name));

    auto* page = new QUserDeviceGroupDlg(nullptr, {});
    std::unique_ptr<QUserDeviceGroupDlg> owner(page);
    page->resize(760, 468);
    QCOMPARE(page->LoadToDlgItems(userHas.isEmpty() ? UserEditorMode::AddUser : UserEditorMode::ModifyUser, nullptr,
                                  &groups, nullptr, nullptr, nullptr, Group(QStringLiteral("Operators")), user),
             0);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    // The rows of a collapsed branch have no place on the screen, so Beta and Gamma could not be
    // clicked without this.
    page->SourceTree()->expandAll();
    QCOMPARE(Shape(page->SourceTree()->model()), QStringLiteral("Alpha(Beta(Gamma)) Delta"));
    for (const QString& name : clicks)
        QVERIFY2(ClickBox(page->SourceTree(), name), qPrintable(name));
    if (!search.isEmpty()) {
        // Typed after the clicks, so the save below also shows that groups hidden by the search
        // stay stored.
        TypeInto(page->SearchField(), search);
        page->SourceTree()->expandAll();
    }
    QFETCH(QString, shape);
    QFETCH(QStringList, stored);
    if (search.isEmpty())
        QCOMPARE(Shape(page->SelectTree()->model()), shape);
    else
        QCOMPARE(Shape(page->SourceTree()->model()),
                 search == QLatin1String("ALP") ? QStringLiteral("Alpha(Beta(Gamma))") : QString());
    if (QTest::currentDataTag() == QLatin1String("A takes B with C over"))
        QVERIFY(CKitTestEnvironment::SaveScreenshot(page->grab().toImage(),
                                                    QStringLiteral("user_device_group_page.png")));
    QCOMPARE(page->SaveToDlgItems(), 0);
    QStringList names;
    for (const TySpDeviceGroupInfo& group : user->allowed_device_groups)
        names << group->device_group_name;
    // The user's map is ordered by random GUIDs, so the names are sorted before the comparison.
    names.sort();
    QCOMPARE(names, stored);
}

// Last: nothing logged during the whole test holds a password, and a page opened to
// modify shows it in none of its fields.
void tst_UserSetup::passwordsReachNoLogAndNoField()
{
    QList<TySpUserGroupInfo> groups{Group(QStringLiteral("Operators"))};
    const TySpUserInfo user = User(QStringLiteral("op1"), QStringLiteral("Operator"));
    user->password = kOldPassword;
    QList<TySpUserInfo> users{user};
    auto* page = new QUserNameDlg(nullptr, {});
    std::unique_ptr<QUserNameDlg> owner(page);
    page->LoadToDlgItems(UserEditorMode::ModifyUser, nullptr, nullptr, nullptr, &groups, &users, groups[0], user);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    const QList<QLineEdit*> fields = page->findChildren<QLineEdit*>();
    // The name, login ID, password and confirmation fields make at least four. Without this check,
    // a search that found no field would let the loop pass without testing anything.
    QVERIFY(fields.size() >= 4);
    for (const QLineEdit* field : fields)
        QVERIFY(!field->text().contains(kOldPassword));

    // A control line: if the log kept nothing, the searches for the passwords would find nothing
    // either and prove nothing. The following check shows that messages really arrive.
    qWarning("[tst_UserSetup] a line that is logged");
    QVERIFY(!CKeptLog::Matching(QString()).isEmpty());
    // The failure message is fixed text, so a failure here does not print the password it found.
    for (const QString& password : {kOldPassword, kNewPassword, kAddedPassword})
        QVERIFY2(CKeptLog::Matching(password).isEmpty(), "a password was logged");
}

// The test class and the page class carry Q_OBJECT in a source file and not in a header, so the
// generated .moc file has to be included at its end.
QTEST_MAIN(tst_UserSetup)
#include "tst_UserSetup.moc"
