// Devices into the views of a playback tab and out of them again.
#include "PlaybackPanel.h"

#include "CVistrel.h"
#include "CYVOManage.h"
#include "CYVOManager.h"
#include "DeviceType.h"
#include "JOVPlayBackCtrlManager.h"
#include "LivePanel.h"
#include "MainFrame_callback.h"
#include "MainPanel.h"
#include "QGlobalConfig.h"
#include "QJvSidePanel.h"
#include "TabWidget.h"
#include "TreeDropLists.h"
#include "JvFavoriteTreeView.h"

#include <QDebug>
#include <QDropEvent>

namespace SELVANTAV2 {

namespace {

// Layout numbers are tried from 1 up to this one, which is also the fallback when no layout has
// enough views.
constexpr int kLargestLayout = 8;

// A non-zero parent index marks a channel of a recorder. Null gives false, so callers may pass an
// unchecked pointer.
bool IsRecorderChannel(const TySpDeviceInfo& device)
{
    return device && device->GetParentDeviceIndex() != 0;
}

} // namespace

// Lets the connect and disconnect slots turn requests away while another tab is shown. A panel
// without an owner or tab widget counts as not current.
bool PlaybackPanel::IsCurrentTab() const
{
    MainPanel* owner = GetMainPanel();
    return owner && owner->GetTabWidget() && owner->GetTabWidget()->currentDisplay() == this;
}

bool PlaybackPanel::AnySlotInUse() const
{
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!GetDeviceID(slot).isEmpty())
            return true;
    }
    return false;
}

void PlaybackPanel::dropEvent(QDropEvent* event)
{
    // The event belongs to Qt here, so unlike in slotDropEvent it is not deleted.
    SetDevice(event, event->source(), -1);
    QWidget::dropEvent(event);
}

void PlaybackPanel::slotDropEvent(QDropEvent* pEvent, QObject* pSource, int nChannel)
{
    SetDevice(pEvent, pSource, nChannel);
    // Safe only after SetDevice has returned, because the mime data is read from the event there.
    delete pEvent;
}

void PlaybackPanel::SetDevice(QDropEvent* pEvent, QObject* pSource, int nChannel)
{
    UI::QJvSidePanel* side = GetCallback() ? GetCallback()->getSidePanelWidget() : nullptr;
    if (!side || !pEvent)
        return;
    TreeDropLists::Lists dropped;
    if (TreeDropLists::Read(side, pEvent->mimeData(), pSource, dropped)) {
        qDebug("QDropEvent From DeviceTree or GroupTree");
        emit signalNeedConnectDevices(dropped.groups, dropped.devices, nChannel);
    } else if (pSource && pSource == static_cast<QObject*>(side->getFavoriteTreePtr())) {
        qDebug("QDropEvent From FavoriteTree");
    } else {
        qDebug() << "[PlaybackPanel::SetDevice] drop from" << pSource << "ignored";
    }
}

bool PlaybackPanel::recursiveFindGroupFromDevice(const QList<TySpDeviceGroupInfo>& groups, TySpDeviceInfo& device)
{
    for (const TySpDeviceGroupInfo& group : groups) {
        if (!group)
            continue;
        // A group's own devices come before its child groups, and those before the next sibling.
        // With A holding only a child group that has d1, and B holding d2, the result is d1.
        if (!group->devices.isEmpty()) {
            device = group->devices.first();
            return true;
        }
        if (recursiveFindGroupFromDevice(group->child_groups, device))
            return true;
    }
    return false;
}

QSharedPointer<CYVOManage> PlaybackPanel::SessionFor(const TySpDeviceInfo& device, bool current) const
{
    if (current)
        return m_pPBCtrlManager->getYVOManagePtr();
    TySpDeviceInfo owner = device;
    // A recorder channel has no session of its own to look up; the session is registered under the
    // recorder, so the search moves to the parent.
    if (IsRecorderChannel(device)) {
        owner = Config()->GetDevice(device->GetParentGuid());
        if (!owner)
            return {};
    }
    CYVOManager* registry = Config()->GetYVOManager();
    const QSharedPointer<CYVOManage> live = registry ? registry->GetSharedPtr(owner->GetManagerID()) : nullptr;
    if (!live) {
        qWarning() << "[PlaybackPanel::SessionFor] no live session for" << owner->GetGuid();
        return {};
    }
    // Playback gets a separate session object that carries the live one's identity, so the live
    // object itself is never handed to the control manager.
    return QSharedPointer<CYVOManage>::create(live->GetID(), live->GetDeviceType(), live->GetDeviceGuid(),
                                              live->GetModelID(), registry->GetGlobalConfig(), false);
}

QList<TySpDeviceInfo> PlaybackPanel::ChannelsOf(const TySpDeviceInfo& device, const QList<TySpDeviceInfo>& devices) const
{
    QList<TySpDeviceInfo> channels;
    // Only channels in the dropped list are taken, not the whole recorder. With a and b from one
    // recorder and c from another, and a as the device, the result is a and b.
    if (IsRecorderChannel(device)) {
        for (const TySpDeviceInfo& each : devices) {
            if (each && each->GetParentGuid() == device->GetParentGuid())
                channels << each;
        }
    } else if (IsNVRDevice(device->GetDeviceType())) {
        channels = device->GetChildDevices();
    } else {
        channels << device;
    }
    // Filters all three cases alike, since a recorder the user may use can still have channels
    // that are barred. The list can end up empty, and AssignSlots then changes nothing.
    channels.erase(std::remove_if(channels.begin(), channels.end(),
                                  [](const TySpDeviceInfo& channel) { return !LivePanel::MayUse(channel); }),
                   channels.end());
    return channels;
}

void PlaybackPanel::slotNeedConnectDevice(const QList<TySpDeviceGroupInfo>& lstGroupInfo,
                                          const QList<TySpDeviceInfo>& lstDeviceInfo, int nChannel)
{
    if (!IsCurrentTab()) {
        qDebug("slotNeedConnectDevices refuse!!");
        return;
    }
    TySpDeviceInfo device;
    if (!lstGroupInfo.isEmpty()) {
        if (!recursiveFindGroupFromDevice(lstGroupInfo, device))
            return;
    } else if (!lstDeviceInfo.isEmpty()) {
        device = lstDeviceInfo.first();
    }
    if (!device || !LivePanel::MayUse(device))
        return;
    const bool current = m_pPBCtrlManager->isCurrentSession(device);
    // Another device: every view emptied, the play picture back.
    if (!current)
        disconnectAll();
    const QSharedPointer<CYVOManage> session = SessionFor(device, current);
    if (!session)
        return;
    // Only recorder channels honour the view they were dropped on; a camera or a whole recorder is
    // placed automatically.
    const bool explicitSlots = IsRecorderChannel(device) && nChannel != -1;
    AssignSlots(session, ChannelsOf(device, lstDeviceInfo), explicitSlots ? nChannel : -1);
    ChooseLayout(m_pPBCtrlManager->getYVOManagePtr());
}

void PlaybackPanel::ShowInSlot(int slot, const TySpDeviceInfo& channel)
{
    SetSlotGuid(slot, channel->GetGuid());
    GetVistrel()->EnableControl(slot, true);
    GetVistrel()->SetCaption(slot, channel->GetDeviceName(true));
    // A channel added while the connection is lost gets the mark at once instead of waiting for
    // the next ShowDeviceAway call.
    GetVistrel()->SetDrawDisconnect(slot, m_pPBCtrlManager->isDeviceAway());
}

void PlaybackPanel::ShowDeviceAway(bool away)
{
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!GetDeviceID(slot).isEmpty())
            GetVistrel()->SetDrawDisconnect(slot, away);
    }
    playPauseBtnImgChange();
}

int PlaybackPanel::TakeSlot(const TySpDeviceInfo& channel, bool automatic, int target, int entries)
{
    const QString guid = channel->GetGuid();
    if (!automatic) {
        if (target < 0 || target >= kSlotCount)
            return -2;
        // The target is emptied first, then any other view of the same channel, so a channel is
        // never shown twice. Moving it from view 5 to view 2 releases 2, then 5, and returns 2.
        // keepDevice is true because emptying the last view here must not end the playback.
        disconnectCamera(target, true);
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (GetDeviceID(slot) == guid)
                disconnectCamera(slot, true);
        }
        return target;
    }
    // Looking for the channel comes before looking for a free slot; otherwise dropping it again
    // would open it in a second view.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (GetDeviceID(slot) == guid)
            return -1;
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (GetDeviceID(slot).isEmpty())
            return slot;
    }
    // With several channels, those that find no slot are skipped. Letting them take slot 0 would
    // make each one push out the one before.
    if (entries >= 2)
        return -1;
    // A lone device with every slot taken takes slot 0, released first.
    disconnectCamera(0, true);
    return 0;
}

void PlaybackPanel::AssignSlots(const QSharedPointer<CYVOManage>& session, const QList<TySpDeviceInfo>& channels,
                                int first)
{
    CVistrel* surface = GetVistrel();
    const bool automatic = first < 0;
    std::list<_PLAYBACKDEVICEINFO> set;
    int lastSlot = 0;
    for (int i = 0; i < channels.size(); ++i) {
        const TySpDeviceInfo& channel = channels.at(i);
        // With 64 slots, three channels dropped on view 62 go to 62 and 63; the third aims at 64,
        // gets -2 and ends the loop, as later targets would only be higher.
        const int slot = TakeSlot(channel, automatic, first + i, channels.size());
        if (slot == -2)
            break;
        if (slot < 0)
            continue;
        ShowInSlot(slot, channel);
        // The test counts the channels offered, not the slots filled, and matches the one after
        // the loop, so a channel is opened by exactly one of the two calls. If three of four
        // channels are already shown, the fourth still goes through the set.
        if (channels.size() == 1) {
            m_pPBCtrlManager->changeDevice(session, channel, slot);
            surface->SetSelect(slot);
        }
        if (channel->GetAngle() != 0.0f)
            surface->SetEnableRotation(slot, false, channel->GetAngle());
        set.push_back({slot, channel->GetGuid()});
        lastSlot = slot;
    }
    // The set is empty when every channel was already shown or found no slot; the running streams
    // and the selection then stay untouched.
    if (channels.size() >= 2 && !set.empty()) {
        m_pPBCtrlManager->changeDevice(session, set);
        surface->SetSelect(lastSlot);
    }
}

void PlaybackPanel::ChooseLayout(const QSharedPointer<CYVOManage>& session)
{
    CVistrel* surface = GetVistrel();
    const int channels = m_pPBCtrlManager->channelCount();
    int layout = kLargestLayout;
    // Takes the first layout with enough views. If layouts 1, 2 and 3 had 1, 4 and 9 views, five
    // channels would get layout 3.
    for (int candidate = 1; candidate <= kLargestLayout; ++candidate) {
        if (surface->GetViewCount(candidate) >= channels) {
            layout = candidate;
            break;
        }
    }
    surface->SetViewLayout(layout);
    SetViewLayout(layout);
    // Read back from the surface, so that the navigator and the session follow the layout in force
    // there rather than the one asked for.
    const int views = surface->GetViewCount(surface->GetViewLayout());
    ShowNavigatorPage(views, surface->GetCurPage() - 1);
    if (session)
        session->SetViewLayout(views, REQ_PANEL_PLAYBACK);
}

void PlaybackPanel::slotNeedDisconnectDevices(const QList<TySpDeviceGroupInfo>& lstGroupInfo,
                                              const QList<TySpDeviceInfo>& lstDeviceInfo, int)
{
    qDebug("close stream");
    qDebug("disconnect device");
    if (!IsCurrentTab()) {
        qDebug("slotNeedConnectDevices refuse!!");
        return;
    }
    // The list of slots is worked out once, before the first release clears a GUID.
    for (int slot : SlotsShowing(lstGroupInfo, lstDeviceInfo))
        disconnectCamera(slot, false);
}

void PlaybackPanel::ResetView(int slot)
{
    CVistrel* surface = GetVistrel();
    surface->ClearVideo(slot);
    surface->SetPBDecoder(slot, nullptr);
    surface->EnableControl(slot, false);
    surface->SetEnableAspectRatio(slot, false, DISP_ASPECT_RATIO(0));
    surface->SetEnableRotation(slot, false, 0.0f);
    surface->SetDrawDisconnect(slot, false);
}

void PlaybackPanel::disconnectCamera(int slot, bool keepDevice)
{
    // Makes releasing a free slot harmless, so callers need not check first and may release the
    // same slot twice.
    if (GetDeviceID(slot).isEmpty())
        return;
    qDebug("PlaybackPanel::disconnectCamera");
    m_pPBCtrlManager->closeChannelStream(slot, keepDevice);
    ResetView(slot);
    // Must come before AnySlotInUse, which would otherwise still count this slot and never let the
    // last release end the playback.
    SetSlotGuid(slot, QString());
    if (!keepDevice && !AnySlotInUse())
        m_pPBCtrlManager->disconnectDevice();
    playPauseBtnImgChange();
    show();
}

void PlaybackPanel::slotDisconnect(int nChannel)
{
    disconnectCamera(nChannel, false);
}

void PlaybackPanel::slotExchangeChannel(int nFromChannel, int nToChannel)
{
    if (nFromChannel < 0 || nFromChannel >= kSlotCount || nToChannel < 0 || nToChannel >= kSlotCount)
        return;
    const QSharedPointer<CYVOManage> session = m_pPBCtrlManager->getYVOManagePtr();
    // Both GUIDs are read before the releases, which clear them.
    const QString from = GetDeviceID(nFromChannel);
    const QString to = GetDeviceID(nToChannel);
    disconnectCamera(nFromChannel, true);
    disconnectCamera(nToChannel, true);
    // Each GUID is paired with the opposite view. Dragging view 2 onto an empty view 5 gives 5 the
    // channel, while the empty GUID is skipped and 2 stays blank.
    for (const auto& [guid, slot] : {std::make_pair(from, nToChannel), std::make_pair(to, nFromChannel)}) {
        const TySpDeviceInfo device = guid.isEmpty() ? TySpDeviceInfo() : Config()->GetDevice(guid);
        if (!device)
            continue;
        ShowInSlot(slot, device);
        // The releases above closed both streams, so the channel has to be opened again in its new
        // slot.
        m_pPBCtrlManager->changeDevice(session, device, slot);
    }
}

} // namespace SELVANTAV2
