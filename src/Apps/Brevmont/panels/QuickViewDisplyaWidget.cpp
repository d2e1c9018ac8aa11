/*
 * Shows one device in a single view over a session that the panel creates, connects and deletes
 * itself. The constructor runs the whole set-up: skin, monitor and surface first, then the device
 * connection, then instant playback if it was asked for. A connect copies the identity of the
 * device's registry session into a new private session, and the slot's guid records what is shown.
 * In playback, recorded-range answers arrive on another thread, are turned into time bar positions
 * under a mutex, and are applied by a queued call on the GUI thread.
 */
#include "QuickViewDisplyaWidget.h"

#include "CPBManage.h"
#include "CVistrel.h"
#include "CYVOManage.h"
#include "CYVOManager.h"
#include "QGlobalConfig.h"
#include "SvContainer.h"

#include <Basis/Common/CSkinEntry.h>

#include <QAction>
#include <QDebug>
#include <QKeyEvent>
#include <QSignalMapper>

namespace SELVANTAV2 {

namespace {

constexpr int kSlot = 0;
constexpr int kOneView = 1;
constexpr unsigned long long kLiveStreamKinds = 7;
constexpr qint64 kBarSpanMs = 3600000;
constexpr int kEndLeadSeconds = 10;
constexpr int kBeforePositionSeconds = 1800;

} // namespace

QuickViewDisplyaWidget::QuickViewDisplyaWidget(QGlobalConfig* config, TySpDeviceInfo device, SvContainer* container,
                                               CYVOManager* manager, int playMode, QDateTime startTime,
                                               QWidget* parent)
    : LivePanel(config, false, parent, container, nullptr, -1),
      m_device(std::move(device)),
      m_nPlayMode(playMode),
      m_startTime(std::move(startTime)),
      m_pManager(manager)
{
    // A virtual call made in a constructor runs this class's version, never that of a further
    // derived class. The result is dropped, so a panel without skin or monitor still exists; code
    // that runs later has to test GetVistrel() for null.
    Initialize();
    setAttribute(Qt::WA_DeleteOnClose);
}

QuickViewDisplyaWidget::~QuickViewDisplyaWidget()
{
    // Decode workers draw into the panel until it is released.
    Release();
    // Has to precede the emptying of the slot below: ReleaseSessions() reads the slot's guid to
    // detach the display from the session.
    ReleaseSessions();
    // The live panel's own clean-up finds nothing of the private session left.
    SetSlotGuid(kSlot, QString());
}

bool QuickViewDisplyaWidget::Initialize()
{
    installEventFilter(this);
    GUI_SKIN::CSkinEntry* skin = GetContainer() ? GetContainer()->GetSkinEntry() : nullptr;
    if (!skin)
        return false;
    SetSkin(skin);
    InitContextMenu();
    // Relabels the time without converting it: 14:30 local time becomes 14:30 UTC, not shifted by
    // the zone offset.
    m_startTime.setTimeSpec(Qt::UTC);
    setColors();
    m_pButtonMapper = new QSignalMapper(this);
    if (!CreateMonitor())
        return false;
    LayOutMonitor();
    CreateSurfaceWindow();
    SetSurfaceTooltips();
    CVistrel* surface = GetVistrel();
    surface->SetViewLayout(kOneView);
    CLayoutItem item;
    if (surface->GetLayout(GetViewLayout(), item))
        SetCurrentLayoutItem(item);
    DressSurface();
    ConnectSurface();
    if (!m_device)
        return true;
    slotNeedConnectDevices({}, {m_device}, kSlot);
    // The session object is kept even when its connection fails, so null means that none was
    // created, for example because the registry does not know the device.
    if (!m_pSession)
        return false;
    // Replaces the automatic stream type that DeviceConnectStream() has just set.
    m_pSession->SetStreamType(YVO_LIVE_STREAM_FIRST);
    if (m_nPlayMode == InstantPlayback) {
        slotInstantPlayback(kSlot);
        if (CYVOManage* playback = GetStreamSession())
            playback->SetPlaybackStreamType(0);
    }
    return true;
}

void QuickViewDisplyaWidget::keyPressEvent(QKeyEvent* event)
{
    // Goes straight to QWidget, bypassing any key handling of LivePanel; QWidget ignores keys by
    // default, so they travel on to the parent widget.
    QWidget::keyPressEvent(event);
}

CYVOManage* QuickViewDisplyaWidget::SessionOf(const TySpDeviceInfo& device) const
{
    // There is only one session, so the device's guid is not compared; the result can be null
    // before the first connect.
    return device ? m_pSession : nullptr;
}

CYVOManage* QuickViewDisplyaWidget::GetStreamSession()
{
    // The mode can already say playback while the slot has no playback manager yet, as during
    // Initialize(); the live session is returned then.
    if (m_nPlayMode == InstantPlayback) {
        if (const QSharedPointer<CPBManage> manager = GetPBManage(kSlot))
            return manager->GetMainSession();
    }
    return m_pSession;
}

void QuickViewDisplyaWidget::slotNeedConnectDevices(const QList<TySpDeviceGroupInfo>& lstGroupInfo,
                                                    const QList<TySpDeviceInfo>& lstDeviceInfo, int nChannel)
{
    CloseStreamAll();
    int channel = nChannel;
    for (TySpDeviceGroupInfo group : lstGroupInfo)
        GroupConnectStream(channel, group);
    for (TySpDeviceInfo device : lstDeviceInfo)
        ConnectDeviceOrChannels(channel, device);
}

// Needs a non-null device and an m_pSession that has just been created. For a recorder channel,
// the address, web port and login come from the recorder, while the stream port stays the
// channel's own. A parent index of 0 means that the device is its own host.
bool QuickViewDisplyaWidget::ConnectSession(const TySpDeviceInfo& device)
{
    QGlobalConfig* hub = m_pManager->GetGlobalConfig();
    TySpDeviceInfo host = device;
    if (device->GetParentDeviceIndex() != 0) {
        host = hub ? hub->GetDevice(device->GetParentGuid()) : TySpDeviceInfo();
        if (!host) {
            qWarning("[QuickViewDisplyaWidget::DeviceConnectStream] ERROR - the recorder of %s is not configured",
                     qUtf8Printable(device->GetDeviceName(true)));
            return false;
        }
    }
    return m_pSession->Connect(host->GetAddress(), device->GetStreamPort(), host->GetWebServerPort(),
                               host->GetLoginID(), host->GetLoginPassword(), LIVE_PROTOCOL_DEFAULT, true);
}

// Uses slot 0 whatever channel says, and replaces the previous private session. Steps run from
// session to stream to display, and a failure at any of them leaves the view marked as
// disconnected. A session whose connection or stream failed stays allocated until the next
// ReleaseSessions().
void QuickViewDisplyaWidget::DeviceConnectStream(int& channel, TySpDeviceInfo& device)
{
    CVistrel* surface = GetVistrel();
    if (!surface || !device || !m_pManager)
        return;
    const int slot = kSlot;
    CYVOManage* shared = m_pManager->Get(device->GetManagerID());
    if (!shared) {
        ShowFailure(slot, device, "the device has no session in the registry");
        return;
    }
    ReleaseSessions();
    // The registry session's device: a recorder channel is served by its recorder, live and in playback.
    m_pSession = new CYVOManage(shared->GetID(), shared->GetDeviceType(), shared->GetDeviceGuid(),
                                shared->GetModelID(), m_pManager->GetGlobalConfig(), false);
    if (!ConnectSession(device)) {
        ShowFailure(slot, device, "the device or the recorder of the channel is not reachable");
        return;
    }
    m_pSession->SetViewLayout(surface->GetViewCount(surface->GetViewLayout()), REQ_PANEL_LIVE);
    m_pSession->SetStreamType(YVO_LIVE_STREAM_AUTO);
    const QString guid = device->GetGuid();
    if (!m_pSession->ConnectRelayStream(guid, kLiveStreamKinds)) {
        ShowFailure(slot, device, "the live stream was refused");
        return;
    }
    m_pSession->SetChannel(device->GetDeviceChannel(), true, false, true);
    ShowViewButtons(slot);
    m_pSession->SetDisplay(guid, this, slot, true);
    // Recorded only once the stream has been accepted. CloseStream() and ReleaseSessions() find
    // the display to detach by this guid and take an empty one to mean that nothing is shown.
    SetSlotGuid(slot, guid);
    surface->SetDrawDisconnect(slot, false);
    surface->EnableControl(slot, true);
    surface->SetCaption(slot, device->GetDeviceName(true));
    if (device->GetAngle() != 0.0f)
        surface->SetEnableRotation(slot, false, device->GetAngle());
    // Failed devices return earlier, so the caller's counter advances only for a device that is
    // shown.
    ++channel;
}

void QuickViewDisplyaWidget::ShowFailure(int slot, const TySpDeviceInfo& device, const char* reason)
{
    qWarning("[QuickViewDisplyaWidget::DeviceConnectStream] ERROR - %s is not shown: %s",
             qUtf8Printable(device->GetDeviceName(true)), reason);
    if (CVistrel* surface = GetVistrel()) {
        surface->SetCaption(slot, device->GetDeviceName(true));
        surface->SetDrawDisconnect(slot, true);
    }
}

// Detaches the view but keeps the session object, which ReleaseSessions() deletes. An empty slot
// or a missing surface makes it a no-op.
void QuickViewDisplyaWidget::CloseStream(int slot)
{
    const QString guid = GetDeviceID(slot);
    CVistrel* surface = GetVistrel();
    if (guid.isEmpty() || !surface)
        return;
    if (m_pSession) {
        // Counted before ClearDisplay(), so this view is still included: a count of 1 means no
        // other display uses the stream and it is disconnected, a count of 2 leaves it running.
        if (m_pSession->GetStreamDisplayCount(guid) < 2)
            m_pSession->DisconnectStream(guid);
        if (surface->IsEnableMic(slot))
            m_pSession->StopAudioCapture(guid);
        m_pSession->ClearDisplay(guid, this, slot, true, false, false);
        ResetView(slot);
    }
    SetSlotGuid(slot, QString());
}

// Playback goes first, then the display is detached, and only then is the session disconnected and
// deleted. Resetting the pointer makes a second call harmless. The slot's guid is left as it is,
// so callers that show nothing afterwards empty it themselves.
void QuickViewDisplyaWidget::ReleaseSessions()
{
    DeletePBManage(kSlot);
    if (!m_pSession)
        return;
    if (const QString guid = GetDeviceID(kSlot); !guid.isEmpty())
        m_pSession->ClearDisplay(guid, this, kSlot, true, false, false);
    m_pSession->Disconnect();
    delete m_pSession;
    m_pSession = nullptr;
}

// The mode and time arguments are ignored: the new device starts live.
bool QuickViewDisplyaWidget::changeDevice(TySpDeviceInfo device, int, QDateTime)
{
    CloseStream(kSlot);
    ReleaseSessions();
    // CloseStream() returns early when there is no surface, so the guid is emptied here as well.
    SetSlotGuid(kSlot, QString());
    m_nPlayMode = Live;
    slotNeedConnectDevices({}, {device}, kSlot);
    if (!m_pSession)
        return false;
    m_pSession->SetStreamType(YVO_LIVE_STREAM_FIRST);
    return true;
}

void QuickViewDisplyaWidget::slotActMicrophone()
{
    CVistrel* surface = GetVistrel();
    TySpDeviceInfo device;
    const int slot = surface ? surface->GetSelect() : -1;
    if (!surface || !m_pSession || !GetDevice(slot, device) || !device)
        return;
    const QString guid = device->GetGuid();
    // Stays false when the microphone is being switched off, when no audio input exists, when the
    // device reports no codec or when capture fails. The surface and the menu action both take
    // this one value, which keeps them in step.
    bool on = false;
    if (surface->IsEnableMic(slot)) {
        m_pSession->StopAudioCapture(guid);
    } else if (CheckAudioDevice(QAudio::AudioInput)) {
        // -1 marks an unknown codec; if GetAudioInfo() leaves it so, capture is not tried.
        auto codec = _AV_CODEC_TYPE(-1);
        int bits = 0;
        int rate = 0;
        m_pSession->GetAudioInfo(guid, codec, bits, rate);
        on = int(codec) != -1 && m_pSession->StartAudioCapture(guid);
        if (!on)
            qWarning("[QuickViewDisplyaWidget::slotActMicrophone] ERROR - %s takes no audio",
                     qUtf8Printable(device->GetDeviceName(true)));
    }
    surface->SetEnableMic(slot, on);
    if (m_pActMic)
        m_pActMic->setChecked(on);
}

void QuickViewDisplyaWidget::slotInstantPlayback(int slot)
{
    LivePanel::slotInstantPlayback(slot);
    const QSharedPointer<CPBManage> manager = GetPBManage(slot);
    if (!manager)
        return;
    // The range answer places the playback at the asked time.
    manager->UpdateRecRange();
    // Set only when the base class produced a manager; otherwise the previous mode stands.
    m_nPlayMode = InstantPlayback;
}

void QuickViewDisplyaWidget::slotCloseInstantPlayback(int slot)
{
    // Tested before the base call, so that closing a slot without playback leaves the mode alone.
    if (!GetPBManage(slot))
        return;
    LivePanel::slotCloseInstantPlayback(slot);
    m_nPlayMode = Live;
}

void QuickViewDisplyaWidget::slotActInstPlayExit()
{
    if (GetVistrel())
        GetVistrel()->SetEnableInstPlay(GetVistrel()->GetSelect(), false);
    // From here GetStreamSession() returns the live session, even if the slot still has a playback
    // manager.
    m_nPlayMode = Live;
}

// With a range of 10:00:00 to 15:20:45, the bar first starts at 14:20:00, one hour before the end
// cut to its minute. Wanted 15:00:00 is kept as the position. Wanted 12:00:00 lies before the bar,
// so the bar moves to 11:30:00. Wanted 16:00:00 is outside the range, so playback is placed at
// 15:20:35, ten seconds before the end.
QuickViewDisplyaWidget::BarTimes QuickViewDisplyaWidget::InstantBarTimes(const QDateTime& start,
                                                                          const QDateTime& end,
                                                                          const QDateTime& wanted)
{
    QDateTime minuteEnd = end;
    minuteEnd.setTime(QTime(end.time().hour(), end.time().minute()));
    BarTimes times;
    times.barStart = minuteEnd.addMSecs(-kBarSpanMs);
    times.position = wanted >= start && wanted <= end ? wanted : end.addSecs(-kEndLeadSeconds);
    if (times.position < times.barStart)
        times.barStart = times.position.addSecs(-kBeforePositionSeconds);
    return times;
}

void QuickViewDisplyaWidget::OnRecStartEndInfoCallback(CYVOManage* session, const QDateTime& start,
                                                       const QDateTime& end)
{
    int slot = -1;
    BarTimes times;
    bool starting = false;
    {
        // Guards the playback map and the recorded ends, and is released before anything is posted
        // to the GUI thread.
        QMutexLocker locker(&m_instPlayMutex);
        for (const auto& [view, manager] : m_instPlays) {
            if (manager->GetMainSession() == session)
                slot = view;
        }
        // No playback belongs to this session, as when it was closed before the answer came.
        if (slot < 0)
            return;
        // Has to be read before the next line stores the end, which makes every later answer for
        // this slot look like a repeat.
        starting = m_recEnds.find(slot) == m_recEnds.end();
        m_recEnds[slot] = end;
        times = InstantBarTimes(start, end, m_startTime);
    }
    qDebug() << "Instant StartTime" << times.barStart << "\nInstant EndTime" << end << "\nInstant CurrTime"
             << times.position;
    // The surface and the playback move on the GUI thread.
    QMetaObject::invokeMethod(
        this, [this, slot, times, starting] { ApplyBarTimes(slot, times, starting); }, Qt::QueuedConnection);
}

// Works on values copied into the queued call, so the mutex is not needed for them. Qt drops the
// call if the panel is destroyed before it is delivered. Later range answers move the bar and emit
// the signals again but do not call PlayForward().
void QuickViewDisplyaWidget::ApplyBarTimes(int slot, const BarTimes& times, bool starting)
{
    if (CVistrel* surface = GetVistrel()) {
        surface->SetStartTimeBarTime(slot, times.barStart);
        surface->SetCurTimeBar(slot, times.position);
    }
    emit signalTimeJump(slot, times.position);
    // An instant playback plays at once from where its first range answer put it.
    if (const QSharedPointer<CPBManage> manager = starting ? ActiveManager(slot) : nullptr)
        PlayForward(slot, *manager);
    emit signalUpdateRecInfo();
}

} // namespace SELVANTAV2
