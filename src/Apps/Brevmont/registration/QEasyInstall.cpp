#include "QEasyInstall.h"

#include "CDeviceTyping.h"
#include "CLoginProbe.h"
#include "CModelTypeTable.h"
#include "MacAddressText.h"
#include "QDeviceCheckWorker.h"
#include "QDiscoveryForwarder.h"
#include "QEasyInstallSearchCallBack.h"
#include "RegistrationResult.h"

#include "Scoutra/Scoutra.h"

#include <QThreadPool>
#include <QTimerEvent>

#include <memory>

namespace {

constexpr unsigned short kOwnSearch = 0;
constexpr unsigned short kOnvifSearch = 1;
constexpr unsigned int kOnvifMajorCode = 13;
constexpr int kTimerMs = 1000;
const QString kOnvifModelType = QStringLiteral("ONVIF");

CLoginProbe::Options ProbeOptions()
{
    CLoginProbe::Options options;
    options.timeoutMs = CLoginProbe::kDialogTimeoutMs;
    options.notFoundAsNoAnswer = true;
    options.unknownModelFails = true;
    return options;
}

// The record the registration core's probe reads: the connection's address, port and login.
TySpDeviceInfo ProbeRecord(const _CONNECTION_INFO_T& connection, const QString& modelType)
{
    TySpDeviceInfo record(new DEVICE_INFO);
    record->SetModelType(modelType);
    record->SetAddress(connection.strAddress);
    record->SetEnableSSL(connection.bSSL);
    record->SetHTTPPort(connection.nPort);
    record->SetHTTPSPort(connection.nPort);
    record->SetLoginID(connection.strLoginID);
    record->SetLoginPassword(connection.strPassword);
    return record;
}

} // namespace

QEasyInstall::QEasyInstall(QObject* parent) : QObject(parent)
{
    init();
}

void QEasyInstall::init()
{
    m_pCallback = new QEasyInstallSearchCallBack(this);
    m_pScoutra = Scoutra::createNew(this, m_pCallback);
    m_pPool = new QThreadPool;
    m_pPool->setMaxThreadCount(kWorkers);
    m_pPool->setObjectName(QStringLiteral("QDeviceCheckWorker"));
    m_catalogue.Initialize(CDeviceTyping::DefaultCataloguePath());
}

QEasyInstall::~QEasyInstall()
{
    m_bSearching.store(false);
    NextRun();
    StopWorkers();
    if (m_pPool->activeThreadCount() > 0)
        m_pPool->waitForDone();
    delete m_pPool;
    delete m_pScoutra;
    m_pScoutra = nullptr;
    delete m_pCallback;
}

void QEasyInstall::setSearchTime(unsigned long long ms)
{
    m_nSearchTimeMs.store(ms);
}

void QEasyInstall::setAccount(const QString& id, const QString& password)
{
    QMutexLocker lock(&m_accountMutex);
    m_strLoginID = id;
    m_strPassword = password;
}

QPair<QString, QString> QEasyInstall::getAccount() const
{
    QMutexLocker lock(&m_accountMutex);
    return {m_strLoginID, m_strPassword};
}

bool QEasyInstall::isEmptyDiscoveryItem() const
{
    QReadLocker lock(&m_foundLock);
    return m_listFound.isEmpty();
}

bool QEasyInstall::start(unsigned int code)
{
    stop();
    m_bTimeOver.store(false);
    const quint64 run = NextRun();
    m_startTime = QDateTime::currentDateTimeUtc();
    m_bSearching.store(true);
    const QPair<QString, QString> account = getAccount();
    const unsigned long long searchTime = m_nSearchTimeMs.load();
    bool sent = m_pScoutra->StartSearch(kOwnSearch, searchTime, 0, true, account.first, account.second, code);
    if ((code >> 24) == kOnvifMajorCode)
        sent = m_pScoutra->StartSearch(kOnvifSearch, searchTime, 0, true, account.first, account.second, code) || sent;
    {
        QMutexLocker lock(&m_workerMutex);
        for (int i = 0; i < kWorkers; ++i) {
            auto* worker = new QDeviceCheckWorker(this, run);
            m_listWorkers.append(worker);
            m_pPool->start(worker);
        }
    }
    m_nTimerId = startTimer(kTimerMs, Qt::CoarseTimer);
    return sent;
}

void QEasyInstall::stop()
{
    if (m_nTimerId != -1) {
        killTimer(m_nTimerId);
        m_nTimerId = -1;
    }
    m_bSearching.store(false);
    NextRun();
    m_pScoutra->StopSearch(kOwnSearch);
    m_pScoutra->StopSearch(kOnvifSearch);
    StopWorkers();
}

quint64 QEasyInstall::NextRun()
{
    QWriteLocker lock(&m_foundLock);
    // A queued record belongs to the run that found it; a probe still going on belongs to its
    // run and keeps no later run from finishing.
    m_listSeen.clear();
    m_listFound.clear();
    m_nProbing = 0;
    m_bFinishReported = false;
    QMutexLocker report(&m_reportMutex);
    return ++m_run;
}

void QEasyInstall::StopWorkers()
{
    QMutexLocker lock(&m_workerMutex);
    for (QDeviceCheckWorker* worker : qAsConst(m_listWorkers))
        worker->stop();
    m_listWorkers.clear();
}

void QEasyInstall::removeWorker(QDeviceCheckWorker* worker)
{
    QMutexLocker lock(&m_workerMutex);
    m_listWorkers.removeAll(worker);
}

bool QEasyInstall::waitForWorkers(int timeoutMs)
{
    return m_pPool->waitForDone(timeoutMs);
}

void QEasyInstall::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_nTimerId)
        return QObject::timerEvent(event);
    if (m_startTime.msecsTo(QDateTime::currentDateTimeUtc()) < qint64(m_nSearchTimeMs.load()))
        return;
    m_bTimeOver.store(true);
    killTimer(m_nTimerId);
    m_nTimerId = -1;
}

quint64 QEasyInstall::queueDiscoveryItem(const QSharedPointer<_DEVICE_INFO_T>& record)
{
    const QString key = QDiscoveryForwarder::DeviceKey(*record);
    QWriteLocker lock(&m_foundLock);
    if (!m_bSearching.load() || m_bTimeOver.load() || m_listSeen.contains(key))
        return 0;
    m_listFound.append(record);
    m_listSeen.append(key);
    return m_run.load();
}

QSharedPointer<_DEVICE_INFO_T> QEasyInstall::popDiscoveryItem()
{
    QWriteLocker lock(&m_foundLock);
    return m_listFound.isEmpty() ? QSharedPointer<_DEVICE_INFO_T>() : m_listFound.takeFirst();
}

QSharedPointer<_DEVICE_INFO_T> QEasyInstall::takeForProbe(quint64 run)
{
    QWriteLocker lock(&m_foundLock);
    if (run != m_run.load() || m_listFound.isEmpty())
        return {};
    ++m_nProbing;
    return m_listFound.takeFirst();
}

void QEasyInstall::probeDone(quint64 run)
{
    QWriteLocker lock(&m_foundLock);
    if (run == m_run.load())
        --m_nProbing;
}

bool QEasyInstall::finishWhenDrained(quint64 run)
{
    QWriteLocker lock(&m_foundLock);
    if (run != m_run.load())
        return true;
    if (!m_bTimeOver.load() || !m_listFound.isEmpty())
        return false;
    if (m_nProbing > 0)
        return true;
    if (!m_bFinishReported) {
        m_bFinishReported = true;
        reportInRun(run, [this] { emit signalFinishDiscovery(); });
    }
    return true;
}

void QEasyInstall::reportLoggedIn(quint64 run, const QSharedPointer<QDeviceInfo>& description)
{
    reportInRun(run, [&] { insertDeviceInfoItem(description); });
}

void QEasyInstall::reportFailed(quint64 run, const QString& key, const QString& address, int code)
{
    reportInRun(run, [&] { emit signalDiscoveryDeviceFailedReason(key, address, code); });
}

QString QEasyInstall::CatalogueModelType(const QString& modelName) const
{
    const ArModelDefineUtilV2::_MODEL_INFO* model = m_catalogue.GetModelInfo(modelName);
    return model ? model->typeName : QString();
}

bool QEasyInstall::TryDeviceLogin(_CONNECTION_INFO_T* connection, unsigned char kind, QDeviceInfo*& description,
                                  _RT_DEVICEINFO& result, QString modelType)
{
    description = nullptr;
    result.nResult = REGISTRATION_NO_ANSWER;
    if (!connection)
        return false;
    std::unique_ptr<QDeviceInfo> fetched(m_pScoutra->GetDeviceInfo(connection, kind, 0, result));
    if (!fetched) {
        result.nResult = REGISTRATION_NO_ANSWER;
        return false;
    }
    if (fetched->m_strAddress != connection->strAddress)
        fetched->m_strAddress = connection->strAddress;
    // An ONVIF description is only handed out for an accepted login.
    const bool onvif = fetched->GetStringModelType() == kOnvifModelType;
    if (!onvif) {
        if (fetched->m_strMACAddress.isEmpty())
            fetched->m_strMACAddress = connection->strMACAddress;
        else if (!SameMacAddress(fetched->m_strMACAddress, connection->strMACAddress)) {
            result.nResult = REGISTRATION_OTHER_DEVICE;
            return false;
        }
        if (fetched->m_strAddress.isEmpty()) {
            result.nResult = REGISTRATION_NO_ANSWER;
            return false;
        }
        if (modelType.isEmpty())
            modelType = CModelTypeTable::FromDescriptionModelType(
                fetched->getParamValueToString(QStringLiteral("model_type"), QString()));
        const int probed = CLoginProbe(ProbeOptions(), m_pScoutra).checkLogin(ProbeRecord(*connection, modelType));
        result.nResult = probed == REGISTRATION_LOGIN_REFUSED || probed == REGISTRATION_OK ? probed
                                                                                          : REGISTRATION_NO_ANSWER;
        if (result.nResult != REGISTRATION_OK)
            return false;
        fetched->SetStringModelType(modelType);
    }
    result.nResult = REGISTRATION_OK;
    description = fetched.release();
    return true;
}
