#pragma once

#include "DeviceInfo.h"

#include <QModelIndex>
#include <QPointer>
#include <QString>

class QAbstractItemModel;
class QDeviceRegisterGroupDlg;
class QManualRegisterDlg;
class QTreeView;
class SvSetupDlg;
namespace SELVANTAV2 {
class MainPanel;
}

// The Devices tab of the setup window that the started program's main panel opens.
namespace DevicesPageDriving {

// Opens the setup window (kept in window); its Devices page, null when it did not show.
QDeviceRegisterGroupDlg* Open(SELVANTAV2::MainPanel* panel, QPointer<SvSetupDlg>& window);
// Closes the window by its close button, answering its boxes; false when the setup copy stays.
bool Close(SELVANTAV2::MainPanel* panel, SvSetupDlg* window, const QString& answer);
// The page's record of that name, registered or loaded.
TySpDeviceInfo Device(const QDeviceRegisterGroupDlg* page, const QString& name);
// The shown row of the device in the list on screen.
QModelIndex Row(const QDeviceRegisterGroupDlg* page, const TySpDeviceInfo& device);
// The first row of the model below parent, depth first, whose text is text.
QModelIndex FindRow(const QAbstractItemModel* model, const QString& text, const QModelIndex& parent = {});
void ClickRow(QTreeView* tree, const QModelIndex& index, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Clicks the device's row and "Device Modify"; the dialog shown, null when none showed.
QManualRegisterDlg* OpenModify(QDeviceRegisterGroupDlg* page, const TySpDeviceInfo& device);
// Types the name into the dialog's name field, in place of the one there.
void TypeName(QManualRegisterDlg* dialog, const QString& name);
void ClickOk(QManualRegisterDlg* dialog);

} // namespace DevicesPageDriving
