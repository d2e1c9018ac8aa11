// The User tab's page and its editor dialogs on the real skin under Xvfb, over the hub's
// configuration (its seed, a recorder of four channels, device groups A > B > C and a
// favorite), with the built-in account logged in. The hub's configuration stands for the
// setup copy: the page writes into it in memory only.

#include "CConnectionWarningGuard.h"
#include "CDialogTestHub.h"
#include "CKitTestEnvironment.h"
#include "QAddUserDlg.h"
#include "QAddUserGroupDlg.h"
#include "QAuthTblView.h"
#include "QCmnHeaderView.h"
#include "QCmnSetupTblView.h"
#include "QColorComboBox.h"
#include "QColorLineEdit.h"
#include "QGlobalConfig.h"
#include "QGroupTreeView.h"
#include "QMenuWidget.h"
#include "QUserAuthorityDlg.h"
#include "QUserDeviceDlg.h"
#include "QUserDeviceGroupDlg.h"
#include "QUserFavoriteDlg.h"
#include "QUserGroupNameDlg.h"
#include "QUserGroupTreeView.h"
#include "QUserNameDlg.h"
#include "QUserRegisterDlg.h"
#include "QTextColorButton.h"
#include "QUserTblView.h"
#include "SetupBoxes.h"
#include "UserEditorDriving.h"
#include "UserSetupDriving.h"
#include "SetupMetaTypes.h"
#include "SetupRoles.h"
#include "StatusTabRows.h"
#include "UserSetupFixture.h"
#include "AuthorityTable.h"
#include "DeviceViews.h"
#include "SetupMerge.h"
#include "SqlFile.h"
#include "SvSetupContainer.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QScrollBar>
#include <QApplication>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace UserEditorDriving;
using namespace UserSetupDriving;

namespace {

const QString kPassword = QStringLiteral("Op1-Secret-5");

QGlobalConfig* Config()
{
    return QGlobalConfig::GetInstance();
}

TySpUserInfo StoredUser(const QString& id)
{
    return Config()->GetUser(id);
}

TySpUserGroupInfo StoredGroup(const QString& name)
{
    for (const TySpUserGroupInfo& group : Config()->GetAllUserGroup(true)) {
        if (group->user_group_name == name)
            return group;
    }
    return {};
}

// Selects the user's row by mouse.
bool SelectUser(QUserRegisterDlg* page, const QString& id)
{
    QUserTblView* table = page->UserTable();
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        const QModelIndex index = table->model()->index(row, 0);
        if (index.data().toString() == id) {
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(index).center());
            return true;
        }
    }
    return false;
}

} // namespace

class tst_UserPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void opensOnTheAdministratorGroup();
    void addGroupAndUserThroughTheEditors();
    void refusedAuthorityShowsItsPage();
    void modifyKeepsOrReplacesThePassword();
    void protectionInsideTheSlots();
    void builtInAccountEditedByNameOnly();
    void rightsStayWithinTheGroup();
    void orphanUserSurvivesAndGroupDeletionCounts();
    void deletedUserCannotLogIn_data();
    void deletedUserCannotLogIn();
    void crowdedGroupListsEveryUser();

private:
    std::unique_ptr<QUserRegisterDlg> NewPage();

    CDialogTestHub m_hub;
};

void tst_UserPage::initTestCase()
{
    QVERIFY(m_hub.Start());
    RegisterSetupMetaTypes();
    SvSetupContainer::Get()->skinEntry = CKitTestEnvironment::Skin();
    SvSetupContainer::Get()->mainContainer = CKitTestEnvironment::Container();
    QVERIFY(UserSetupFixture::Store());
}

void tst_UserPage::cleanup()
{
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

void tst_UserPage::cleanupTestCase()
{
    StatusTabRows::RemoveAll();
    m_hub.Stop();
}

std::unique_ptr<QUserRegisterDlg> tst_UserPage::NewPage()
{
    auto page = std::make_unique<QUserRegisterDlg>(nullptr, Qt::WindowFlags());
    page->resize(1100, 560);
    page->LoadToDlgItems(Config());
    page->show();
    QTest::qWaitForWindowExposed(page.get());
    return page;
}

// The page opens on "Administrator", whose group buttons are off, as is the built-in
// account's delete button.
void tst_UserPage::opensOnTheAdministratorGroup()
{
    auto page = NewPage();
    const TySpUserGroupInfo current = page->GroupTree()->getSelectIndexInfo();
    QVERIFY(current);
    QCOMPARE(current->user_group_name, QStringLiteral("Administrator"));
    QVERIFY(!page->Button(QUserRegisterDlg::ModifyGroupButton)->isEnabled());
    QVERIFY(!page->Button(QUserRegisterDlg::DeleteGroupButton)->isEnabled());
    QVERIFY(page->Button(QUserRegisterDlg::AddUserButton)->isEnabled());
    QCOMPARE(page->UserTable()->getSelectUserInfo(page->UserTable()->currentIndex())->id, QStringLiteral("qorvy"));
    QVERIFY(!page->Button(QUserRegisterDlg::DeleteUserButton)->isEnabled());
    QCOMPARE(current->allowed_devices.size(), Config()->GetAllDevice(true).size());
    QVERIFY(CKitTestEnvironment::SaveScreenshot(page->grab().toImage(), QStringLiteral("user_page.png")));
    QCOMPARE(page->SaveToDlgItems(Config(), true), 0);
}

// By mouse and keyboard: a group at level User with the recorder, a user in it whose
// devices come from the group only; the save counts both, a second save nothing.
void tst_UserPage::addGroupAndUserThroughTheEditors()
{
    auto page = NewPage();
    AddOperators(page.get());
    const TySpUserGroupInfo operators = page->GroupTree()->getSelectIndexInfo();
    QVERIFY(operators);
    QCOMPARE(operators->user_group_name, QStringLiteral("Operators"));
    QCOMPARE(operators->permission_level, 1);
    QCOMPARE(operators->authority, quint64(1055));
    QCOMPARE(DeviceNames(operators->allowed_devices),
             (QStringList{"NVR", "NVR CH1", "NVR CH2", "NVR CH3", "NVR CH4"}));
    QVERIFY(page->Button(QUserRegisterDlg::ModifyGroupButton)->isEnabled());

    QStringList warnings;
    AddOp1(page.get(), kPassword, {}, &warnings);
    QVERIFY(warnings.isEmpty());
    QCOMPARE(Rows(page->UserTable()), QStringList{"op1"});
    QCOMPARE(page->SaveToDlgItems(Config(), true), 2);
    QCOMPARE(page->SaveToDlgItems(Config(), true), 0);

    const TySpUserGroupInfo stored = StoredGroup(QStringLiteral("Operators"));
    QVERIFY(stored);
    QCOMPARE(stored->authority, quint64(1055));
    const TySpUserInfo op1 = StoredUser(QStringLiteral("op1"));
    QVERIFY(op1);
    QVERIFY2(op1->password == kPassword, "the stored password is not the typed one");
    QCOMPARE(op1->user_group_guid, stored->user_group_guid);
    QCOMPARE(op1->user_group_index, stored->user_group_index);
    QCOMPARE(op1->authority & ~stored->authority, quint64(0));
    QCOMPARE(DeviceNames(op1->allowed_devices), (QStringList{"NVR", "NVR CH1", "NVR CH2", "NVR CH3", "NVR CH4"}));
    QStringList groups;
    for (const TySpDeviceGroupInfo& group : op1->allowed_device_groups)
        groups << group->device_group_name;
    groups.sort();
    QCOMPARE(groups, (QStringList{"A", "C"}));
    QCOMPARE(op1->allowed_favorites.size(), 1);
}

// Only PTZ checked: OK shows the Authority page and the page's message; Live lets it
// pass. Cancel after a refusal stores nothing.
void tst_UserPage::refusedAuthorityShowsItsPage()
{
    Config()->DeleteUser(QStringLiteral("op1"), false);
    auto page = NewPage();
    page->GroupTree()->setCurrentItem(StoredGroup(QStringLiteral("Operators")));
    QStringList warnings;
    AddOp1(page.get(), kPassword, {"Live", "Audio", "Snap Shot", "Map"}, &warnings);
    QCOMPARE(warnings, QStringList{"you have to choice one of \"live\" or \"playback\" or \"status\"."});
    QCOMPARE(page->SaveToDlgItems(Config(), true), 1);
    QCOMPARE(StoredUser(QStringLiteral("op1"))->authority & 0x7FF, quint64(1 | 2 | 8));

    // A refusal, then Cancel: the page keeps nothing.
    const int before = Config()->GetAllUser(true).size();
    CBoxAnswerer answerer;
    WithModal<QAddUserDlg>(
        [&] { page->AddUserDlg(); },
        [&](QAddUserDlg* editor) {
            ClickOk(editor);
            QTest::mouseClick(editor->CancelButton(), Qt::LeftButton);
        });
    QCOMPARE(answerer.Seen(), QStringList{"Empty name field."});
    QCOMPARE(page->SaveToDlgItems(Config(), true), 0);
    QCOMPARE(Config()->GetAllUser(true).size(), before);
}

// Both password fields start empty; OK keeps the password, one typed twice replaces it.
void tst_UserPage::modifyKeepsOrReplacesThePassword()
{
    const QString replaced = QStringLiteral("Op1-Changed-8");
    for (const QString& typed : {QString(), replaced}) {
        auto page = NewPage();
        page->GroupTree()->setCurrentItem(StoredGroup(QStringLiteral("Operators")));
        QCOMPARE(page->UserTable()->getSelectUserInfo(page->UserTable()->currentIndex())->id, QStringLiteral("op1"));
        WithModal<QAddUserDlg>([&] { page->ModifyUserDlg(); },
                               [&](QAddUserDlg* editor) {
                                   QCOMPARE(editor->Title(), QStringLiteral("Modify User"));
                                   auto* name = PageOf<QUserNameDlg>(editor, 0);
                                   QVERIFY(name->PasswordField()->text().isEmpty());
                                   QVERIFY(name->ConfirmField()->text().isEmpty());
                                   TypeInto(name->PasswordField(), typed);
                                   TypeInto(name->ConfirmField(), typed);
                                   ClickOk(editor);
                               });
        page->SaveToDlgItems(Config(), true);
        const QString expected = typed.isEmpty() ? kPassword : replaced;
        QVERIFY2(StoredUser(QStringLiteral("op1"))->password == expected, "unexpected password");
        QVERIFY(Config()->Set_LoginUser(QStringLiteral("op1"), expected, false));
        QVERIFY(CDialogTestHub::LogIn());
    }
}

// With their buttons off, the slots still change nothing and say why: the logged-in
// built-in account is not deleted, nor is the "Administrator" group changed.
void tst_UserPage::protectionInsideTheSlots()
{
    auto page = NewPage();
    QVERIFY(!page->Button(QUserRegisterDlg::DeleteUserButton)->isEnabled());
    CBoxAnswerer answerer(QStringLiteral("OK"));
    page->DeleteUser();
    QCOMPARE(Rows(page->UserTable()), QStringList{"qorvy"});
    page->DeleteUserGroup();
    page->ModifyUserGroupDlg();
    QCOMPARE(answerer.Seen(), (QStringList{"The built-in account can not be deleted.",
                                           "The Administrator group can not be deleted.",
                                           "The Administrator group can not be modified."}));
    QCOMPARE(page->GroupTree()->getGroupAllList(false).size(), 2);
    QCOMPARE(page->SaveToDlgItems(Config(), true), 0);
    QVERIFY(StoredUser(QStringLiteral("qorvy")));
    QVERIFY(StoredGroup(QStringLiteral("Administrator")));
}

// The built-in account is the user whose login ID and name are both "qorvy": its dialog
// shows only "Name", and while it keeps its name it cannot be deleted, also by another
// administrator, who is told why. Renamed, it is a user like any other.
void tst_UserPage::builtInAccountEditedByNameOnly()
{
    const _JV_USER_INFO builtIn = *StoredUser(QStringLiteral("qorvy"));
    TySpUserInfo other(new _JV_USER_INFO(*StoredUser(QStringLiteral("qorvy"))));
    other->id = QStringLiteral("admin2");
    other->user_name = QStringLiteral("Second");
    other->user_guid.clear();
    other->password = QStringLiteral("Admin2-Secret-4");
    QVERIFY(Config()->CreateUser(other, false));
    QVERIFY(Config()->Set_LoginUser(other->id, other->password, false));
    for (const QString& name : {QStringLiteral("qorvy"), QStringLiteral("Chief")}) {
        auto page = NewPage();
        QVERIFY(SelectUser(page.get(), QStringLiteral("qorvy")));
        WithModal<QAddUserDlg>([&] { page->ModifyUserDlg(); },
                               [&](QAddUserDlg* editor) {
                                   QCOMPARE(VisibleMenu(editor), QStringList{"Name"});
                                   TypeInto(PageOf<QUserNameDlg>(editor, 0)->NameField(), name);
                                   ClickOk(editor);
                                   QVERIFY(editor->IsSaveClicked());
                               });
        // The buttons follow a selection.
        QVERIFY(SelectUser(page.get(), QStringLiteral("admin2")));
        QVERIFY(SelectUser(page.get(), QStringLiteral("qorvy")));
        const bool renamed = name != QLatin1String("qorvy");
        QCOMPARE(page->Button(QUserRegisterDlg::DeleteUserButton)->isEnabled(), renamed);
        CBoxAnswerer answerer;
        page->DeleteUser();
        QCOMPARE(answerer.Seen(),
                 renamed ? QStringList() : QStringList{QStringLiteral("The built-in account can not be deleted.")});
        page->SaveToDlgItems(Config(), true);
        QCOMPARE(bool(StoredUser(QStringLiteral("qorvy"))), !renamed);
    }
    // The logged-in administrator is refused too.
    auto page = NewPage();
    QVERIFY(SelectUser(page.get(), QStringLiteral("admin2")));
    QVERIFY(!page->Button(QUserRegisterDlg::DeleteUserButton)->isEnabled());
    CBoxAnswerer answerer;
    page->DeleteUser();
    QCOMPARE(answerer.Seen(), QStringList{"The current login user can not be deleted."});
    QVERIFY(StoredUser(QStringLiteral("admin2")));
    // The next cases run as the built-in account again.
    TySpUserInfo back(new _JV_USER_INFO(builtIn));
    QVERIFY(Config()->CreateUser(back, false));
    QVERIFY(CDialogTestHub::LogIn());
    QVERIFY(Config()->DeleteUser(other->id, false));
}

// A save keeps every user's rights within its group's, whether or not the user was edited.
void tst_UserPage::rightsStayWithinTheGroup()
{
    const TySpUserInfo op1 = StoredUser(QStringLiteral("op1"));
    QVERIFY(op1);
    op1->authority = AuthorityTable::kAll;
    auto page = NewPage();
    page->SaveToDlgItems(Config(), true);
    const TySpUserGroupInfo group = StoredGroup(QStringLiteral("Operators"));
    QCOMPARE(StoredUser(QStringLiteral("op1"))->authority, AuthorityTable::kAll & group->authority);
}

// A user whose group index names no group is kept by a save; deleting a group asks with
// its users' count and takes them along.
void tst_UserPage::orphanUserSurvivesAndGroupDeletionCounts()
{
    TySpUserInfo orphan(new _JV_USER_INFO);
    orphan->id = QStringLiteral("orphan");
    orphan->user_name = QStringLiteral("Orphan");
    orphan->user_group_index = 99;
    QVERIFY(Config()->CreateUser(orphan, false));
    auto page = NewPage();
    QCOMPARE(page->SaveToDlgItems(Config(), true), 0);
    QVERIFY(StoredUser(QStringLiteral("orphan")));

    page->GroupTree()->setCurrentItem(StoredGroup(QStringLiteral("Operators")));
    CBoxAnswerer answerer(QStringLiteral("OK"));
    page->DeleteUserGroup();
    QCOMPARE(answerer.Seen().size(), 1);
    QVERIFY(answerer.Seen().first().contains(QStringLiteral("1 user(s)")));
    QCOMPARE(page->SaveToDlgItems(Config(), true), 2);
    QVERIFY(!StoredUser(QStringLiteral("op1")));
    QVERIFY(!StoredGroup(QStringLiteral("Operators")));
    QVERIFY(StoredUser(QStringLiteral("orphan")));
}

void tst_UserPage::deletedUserCannotLogIn_data()
{
    QTest::addColumn<bool>("earlierSave");
    QTest::newRow("group deleted in the same save") << false;
    QTest::newRow("group deleted in an earlier save") << true;
}

// A group listed before another is deleted, then a user of the later group: the user is
// gone from the setup copy, the running configuration and tbl_users, and cannot log in.
void tst_UserPage::deletedUserCannotLogIn()
{
    QFETCH(bool, earlierSave);
    const QString tag = earlierSave ? QStringLiteral("b") : QStringLiteral("a");
    for (const QString& name : {QStringLiteral("First"), QStringLiteral("Second")}) {
        TySpUserGroupInfo group(new tagUserGroupStruct);
        group->user_group_name = name + tag;
        group->authority = AuthorityTable::kAll;
        QVERIFY(Config()->CreateUserGroup(group, true));
        TySpUserInfo user(new _JV_USER_INFO);
        user->id = name.toLower() + tag;
        user->user_name = user->id;
        user->password = kPassword;
        user->user_group_index = group->user_group_index;
        user->user_group_guid = group->user_group_guid;
        QVERIFY(Config()->CreateUser(user, true));
    }
    const QString doomed = QStringLiteral("second") + tag;
    auto setup = UserSetupFixture::SetupCopy();
    auto page = std::make_unique<QUserRegisterDlg>(nullptr, Qt::WindowFlags());
    page->resize(1100, 560);
    page->LoadToDlgItems(setup.get());
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    CBoxAnswerer answerer(QStringLiteral("OK"));
    for (const TySpUserGroupInfo& group : page->GroupTree()->getGroupAllList(false)) {
        if (group->user_group_name == QStringLiteral("First") + tag)
            page->GroupTree()->setCurrentItem(group);
    }
    page->DeleteUserGroup();
    if (earlierSave)
        QCOMPARE(page->SaveToDlgItems(setup.get(), true), 2);
    for (const TySpUserGroupInfo& group : page->GroupTree()->getGroupAllList(false)) {
        if (group->user_group_name == QStringLiteral("Second") + tag)
            page->GroupTree()->setCurrentItem(group);
    }
    QVERIFY(SelectUser(page.get(), doomed));
    page->DeleteUser();
    QVERIFY(page->SaveToDlgItems(setup.get(), true) > 0);
    QVERIFY(!setup->GetUser(doomed));
    setup->SetChangeConfig(QGlobalConfig::ChangeUsers);
    QVERIFY(SELVANTAV2::SetupMerge(setup.get(), Config(), SELVANTAV2::DeviceViews({}), QGlobalConfig::ChangeUsers)
                .Run());
    QVERIFY(!Config()->GetUser(doomed));
    QVERIFY(!Config()->Set_LoginUser(doomed, kPassword, false));
    QCOMPARE(SqlFile(m_hub.DatabasePath()).Scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_users WHERE id = '%1'")
                                                      .arg(doomed))
                 .toInt(),
             0);
    QVERIFY(CDialogTestHub::LogIn());
}

// A group of more users than the table shows, loaded from the configuration in an order of
// its own: once chosen, the table lists every one of them in the configuration's order, its
// columns split the width beside the scroll bar, and a click gives the clicked user.
void tst_UserPage::crowdedGroupListsEveryUser()
{
    auto setup = UserSetupFixture::SetupCopy();
    TySpUserGroupInfo crowd(new tagUserGroupStruct);
    crowd->user_group_name = QStringLiteral("Crowd");
    crowd->user_group_index = 9000;
    QVERIFY(setup->CreateUserGroup(crowd, false));
    for (int i = 0; i < 60; ++i) {
        TySpUserInfo user(new _JV_USER_INFO);
        user->id = QStringLiteral("crowd%1").arg((i * 37) % 60, 2, 10, QLatin1Char('0'));
        user->user_name = QStringLiteral("Member %1").arg(i);
        user->user_guid = QUuid::createUuid().toString();
        user->user_group_index = crowd->user_group_index;
        user->user_group_guid = crowd->user_group_guid;
        QVERIFY(setup->CreateUser(user, false));
    }
    auto page = std::make_unique<QUserRegisterDlg>(nullptr, Qt::WindowFlags());
    page->resize(1100, 560);
    page->LoadToDlgItems(setup.get());
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QUserTblView* table = page->UserTable();
    QCOMPARE(page->GroupTree()->getSelectIndexInfo()->user_group_name, QStringLiteral("Administrator"));
    QCOMPARE(table->getSelectUserInfo(table->currentIndex())->id, QStringLiteral("qorvy"));

    page->GroupTree()->setCurrentItem(crowd);
    QStringList listed;
    for (const TySpUserInfo& user : setup->GetAllUser(true)) {
        if (user->user_group_guid == crowd->user_group_guid)
            listed << user->id;
    }
    QStringList shown;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        shown << table->model()->index(row, 0).data().toString();
    QCOMPARE(shown, listed);
    QTRY_VERIFY(table->verticalScrollBar()->isVisible());
    const int available = table->width() - table->verticalScrollBar()->width();
    QCOMPARE(table->columnWidth(0), available / 2);
    QCOMPARE(table->columnWidth(1), available / 2);
    QVERIFY(CKitTestEnvironment::SaveScreenshot(page->grab().toImage(), QStringLiteral("user_page_crowded.png")));
    QSignalSpy current(table, &QUserTblView::signalCurrentChanged);
    QVERIFY(SelectUser(page.get(), listed.at(3)));
    QVERIFY(!current.isEmpty());
    QCOMPARE(current.last().first().toString(), setup->GetUser(listed.at(3))->user_guid);
}

QTEST_MAIN(tst_UserPage)
#include "tst_UserPage.moc"
