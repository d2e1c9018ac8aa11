#pragma once

#include "DeviceGroupInfo.h"
#include "DeviceInfo.h"
#include "JvSideTreeView.h"

#include <QList>

class QAction;

namespace UI {

// A side-panel tree that sends its groups and devices to the current display panel: by
// double-click and by the "Device Connect" and "Device Disconnect" entries, always with
// channel -1 (the receiver's first free view).
class JvDeviceSourceTreeView : public JvSideTreeView
{
    Q_OBJECT

public:
    JvDeviceSourceTreeView(QWidget* parent, SvContainer* container);

signals:
    void signalDeviceItemConnect(const QList<TySpDeviceGroupInfo>& lstGroupInfo,
                                 const QList<TySpDeviceInfo>& lstDeviceInfo, int nChannel);
    void signalDeviceItemDisconnect(const QList<TySpDeviceGroupInfo>& lstGroupInfo,
                                    const QList<TySpDeviceInfo>& lstDeviceInfo, int nChannel);

public slots:
    void slotActDeviceConnect();
    void slotActDeviceDisconnect();

protected:
    // The last row of parent (a row of no parent yet for null) for a device or channel:
    // disabled, dragged but never dropped on, following its record.
    QStandardItem* NewDeviceItem(QStandardItem* parent, const TySpDeviceInfo& device, eTreeDataType kind);
    void initDeviceActions();
    void AddDeviceActions(QJvMenu* menu);
    // A group row opens or closes, a recorder row too; any other row is sent while enabled.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The group or device the row stands for, as the current configuration has it; false
    // for a record that is gone or a row of another kind.
    static bool RecordLists(QStandardItem* item, QList<TySpDeviceGroupInfo>& groups, QList<TySpDeviceInfo>& devices);
    void SendCurrent(bool connect);

    QAction* m_pConnectAction = nullptr;
    QAction* m_pDisconnectAction = nullptr;
};

} // namespace UI
