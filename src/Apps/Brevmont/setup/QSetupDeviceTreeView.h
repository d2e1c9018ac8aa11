#pragma once

#include "DeviceInfo.h"
#include "DeviceStreamInfo.h"
#include "QSetupTreeViewBase.h"

#include <QList>
#include <QMap>
#include <QModelIndex>

class QAction;
class QCmnSetupTreeHeaderView;
class QJvContextMenu;
class QSetupDeviceTreeItemDelegate;
class QSetupDeviceTreeListModel;
class QSetupDeviceTreeListProxyModel;
class QStandardItem;

// The device list of the setup pages: one list model per device group under a key, the
// current one shown through the filter proxy, a check box per row and a check-all box in
// the header. Modes: 0 the devices page (five columns, several rows, context menu), 2 the
// pick lists with check boxes, 3 the single pick without. The status polling may call
// UpdateItem, UpdateDeviceAllItem and DeviceAllModelList from its own thread; the calls
// are carried to the view's thread (DeviceAllModelList waits for it, so the view's thread
// must not be waiting for the caller). Everything else: GUI thread only.
class QSetupDeviceTreeView : public QSetupTreeViewBase
{
    Q_OBJECT

public:
    static const char* const kDefaultModel;

    QSetupDeviceTreeView(QWidget* parent, unsigned char mode, SvContainer* container);
    // The lists leave with the view; their rows are freed once the work at hand is done.
    ~QSetupDeviceTreeView() override;

    bool AddModel(QString key, bool allDevices);
    QSetupDeviceTreeListModel* GetModel(QString key) const;
    bool ChangeModel(QString key);
    bool RemoveModel(QString key);
    QSetupDeviceTreeListModel* GetSelectModel() const { return m_pCurrentModel; }

    void insertItem(TySpDeviceInfo device, int status);
    void insertItem(TySpDeviceInfo parent, TySpDeviceInfo child);
    void insertItem(TySpDeviceInfo device, _DEVICE_STREAM_INFO stream);
    void insertDeviceAllItem(TySpDeviceInfo device, int status);
    void insertDeviceAllItem(TySpDeviceInfo parent, TySpDeviceInfo child);
    void insertDeviceAllItem(TySpDeviceInfo device, _DEVICE_STREAM_INFO stream);
    // From the list shown, or from every list; each list walked once and the view laid out once.
    void removeItem(const QList<TySpDeviceInfo>& devices);
    void removeDeviceAllItem(const QList<TySpDeviceInfo>& devices);
    bool UpdateItem(TySpDeviceInfo device);
    void UpdateDeviceAllItem(TySpDeviceInfo device);
    void UpdateDeviceAllItem(TySpDeviceInfo device, unsigned char status);
    void UpdateDeviceListCheck(TySpDeviceInfo device, bool checked);

    bool isExistItem(TySpDeviceInfo device) const;
    bool isExistItem(QString key, TySpDeviceInfo device) const;
    int getExistItemCount(QString key, TySpDeviceInfo device) const;
    bool isExistItemFromGroups(TySpDeviceInfo device) const;
    int getExistItemCountFromGroups(TySpDeviceInfo device) const;
    // Checked rows of the current model; the highlighted rows only when none is checked.
    QList<QModelIndex> selectedRowsToUser(bool withChildren, bool orSelected) const;
    TySpDeviceInfo getSelectIndexInfoEx(QModelIndex index) const;
    // The last picked row's record.
    TySpDeviceInfo getSelectIndexInfoEx() const;
    bool SelectModelList(QString key, QList<TySpDeviceInfo>& out) const;
    bool DeviceAllModelList(QList<TySpDeviceInfo>& out);
    void SelectAllCheckBox(bool checked);
    void SetMultiItemContext(bool multi);
    // Between these, models are filled and switched without the filter proxy showing them;
    // the proxy takes the current model at the end.
    void BeginFill();
    void EndFill();

    QCmnSetupTreeHeaderView* Header() const { return m_pHeader; }
    QSetupDeviceTreeListProxyModel* Proxy() const { return m_pProxy; }
    QSetupDeviceTreeItemDelegate* Delegate() const { return m_pDelegate; }
    QJvContextMenu* ContextMenu() const { return m_pContextMenu; }
    unsigned char mode() const { return m_ucMode; }

signals:
    void signalPopupMenu(int menuType);
    void selectionHasChanged(bool isEmpty);

public slots:
    void slotPopupMenu(int menuType) { emit signalPopupMenu(menuType); }
    void slotSelectAllCheckBox(bool bCheck) { SelectAllCheckBox(bCheck); }
    void slotExpandIndex(const QModelIndex& index, bool expand);
    void slotKeyboardSearch(const QString& search);
    void slotDoubleClicked(const QModelIndex&) {}
    void slotExpanded(const QModelIndex&) {}
    void slotCollapsed(const QModelIndex&) {}

protected:
    bool HasRows() const override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void BuildContextMenu();
    void RemoveFrom(const QList<QSetupDeviceTreeListModel*>& models, const QList<TySpDeviceInfo>& devices);
    void ConnectSignals();
    // Makes the model the one the proxy shows.
    void Show(QSetupDeviceTreeListModel* model);
    void EnableActions(bool enabled);
    bool OnOwnThread() const;
    int RecordColumn() const { return m_ucMode == 0 ? 3 : 0; }
    TySpDeviceInfo RecordAt(QStandardItem* parent, int row) const;

    QSetupDeviceTreeListModel* m_pCurrentModel = nullptr;
    QSetupDeviceTreeListModel* m_pAllDevicesModel = nullptr;
    QJvContextMenu* m_pContextMenu = nullptr;
    QJvContextMenu* m_pMaintenanceMenu = nullptr;
    QAction* m_pQuickViewAction = nullptr;
    QAction* m_pModifyAction = nullptr;
    QAction* m_pWebPageAction = nullptr;
    QAction* m_pUpgradeAction = nullptr;
    QAction* m_pActions[7] = {};
    unsigned char m_ucMode;
    QSetupDeviceTreeListProxyModel* m_pProxy = nullptr;
    QMap<QString, QSetupDeviceTreeListModel*> m_models;
    QCmnSetupTreeHeaderView* m_pHeader = nullptr;
    QSetupDeviceTreeItemDelegate* m_pDelegate = nullptr;
    QStringList m_titles;
    bool m_bMultiItem = false;
    bool m_bCheckAllQueued = false;
    bool m_bFilling = false;
    bool m_bQueuedCheck = false;
};
