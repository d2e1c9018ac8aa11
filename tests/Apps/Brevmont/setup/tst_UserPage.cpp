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
#include "SvSetupContainer.h"

#include <QAbstractButton>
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
    void orphanUserSurvivesAndGroupDeletionCounts();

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

// With their buttons off, the slots still change nothing: the logged-in user is not
// deleted, nor the "Administrator" group.
void tst_UserPage::protectionInsideTheSlots()
{
    auto page = NewPage();
    QVERIFY(!page->Button(QUserRegisterDlg::DeleteUserButton)->isEnabled());
    page->DeleteUser();
    QCOMPARE(Rows(page->UserTable()), QStringList{"qorvy"});
    CBoxAnswerer answerer(QStringLiteral("OK"));
    page->DeleteUserGroup();
    page->ModifyUserGroupDlg();
    QVERIFY(answerer.Seen().isEmpty());
    QCOMPARE(page->GroupTree()->getGroupAllList(false).size(), 2);
    QCOMPARE(page->SaveToDlgItems(Config(), true), 0);
    QVERIFY(StoredUser(QStringLiteral("qorvy")));
    QVERIFY(StoredGroup(QStringLiteral("Administrator")));
}

// Renamed, the built-in account keeps its protection and its dialog shows only "Name";
// logged in as another administrator, its delete stays refused.
void tst_UserPage::builtInAccountEditedByNameOnly()
{
    auto page = NewPage();
    WithModal<QAddUserDlg>([&] { page->ModifyUserDlg(); },
                           [&](QAddUserDlg* editor) {
                               QCOMPARE(VisibleMenu(editor), QStringList{"Name"});
                               TypeInto(PageOf<QUserNameDlg>(editor, 0)->NameField(), QStringLiteral("Chief"));
                               ClickOk(editor);
                               QVERIFY(editor->IsSaveClicked());
                           });
    QCOMPARE(page->SaveToDlgItems(Config(), true), 1);
    QCOMPARE(StoredUser(QStringLiteral("qorvy"))->user_name, QStringLiteral("Chief"));

    TySpUserInfo other(new _JV_USER_INFO(*StoredUser(QStringLiteral("qorvy"))));
    other->id = QStringLiteral("admin2");
    other->user_guid.clear();
    other->password = QStringLiteral("Admin2-Secret-4");
    QVERIFY(Config()->CreateUser(other, false));
    QVERIFY(Config()->Set_LoginUser(other->id, other->password, false));
    page = NewPage();
    QVERIFY(SelectUser(page.get(), QStringLiteral("qorvy")));
    WithModal<QAddUserDlg>([&] { page->ModifyUserDlg(); },
                           [&](QAddUserDlg* editor) {
                               QCOMPARE(VisibleMenu(editor), QStringList{"Name"});
                               QTest::mouseClick(editor->CancelButton(), Qt::LeftButton);
                           });
    for (const char* id : {"qorvy", "admin2"}) {
        QVERIFY(SelectUser(page.get(), QString::fromLatin1(id)));
        QVERIFY(!page->Button(QUserRegisterDlg::DeleteUserButton)->isEnabled());
        page->DeleteUser();
    }
    QCOMPARE(page->SaveToDlgItems(Config(), true), 0);
    QVERIFY(StoredUser(QStringLiteral("qorvy")));
    QVERIFY(CDialogTestHub::LogIn());
    page = NewPage();
    QVERIFY(SelectUser(page.get(), QStringLiteral("admin2")));
    QVERIFY(page->Button(QUserRegisterDlg::DeleteUserButton)->isEnabled());
    page->DeleteUser();
    QCOMPARE(page->SaveToDlgItems(Config(), true), 1);
    QVERIFY(!StoredUser(QStringLiteral("admin2")));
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

QTEST_MAIN(tst_UserPage)
#include "tst_UserPage.moc"
