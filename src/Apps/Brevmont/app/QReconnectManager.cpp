/*
 * Holds the sessions that lost their connection, each with the time of its next attempt, and the
 * live streams to reopen, grouped by session id. TryReconnect makes one pass over both: due
 * sessions are taken out, reconnected and queued again until found connected, then some streams of
 * each group are reopened. Nothing here starts a pass by itself, so it has to be called
 * repeatedly. m_mutex guards the lists and the enable flag, while m_mtPass is held for a whole
 * pass; where both are needed, m_mtPass is taken first.
 */
#include "QReconnectManager.h"

#include "CCallTrace.h"
#include "CLiveStream.h"
#include "CServiceClock.h"
#include "CYVOLiveStream.h"
#include "CYVOManage.h"
#include "CYVOManager.h"
#include "QGlobalConfig.h"

#include <QMutexLocker>

#include <climits>

QReconnectManager* QReconnectManager::pReconnectManager = nullptr;
QMutex QReconnectManager::initReconnectMgrMutex;

QReconnectManager* QReconnectManager::GetInstance()
{
    if (!pReconnectManager) {
        QMutexLocker locker(&initReconnectMgrMutex);
        if (!pReconnectManager)
            pReconnectManager = new QReconnectManager();
    }
    return pReconnectManager;
}

QReconnectManager::QReconnectManager(QObject* parent)
    : QObject(parent)
{
}

QReconnectManager::~QReconnectManager()
{
    ClearAll();
}

// Disabling removes nothing already queued. A waiting session still gets one attempt when due, but
// AddDevice then refuses to queue it again, so the retries run out.
void QReconnectManager::Enable(bool bEnable)
{
    CCallTrace::Record(bEnable ? "QReconnectManager::Enable(true)" : "QReconnectManager::Enable(false)");
    QMutexLocker locker(&m_mutex);
    m_bEnable = bEnable;
}

bool QReconnectManager::IsEnabled()
{
    QMutexLocker locker(&m_mutex);
    return m_bEnable;
}

// Takes no lock, so the caller must hold m_mutex. Entries are used without a null test because
// AddDevice lets no null session in.
int QReconnectManager::IndexOf(unsigned int id) const
{
    for (int index = 0; index < m_listDevices.size(); ++index) {
        if (unsigned(m_listDevices.at(index).first->GetID()) == id)
            return index;
    }
    return -1;
}

// A session already queued keeps its first due time: queued for 10:00:05 and reported again for
// 10:00:09, it is still due at 10:00:05.
void QReconnectManager::AddDevice(const Entry& entry)
{
    QMutexLocker locker(&m_mutex);
    if (!entry.first || IndexOf(unsigned(entry.first->GetID())) >= 0 || !m_bEnable)
        return;
    m_listDevices.append(entry);
}

void QReconnectManager::ClearDevices()
{
    CCallTrace::Record("QReconnectManager::ClearDevices");
    // Waits for a running pass to end. Without this, the pass could put the sessions it had taken
    // out back into the list just after it was cleared.
    QMutexLocker pass(&m_mtPass);
    QMutexLocker locker(&m_mutex);
    m_listDevices.clear();
    m_setRetrying.clear();
}

void QReconnectManager::RemoveDevice(unsigned int id)
{
    QMutexLocker locker(&m_mutex);
    const int index = IndexOf(id);
    if (index >= 0)
        m_listDevices.removeAt(index);
    m_setRetrying.remove(id);
}

void QReconnectManager::ClearAll()
{
    QMutexLocker locker(&m_mutex);
    m_listDevices.clear();
    m_setRetrying.clear();
    m_mapStreams.clear();
}

// True once per loss. The mark stays until the session is back, is disconnected on purpose, or is
// removed or cleared, and the next loss is logged again.
bool QReconnectManager::IsFirstRetry(unsigned int id)
{
    QMutexLocker locker(&m_mutex);
    if (m_setRetrying.contains(id))
        return false;
    m_setRetrying.insert(id);
    return true;
}

void QReconnectManager::ForgetRetries(unsigned int id)
{
    QMutexLocker locker(&m_mutex);
    m_setRetrying.remove(id);
}

bool QReconnectManager::FindDevice(const Entry& entry)
{
    return entry.first && FindDevice(unsigned(entry.first->GetID()));
}

bool QReconnectManager::FindDevice(unsigned int id)
{
    QMutexLocker locker(&m_mutex);
    return IndexOf(id) >= 0;
}

// The result is a null QDateTime for a session that is not queued, which includes one a running
// pass has taken out and not yet put back.
QDateTime QReconnectManager::GetDueTime(unsigned int id)
{
    QMutexLocker locker(&m_mutex);
    const int index = IndexOf(id);
    return index < 0 ? QDateTime() : m_listDevices.at(index).second;
}

int QReconnectManager::GetDeviceCount()
{
    QMutexLocker locker(&m_mutex);
    return m_listDevices.size();
}

void QReconnectManager::TryReconnect(unsigned int n)
{
    QMutexLocker pass(&m_mtPass);
    QList<Entry> listDue;
    {
        // The inner block releases m_mutex before the sessions are handled, because ForgetRetries,
        // IsFirstRetry and AddDevice each lock it themselves.
        QMutexLocker locker(&m_mutex);
        listDue = TakeDueDevices();
    }
    // Without the lock: sessions report losses while they reconnect.
    ReconnectDevices(listDue);
    ReopenStreams(n);
}

// The caller must hold m_mutex. The comparison is strict, so an entry due exactly now waits for
// the next pass. erase returns the following entry, so the iterator advances only when an entry
// stays.
QList<QReconnectManager::Entry> QReconnectManager::TakeDueDevices()
{
    QList<Entry> listDue;
    for (auto entry = m_listDevices.begin(); entry != m_listDevices.end();) {
        if (entry->second < CServiceClock::Now()) {
            listDue.append(*entry);
            entry = m_listDevices.erase(entry);
        } else {
            ++entry;
        }
    }
    return listDue;
}

void QReconnectManager::ReconnectDevices(const QList<Entry>& listDue)
{
    for (const Entry& entry : listDue) {
        CYVOManage* session = entry.first.data();
        const unsigned id = unsigned(session->GetID());
        // Back by itself, or disconnected on purpose since: nothing more to do.
        if (session->IsConnected() || !session->IsConnectRequested()) {
            ForgetRetries(id);
            continue;
        }
        // One line per loss, not one per attempt.
        if (IsFirstRetry(id))
            qDebug("[QReconnectManager::TryReconnect] INFO - reconnecting session %d", session->GetID());
        session->Reconnect();
        // A plug-in may report a loss only once: the session is tried again until it is up.
        AddDevice(std::make_pair(entry.first, CServiceClock::Now().addSecs(kRetrySeconds)));
    }
}

// n limits each list, not the whole pass: with n = 3, a list of five streams gives up three and
// keeps two. A list emptied here stays in the map, so GetStreamCount then gives 0.
void QReconnectManager::ReopenStreams(unsigned int n)
{
    QMutexLocker locker(&m_mutex);
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    CYVOManager* registry = hub->GetYVOManager();
    for (QList<QSharedPointer<CLiveStream>>& listStreams : m_mapStreams) {
        // At least one stream of a list, even for n = 0.
        const int count = qMin(listStreams.size(), n == 0 ? 1 : int(qMin(n, unsigned(INT_MAX))));
        for (int taken = 0; taken < count; ++taken) {
            const QSharedPointer<CLiveStream> spStream = listStreams.takeFirst();
            const TySpDeviceInfo spDevice = hub->GetDevice(spStream->GetDeviceGuid());
            CYVOManage* session = spDevice && registry ? registry->Get(spDevice->GetManagerID()) : nullptr;
            QSharedPointer<CYVOLiveStream> spLive = qSharedPointerDynamicCast<CYVOLiveStream>(spStream);
            // Without a device, a session or a stream of the matching type, the stream is dropped,
            // since it has already left the list.
            if (session && spLive)
                session->ConnectRelayStream(spDevice->GetGuid(), spDevice->GetStreamStauts() | kReopenFlag, nullptr,
                                            &spLive);
        }
    }
}

void QReconnectManager::AddStream(const QSharedPointer<CLiveStream>& spStream)
{
    QMutexLocker locker(&m_mutex);
    if (m_bEnable && spStream)
        m_mapStreams[unsigned(spStream->GetDeviceManagerID())].append(spStream);
}

// Removes the first stream with this guid. When that was the last one, the group goes too, so
// GetStreamCount gives -1 afterwards.
bool QReconnectManager::RemoveStream(unsigned int id, QString guid)
{
    QMutexLocker locker(&m_mutex);
    const auto found = m_mapStreams.find(id);
    if (found == m_mapStreams.end())
        return false;
    for (int index = 0; index < found->size(); ++index) {
        if (found->at(index)->GetDeviceGuid() == guid) {
            found->removeAt(index);
            if (found->isEmpty())
                m_mapStreams.erase(found);
            return true;
        }
    }
    return false;
}

void QReconnectManager::RemoveStream(unsigned int id)
{
    QMutexLocker locker(&m_mutex);
    m_mapStreams.remove(id);
}

// -1 means no group exists for the id; 0 means a group whose streams have all been taken.
int QReconnectManager::GetStreamCount(unsigned int id)
{
    QMutexLocker locker(&m_mutex);
    const auto found = m_mapStreams.constFind(id);
    return found == m_mapStreams.constEnd() ? -1 : found->size();
}
