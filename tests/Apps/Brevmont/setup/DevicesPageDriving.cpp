/*
 * Drives the Devices tab through simulated mouse and key events, so a test passes through the
 * window's own handlers. Open yields the page that the lookups take. OpenModify chains the
 * helpers: Row turns a device record into an index of the shown list, ClickRow selects it, and the
 * dialog that the button brings up goes on to TypeName and ClickOk. Close ends the session.
 */
#include "DevicesPageDriving.h"

#include "MainPanel.h"
#include "QColorLineEdit.h"
#include "QDeviceDlg.h"
#include "QDeviceRegisterGroupDlg.h"
#include "QManualRegisterDlg.h"
#include "QSetupDeviceTreeListModel.h"
#include "QSetupDeviceTreeView.h"
#include "QTextColorButton.h"
#include "SetupBoxes.h"
#include "SvSetupDlg.h"

#include <QAbstractProxyModel>
#include <QtTest>

namespace DevicesPageDriving {

constexpr int kTimeoutMs = 10000;

QDeviceRegisterGroupDlg* Open(SELVANTAV2::MainPanel* panel, QPointer<SvSetupDlg>& window)
{
    panel->slotSetupDlg();
    window = panel->GetSetupDlg();
    if (!window || !QTest::qWaitForWindowExposed(window.data()))
        return nullptr;
    return qobject_cast<QDeviceRegisterGroupDlg*>(window->DeviceHost()->GetPage(0));
}

bool Close(SELVANTAV2::MainPanel* panel, SvSetupDlg* window, const QString& answer)
{
    // Must outlive both the click and the wait, because its timer answers boxes raised by either.
    CBoxAnswerer answerer(answer);
    QTest::mouseClick(window->CloseButton(), Qt::LeftButton);
    return QTest::qWaitFor([panel] { return !panel->GetSetupConfig(); }, kTimeoutMs);
}

TySpDeviceInfo Device(const QDeviceRegisterGroupDlg* page, const QString& name)
{
    QList<TySpDeviceInfo> devices;
    page->DeviceTree()->DeviceAllModelList(devices);
    for (const TySpDeviceInfo& device : qAsConst(devices)) {
        if (device->GetDeviceName() == name)
            return device;
    }
    return {};
}

QModelIndex Row(const QDeviceRegisterGroupDlg* page, const TySpDeviceInfo& device)
{
    QSetupDeviceTreeView* tree = page->DeviceTree();
    // Whatever column the found cell lies in, its row's column 0 is taken while still in the
    // source model; only the mapped index fits the view that ClickRow works on.
    QStandardItem* cell = tree->GetSelectModel()->findItem(device);
    if (!cell)
        return {};
    const QModelIndex first = cell->index().sibling(cell->index().row(), 0);
    return static_cast<QAbstractProxyModel*>(tree->model())->mapFromSource(first);
}

QModelIndex FindRow(const QAbstractItemModel* model, const QString& text, const QModelIndex& parent)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (index.data().toString() == text)
            return index;
        // A row's children are searched before its next sibling: with rows A (child B) and B, a
        // search for B returns the child.
        const QModelIndex below = FindRow(model, text, index);
        if (below.isValid())
            return below;
    }
    return {};
}

void ClickRow(QTreeView* tree, const QModelIndex& index, Qt::KeyboardModifiers modifiers)
{
    // Scrolling comes first because visualRect is in viewport coordinates, and a row out of view
    // would put the click outside the viewport.
    tree->scrollTo(index);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, modifiers, tree->visualRect(index).center());
}

QManualRegisterDlg* OpenModify(QDeviceRegisterGroupDlg* page, const TySpDeviceInfo& device)
{
    ClickRow(page->DeviceTree(), Row(page, device));
    QTest::mouseClick(page->Button(QDeviceRegisterGroupDlg::ModifyDeviceButton), Qt::LeftButton);
    for (QManualRegisterDlg* dialog : page->findChildren<QManualRegisterDlg*>()) {
        // Hidden dialogs that are still children of the page are passed over.
        if (dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

void TypeName(QManualRegisterDlg* dialog, const QString& name)
{
    auto* edit = dialog->findChild<QColorLineEdit*>(QStringLiteral("name"));
    // Typed keys are inserted at the cursor, so without this the new name would join the old one.
    edit->clear();
    QTest::keyClicks(edit, name);
}

void ClickOk(QManualRegisterDlg* dialog)
{
    for (auto* button : dialog->findChildren<UI::QTextColorButton*>()) {
        if (button->text() == QLatin1String("OK"))
            QTest::mouseClick(button, Qt::LeftButton);
    }
}

} // namespace DevicesPageDriving
