#pragma once

#include "QTabDialog.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>

#include <functional>

class QAbstractButton;
class QUserEditorDlg;
class QUserRegisterDlg;

// Driving the user and user-group editor dialogs by mouse and keyboard.
namespace UserEditorDriving {

// The menu button of an editor page, by caption.
QAbstractButton* MenuButton(QTabDialog* editor, const QString& caption);
QStringList VisibleMenu(QTabDialog* editor);
void ShowPage(QTabDialog* editor, const QString& caption);
void ClickOk(QUserEditorDlg* editor);
// The group "Operators" at level User with the recorder "NVR", added through the page's
// button and its editor.
void AddOperators(QUserRegisterDlg* page);
// The user "op1" of the current group with the password, the recorder, device groups A
// and C and the favorite "Night view", added through the page's button and its editor; the
// authority rows clicked before the first OK (a refusal is answered by checking Live).
// The warning boxes seen come back in warnings.
void AddOp1(QUserRegisterDlg* page, const QString& password, const QStringList& authorityClicks,
            QStringList* warnings);

template <class Page> Page* PageOf(QTabDialog* editor, int index)
{
    return qobject_cast<Page*>(editor->GetPage(index));
}

// Runs act on the first modal dialog of class Dialog that run() brings up; false when none
// came up.
template <class Dialog> bool WithModal(const std::function<void()>& run, const std::function<void(Dialog*)>& act)
{
    bool seen = false;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (seen || !dialog || !dialog->isVisible())
            return;
        seen = true;
        timer.stop();
        act(dialog);
        // A failed check leaves the dialog open; it must not hang the test.
        if (dialog->isVisible())
            dialog->close();
    });
    timer.start();
    run();
    timer.stop();
    return seen;
}

} // namespace UserEditorDriving
