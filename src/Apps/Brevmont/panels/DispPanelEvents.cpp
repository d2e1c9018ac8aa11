// Event channels of a display panel: views that show the devices of incoming events for
// their dwell time.
#include "DispPanel.h"

#include "CServiceClock.h"
#include "CVistrel.h"
#include "Utility.h"

#include <QTimerEvent>

namespace SELVANTAV2 {

namespace {

constexpr int kEventTickMs = 1000;
// A view is released only this long after its last event.
constexpr int kReleaseLagMs = 3000;

bool IsView(int view)
{
    return view >= 0 && view < DispPanel::kSlotCount;
}

} // namespace

QSharedPointer<_CH_EVT_INFO> DispPanel::EventInfo(int view) const
{
    return IsView(view) ? m_eventInfos.at(view) : QSharedPointer<_CH_EVT_INFO>();
}

bool DispPanel::IsEnableEventChannel(int view) const
{
    return IsView(view) && m_eventInfos.at(view)->enabled;
}

bool DispPanel::SetEventChannel(int view, bool enable)
{
    if (!IsView(view))
        return false;
    QMutexLocker locker(&m_eventMutex);
    const QSharedPointer<_CH_EVT_INFO> info = m_eventInfos.at(view);
    if (info->enabled == enable)
        return true;
    if (enable && m_eventByView.size() >= kMaxEventChannels)
        return false;
    info->enabled = enable;
    info->view = view;
    if (enable) {
        m_eventByView.insert(unsigned(view), info);
    } else {
        StopEventTimer(view);
        m_eventByDevice.remove(info->guid);
        info->guid.clear();
        info->timerRunning = false;
        info->showing = false;
        info->countdown = 0;
        info->device.reset();
        m_eventByView.remove(unsigned(view));
    }
    if (m_pVistrel)
        m_pVistrel->SetEventChannel(view, enable);
    return true;
}

bool DispPanel::GetEventChannelInfo(QString guid, QSharedPointer<_CH_EVT_INFO>& info)
{
    if (m_eventByView.isEmpty())
        return false;
    if (const auto found = m_eventByDevice.constFind(guid); found != m_eventByDevice.constEnd()) {
        info = found.value();
        return true;
    }
    for (auto it = m_eventByView.constBegin(); it != m_eventByView.constEnd(); ++it) {
        const QSharedPointer<_CH_EVT_INFO>& record = it.value();
        const int elapsed = record->initialCountdown - record->countdown;
        const bool free = record->countdown == 0 && record->initialCountdown == 0;
        const bool dwelt = elapsed != 0 && elapsed >= record->dwell;
        if (!free && !dwelt)
            continue;
        qDebug(">>>>>>>>>>>>>>>>>>>>>>>>>>> event spot assign%d: %d\n", free ? 1 : 2, int(it.key()));
        info = record;
        record->view = int(it.key());
        m_eventByDevice.remove(record->guid);
        m_eventByDevice.insert(guid, record);
        return true;
    }
    return false;
}

void DispPanel::StartEventTimer(int view)
{
    if (!IsView(view))
        return;
    StopEventTimer(view);
    m_eventTimers[view] = startTimer(kEventTickMs, Qt::CoarseTimer);
    m_eventInfos.at(view)->timerRunning = true;
    m_eventInfos.at(view)->showing = true;
}

void DispPanel::StopEventTimer(int view)
{
    if (!IsView(view) || !m_eventTimers[view])
        return;
    killTimer(m_eventTimers[view]);
    m_eventTimers[view] = 0;
}

void DispPanel::ReleaseEventView(int view)
{
    const QSharedPointer<_CH_EVT_INFO> info = m_eventInfos.at(view);
    m_eventByDevice.remove(info->guid);
    info->showing = false;
    info->timerRunning = false;
    info->guid.clear();
    StopEventTimer(view);
    CloseStream(view);
}

void DispPanel::timerEvent(QTimerEvent* event)
{
    const auto found = std::find(m_eventTimers.begin(), m_eventTimers.end(), event->timerId());
    if (event->timerId() == 0 || found == m_eventTimers.end()) {
        QWidget::timerEvent(event);
        return;
    }
    const int view = int(found - m_eventTimers.begin());
    const QSharedPointer<_CH_EVT_INFO> info = m_eventInfos.at(view);
    if (!info->showing || !info->timerRunning)
        return;
    QMutexLocker locker(&m_eventMutex);
    if (info->countdown > 0)
        --info->countdown;
    const __timeb64 now = CServiceClock::NowTimeb64();
    if (info->countdown <= 0 && info->dwell != -1 && TimeLag(&info->lastEventTime, &now, kReleaseLagMs))
        ReleaseEventView(view);
}

} // namespace SELVANTAV2
