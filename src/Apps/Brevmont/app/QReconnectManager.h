#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QString>

#include <utility>

class CLiveStream;
class CYVOManage;

// Brings lost device connections back: sessions that reported a disconnection wait in a
// queue until their due time, are then reconnected and wait again, every ten seconds,
// until they are connected or disconnected on purpose. Live streams registered here are
// opened again.
class QReconnectManager : public QObject
{
    Q_OBJECT

public:
    using Entry = std::pair<QSharedPointer<CYVOManage>, QDateTime>;

    // Spacing of the attempts of one session.
    static constexpr int kRetrySeconds = 10;
    // Set in the flags of a stream opened again.
    static constexpr unsigned long long kReopenFlag = 0x10000000;

    static QReconnectManager* GetInstance();
    ~QReconnectManager() override;
    QReconnectManager(const QReconnectManager&) = delete;
    QReconnectManager& operator=(const QReconnectManager&) = delete;

    // While disabled nothing is queued or registered.
    void Enable(bool bEnable);
    bool IsEnabled();
    // Queues the session unless one of its manager id is queued.
    void AddDevice(const Entry& entry);
    // Empties the queue, after waiting for a reconnection pass that is running.
    void ClearDevices();
    // Reconnects the due sessions, then opens up to n streams of each session again.
    void TryReconnect(unsigned int n);
    void RemoveDevice(unsigned int id);
    void ClearAll();
    bool FindDevice(const Entry& entry);
    bool FindDevice(unsigned int id);
    // The due time of the session queued under the id; invalid when none is.
    QDateTime GetDueTime(unsigned int id);
    int GetDeviceCount();

    void AddStream(const QSharedPointer<CLiveStream>& spStream);
    bool RemoveStream(unsigned int id, QString guid);
    void RemoveStream(unsigned int id);
    int GetStreamCount(unsigned int id);

private:
    explicit QReconnectManager(QObject* parent = nullptr);

    // The queued entries that are due, taken out of the queue; the caller holds the lock.
    QList<Entry> TakeDueDevices();
    void ReconnectDevices(const QList<Entry>& listDue);
    // Whether this is the first attempt for the session since it was lost; marks it tried.
    bool IsFirstRetry(unsigned int id);
    // The session is up again or given up: its next loss is logged again.
    void ForgetRetries(unsigned int id);
    void ReopenStreams(unsigned int n);
    // The queue index of the session with the id, -1 when none; the caller holds the lock.
    int IndexOf(unsigned int id) const;

    static QReconnectManager* pReconnectManager;
    static QMutex initReconnectMgrMutex;

    QMutex m_mutex{QMutex::Recursive};
    // Held by a reconnection pass and by the emptying of the queue.
    QMutex m_mtPass;
    QMap<unsigned int, QList<QSharedPointer<CLiveStream>>> m_mapStreams;
    QList<Entry> m_listDevices;
    // Sessions whose reconnection was logged and that are not up since.
    QSet<unsigned int> m_setRetrying;
    bool m_bEnable = true;
};
