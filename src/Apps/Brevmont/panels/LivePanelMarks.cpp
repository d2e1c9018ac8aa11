// A live panel's shared microphone and speaker levels, its event channels, the
// once-a-second marks of its views and the watch over stalled emergency recordings.
#include "LivePanel.h"

#include "Brevmont.h"
#include "CERecordManager.h"
#include "CServiceClock.h"
#include "CVistrel.h"
#include "CYVOManage.h"
#include "QDeviceEventManager.h"
#include "QGlobalConfig.h"

#include <QMap>

namespace SELVANTAV2 {

namespace {

// Keeps the microphone and speaker levels and mute states of the panel in step with its surface,
// puts devices that raise events into view, refreshes the marks of occupied views, and passes
// fisheye and overlay choices to the selected view. Level and mute changes run under
// m_mtMicSpeaker, and a toggled mute is passed on to the main window after that lock is released.
// Event channel records change under EventMutex. The stall watch keeps what it has reported in
// state shared by the panels, under a mutex of its own.
constexpr quint32 kMicOnImage = 9;
constexpr quint32 kMicMutedImage = 10;
constexpr quint32 kSpeakerOnImage = 11;
constexpr quint32 kSpeakerMutedImage = 12;
constexpr qint32 kNoDwell = -1;
// Stands in for the countdown when an event brings a dwell of -1: the countdown then starts at
// 3600 while the record's dwell stays -1.
constexpr qint32 kLongestDwell = 3600;

enum EventState : int { StateNormal = 1, StateAlarm = 2, StateMotion = 3, StateRecording = 4 };
// Both codes are compared for equality in MarkView, not tested as bits.
constexpr int kMotionCodes = 2;
constexpr int kAlarmCodes = 6;

// Stalled recordings already reported, by key, with the file that stalled: every live
// panel runs the watch, the operator hears of each stall once.
QMutex s_stallMutex;
QMap<QString, QString> s_reportedStalls;

} // namespace

void LivePanel::slotChangeMicValue(int nValue)
{
    // The lock spans the surface call too, so two callers cannot leave one level stored and
    // another on the surface.
    QMutexLocker locker(&m_mtMicSpeaker);
    m_nMic = nValue;
    if (GetVistrel())
        GetVistrel()->SetMicVolume(nValue);
}

void LivePanel::slotChangeSpeakerValue(int nValue)
{
    QMutexLocker locker(&m_mtMicSpeaker);
    m_nSpeaker = nValue;
    if (GetVistrel())
        GetVistrel()->SetAudioVolume(nValue);
}

// Takes no lock itself: ToggleMute, EnableMicBtn and EnableAudioBtn call it with m_mtMicSpeaker
// held. Without a skin only the button picture is skipped; the stored state and the surface still
// change.
void LivePanel::ApplyMute(bool microphone, bool mute)
{
    (microphone ? m_bMicMute : m_bSpeakerMute) = mute;
    if (Skin()) {
        if (microphone)
            SetBarButtonImage(MicVolume, mute ? kMicMutedImage : kMicOnImage);
        else
            SetBarButtonImage(AudioVolume, mute ? kSpeakerMutedImage : kSpeakerOnImage);
    }
    if (CVistrel* surface = GetVistrel())
        microphone ? surface->SetMicMute(mute) : surface->SetAudioMute(mute);
}

void LivePanel::ToggleMute(bool microphone)
{
    bool mute = false;
    {
        // The lock must end with this block, because the main window passes the state back to
        // EnableMicBtn or EnableAudioBtn, which take the same lock.
        QMutexLocker locker(&m_mtMicSpeaker);
        mute = !(microphone ? m_bMicMute : m_bSpeakerMute);
        ApplyMute(microphone, mute);
    }
    // Every display takes the state, this one too.
    if (Brevmont* window = Brevmont::GetExisting())
        microphone ? window->EnableMicBtn(mute) : window->EnableAudioBtn(mute);
}

void LivePanel::slotMicClickedMute()
{
    ToggleMute(true);
}

void LivePanel::slotSpeakerClickedMute()
{
    ToggleMute(false);
}

void LivePanel::EnableMicBtn(bool mute)
{
    QMutexLocker locker(&m_mtMicSpeaker);
    ApplyMute(true, mute);
}

void LivePanel::EnableAudioBtn(bool mute)
{
    QMutexLocker locker(&m_mtMicSpeaker);
    ApplyMute(false, mute);
}

void LivePanel::slotMicEscPress()
{
    slotClickMenuButtons(MicVolume);
}

void LivePanel::slotSpeakerEscPress()
{
    slotClickMenuButtons(AudioVolume);
}

// A record can be taken when it is free, with no guid and a full countdown, or when its countdown
// has begun to fall. With device A shown and a dwell of 30, an event of device B is turned away at
// countdown 30 but takes the view at 29. A record that already shows the event's own device is
// left as it is, so a repeated event does not restart its dwell.
void LivePanel::ViewEventChannel(_NOTIFY_DEVICE_EVENT* event)
{
    if (!event || event->device_guid.isEmpty())
        return;
    // Only configured devices that the user may use come into view.
    TySpDeviceInfo device = QGlobalConfig::GetInstance()->GetDevice(event->device_guid);
    if (!device || !MayUse(device))
        return;
    QMutexLocker locker(&EventMutex());
    QSharedPointer<_CH_EVT_INFO> record;
    if (!GetEventChannelInfo(event->device_guid, record) || !record)
        return;
    // Stamped ahead of the tests below, so an event that changes nothing else still renews the
    // time.
    record->lastEventTime = CServiceClock::NowTimeb64();
    const bool free = record->guid.isEmpty() && record->countdown == record->initialCountdown;
    const bool taken = record->initialCountdown > record->countdown;
    if (record->guid == event->device_guid || (!free && !taken))
        return;
    const qint32 dwell = qint32(event->value);
    record->guid = event->device_guid;
    record->device = device;
    record->dwell = dwell;
    record->countdown = dwell == kNoDwell ? kLongestDwell : dwell;
    record->initialCountdown = record->countdown;
    record->lastEvent = *event;
    int view = record->view;
    DeviceConnectStream(view, device);
    // A timer that is already running carries on with the new countdown; a second one is not
    // started.
    if (!record->timerRunning)
        StartEventTimer(record->view);
}

void LivePanel::SetEnableERecord(QString& guid, bool on)
{
    CVistrel* surface = GetVistrel();
    if (!surface)
        return;
    // The same device can be open in several views, so the loop goes on after a match.
    for (int view = 0; view < kSlotCount; ++view) {
        if (GetDeviceID(view) == guid)
            surface->SetEnableERecord(view, on);
    }
}

void LivePanel::SetEventState(int view, int state)
{
    if (GetVistrel())
        GetVistrel()->SetEventState(view, state);
}

void LivePanel::SetCaptionBgColor(int view, QColor color)
{
    if (GetVistrel())
        GetVistrel()->SetCaptionBgColor(view, color);
}

// Relies on slotEventTimer having checked the surface. A valid event outranks a recording: code 2
// shows motion even while recording, and only code 0 lets the recording or normal state show. Any
// code other than 0, 2 or 6 leaves the event state as it was.
void LivePanel::MarkView(int view, const QString& guid)
{
    CVistrel* surface = GetVistrel();
    // A device that left the configuration is no longer marked.
    const TySpDeviceInfo device = QGlobalConfig::GetInstance()->GetDevice(guid);
    if (!device)
        return;
    __timeb64 now = CServiceClock::NowTimeb64();
    const int codes = QDeviceEventManager::GetInstance()->GetValidEvent(guid, &now);
    const bool recording = GetERecordManager()->IsEnableERecord(guid);
    if (codes == kMotionCodes)
        surface->SetEventState(view, StateMotion);
    else if (codes == kAlarmCodes)
        surface->SetEventState(view, StateAlarm);
    else if (codes == 0)
        surface->SetEventState(view, recording ? StateRecording : StateNormal);
    // SetEnableERecord takes a non-const reference, hence the copy. It marks every view with this
    // device, not just the one passed in.
    QString key = guid;
    SetEnableERecord(key, recording);
    surface->SetDrawDisconnect(view, device->GetDeviceStatus() == 0);
}

void LivePanel::slotEventTimer()
{
    if (!GetVistrel())
        return;
    for (int view = 0; view < kSlotCount; ++view) {
        const QString guid = GetDeviceID(view);
        if (!guid.isEmpty())
            MarkView(view, guid);
    }
}

void LivePanel::slotERecordTimer()
{
    CERecordManager* records = GetERecordManager();
    QString key;
    if (!records->CheckOperationERecord(key))
        return;
    const QString file = records->GetRecordFileName(key);
    {
        QMutexLocker locker(&s_stallMutex);
        // Forgets recordings that have ended or moved on to another file, so a later stall under
        // the same key is reported again. As erase returns the next entry, the iterator is stepped
        // only when nothing was removed.
        for (auto it = s_reportedStalls.begin(); it != s_reportedStalls.end();) {
            if (!records->IsEnableERecord(it.key()) || records->GetRecordFileName(it.key()) != it.value())
                it = s_reportedStalls.erase(it);
            else
                ++it;
        }
        // The test and the insertion share one lock, so two panels that find the same stall cannot
        // both report it.
        if (s_reportedStalls.contains(key))
            return;
        s_reportedStalls.insert(key, file);
    }
    // Emitted after the lock is released, so a directly connected slot does not run with
    // s_stallMutex held.
    if (Brevmont* window = Brevmont::GetExisting())
        emit window->signalERecordError(Brevmont::ERECORD_TIMEOUT, key, file);
}

// The filter is set on the device's session by guid, not by view, and the lens model goes along
// with the mode.
void LivePanel::ApplyLiveFisheye(int mode)
{
    const int view = GetVistrel() ? GetVistrel()->GetSelect() : -1;
    const QString guid = GetDeviceID(view);
    if (guid.isEmpty())
        return;
    const TySpDeviceInfo device = QGlobalConfig::GetInstance()->GetDevice(guid);
    if (CYVOManage* session = SessionOf(device))
        session->setFisheyeFiler(guid, mode, device->GetFishEyeLensModel());
}

void LivePanel::slotFisheyePanomorphCeiling(bool)
{
    ApplyLiveFisheye(0x10000000);
}

void LivePanel::slotFisheyePanomorphWall(bool)
{
    ApplyLiveFisheye(0x20000000);
}

void LivePanel::slotFisheyeQuadCeiling(bool)
{
    ApplyLiveFisheye(0x00100000);
}

void LivePanel::slotFisheyeQuadWall(bool)
{
    ApplyLiveFisheye(0x00200000);
}

void LivePanel::slotShowVARuleOverlay(bool check)
{
    // A view of 0 or more is also taken as proof that a surface exists, so GetVistrel is not
    // tested again.
    if (const int view = OccupiedSelect(); view >= 0)
        GetVistrel()->SetShowVARuleOverlay(view, check);
}

void LivePanel::slotShowVAObjectOverlay(bool check)
{
    if (const int view = OccupiedSelect(); view >= 0)
        GetVistrel()->SetShowVAObjectOverlay(view, check);
}

} // namespace SELVANTAV2
