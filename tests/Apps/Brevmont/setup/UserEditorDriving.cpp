/*
 * Plays the operator in the user and user-group editors: opens them from the register page, fills
 * their pages and presses OK. AddOperators and AddOp1 click a button of the page through
 * WithModal, whose timer hands them the editor while that click is still running its modal loop.
 * Inside, ShowPage brings up a page by its menu caption and PageOf fetches it by index, so caption
 * and index must name the same page. AddOp1 expects the recorder NVR as the only device on offer,
 * the device that AddOperators ticks for its group.
 */
#include "UserEditorDriving.h"

#include "QAuthTblView.h"
#include "QCmnSetupTblView.h"
#include "QColorComboBox.h"
#include "QColorLineEdit.h"
#include "QGroupTreeView.h"
#include "QMenuWidget.h"
#include "QTextColorButton.h"
#include "QUserAuthorityDlg.h"
#include "QUserDeviceDlg.h"
#include "QUserDeviceGroupDlg.h"
#include "QUserFavoriteDlg.h"
#include "QUserGroupNameDlg.h"
#include "QUserNameDlg.h"
#include "QUserRegisterDlg.h"
#include "QAddUserDlg.h"
#include "QAddUserGroupDlg.h"
#include "SetupBoxes.h"
#include "UserSetupDriving.h"
#include "CKitTestEnvironment.h"

#include <QAbstractButton>
#include <QtTest>

using namespace UserSetupDriving;

namespace UserEditorDriving {

// The menu button of an editor page, by caption.
QAbstractButton* MenuButton(QTabDialog* editor, const QString& caption)
{
    // findChildren searches nested children too, so the depth of the buttons in the menu does not
    // matter; the first one with exactly this caption wins.
    for (QAbstractButton* button : editor->GetMenu()->findChildren<QAbstractButton*>()) {
        if (button->text() == caption)
            return button;
    }
    // Null for an unknown caption; ShowPage clicks the result unchecked, so its callers pass
    // captions the menu has.
    return nullptr;
}

QStringList VisibleMenu(QTabDialog* editor)
{
    QStringList captions;
    for (QAbstractButton* button : editor->GetMenu()->findChildren<QAbstractButton*>()) {
        if (button->isVisible())
            captions << button->text();
    }
    return captions;
}

void ShowPage(QTabDialog* editor, const QString& caption)
{
    QTest::mouseClick(MenuButton(editor, caption), Qt::LeftButton);
}

void ClickOk(QUserEditorDlg* editor)
{
    QTest::mouseClick(editor->OkButton(), Qt::LeftButton);
}

void AddOperators(QUserRegisterDlg* page)
{
    const bool ran = WithModal<QAddUserGroupDlg>(
        [&] { QTest::mouseClick(static_cast<QAbstractButton*>(page->Button(QUserRegisterDlg::AddGroupButton)),
                                Qt::LeftButton); },
        [&](QAddUserGroupDlg* editor) {
            // Page indexes are fixed per editor: 0 is the name page and 1 the device page here,
            // while AddOp1 goes up to 4.
            auto* name = PageOf<QUserGroupNameDlg>(editor, 0);
            TypeInto(name->NameField(), QStringLiteral("Operators"));
            // The key goes to the selector, so it takes the focus first; one Down moves one entry
            // on from the preset level.
            name->LevelSelector()->setFocus();
            QTest::keyClick(name->LevelSelector(), Qt::Key_Down);
            ShowPage(editor, QStringLiteral("Device"));
            // A failing QVERIFY returns from this lambda only; WithModal then closes the editor,
            // so the test goes on instead of hanging.
            QVERIFY(ClickBox(PageOf<QUserDeviceDlg>(editor, 1)->SourceTable(), QStringLiteral("NVR")));
            ClickOk(editor);
        });
    QVERIFY(ran);
}

void AddOp1(QUserRegisterDlg* page, const QString& password, const QStringList& authorityClicks,
            QStringList* warnings)
{
    // Lives before the click, so that a warning raised while the editor is open finds its answer
    // and is recorded.
    CBoxAnswerer answerer;
    const bool ran = WithModal<QAddUserDlg>(
        [&] { QTest::mouseClick(static_cast<QAbstractButton*>(page->Button(QUserRegisterDlg::AddUserButton)),
                                Qt::LeftButton); },
        [&](QAddUserDlg* editor) {
            auto* name = PageOf<QUserNameDlg>(editor, 0);
            TypeInto(name->NameField(), QStringLiteral("Operator One"));
            TypeInto(name->IdField(), QStringLiteral("op1"));
            TypeInto(name->PasswordField(), password);
            TypeInto(name->ConfirmField(), password);
            ShowPage(editor, QStringLiteral("Device"));
            auto* devices = PageOf<QUserDeviceDlg>(editor, 1);
            QCOMPARE(Rows(devices->SourceTable()), QStringList{"NVR"});
            QVERIFY(ClickBox(devices->SourceTable(), QStringLiteral("NVR")));
            ShowPage(editor, QStringLiteral("Device Group"));
            auto* groups = PageOf<QUserDeviceGroupDlg>(editor, 2);
            // Groups below a closed branch have no drawn rectangle, and ClickBox would return
            // false for C, which lies under B under A.
            groups->SourceTree()->expandAll();
            QVERIFY(ClickBox(groups->SourceTree(), QStringLiteral("A")));
            QVERIFY(ClickBox(groups->SourceTree(), QStringLiteral("C")));
            ShowPage(editor, QStringLiteral("Favorite"));
            QVERIFY(ClickBox(PageOf<QUserFavoriteDlg>(editor, 3)->SourceTable(), QStringLiteral("Night view")));
            ShowPage(editor, QStringLiteral("Authority"));
            QAuthTblView* authority = PageOf<QUserAuthorityDlg>(editor, 4)->View();
            // The authority's name stands in column 1 and its box in column 0, hence the text
            // column passed to ClickBox.
            for (const QString& click : authorityClicks)
                QVERIFY(ClickBox(authority, click, 1));
            ClickOk(editor);
            // An accepted OK ends here; otherwise the editor is still open and the refusal is
            // checked.
            if (editor->IsSaveClicked())
                return;
            // Refused: the Authority page shown, then Live lets OK pass.
            QCOMPARE(editor->GetMenu()->GetCurSel(), 4);
            QVERIFY(CKitTestEnvironment::SaveScreenshot(editor->grab().toImage(),
                                                        QStringLiteral("user_editor_refused.png")));
            QVERIFY(ClickBox(authority, QStringLiteral("Live"), 1));
            ClickOk(editor);
        });
    QVERIFY(ran);
    *warnings = answerer.Seen();
}


} // namespace UserEditorDriving
