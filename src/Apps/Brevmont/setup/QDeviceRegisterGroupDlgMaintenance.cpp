#include "QDeviceRegisterGroupDlg.h"

#include "COffThreadCall.h"
#include "DeviceConnection.h"
#include "DeviceType.h"
#include "DeviceWebPage.h"
#include "QColorMessageBox.h"
#include "QGlobalConfig.h"
#include "QHttpRequest.h"
#include "QLoaddingDlg.h"
#include "QSetupDeviceTreeView.h"
#include "SvSetupContainer.h"

#include <Scoutra/Scoutra.h>

#include <QCoreApplication>
#include <QHostAddress>
#include <QThread>

#include <algorithm>

namespace {

constexpr quint64 kMaintenanceTimeoutMs = 3000;
constexpr unsigned short kOnvifWorker = 1;
constexpr int kAcknowledged = 200;

// The host of a stored address: an IP literal as it is, "[v6]:port" and "host:port"
// without their port.
QString StoredHost(const QString& address)
{
    if (!QHostAddress(address).isNull())
        return address;
    if (address.startsWith(QLatin1Char('['))) {
        const int close = address.indexOf(QLatin1Char(']'));
        return close > 0 ? address.mid(1, close - 1) : QString();
    }
    return address.section(QLatin1Char(':'), 0, 0);
}

QString Named(const TySpDeviceInfo& device)
{
    return QStringLiteral("%1 (%2)").arg(device->GetDeviceName(true), device->GetAddress());
}

} // namespace

void QDeviceRegisterGroupDlg::ResetDevice()
{
    RunMaintenance(CDeviceMaintenance::Reset);
}

void QDeviceRegisterGroupDlg::ReStartDevice()
{
    RunMaintenance(CDeviceMaintenance::Restart);
}

void QDeviceRegisterGroupDlg::FactoryDefaultDevice()
{
    RunMaintenance(CDeviceMaintenance::Default);
}

void QDeviceRegisterGroupDlg::RunMaintenance(int command)
{
    const CDeviceMaintenance::Record* record = CDeviceMaintenance::Find(command);
    if (!record || !m_pDeviceTree || !m_pScoutra)
        return;
    const QList<TySpDeviceInfo> devices = MaintenanceTargets(PickedRows());
    const int count = devices.size();
    if (count == 0
        || !CDeviceMaintenance::Confirm(*record, count, QString(), this, m_pSetupContainer->mainContainer))
        return;
    OpenLoadingBox(CDeviceMaintenance::WaitText(*record, 0, count));
    int acknowledged = 0;
    QStringList failed;
    for (int i = count - 1; i >= 0; --i) {
        QCoreApplication::processEvents();
        if (m_bExitLoading)
            break;
        const TySpDeviceInfo& device = devices.at(i);
        bool sent = false;
        // Off the GUI thread; closing the progress box ends the request at once.
        COffThreadCall::Run([&] { sent = SendMaintenance(*record, device); }, m_pLoadingDlg,
                            &QLoaddingDlg::signalExitLoading);
        if (m_bExitLoading)
            break;
        if (!sent) {
            failed << Named(device);
            continue;
        }
        ++acknowledged;
        if (m_pLoadingDlg)
            m_pLoadingDlg->setMessage(CDeviceMaintenance::WaitText(*record, acknowledged, count));
    }
    QThread::msleep(50);
    CloseLoadingBox();
    if (failed.isEmpty())
        return;
    QColorMessageBox box(QColorMessageBox::Warning, QString(),
                         tr("These devices did not acknowledge the request:\n%1").arg(failed.join(QLatin1Char('\n'))),
                         QColorMessageBox::DoneOnly, this, m_pSetupContainer->mainContainer);
    box.exec();
}

QList<TySpDeviceInfo> QDeviceRegisterGroupDlg::MaintenanceTargets(const QList<QModelIndex>& rows)
{
    const QList<TySpDeviceInfo> all = PageDevices();
    QList<TySpDeviceInfo> targets;
    QStringList guids;
    for (const QModelIndex& row : rows) {
        TySpDeviceInfo device = m_pDeviceTree->getSelectIndexInfoEx(row);
        if (device && IsNVRCamera(device->GetDeviceType())) {
            const QString recorder = device->GetParentGuid();
            const auto parent = std::find_if(all.cbegin(), all.cend(), [&recorder](const TySpDeviceInfo& candidate) {
                return candidate->GetGuid() == recorder;
            });
            if (parent != all.cend())
                device = *parent;
        }
        if (!device || guids.contains(device->GetGuid()))
            continue;
        guids << device->GetGuid();
        targets << device;
    }
    return targets;
}

bool QDeviceRegisterGroupDlg::SendMaintenance(const CDeviceMaintenance::Record& record, const TySpDeviceInfo& device)
{
    _CONNECTION_INFO_T connection = DeviceConnection(*device, device->GetAddress());
    connection.strMACAddress = device->GetMACAddress();
    if (IsOnvifCamera(device->GetDeviceType()))
        return (m_pScoutra->*record.request)(connection, kOnvifWorker);
    QHttpRequest request(nullptr, 0, kMaintenanceTimeoutMs);
    request.setConnectInfo(&connection);
    const bool completed = request.startHttpRequest(QLatin1String(record.page));
    // A refused login or a missing page also ends the request as failed, with its status.
    int status = 0;
    QString text;
    const bool answered = request.GetResponseCode(status, text);
    if (completed && answered && status == kAcknowledged)
        return true;
    const QString outcome = answered ? QStringLiteral("status %1 %2").arg(status).arg(text).trimmed()
                                     : request.NoAnswerReason();
    qWarning("[QDeviceRegisterGroupDlg::SendMaintenance] %s did not acknowledge %s (%s)",
             qUtf8Printable(device->GetDeviceName(true)), record.page, qUtf8Printable(outcome));
    return false;
}

void QDeviceRegisterGroupDlg::RemoteSetting()
{
    if (!m_pDeviceTree)
        return;
    CYVOManager* registry = m_pGlobalConfig ? m_pGlobalConfig->GetYVOManager() : nullptr;
    for (const QModelIndex& row : PickedRows()) {
        const TySpDeviceInfo device = m_pDeviceTree->getSelectIndexInfoEx(row);
        if (!device)
            continue;
        DeviceWebPage::OpenHost(StoredHost(DeviceWebPage::Address(*device, registry)),
                                quint16(device->GetSetupPort()), *device, "QDeviceRegisterGroupDlg::RemoteSetting");
    }
}
