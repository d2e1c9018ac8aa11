#pragma once

#include "DeviceGroupInfo.h"
#include "DeviceInfo.h"
#include "JvDeviceSourceTreeView.h"

#include <QDateTime>
#include <QList>

class QAction;
class QMimeData;

namespace UI {

class JvDeviceTreeEasyInstall;

// The tree of the Devices section: the devices the logged-in user may use in their
// stored order, each recorder's channels below it. Double-click and the menu send a
// device to the current display panel; the menu also opens the device's web page and
// renames it; tool tips show name, address and MAC address, for the system's own camera
// type with its last snapshot. In edit mode a level-0 user reorders the devices by drag
// and drop, and the order is stored as their sequence numbers.
class JvDeviceTreeView : public JvDeviceSourceTreeView
{
    Q_OBJECT

public:
    JvDeviceTreeView(QWidget* parent, SvContainer* container);

    int getDeviceCount() const { return Count(); }
    void loadModelData() override;
    void addItem(QStandardItem* parent, TySpDeviceInfo device, eTreeDataType kind);
    // The dragged devices that the configuration still has, in drag order; only of a drag
    // that this tree started.
    QList<TySpDeviceInfo> getMimeDataToDeviceInfo(const QDropEvent* event) const;
    // Smart Discovery: the main panel stops a running search before its dialogs.
    void stopEasyInstall();
    bool IsDoingEasyInstall() const;

signals:
    // A quick view of the device is asked for: live, or played back from start.
    void signalQuickView(TySpDeviceInfo device, bool live, QDateTime start);

public slots:
    void slotActDeviceSetup();
    void slotActDeviceRename();
    void slotActQuickView();
    void slotReorderItems() override;
    // "Smart Discovery" starts a search, or stops the running one.
    void slotHeaderButtonClicked(const QString& text) override;

protected:
    bool FillMenu(QJvMenu* menu, QStandardItem* item) override;

    void dragEnterEvent(QDragEnterEvent* event) override;
    bool AcceptsOwnDrag(const QDropEvent* event, QStandardItem* target) const override;
    bool AcceptsForeignDrag(const QDropEvent* event, QStandardItem* target) const override;
    bool viewportEvent(QEvent* event) override;

private:
    void initAction();
    // The row of a device with its channels' rows, in no model yet.
    QStandardItem* NewRow(const TySpDeviceInfo& device, eTreeDataType kind);
    // Name, address and MAC, the failure reason when there is one, and a camera's snapshot when
    // enabled; empty for a disabled row without a reason.
    QString ToolTipOf(const TySpDeviceInfo& device, bool enabled) const;
    void ShowMessage(int icon, const char* text);
    // Stores the new name; the old one stays when the store is refused.
    bool StoreName(const TySpDeviceInfo& device, const QString& name);

    QAction* m_pWebPageAction = nullptr;
    QAction* m_pRenameAction = nullptr;
    QAction* m_pQuickViewAction = nullptr;
    JvDeviceTreeEasyInstall* m_pEasyInstall = nullptr;
};

} // namespace UI
