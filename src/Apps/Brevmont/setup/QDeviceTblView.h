#pragma once

#include "QSetupTblViewBase.h"

#include <Scoutra/ScoutraRecords.h>

class QDeviceInfo;
class QDeviceListHeaderView;
class QDeviceListModel;
class QJvContextMenu;

// The device table: found devices in the search dialog (mode 1) with a box per row, a
// check-all box, a menu of commands and columns in fixed proportions; registered devices
// with expandable stream rows (mode 0); a plain table in other modes. GUI thread only.
class QDeviceTblView : public QSetupTblViewBase
{
    Q_OBJECT

public:
    QDeviceTblView(QWidget* parent, unsigned char mode, SvContainer* container);

    // Row -1 appends.
    void insertDiscovery(int row, const _DEVICE_INFO_T& record);
    void updateDiscovery(const _DEVICE_INFO_T& record);
    void updateDiscoveryStatus(const _DEVICE_INFO_T& record);
    void removeDiscovery(QModelIndex index);
    void removeRegisterInfo(QModelIndex index);
    void removeAllDiscovery();
    void insertRegisterInfo(int row, QDeviceInfo* device);
    bool updateRegisterInfo(QDeviceInfo* device);

    // The found device of the index's row; the empty record with the default login when
    // the row holds none.
    _DEVICE_INFO_T getSelectIndexInfo(QModelIndex index) const;
    QDeviceInfo* getSelectIndexRegisterInfo(QModelIndex index) const;
    // The checked rows, or the selected ones when none is checked.
    QList<QModelIndex> selectedRowsToUser(int = 0) const;
    int getRowCount() const;
    void SetMultiItemContext(bool multiple) { m_bMultiItemContext = multiple; }

    unsigned char Mode() const { return m_ucMode; }
    QDeviceListModel* DeviceModel() const { return m_pModel; }
    QDeviceListHeaderView* Header() const { return m_pHeader; }
    QJvContextMenu* ContextMenu() const { return m_pMenu; }

signals:
    void signalPopupMenu(int menuType);

public slots:
    void slotClicked(const QModelIndex&) {}
    void slotDoubleClicked(const QModelIndex&) {}
    // Every enabled row takes the state; registered devices keep theirs.
    void slotSelectAllCheckBox(bool bCheck);
    void slotPopupMenu(int menuType) { emit signalPopupMenu(menuType); }

protected:
    int ListRowCount() const override { return getRowCount(); }
    void startDrag(Qt::DropActions) override {}
    void dropEvent(QDropEvent*) override {}
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;

private:
    void BuildContextMenu();
    void ConnectSignals();

    QDeviceListModel* m_pModel = nullptr;
    QJvContextMenu* m_pMenu = nullptr;
    QDeviceListHeaderView* m_pHeader = nullptr;
    const QModelIndex* m_pDragHoverIndex = nullptr;
    unsigned char m_ucMode;
    int m_nHoverRow = -1;
    bool m_bMultiItemContext = false;
};
