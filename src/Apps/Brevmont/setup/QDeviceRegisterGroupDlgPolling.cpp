#include "QDeviceRegisterGroupDlg.h"

#include "DeviceConnection.h"
#include "QPollingCameraStatus.h"
#include "QSetupDeviceTreeView.h"

void QDeviceRegisterGroupDlg::StartPolling()
{
    m_pPolling = new QPollingCameraStatus(this);
    connect(m_pPolling, &QPollingCameraStatus::signalListWanted, this,
            &QDeviceRegisterGroupDlg::slotPollingListWanted, Qt::QueuedConnection);
    connect(m_pPolling, &QPollingCameraStatus::signalFirmwareVersion, this,
            &QDeviceRegisterGroupDlg::slotFirmwareVersion, Qt::QueuedConnection);
    slotPollingListWanted();
    m_pPolling->start(QThread::InheritPriority);
}

void QDeviceRegisterGroupDlg::StopPolling()
{
    if (!m_pPolling)
        return;
    m_pPolling->SetStop(true);
    m_pPolling->wait();
    delete m_pPolling;
    m_pPolling = nullptr;
}

void QDeviceRegisterGroupDlg::slotPollingListWanted()
{
    if (!m_pPolling)
        return;
    QList<TySpDeviceInfo> devices;
    const bool listed = m_pDeviceTree && m_pDeviceTree->DeviceAllModelList(devices);
    QList<QPollingCameraStatus::Target> targets;
    for (const TySpDeviceInfo& device : qAsConst(devices))
        targets.append({device->GetGuid(), device->GetDeviceType(), DeviceConnection(*device, device->GetAddress())});
    m_pPolling->SetDevices(targets, listed);
}

void QDeviceRegisterGroupDlg::slotFirmwareVersion(QString guid, QString version)
{
    for (const TySpDeviceInfo& device : PageDevices()) {
        if (device->GetGuid() != guid)
            continue;
        // Each cycle reports every device: only a changed version is written and redrawn.
        if (device->GetFirmwareVersion() == version)
            return;
        device->SetFirmwareVersion(version);
        UpdateDevice(device);
        return;
    }
}
