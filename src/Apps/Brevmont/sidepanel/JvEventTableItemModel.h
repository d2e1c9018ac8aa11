#pragma once

#include "DeviceInfo.h"
#include "QJvTableViewItemModel.h"
#include "YvoEventType.h"
#include "_NOTIFY_DEVICE_EVENT.h"

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QStringList>

#include <atomic>
#include <memory>
#include <thread>

namespace GUI_SKIN {
class CSkinEntry;
}

namespace UI {

class CEventBatchClock;
class JvEventListView;

// The rows of the live event list, newest on top: device, address, event, the event-out
// actions and targets of the policies applied to it, and its time. Events come in from
// any thread and wait in a queue; a thread of the model's own hands what gathered to the
// GUI thread once a period (one second), where the batch becomes rows. Once the list holds
// 500 rows each batch first drops as many of the oldest rows as it adds.
class JvEventTableItemModel : public QJvTableViewItemModel
{
    Q_OBJECT

public:
    enum Column { DEVICE = 0, ADDRESS = 1, EVENT = 2, EVENTOUT = 3, TARGET = 4, TIME = 5, ColumnCount = 6 };
    static constexpr int kMaxRows = 500;
    // The device record of a row, on its DEVICE cell.
    static constexpr int DeviceRole = Qt::UserRole + 1;
    // The event's local date and time, on the TIME cell.
    static constexpr int EventTimeRole = Qt::UserRole + 5;

    // The parent is the list view that made the model: its date-time format names the
    // times, and its screen updates pause while a batch goes in.
    explicit JvEventTableItemModel(QObject* parent);
    ~JvEventTableItemModel() override;

    // One row as row 0.
    void addItem(QSharedPointer<DEVICE_INFO> device, YVO_EVENT_TYPE code, QDateTime time, QStringList policyKeys,
                 int number);
    void SetPause(bool on) { m_bPause = on; }
    // The pause is set and the hand-over thread has seen it.
    bool IsPause() const { return m_bPause && m_bPauseAcknowledged; }
    // Drops the events that wait in the queue.
    void ClearList();
    void RemoveAllRows();
    // Empties the list: the queue, the rows and the batches handed over but not yet added.
    void EmptyList();

    // The name and skin icon of an event code; no icon is 0.
    static QString EventName(int code, int number);
    static quint16 EventIcon(int code);

signals:
    void signalAddItems(const QList<NOTIFY_DEVICE_EVENT>& events);

public slots:
    // Any thread; the event waits in the queue, also while the list is paused.
    void slotNewDeviceEvent(_NOTIFY_DEVICE_EVENT event);
    void slotAddItems(const QList<NOTIFY_DEVICE_EVENT>& events);

private slots:
    // A batch of the hand-over thread; one handed over before the list was emptied is dropped.
    void slotHandedOver(const QList<NOTIFY_DEVICE_EVENT>& events);

private:
    void Run();
    QString TimeText(const QDateTime& time) const;
    static QStringList PolicyTexts(const QStringList& keys, bool targets);

    GUI_SKIN::CSkinEntry* m_pSkin;
    JvEventListView* m_pOwner;
    QMutex m_queueLock;
    QList<_NOTIFY_DEVICE_EVENT> m_pending;
    std::atomic<bool> m_bPauseAcknowledged{false};
    std::atomic<bool> m_bPause{false};
    std::atomic<bool> m_bStop{false};
    // Batches handed over (under the queue lock), received, and to be dropped.
    unsigned long long m_nHandedOver = 0;
    unsigned long long m_nReceived = 0;
    unsigned long long m_nDropThrough = 0;
    std::unique_ptr<CEventBatchClock> m_clock;
    std::thread m_worker;
    QMutex m_rowLock;
};

} // namespace UI
