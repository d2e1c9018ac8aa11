#pragma once

#include "DeviceInfo.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

class QComboBox;
class QEventTblView;
class QSetupDeviceTreeView;

// Driving the Event tab and its setting dialogs by mouse.
namespace SetupEventDriving {

// Runs the action on the next modal dialog of the type that comes up, from the event loop;
// a dialog the action left open (a failed check) is rejected.
template <class Dialog>
void OnNextDialog(std::function<void(Dialog*)> action)
{
    auto* timer = new QTimer();
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    timer->start();
}

// Picks the row of a combo box through its open list.
bool ChooseInCombo(QComboBox* combo, int row);
// Clicks the tree row that shows the device; false without one.
bool ClickDevice(QSetupDeviceTreeView* tree, const TySpDeviceInfo& device);
// Clicks the dialog's OK button; false without one.
bool ClickOk(QDialog* dialog);
// Presses the add-more picture of a text cell of the source row, or the event-in
// selector's add-more button.
void PressAddMore(QEventTblView* table, int row, int column);

} // namespace SetupEventDriving
