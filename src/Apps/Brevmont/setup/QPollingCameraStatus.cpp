#include "QPollingCameraStatus.h"

#include "QHttpRequest.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>

QPollingCameraStatus::QPollingCameraStatus(QObject* parent) : QThread(parent)
{
}

QPollingCameraStatus::~QPollingCameraStatus()
{
    SetStop(true);
    wait();
}

void QPollingCameraStatus::SetDevices(const QList<Target>& devices, bool listed)
{
    QMutexLocker lock(&m_mutex);
    m_devices = devices;
    m_bListed = listed;
}

void QPollingCameraStatus::SetStop(bool stop)
{
    QMutexLocker lock(&m_mutex);
    m_bStop = stop;
    if (!stop)
        return;
    if (QHttpRequest* request = m_pRequest)
        QMetaObject::invokeMethod(request, [request] { request->close(); }, Qt::QueuedConnection);
    m_wake.wakeAll();
}

void QPollingCameraStatus::SetTimings(quint64 requestTimeoutMs, int cycleWaitMs)
{
    QMutexLocker lock(&m_mutex);
    m_nRequestTimeoutMs = requestTimeoutMs;
    m_nCycleWaitMs = cycleWaitMs;
    m_wake.wakeAll();
}

void QPollingCameraStatus::run()
{
    QList<Target> devices;
    while (!m_bStop && TakeList(devices)) {
        for (const Target& target : qAsConst(devices)) {
            QThread::msleep(kDeviceWaitMs);
            if (m_bStop)
                break;
            if (!IsNVRCamera(target.type) && !IsOnvifCamera(target.type))
                Poll(target);
        }
        // The answer is there before the next cycle; the thread never waits for it.
        emit signalListWanted();
        WaitCycle();
    }
}

bool QPollingCameraStatus::TakeList(QList<Target>& devices)
{
    QMutexLocker lock(&m_mutex);
    devices = m_devices;
    return m_bListed;
}

void QPollingCameraStatus::Poll(const Target& target)
{
    _CONNECTION_INFO_T connection = target.connection;
    QHttpRequest request(nullptr, 0, kRequestTimeoutMs);
    request.setConnectInfo(&connection);
    {
        QMutexLocker lock(&m_mutex);
        if (m_bStop)
            return;
        request.setTimeout(m_nRequestTimeoutMs);
        m_pRequest = &request;
    }
    const bool answered = request.startHttpRequest(QStringLiteral("/config.txt"));
    {
        QMutexLocker lock(&m_mutex);
        m_pRequest = nullptr;
    }
    int status = 0;
    QString text;
    if (!answered || !request.GetResponseCode(status, text) || status != 200)
        return;
    const QMap<QString, QString> entries = ConvertConfigTXT(request.responseData());
    const auto firmware = entries.constFind(QStringLiteral("firmware"));
    if (firmware != entries.cend())
        emit signalFirmwareVersion(target.guid, *firmware);
}

void QPollingCameraStatus::WaitCycle()
{
    QMutexLocker lock(&m_mutex);
    QElapsedTimer waited;
    waited.start();
    // SetTimings wakes it too, so a shorter wait takes effect at once.
    while (!m_bStop && waited.elapsed() < m_nCycleWaitMs)
        m_wake.wait(&m_mutex, QDeadlineTimer(m_nCycleWaitMs - waited.elapsed()));
}

QMap<QString, QString> QPollingCameraStatus::ConvertConfigTXT(QByteArray text)
{
    const int zero = text.indexOf('\0');
    if (zero >= 0)
        text.truncate(zero);
    QMap<QString, QString> entries;
    const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QStringList parts = line.split(QLatin1Char('='));
        if (parts.size() == 2)
            entries.insert(parts.at(0), parts.at(1));
    }
    return entries;
}
