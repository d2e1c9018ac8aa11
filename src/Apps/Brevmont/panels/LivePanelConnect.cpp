// Devices into the views of a live panel and out of them again.
#include "LivePanel.h"

#include "Brevmont.h"
#include "CVistrel.h"
#include "CYVOManage.h"
#include "CYVOManager.h"
#include "DeviceType.h"
#include "MainFrame_callback.h"
#include "MainPanel.h"
#include "QGlobalConfig.h"
#include "QJvSidePanel.h"
#include "TreeDropLists.h"
#include "SidePanelTrees.h"

#include <QAbstractItemView>
#include "TabWidget.h"
#include "UserAuthority.h"

#include <QDebug>
#include <QDropEvent>

#include <algorithm>

namespace SELVANTAV2 {

namespace {

constexpr unsigned long long kLiveStreamKinds = 7;
// Layouts of this many views per page or more may take a camera's second stream.
constexpr int kSecondStreamViews = 5;

// The per-view buttons and the right each needs.
const struct
{
    int button;
    quint64 right;
} kViewButtons[] = {
    {11, UserAuthority::Ptz},      {8, UserAuthority::Audio},    {7, UserAuthority::Audio},
    {9, UserAuthority::SnapShot}, {10, UserAuthority::Playback}, {15, UserAuthority::EmergencyRecording},
};

// Every live panel of every main panel.
QList<LivePanel*> AllLivePanels()
{
    QList<LivePanel*> panels;
    Brevmont* window = Brevmont::GetExisting();
    if (!window)
        return panels;
    for (MainPanel* mainPanel : window->GetMainPanel()) {
        TabWidget* tabs = mainPanel->GetTabWidget();
        for (int i = 0; tabs && i < tabs->count(); ++i) {
            DispPanel* panel = tabs->Display(i);
            const int kind = panel ? panel->getClassification() : -1;
            if (kind >= PRIMARY_LIVE_1 && kind <= PRIMARY_LIVE_4) {
                if (auto* live = qobject_cast<LivePanel*>(panel))
                    panels << live;
            }
        }
    }
    return panels;
}

bool IsCurrentTab(LivePanel* panel)
{
    MainPanel* owner = panel->GetMainPanel();
    return owner && owner->GetTabWidget() && owner->GetTabWidget()->currentDisplay() == panel;
}

// A recorder stands for its channels; cameras and recorder channels for themselves.
QList<TySpDeviceInfo> Connectable(const TySpDeviceInfo& device)
{
    if (!device)
        return {};
    const JV_DEVICE_TYPE type = device->GetDeviceType();
    if (IsNVRDevice(type))
        return device->GetChildDevices();
    if (IsNVRCamera(type) || IsCameraDevice(type))
        return {device};
    return {};
}

} // namespace

bool LivePanel::MayUse(const TySpDeviceInfo& device)
{
    QGlobalConfig* config = QGlobalConfig::GetInstance();
    if (!device || !config->IsLogined())
        return false;
    const QString user = config->Get_LoginUser();
    if (config->IsUserDevice(user, device->GetGuid()))
        return true;
    return !device->GetParentGuid().isEmpty() && config->IsUserDevice(user, device->GetParentGuid());
}

CYVOManage* LivePanel::SessionOf(const TySpDeviceInfo& device) const
{
    CYVOManager* manager = QGlobalConfig::GetInstance()->GetYVOManager();
    return device && manager ? manager->Get(device->GetManagerID()) : nullptr;
}

int LivePanel::ViewsPerPage() const
{
    const CVistrel* surface = GetVistrel();
    return surface ? surface->GetViewCount(surface->GetViewLayout()) : 0;
}

void LivePanel::slotDropEvent(QDropEvent* pEvent, QObject* pSource, int nChannel)
{
    SetDevice(pEvent, pSource, nChannel);
    delete pEvent;
}

void LivePanel::SetDevice(QDropEvent* pEvent, QObject* pSource, int nChannel)
{
    UI::QJvSidePanel* side = GetCallback() ? GetCallback()->getSidePanelWidget() : nullptr;
    TreeDropLists::Lists dropped;
    if (!side || !pEvent || !TreeDropLists::Read(side, pEvent->mimeData(), pSource, dropped))
        return;
    qDebug("QDropEvent From DeviceTree or GroupTree");
    emit signalNeedConnectDevices(dropped.groups, dropped.devices, nChannel);
}

void LivePanel::dropEvent(QDropEvent* event)
{
    UI::QJvSidePanel* side = GetCallback() ? GetCallback()->getSidePanelWidget() : nullptr;
    const auto* source = qobject_cast<const QAbstractItemView*>(event->source());
    if (side && source && SidePanelTrees::DeviceAndGroupTrees(side).contains(source))
        qDebug("QDropEvent From DeviceTree or GroupTree");
    else
        qDebug() << "QDropEvent From" << event->source();
    QWidget::dropEvent(event);
}

void LivePanel::slotNeedConnectDevices(const QList<TySpDeviceGroupInfo>& lstGroupInfo,
                                       const QList<TySpDeviceInfo>& lstDeviceInfo, int nChannel)
{
    if (!IsCurrentTab(this)) {
        qDebug("slotNeedConnectDevices refuse!!");
        return;
    }
    CVistrel* surface = GetVistrel();
    if (!surface)
        return;
    int view = nChannel;
    if (nChannel == -1) {
        const int perPage = ViewsPerPage();
        const int first = currentPage() * perPage;
        view = -1;
        for (int candidate = std::max(0, first); candidate < kSlotCount; ++candidate) {
            if (GetDeviceID(candidate).isEmpty()) {
                view = candidate;
                break;
            }
        }
        if (view < 0)
            return;
        if (view < first || view > first + perPage - 1) {
            const int page = perPage > 0 ? view / perPage + 1 : 1;
            surface->SetCurPage(page);
            currentPage(page - 1);
        }
        surface->SetSelect(view);
    }
    for (TySpDeviceGroupInfo group : lstGroupInfo)
        GroupConnectStream(view, group);
    for (TySpDeviceInfo device : lstDeviceInfo)
        ConnectDeviceOrChannels(view, device);
}

void LivePanel::ConnectDeviceOrChannels(int& view, TySpDeviceInfo& device)
{
    for (TySpDeviceInfo each : Connectable(device)) {
        if (MayUse(each))
            DeviceConnectStream(view, each);
    }
}

void LivePanel::GroupConnectStream(int& view, TySpDeviceGroupInfo& group)
{
    if (!group)
        return;
    for (TySpDeviceInfo device : group->devices)
        ConnectDeviceOrChannels(view, device);
    for (TySpDeviceGroupInfo child : group->child_groups)
        GroupConnectStream(view, child);
}

void LivePanel::ReleaseForReplace(int view, const QString& oldGuid)
{
    const TySpDeviceInfo old = QGlobalConfig::GetInstance()->GetDevice(oldGuid);
    CYVOManage* session = SessionOf(old);
    if (!old || !session)
        return;
    if (session->GetStreamDisplayCount(oldGuid) <= 1)
        session->DisconnectStream(oldGuid);
    // A replaced device's microphone capture stops with its view.
    if (GetVistrel()->IsEnableMic(view))
        session->StopAudioCapture(oldGuid);
    session->ClearDisplay(oldGuid, this, view, true, false, false);
    ResetView(view);
}

void LivePanel::ShowViewButtons(int view)
{
    const quint64 authority = UserAuthority::Current();
    for (const auto& each : kViewButtons)
        GetVistrel()->ShowLiveControlBtn(view, each.button, UserAuthority::Grants(authority, each.right));
}

void LivePanel::DeviceConnectStream(int& view, TySpDeviceInfo& device)
{
    CVistrel* surface = GetVistrel();
    if (view < 0 || view >= kSlotCount || !device || !surface)
        return;
    CYVOManage* session = SessionOf(device);
    if (!session)
        return;
    const QString guid = device->GetGuid();
    const int target = view % kSlotCount;
    const QString previous = GetDeviceID(target);
    if (previous == guid) {
        ++view;
        return;
    }
    if (!previous.isEmpty()) {
        ReleaseForReplace(target, previous);
        // No stale key: a later release must not close another view's stream.
        SetSlotGuid(target, QString());
    }
    const int viewCount = surface->GetViewCount(surface->GetViewLayout());
    session->SetViewLayout(viewCount, REQ_PANEL_LIVE);
    session->SetStreamType(PreferredStreamType());
    const int channel = device->GetDeviceChannel();
    const bool visible = surface->IsShowChannel(target);
    if (!session->ConnectRelayStream(guid, kLiveStreamKinds))
        return;
    const bool second = viewCount >= kSecondStreamViews && IsSecondStreamDevice(device);
    session->SetChannel(channel, visible, second, true);
    ShowViewButtons(target);
    session->SetDisplay(guid, this, target, true);
    SetSlotGuid(target, guid);
    surface->EnableControl(target, true);
    surface->SetCaption(target, device->GetDeviceName(true));
    if (device->GetAngle() != 0.0f)
        surface->SetEnableRotation(target, false, device->GetAngle());
    ++view;
}

void LivePanel::ResetView(int view)
{
    DeletePBManage(view);
    CVistrel* surface = GetVistrel();
    surface->EnableControl(view, false);
    surface->SetEnableAspectRatio(view, false, DISP_ASPECT_RATIO_SOURCE);
    surface->SetEnableRotation(view, false, 0.0f);
    surface->SetEnablePTZ(view, false);
    surface->SetEnableInstPlay(view, false);
    surface->SetEnableMic(view, false);
    surface->SetEnableAudio(view, false);
    surface->SetEnableDigitalZoom(view, false);
    surface->SetCaptionBgColor(view, QGlobalConfig::GetInstance()->GetCaptionBgColor());
    surface->SetCaption(view, QString());
    surface->SetDrawDisconnect(view, false);
    surface->SetEventState(view, 1);
    surface->SetEnableERecord(view, false);
}

void LivePanel::CloseStream(int view)
{
    const QString guid = GetDeviceID(view);
    CVistrel* surface = GetVistrel();
    if (guid.isEmpty() || !surface)
        return;
    TySpDeviceInfo device = QGlobalConfig::GetInstance()->GetDevice(guid);
    if (CYVOManage* session = SessionOf(device)) {
        if (session->GetStreamDisplayCount(guid) > 1)
            session->SetChannel(device->GetDeviceChannel(), IsShowDevice(device), IsSecondStreamDevice(device), true);
        else
            session->DisconnectStream(guid);
        if (surface->IsEnableMic(view))
            session->StopAudioCapture(guid);
        session->ClearDisplay(guid, this, view, true, false, false);
        ResetView(view);
    }
    SetSlotGuid(view, QString());
}

void LivePanel::CloseStreamAll()
{
    SetEventChannelDisableAll();
    for (int view = 0; view < kSlotCount; ++view)
        CloseStream(view);
}

void LivePanel::slotDisconnect(int nChannel)
{
    if (nChannel >= 0 && nChannel < kSlotCount)
        CloseStream(nChannel);
}

void LivePanel::slotNeedDisconnectDevices(const QList<TySpDeviceGroupInfo>& lstGroupInfo,
                                          const QList<TySpDeviceInfo>& lstDeviceInfo, int)
{
    qDebug("disconnect device");
    if (!IsCurrentTab(this)) {
        qDebug("slotNeedDisconnectDevices refuse!!");
        return;
    }
    for (int view : SlotsShowing(lstGroupInfo, lstDeviceInfo))
        CloseStream(view);
}

bool LivePanel::IsShowDevice(TySpDeviceInfo& device)
{
    if (!device)
        return false;
    const QString guid = device->GetGuid();
    for (LivePanel* panel : AllLivePanels()) {
        for (int view = 0; view < kSlotCount; ++view) {
            if (panel->GetDeviceID(view) == guid && panel->GetVistrel() && panel->GetVistrel()->IsShowChannel(view))
                return true;
        }
    }
    return false;
}

bool LivePanel::IsSecondStreamDevice(TySpDeviceInfo& device)
{
    if (!device)
        return true;
    const QString guid = device->GetGuid();
    for (LivePanel* panel : AllLivePanels()) {
        for (int view = 0; view < kSlotCount; ++view) {
            if (panel->GetDeviceID(view) != guid || !panel->GetVistrel() || !panel->GetVistrel()->IsShowChannel(view))
                continue;
            if (panel->ViewsPerPage() < kSecondStreamViews)
                return false;
            break;
        }
    }
    return true;
}

YVO_LIVE_STREAM_TYPE LivePanel::PreferredStreamType()
{
    return YVO_LIVE_STREAM_TYPE(QGlobalConfig::GetInstance()->GetLiveStreamType());
}

} // namespace SELVANTAV2
