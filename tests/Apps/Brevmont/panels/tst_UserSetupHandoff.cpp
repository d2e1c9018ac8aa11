// The User tab of the real setup window in the started program, over its private copy of
// the SQLite configuration: a group and a user added by mouse and keyboard, Save, Close
// with Yes; the rows stored, the operator logged out, the new user logged in through the
// login dialog and offered only its devices.
#include "Brevmont.h"
#include "CConnectionWarningGuard.h"
#include "CKitTestEnvironment.h"
#include "CLoggedInProgram.h"
#include "CProgramRig.h"
#include "JvDeviceTreeView.h"
#include "MainPanel.h"
#include "QGlobalConfig.h"
#include "QJvSidePanel.h"
#include "QProgramLogin.h"
#include "QSetupTab.h"
#include "QTextColorButton.h"
#include "QUserDlg.h"
#include "QUserGroupTreeView.h"
#include "QUserRegisterDlg.h"
#include "SetupBoxes.h"
#include "SqlFile.h"
#include "SvSetupDlg.h"
#include "UserEditorDriving.h"
#include "UserSetupFixture.h"

#include <QLineEdit>
#include <QTabBar>
#include <QtTest>

namespace {

// Twenty seconds, for waits that span the merge, the logout and the new login; the Qt default for
// such waits is five.
constexpr int kTimeoutMs = 20000;
const QString kPassword = QStringLiteral("Op1-Secret-5");

// Walks the tree depth first through column 0 and lists each parent before its children: a
// recorder with two channels gives three texts. A model without rows gives an empty list and ends
// the recursion.
QStringList AllRows(const QAbstractItemModel* model, const QModelIndex& parent = QModelIndex())
{
    QStringList rows;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        rows << index.data().toString() << AllRows(model, index);
    }
    return rows;
}

} // namespace

class tst_UserSetupHandoff : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void newUserLogsInAndSeesItsDevicesOnly();

private:
    SELVANTAV2::MainPanel* Panel() const { return m_program.Window()->GetMainPanel(0); }

    // Declared before the program that is started with it, so it is destroyed after the program.
    CProgramRig m_rig;
    CLoggedInProgram m_program;
};

void tst_UserSetupHandoff::initTestCase()
{
    QVERIFY(m_program.Start(m_rig));
    // Runs after the start because the fixture needs the configuration of the running program.
    QVERIFY(UserSetupFixture::Store());
}

void tst_UserSetupHandoff::cleanupTestCase()
{
    m_program.Stop();
}

void tst_UserSetupHandoff::newUserLogsInAndSeesItsDevicesOnly()
{
    Panel()->slotSetupDlg();
    SvSetupDlg* window = Panel()->GetSetupDlg();
    QVERIFY(window);
    // The window must be on screen before the tab rectangle is used as a target for the mouse.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTabBar* tabs = window->TabWidget()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(SvSetupDlg::UserTab).center());
    auto* page = qobject_cast<QUserRegisterDlg*>(window->UserHost()->GetPage(0));
    QVERIFY(page);
    QTRY_VERIFY(page->isVisible());
    // The page opens with the Administrator group selected, for which modifying and deleting are
    // disabled, as is deleting a user.
    QCOMPARE(page->GroupTree()->getSelectIndexInfo()->user_group_name, QStringLiteral("Administrator"));
    QVERIFY(!page->Button(QUserRegisterDlg::ModifyGroupButton)->isEnabled());
    QVERIFY(!page->Button(QUserRegisterDlg::DeleteGroupButton)->isEnabled());
    QVERIFY(!page->Button(QUserRegisterDlg::DeleteUserButton)->isEnabled());
    QVERIFY(CKitTestEnvironment::SaveScreenshot(window->grab().toImage(), QStringLiteral("setup_user_tab.png")));

    // The group comes first, since the user added next belongs to it. Exactly one warning is
    // expected while the user is entered.
    UserEditorDriving::AddOperators(page);
    QStringList warnings;
    UserEditorDriving::AddOp1(page, kPassword, {"Live", "Audio", "Snap Shot", "Map"}, &warnings);
    QCOMPARE(warnings.size(), 1);

    // Save stores the changes in the copy; Close with Yes merges them and logs out, and
    // the login dialog comes up for the new user.
    CBoxAnswerer loginBoxes(QStringLiteral("OK"));
    // Tells the first login dialog from a later one. The first gets the new user; if another
    // appears, qorvy logs in, so the program does not hang in a modal dialog and the wait for op1
    // fails by timeout instead.
    bool typed = false;
    QTimer login;
    // A timer does the typing because the dialog is modal and appears while the test is still
    // inside a click or a wait. The lambda refers to local variables, so the timer must not
    // outlive this function.
    connect(&login, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<UI::QProgramLogin*>(QApplication::activeModalWidget());
        // The timer fires again while the same dialog is open. The property marks a dialog as
        // handled, and it is set before any key is sent, so a tick during the typing cannot enter
        // the text twice.
        if (!dialog || dialog->property("tried").toBool())
            return;
        dialog->setProperty("tried", true);
        const QList<QLineEdit*> fields = dialog->findChildren<QLineEdit*>();
        if (typed) {
            fields.at(0)->setText(QStringLiteral("qorvy"));
            fields.at(1)->setText(QStringLiteral("qorvy"));
            QTest::keyClick(fields.at(1), Qt::Key_Return);
            return;
        }
        typed = true;
        fields.at(0)->setText(QStringLiteral("op1"));
        fields.at(1)->setFocus();
        QTest::keyClicks(fields.at(1), kPassword);
        QTest::keyClick(fields.at(1), Qt::Key_Return);
    });
    // Started before the setup window is closed, so that the polling is already running when the
    // login dialog comes up.
    login.start(20);
    {
        CBoxAnswerer answerer(QStringLiteral("Yes"));
        QTest::mouseClick(window->SaveButton(), Qt::LeftButton);
        QTest::mouseClick(window->CloseButton(), Qt::LeftButton);
        // Waits inside the block so that the Yes answerer is still alive for boxes that appear
        // during the closing. The window pointer must not be used after this.
        QTRY_VERIFY_WITH_TIMEOUT(!Panel()->GetSetupDlg(), kTimeoutMs);
    }
    QTRY_VERIFY_WITH_TIMEOUT(QGlobalConfig::GetInstance()->Get_LoginUser() == QLatin1String("op1"), kTimeoutMs);
    login.stop();

    // The path lies in the rig's work folder, so the rows read are those of the private copy.
    SqlFile sql(m_rig.WorkFolder() + QStringLiteral("/configDatabase.db3"));
    QCOMPARE(sql.Scalar(QStringLiteral("SELECT authority FROM tbl_user_groups WHERE user_group_name = 'Operators'"))
                 .toInt(),
             1055);
    QCOMPARE(sql.Scalar(QStringLiteral("SELECT allow_device FROM tbl_user_groups WHERE user_group_name = 'Operators'"))
                 .toString()
                 .split(QLatin1Char(','))
                 .size(),
             5);
    // The sum is 11, which differs from the group's 1055: the user's row keeps its own authority
    // and not the group's.
    QCOMPARE(sql.Scalar(QStringLiteral("SELECT authority FROM tbl_users WHERE id = 'op1'")).toInt(), 1 | 2 | 8);
    QVERIFY(!sql.Scalar(QStringLiteral("SELECT allow_favorite FROM tbl_users WHERE id = 'op1'")).toString().isEmpty());
    QCOMPARE(sql.Scalar(QStringLiteral("SELECT allow_device_group FROM tbl_users WHERE id = 'op1'"))
                 .toString()
                 .split(QLatin1Char(','))
                 .size(),
             2);
    const QString password = sql.Scalar(QStringLiteral("SELECT password FROM tbl_users WHERE id = 'op1'")).toString();
    QVERIFY2(!password.isEmpty() && !password.contains(kPassword), "the password is not stored, or stored in clear");

    UI::JvDeviceTreeView* devices = Panel()->getSidePanelWidget()->getDeviceTreePtr();
    // Sorted, so the comparison does not depend on the order of the tree. The tree is read anew on
    // each try, as it may still be filling after the login.
    const auto shown = [devices] {
        QStringList rows = AllRows(devices->model());
        rows.sort();
        return rows;
    };
    // The whole list is compared, so a device that op1 may not use would fail the test just as a
    // missing channel would.
    QTRY_COMPARE_WITH_TIMEOUT(shown(), (QStringList{"NVR", "NVR CH1", "NVR CH2", "NVR CH3", "NVR CH4"}), kTimeoutMs);
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

QTEST_MAIN(tst_UserSetupHandoff)
#include "tst_UserSetupHandoff.moc"
