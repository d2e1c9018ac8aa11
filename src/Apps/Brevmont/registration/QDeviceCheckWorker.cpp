#include "QDeviceCheckWorker.h"

#include "QDiscoveryForwarder.h"
#include "QEasyInstall.h"
#include "RegistrationResult.h"

#include <QThread>

#include <cstring>

namespace {

constexpr unsigned long kPollMs = 100;

template <size_t N>
QString FieldText(const char (&field)[N])
{
    return QString::fromUtf8(field, int(strnlen(field, N)));
}

} // namespace

QDeviceCheckWorker::QDeviceCheckWorker(QEasyInstall* engine, quint64 run) : m_pEngine(engine), m_run(run)
{
    setAutoDelete(true);
}

QDeviceCheckWorker::~QDeviceCheckWorker()
{
    m_pEngine->removeWorker(this);
}

void QDeviceCheckWorker::run()
{
    for (;;) {
        if (Stopped())
            return;
        QThread::msleep(kPollMs);
        if (m_pEngine->finishWhenDrained(m_run))
            return;
        const QSharedPointer<_DEVICE_INFO_T> found = m_pEngine->takeForProbe(m_run);
        if (!found)
            continue;
        if (!Stopped())
            Probe(*found);
        m_pEngine->probeDone(m_run);
    }
}

void QDeviceCheckWorker::Probe(const _DEVICE_INFO_T& found)
{
    const QPair<QString, QString> account = m_pEngine->getAccount();
    _CONNECTION_INFO_T connection;
    connection.strAddress = FieldText(found.szIPAddress);
    connection.strZeroConfAddress = FieldText(found.szZeroConfAddress);
    connection.bSSL = found.bSSL != 0;
    connection.nPort = connection.bSSL ? found.usHttpsPort : found.usHttpPort;
    connection.strLoginID = account.first;
    connection.strPassword = account.second;
    connection.strMACAddress = FieldText(found.szMacAddress);
    const QString modelType = FieldText(found.szModelType);

    _CONNECTION_INFO_T first = connection;
    if (!connection.strZeroConfAddress.isEmpty())
        first.strAddress = connection.strZeroConfAddress;
    QDeviceInfo* description = nullptr;
    _RT_DEVICEINFO result;
    bool zeroConfUsed = !connection.strZeroConfAddress.isEmpty();
    bool ok = m_pEngine->TryDeviceLogin(&first, found.bOnvif, description, result, modelType);
    if (!ok) {
        if (Stopped())
            return;
        zeroConfUsed = false;
        ok = m_pEngine->TryDeviceLogin(&connection, found.bOnvif, description, result, modelType);
    }
    if (!ok) {
        m_pEngine->reportFailed(m_run, QDiscoveryForwarder::DeviceKey(found), connection.strAddress, result.nResult);
        return;
    }
    QSharedPointer<QDeviceInfo> shared(description);
    if (zeroConfUsed) {
        shared->m_strZeroConfAddress = connection.strZeroConfAddress;
        shared->m_strAddress = connection.strZeroConfAddress;
    }
    shared->m_nResult = result.nResult;
    if (found.bOnvif)
        shared->setProperty(QEasyInstall::kIdentityProperty, FieldText(found.szMAC));
    m_pEngine->reportLoggedIn(m_run, shared);
}
