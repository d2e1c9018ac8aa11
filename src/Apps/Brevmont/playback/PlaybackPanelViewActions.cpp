// What the operator does to the views of a playback tab besides playing: view menus,
// audio and the shared speaker, snapshots, rotation, digital zoom, aspect ratio and the
// fisheye filters.
#include "PlaybackPanel.h"

#include "Brevmont.h"
#include "CVistrel.h"
#include "CYVOManage.h"
#include "ConnectChecked.h"
#include "JOVPlayBackCtrlManager.h"
#include "MainPanel.h"
#include "QGlobalConfig.h"
#include "QJvMenu.h"
#include "QMicSpeakerDialog.h"
#include "PsButton.h"
#include "SnapshotSaving.h"
#include "UserAuthority.h"
#include "ViewModeMenus.h"

#include <QAction>

namespace SELVANTAV2 {

namespace {

constexpr int kPopupMargin = 5;
constexpr quint32 kSpeakerImage = 11;
constexpr quint32 kSpeakerMutedImage = 12;

// The order must match ViewModeMenus::kFisheyeFilters, because the slots below pick their filter
// by the same position, 0 to 3. SLOT() makes these plain strings, so a renamed slot still compiles
// here and fails only when it is connected.
const char* const kFisheyeSlots[] = {
    SLOT(slotFisheyePanomorphCeiling(bool)),
    SLOT(slotFisheyePanomorphWall(bool)),
    SLOT(slotFisheyeQuadCeiling(bool)),
    SLOT(slotFisheyeQuadWall(bool)),
};

} // namespace

// Creates the actions and menus once; the context, zoom and rotation handlers choose the entries
// each time a menu opens.
void PlaybackPanel::InitContextMenu()
{
    auto action = [this](const QString& text, const char* slot, bool checkable) {
        // The panel owns the actions, not the menus. QMenu::clear() deletes actions the menu
        // itself owns, and these have to outlive each refill.
        auto* made = new QAction(text, this);
        made->setCheckable(checkable);
        ConnectChecked(made, SIGNAL(triggered()), this, slot);
        return made;
    };
    m_pContextMenu = new QJvMenu(this);
    m_pActAudio = action(tr("Audio"), SLOT(slotActAudio()), true);
    m_pActSnapshot = action(tr("Snapshot"), SLOT(slotActSnapShot()), false);
    m_pActRotation = action(tr("Image Rotation"), SLOT(slotActRotation()), false);
    m_pActDigitalZoom = action(tr("Digital Zoom"), SLOT(slotActDigitalZoom()), false);
    m_pActAspectRatio = action(tr("Aspect Ratio"), SLOT(slotActAspectRatio()), true);
    m_pActDisconnect = action(tr("Disconnect"), SLOT(slotActDisconnect()), false);
    m_pActCloseFullscreen = action(tr("Close Fullscreen"), SLOT(slotActCloseFullscreen()), false);
    m_pDZoomMenu = new QJvMenu(this);
    m_pActDZoomExit = action(tr("Close Digital Zoom"), SLOT(slotActDZoomExit()), false);
    m_pRotMenu = new QJvMenu(this);
    ViewModeMenus::CreateRotationActions(this, m_rotations, m_pActRotExit);
    m_pFisheyeMenu = new QJvMenu(tr("Fisheye Filter"), this);
    ViewModeMenus::CreateFisheyeActions(this, kFisheyeSlots, m_fisheyeActions);
    CreateCustomLayoutMenu();
}

// Builds the menu afresh for the view under the pointer. A negative view means no menu, and the
// code after that check relies on a surface being there.
void PlaybackPanel::slotContextMenu(QMouseEvent* pEvent)
{
    TySpDeviceInfo device;
    const int view = BeginViewMenu(m_pContextMenu, m_pActCloseFullscreen, m_bFullScreen, pEvent, &device);
    if (view < 0)
        return;
    CVistrel* surface = GetVistrel();
    const quint64 authority = UserAuthority::Current();
    // A missing right leaves the entry out altogether instead of greying it.
    if (UserAuthority::Grants(authority, UserAuthority::Audio)) {
        m_pActAudio->setChecked(surface->IsEnableAudio(view));
        m_pContextMenu->addAction(m_pActAudio);
    }
    if (UserAuthority::Grants(authority, UserAuthority::SnapShot))
        m_pContextMenu->addAction(m_pActSnapshot);
    m_pContextMenu->addAction(m_pActRotation);
    m_pContextMenu->addAction(m_pActDigitalZoom);
    m_pContextMenu->addSeparator();
    m_pActAspectRatio->setChecked(surface->IsEnableAspectRatio(view));
    // Only an angle of exactly 0 enables the entry; on a view turned by 90 degrees it stays
    // visible but greyed, with its check mark still showing the view's state.
    m_pActAspectRatio->setEnabled(surface->GetRotationAngle(view) == 0.0f);
    m_pContextMenu->addAction(m_pActAspectRatio);
    m_pContextMenu->addAction(m_pActDisconnect);
    if (m_bFullScreen) {
        m_pContextMenu->addSeparator();
        m_pContextMenu->addAction(m_pActCloseFullscreen);
    }
    const QSharedPointer<CYVOManage> session = m_pPBCtrlManager->getYVOManagePtr();
    // The device can be null even for a valid view, so it is tested before its lens. The view's
    // present filter goes along for filling the submenu.
    if (device && device->IsSupportFishEyeLens() && session) {
        ViewModeMenus::FillFisheyeMenu(m_pFisheyeMenu, m_fisheyeActions, session->getPlaybackFisheyeFiler(view));
        m_pContextMenu->addJvMenu(m_pFisheyeMenu);
    }
    ViewModeMenus::Popup(m_pContextMenu, this, pEvent);
}

void PlaybackPanel::slotDigitalZoomContextMenu(QMouseEvent* pEvent)
{
    if (!MayOpenMenu() || OccupiedSelect() < 0)
        return;
    // Cleared first, since otherwise every opening would add the entry to what the last one left.
    m_pDZoomMenu->clear();
    m_pDZoomMenu->addAction(m_pActDZoomExit);
    ViewModeMenus::Popup(m_pDZoomMenu, this, pEvent);
}

void PlaybackPanel::slotRotContextMenu(QMouseEvent* pEvent)
{
    if (!MayOpenMenu() || OccupiedSelect() < 0)
        return;
    ViewModeMenus::FillRotationMenu(m_pRotMenu, m_rotations, m_pActRotExit);
    ViewModeMenus::Popup(m_pRotMenu, this, pEvent);
}

void PlaybackPanel::slotActDisconnect()
{
    if (GetVistrel())
        disconnectCamera(GetVistrel()->GetSelect(), false);
}

void PlaybackPanel::slotActCloseFullscreen()
{
    if (GetMainPanel())
        GetMainPanel()->callFullScreen(false);
    // Runs with or without a main panel, so the button comes back in both cases.
    m_pButtons[Fullscreen]->setEnabled(true);
}

// Works on the view selected when the action fires, not on the one the menu was opened for. An
// empty view, a missing device or a missing session makes it do nothing.
void PlaybackPanel::ApplyPlaybackFisheye(int filter)
{
    TySpDeviceInfo device;
    const int view = OccupiedSelect(&device);
    const QSharedPointer<CYVOManage> session = m_pPBCtrlManager->getYVOManagePtr();
    if (view < 0 || !device || !session)
        return;
    session->setPlaybackFisheyeFiler(view, filter, device->GetFishEyeLensModel());
}

// An action triggered off takes its filter away again (filter 0).
void PlaybackPanel::slotFisheyePanomorphCeiling(bool check)
{
    ApplyPlaybackFisheye(check ? ViewModeMenus::kFisheyeFilters[0] : 0);
}

void PlaybackPanel::slotFisheyePanomorphWall(bool check)
{
    ApplyPlaybackFisheye(check ? ViewModeMenus::kFisheyeFilters[1] : 0);
}

void PlaybackPanel::slotFisheyeQuadCeiling(bool check)
{
    ApplyPlaybackFisheye(check ? ViewModeMenus::kFisheyeFilters[2] : 0);
}

void PlaybackPanel::slotFisheyeQuadWall(bool check)
{
    ApplyPlaybackFisheye(check ? ViewModeMenus::kFisheyeFilters[3] : 0);
}

void PlaybackPanel::slotActSnapShot()
{
    CVistrel* surface = GetVistrel();
    QImage picture;
    QString name;
    // The order matters: OccupiedSelect comes first so that the surface is used only with an
    // occupied view selected, and GetImage comes last because it fills the picture and name, which
    // needs the right to have been checked.
    if (OccupiedSelect() < 0 || !UserAuthority::MayAct(UserAuthority::SnapShot)
        || !surface->GetImage(surface->GetSelect(), picture, name))
        return;
    SnapshotSaving::Save(this, GetContainer(), picture, SnapshotSaving::NamedPart(name));
}

// Saves the whole container area as one picture, where slotActSnapShot saves the selected view
// alone. The file name is therefore built from the date and not from a view's name.
void PlaybackPanel::SnapshotDisplay()
{
    if (!UserAuthority::MayAct(UserAuthority::SnapShot) || !GetVistrel())
        return;
    const QImage picture = SnapshotSaving::GrabArea(m_pWindowContainer, GetVistrel()->GetDevicePixelRatio());
    SnapshotSaving::Save(this, GetContainer(), picture, SnapshotSaving::DatedPart());
}

// A visible dialog is closed and that ends the call. One that is held but no longer visible is
// deleted and replaced, so a single click brings the popup back.
void PlaybackPanel::ToggleSpeakerPopup()
{
    if (m_pSpeakerDialog) {
        const bool shown = m_pSpeakerDialog->isVisible();
        delete m_pSpeakerDialog;
        m_pSpeakerDialog = nullptr;
        if (shown)
            return;
    }
    if (!UserAuthority::MayAct(UserAuthority::Audio))
        return;
    int level;
    bool muted;
    {
        // The values are copied and the lock released before the dialog exists, because
        // slotChangeSpeakerValue is connected without queuing and takes the same mutex.
        QMutexLocker locker(&m_mtMicSpeaker);
        level = m_nSpeaker;
        muted = m_bSpeakerMute;
    }
    m_pSpeakerDialog = new UI::QMicSpeakerDialog(nullptr, 1, 1, 100, level, muted);
    ConnectChecked(m_pSpeakerDialog, SIGNAL(signalChangeSpeakerValue(int)), this, SLOT(slotChangeSpeakerValue(int)));
    // Queued, as is the Esc signal, so that the dialog has returned from its own handler before
    // the slot runs. A direct call that led back to ToggleSpeakerPopup would delete the dialog in
    // the middle of its signal.
    ConnectChecked(m_pSpeakerDialog, SIGNAL(signalSpeakerClickedMute()), this, SLOT(slotSpeakerClickedMute()),
                   Qt::QueuedConnection);
    ConnectChecked(m_pSpeakerDialog, SIGNAL(signalKeyPressEsc()), this, SLOT(slotSpeakerEscPress()),
                   Qt::QueuedConnection);
    const QPoint bottomLeft = m_pMonitor->mapToGlobal(QPoint(kPopupMargin, m_pMonitor->height() - kPopupMargin));
    // move() sets the top left corner, so the dialog's height is taken off to put its bottom
    // there: in a monitor 400 high, a dialog 150 high spans 245 to 395.
    m_pSpeakerDialog->move(bottomLeft.x(), bottomLeft.y() - m_pSpeakerDialog->height());
    m_pSpeakerDialog->show();
    m_pSpeakerDialog->setFocus(Qt::OtherFocusReason);
}

void PlaybackPanel::slotSpeakerEscPress()
{
    slotClickMenuButtons(Sound);
}

// The stored level and the surface's volume change under one lock, so two calls can't leave them
// different.
void PlaybackPanel::slotChangeSpeakerValue(int nValue)
{
    QMutexLocker locker(&m_mtMicSpeaker);
    m_nSpeaker = nValue;
    if (GetVistrel())
        GetVistrel()->SetAudioVolume(nValue);
}

// The caller must hold m_mtMicSpeaker; both callers do. Flag, button image and surface change
// together here, so mute changes should go through this method.
void PlaybackPanel::ApplyMute(bool mute)
{
    m_bSpeakerMute = mute;
    m_nSoundImage = mute ? kSpeakerMutedImage : kSpeakerImage;
    SetButtonImage(Sound, m_nSoundImage);
    if (GetVistrel())
        GetVistrel()->SetAudioMute(mute);
}

void PlaybackPanel::slotSpeakerClickedMute()
{
    bool muted;
    {
        // The lock ends before the main window is told, because that call may come back to
        // EnableAudioBtn, which takes the same mutex. The new state is copied out while still
        // locked.
        QMutexLocker locker(&m_mtMicSpeaker);
        ApplyMute(!m_bSpeakerMute);
        muted = m_bSpeakerMute;
    }
    if (Brevmont* window = Brevmont::GetExisting())
        window->EnableAudioBtn(muted);
}

// Sets the given state instead of toggling, and true means muted. It does not notify the main
// window, so a call from there can't go round in a circle.
void PlaybackPanel::EnableAudioBtn(bool mute)
{
    QMutexLocker locker(&m_mtMicSpeaker);
    ApplyMute(mute);
}

} // namespace SELVANTAV2
