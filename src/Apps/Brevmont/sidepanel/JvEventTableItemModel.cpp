#include "JvEventTableItemModel.h"

#include "CEventBatchClock.h"
#include "ConnectChecked.h"
#include "EventOutType.h"
#include "EventPolicyStruct.h"
#include "JvEventListView.h"
#include "QGlobalConfig.h"
#include "QJvTableViewStyledItemDelegate.h"

#include <Basis/Common/CSkinEntry.h>
#include <Basis/Common/EnumString.h>

#include <QLocale>
#include <QMutexLocker>
#include <QStandardItem>
#include <QThread>

template <>
void EnumString<eEventOutType>::RegisterEnumerators()
{
    RegisterEnumerator(EVENT_OUT_PTZ, QObject::tr("PTZ"));
    RegisterEnumerator(EVENT_OUT_POPUP, QObject::tr("Popup"));
    RegisterEnumerator(EVENT_OUT_EVENT_SPOT, QObject::tr("Event Spot"));
    RegisterEnumerator(EVENT_OUT_TRIGGER, QObject::tr("Trigger"));
    RegisterEnumerator(EVENT_OUT_SOUND, QObject::tr("Sound"));
    RegisterEnumerator(EVENT_OUT_EMERGENCY_RECORD, QObject::tr("Emergency Record"));
}

namespace UI {

namespace {

constexpr int kTimeRightMargin = 16;
constexpr int kCellAlignment = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kHandshakeStepMs = 10;

struct EventKind
{
    int code;
    const char* name;
    quint16 icon;
};

enum : quint16 { kNoIcon = 0, kAlarm = 37, kAudio = 38, kMotion = 39, kTampering = 41, kTrigger = 42, kVideoLoss = 43 };

constexpr EventKind kEventKinds[] = {
    {2, "Motion", kMotion},          {3, "Video Loss", kVideoLoss},   {6, "Alarm %1", kAlarm},
    {7, "Trigger %1", kTrigger},     {9, "Tampering", kTampering},    {10, "Audio", kAudio},
    {16, "VA Motion", kMotion},      {18, "Line Detect", kMotion},    {19, "Field Detect", kMotion},
    {20, "Absent", kMotion},         {21, "Removal", kMotion},        {22, "Loitering", kMotion},
    {23, "Scene Change", kMotion},   {24, "Unfocus", kMotion},        {25, "Windy", kMotion},
    {26, "Line Count", kMotion},     {27, "Presense", kMotion},       {28, "Exit", kMotion},
    {29, "Appear", kMotion},         {30, "Disappear", kMotion},      {31, "Stopped", kMotion},
    {32, "Dwell", kMotion},          {33, "Tamper", kMotion},         {34, "Dir Filter", kMotion},
    {35, "Speed Filter", kMotion},   {36, "Tailgating", kMotion},     {37, "Audio Detect", kMotion},
    {38, "Human Detect", kMotion},   {39, "Intrusion", kMotion},
};

const EventKind* KindOf(int code)
{
    for (const EventKind& kind : kEventKinds) {
        if (kind.code == code)
            return &kind;
    }
    return nullptr;
}

// The policy of an applied key: the event manager names policies by their stored key.
TySpEventPolicy PolicyOf(const QString& key)
{
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    const TySpEventPolicy policy = hub->GetEventPolicy(key);
    return policy ? policy : hub->GetEventPolicyByUniqueKey(key);
}

QStandardItem* NewCell(const QString& text, const QString& tooltip)
{
    auto* cell = new QStandardItem(text);
    cell->setToolTip(tooltip);
    cell->setEditable(false);
    cell->setDragEnabled(true);
    cell->setDropEnabled(true);
    cell->setData(kCellAlignment, Qt::TextAlignmentRole);
    return cell;
}

} // namespace

JvEventTableItemModel::JvEventTableItemModel(QObject* parent)
    : QJvTableViewItemModel(parent)
    , m_pSkin(QGlobalConfig::GetInstance()->GetSkinLibrary())
    , m_pOwner(qobject_cast<JvEventListView*>(parent))
    , m_clock(CEventBatchClock::Create())
{
    qRegisterMetaType<_NOTIFY_DEVICE_EVENT>("NOTIFY_DEVICE_EVENT");
    qRegisterMetaType<QList<_NOTIFY_DEVICE_EVENT>>("QList<NOTIFY_DEVICE_EVENT>");
    ConnectChecked(this, SIGNAL(signalAddItems(const QList<NOTIFY_DEVICE_EVENT>&)), this,
                   SLOT(slotHandedOver(const QList<NOTIFY_DEVICE_EVENT>&)), Qt::QueuedConnection);
    m_worker = std::thread(&JvEventTableItemModel::Run, this);
}

JvEventTableItemModel::~JvEventTableItemModel()
{
    m_bStop = true;
    m_clock->Stop();
    m_worker.join();
}

void JvEventTableItemModel::Run()
{
    while (!m_bStop) {
        if (!m_clock->WaitPeriod() || m_bStop)
            break;
        if (m_bPause) {
            m_bPauseAcknowledged = true;
            continue;
        }
        m_bPauseAcknowledged = false;
        QList<_NOTIFY_DEVICE_EVENT> taken;
        {
            QMutexLocker locker(&m_queueLock);
            taken.swap(m_pending);
            if (!taken.isEmpty())
                ++m_nHandedOver;
        }
        if (!taken.isEmpty())
            emit signalAddItems(taken);
    }
}

void JvEventTableItemModel::slotNewDeviceEvent(_NOTIFY_DEVICE_EVENT event)
{
    if (m_bStop)
        return;
    QMutexLocker locker(&m_queueLock);
    m_pending.append(event);
}

void JvEventTableItemModel::ClearList()
{
    QMutexLocker locker(&m_queueLock);
    m_pending.clear();
}

void JvEventTableItemModel::RemoveAllRows()
{
    QMutexLocker locker(&m_rowLock);
    // With the views told, so that none keeps showing rows that are gone.
    removeRows(0, rowCount());
}

void JvEventTableItemModel::EmptyList()
{
    SetPause(true);
    while (!IsPause()) {
        m_clock->Wake();
        QThread::msleep(kHandshakeStepMs);
    }
    {
        QMutexLocker locker(&m_queueLock);
        m_pending.clear();
        m_nDropThrough = m_nHandedOver;
    }
    RemoveAllRows();
    SetPause(false);
}

void JvEventTableItemModel::slotHandedOver(const QList<NOTIFY_DEVICE_EVENT>& events)
{
    ++m_nReceived;
    {
        QMutexLocker locker(&m_queueLock);
        if (m_nReceived <= m_nDropThrough)
            return;
    }
    slotAddItems(events);
}

void JvEventTableItemModel::slotAddItems(const QList<NOTIFY_DEVICE_EVENT>& events)
{
    if (m_pOwner)
        m_pOwner->setUpdatesEnabled(false);
    {
        QMutexLocker locker(&m_rowLock);
        const int rows = rowCount();
        const int added = events.size();
        if (rows >= kMaxRows && added <= rows)
            removeRows(rows - added, added);
    }
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    for (const _NOTIFY_DEVICE_EVENT& event : events) {
        if (m_bPause)
            break;
        if (const TySpDeviceInfo device = hub->GetDevice(event.device_guid))
            addItem(device, YVO_EVENT_TYPE(event.event_code), event.time, event.policy_keys, event.number);
    }
    if (m_pOwner)
        m_pOwner->setUpdatesEnabled(true);
}

QString JvEventTableItemModel::EventName(int code, int number)
{
    const EventKind* kind = KindOf(code);
    if (!kind)
        return QStringLiteral("Unknown");
    const QString name = QLatin1String(kind->name);
    return name.contains(QLatin1String("%1")) ? name.arg(number) : name;
}

quint16 JvEventTableItemModel::EventIcon(int code)
{
    const EventKind* kind = KindOf(code);
    return kind ? kind->icon : quint16(kNoIcon);
}

QStringList JvEventTableItemModel::PolicyTexts(const QStringList& keys, bool targets)
{
    QStringList texts;
    for (const QString& key : keys) {
        const TySpEventPolicy policy = PolicyOf(key);
        if (!policy)
            continue;
        if (!targets) {
            texts << EnumString<eEventOutType>::From(eEventOutType(policy->eventout_type));
            continue;
        }
        for (const TySpDeviceInfo& target : policy->eventout_devices) {
            if (target)
                texts << target->GetDeviceName(true);
        }
    }
    return texts;
}

QString JvEventTableItemModel::TimeText(const QDateTime& time) const
{
    const QString format = m_pOwner ? m_pOwner->GetDateTimeFormat() : JvEventListView::kDefaultDateTimeFormat;
    return QLocale().toString(time, format);
}

void JvEventTableItemModel::addItem(QSharedPointer<DEVICE_INFO> device, YVO_EVENT_TYPE code, QDateTime time,
                                    QStringList policyKeys, int number)
{
    QMutexLocker locker(&m_rowLock);
    const QString name = device->GetDeviceName(true);
    QString shown = name;
    if (IsNVRCamera(device->GetDeviceType())) {
        if (const TySpDeviceInfo recorder = QGlobalConfig::GetInstance()->GetDevice(int(device->GetParentDeviceIndex())))
            shown += QStringLiteral(" (%1)").arg(recorder->GetDeviceName(true));
    }
    const QString event = EventName(int(code), number);
    const QDateTime local = time.toLocalTime();
    const QString when = TimeText(local);

    QStandardItem* deviceCell = NewCell(shown, name);
    deviceCell->setData(QVariant::fromValue(device), DeviceRole);
    QStandardItem* eventCell = NewCell(event, event);
    const GUI_SKIN::ICONIMG* icon = m_pSkin && EventIcon(int(code)) ? m_pSkin->get_icon_image(EventIcon(int(code)))
                                                                     : nullptr;
    if (icon && icon->icon)
        eventCell->setData(*icon->icon, Qt::DecorationRole);
    QStandardItem* timeCell = NewCell(when, when);
    timeCell->setData(kTimeRightMargin, QJvTableViewStyledItemDelegate::RightMarginRole);
    timeCell->setData(local, EventTimeRole);
    insertRow(0, {deviceCell, NewCell(device->GetAddress(), device->GetAddress()), eventCell,
                  NewCell(PolicyTexts(policyKeys, false).join(QLatin1String(", ")), QStringLiteral("event out")),
                  NewCell(PolicyTexts(policyKeys, true).join(QLatin1String(", ")), QStringLiteral("target")), timeCell});
}

} // namespace UI
