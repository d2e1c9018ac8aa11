// The context menus of a live panel's views: built once, filled from the user's rights and
// the view's state each time the surface asks for one.
#include "LivePanel.h"

#include "CPBManage.h"
#include "CVistrel.h"
#include "CYVOManage.h"
#include "ConnectChecked.h"
#include "QGlobalConfig.h"
#include "QJvMenu.h"
#include "UserAuthority.h"
#include "ViewModeMenus.h"

#include <QAction>
#include <QMouseEvent>

namespace SELVANTAV2 {

namespace {

// Builds the actions and menus of a live view once and keeps them as members, then assembles a
// menu from them each time the surface asks for one. InitContextMenu has to run first, since the
// slots that open menus use the stored actions without testing them. Each opening slot finds the
// selected view, adds the entries that the user's rights and the device allow, sets the check
// marks from the current state and shows the menu. What an entry does is decided by the slot it
// was connected to when it was built.
constexpr int kNumberedEntries = 10;

// Both fisheye tables keep the same order: panomorph ceiling, panomorph wall, quad ceiling, quad
// wall. SLOT turns a name into text that Qt looks up while connecting, so a renamed slot is not
// caught by the compiler.
const char* const kLiveFisheyeSlots[] = {
    SLOT(slotFisheyePanomorphCeiling(bool)),
    SLOT(slotFisheyePanomorphWall(bool)),
    SLOT(slotFisheyeQuadCeiling(bool)),
    SLOT(slotFisheyeQuadWall(bool)),
};
const char* const kInstFisheyeSlots[] = {
    SLOT(slotInstantPBFisheyePanomorphCeiling(bool)),
    SLOT(slotInstantPBFisheyePanomorphWall(bool)),
    SLOT(slotInstantPBFisheyeQuadCeiling(bool)),
    SLOT(slotInstantPBFisheyeQuadWall(bool)),
};

// The labels are only marked for translation here and are translated by tr in NewAction, so the
// context must stay that of LivePanel for the lookup to succeed. The rows are read by the index of
// m_instPlayMinutes, so the table needs at least as many rows as that array has places.
const struct
{
    const char* text;
    const char* slot;
} kInstPlayMinutes[] = {
    {QT_TRANSLATE_NOOP("SELVANTAV2::LivePanel", "1 Minute"), SLOT(slotActInstPlay1Min())},
    {QT_TRANSLATE_NOOP("SELVANTAV2::LivePanel", "2 Minutes"), SLOT(slotActInstPlay2Min())},
    {QT_TRANSLATE_NOOP("SELVANTAV2::LivePanel", "3 Minutes"), SLOT(slotActInstPlay3Min())},
    {QT_TRANSLATE_NOOP("SELVANTAV2::LivePanel", "5 Minutes"), SLOT(slotActInstPlay5Min())},
    {QT_TRANSLATE_NOOP("SELVANTAV2::LivePanel", "10 Minutes"), SLOT(slotActInstPlay10Min())},
    {QT_TRANSLATE_NOOP("SELVANTAV2::LivePanel", "30 Minutes"), SLOT(slotActInstPlay30Min())},
    {QT_TRANSLATE_NOOP("SELVANTAV2::LivePanel", "60 Minutes"), SLOT(slotActInstPlay60Min())},
};

} // namespace

// A slot that takes a bool needs withCheck, since triggered() carries no argument to hand over.
// Being checkable is a separate matter: the Microphone entry shows a check mark, yet its slot
// takes no argument and reads the state from the surface. The label is translated once, when the
// action is made. The panel is the parent, so one action can be put into a menu again at each
// opening.
QAction* LivePanel::NewAction(const char* text, const char* slot, bool checkable, bool withCheck)
{
    auto* action = new QAction(tr(text), this);
    action->setCheckable(checkable);
    if (withCheck)
        ConnectChecked(action, SIGNAL(triggered(bool)), this, slot);
    else
        ConnectChecked(action, SIGNAL(triggered()), this, slot);
    return action;
}

// Menus that pop up by themselves are made without a title; submenus need one, as it is their
// label in the parent menu.
QJvMenu* LivePanel::NewMenu(const QString& title)
{
    return title.isEmpty() ? new QJvMenu(this) : new QJvMenu(title, this);
}

// The opening slots test at most their top menu pointer and take the entries and submenus for
// granted, so the whole set has to be built before the first menu is requested.
void LivePanel::InitContextMenu()
{
    CreateMainMenuActions();
    CreatePtzMenuActions();
    CreateInstPlayMenuActions();
    CreateModeMenuActions();
    CreateCustomLayoutMenu();
}

// Whatever is made directly here is made only while its pointer is null, so a second run neither
// replaces an action nor connects it twice.
void LivePanel::CreateMainMenuActions()
{
    if (!m_pMainMenu)
        m_pMainMenu = NewMenu();
    if (!m_pActMic)
        m_pActMic = NewAction(QT_TR_NOOP("Microphone"), SLOT(slotActMicrophone()), true);
    if (!m_pActAudio)
        m_pActAudio = NewAction(QT_TR_NOOP("Audio"), SLOT(slotActAudio()), true);
    if (!m_pActSnapshot)
        m_pActSnapshot = NewAction(QT_TR_NOOP("Snapshot"), SLOT(slotActSnapShot()));
    if (!m_pActERecord)
        m_pActERecord = NewAction(QT_TR_NOOP("Emergency Record"), SLOT(slotActEmergencyRecord()), true);
    if (!m_pFisheyeMenu)
        m_pFisheyeMenu = NewMenu(tr("Fisheye Filter"));
    ViewModeMenus::CreateFisheyeActions(this, kLiveFisheyeSlots, m_fisheyeActions);
    if (!m_pVAMenu)
        m_pVAMenu = NewMenu(tr("VCA Overlay"));
    if (!m_pActVARule)
        m_pActVARule = NewAction(QT_TR_NOOP("Rule"), SLOT(slotShowVARuleOverlay(bool)), true, true);
    if (!m_pActVAObject)
        m_pActVAObject = NewAction(QT_TR_NOOP("Object"), SLOT(slotShowVAObjectOverlay(bool)), true, true);
    if (!m_pInstPlayMenuSub)
        m_pInstPlayMenuSub = NewMenu(tr("Instant Playback"));
    for (int i = 0; i < int(m_instPlayMinutes.size()); ++i) {
        if (!m_instPlayMinutes[i])
            m_instPlayMinutes[i] = NewAction(kInstPlayMinutes[i].text, kInstPlayMinutes[i].slot);
    }
    if (!m_pActPtz)
        m_pActPtz = NewAction(QT_TR_NOOP("PTZ Control"), SLOT(slotActPTZControl()));
    if (!m_pActRotation)
        m_pActRotation = NewAction(QT_TR_NOOP("Image Rotation"), SLOT(slotActRotation()));
    if (!m_pActDZoom)
        m_pActDZoom = NewAction(QT_TR_NOOP("Digital Zoom"), SLOT(slotActDigitalZoom()));
    if (!m_pActAspect)
        m_pActAspect = NewAction(QT_TR_NOOP("Aspect Ratio"), SLOT(slotActAspectRatio()), true);
    if (!m_pActWebPage)
        m_pActWebPage = NewAction(QT_TR_NOOP("Open device web page"), SLOT(slotActOpenWebPage()));
    if (!m_pActDisconnect)
        m_pActDisconnect = NewAction(QT_TR_NOOP("Disconnect"), SLOT(slotActDisconnect()));
    if (!m_pActCloseFull)
        m_pActCloseFull = NewAction(QT_TR_NOOP("Close Fullscreen"), SLOT(slotActCloseFullscreen()));
}

void LivePanel::CreatePtzMenuActions()
{
    if (!m_pPtzMenu)
        m_pPtzMenu = NewMenu();
    if (!m_pActSavePreset)
        m_pActSavePreset = NewAction(QT_TR_NOOP("Save Preset"), SLOT(slotActSavePreset()));
    if (!m_pGoPresetMenu)
        m_pGoPresetMenu = NewMenu(tr("Go Preset"));
    if (!m_pGoTourMenu)
        m_pGoTourMenu = NewMenu(tr("Go Tour"));
    // Presets and tours are filled by one loop bounded by m_goPresets, so m_goTours must have at
    // least as many places.
    for (int i = 0; i < int(m_goPresets.size()); ++i) {
        // Indexes 0 to 9 become "1 Preset" to "10 Preset", and any index beyond them gets "...".
        // RunNumberDialog treats the last place of the array as the entry that asks for a number,
        // so the array size and kNumberedEntries have to change together.
        const QString preset = i < kNumberedEntries ? QStringLiteral("%1 Preset").arg(i + 1) : QStringLiteral("...");
        const QString tour = i < kNumberedEntries ? QStringLiteral("%1 Tour").arg(i + 1) : QStringLiteral("...");
        if (!m_goPresets[i]) {
            m_goPresets[i] = new QAction(preset, this);
            // All presets share one slot, which works out the number from the position of sender()
            // in m_goPresets; the order of the array is therefore part of the command.
            ConnectChecked(m_goPresets[i], SIGNAL(triggered()), this, SLOT(slotActGoPreset()));
        }
        if (!m_goTours[i]) {
            m_goTours[i] = new QAction(tour, this);
            ConnectChecked(m_goTours[i], SIGNAL(triggered()), this, SLOT(slotActGoTour()));
        }
    }
    if (!m_pActPtzExit)
        m_pActPtzExit = NewAction(QT_TR_NOOP("Close PTZ Control"), SLOT(slotActPtzExit()));
}

void LivePanel::CreateInstPlayMenuActions()
{
    if (!m_pInstPlayMenu)
        m_pInstPlayMenu = NewMenu();
    if (!m_pActMoveTime)
        m_pActMoveTime = NewAction(QT_TR_NOOP("Move Time"), SLOT(slotActInstPlayTimeJump()));
    if (!m_pActInstSnapshot)
        m_pActInstSnapshot = NewAction(QT_TR_NOOP("Snapshot"), SLOT(slotActInstPlayCapture()));
    if (!m_pActInstExit)
        m_pActInstExit = NewAction(QT_TR_NOOP("Close Instant Playback"), SLOT(slotActInstPlayExit()));
    if (!m_pInstPlayFisheyeMenu)
        m_pInstPlayFisheyeMenu = NewMenu(tr("Fisheye Filter"));
    ViewModeMenus::CreateFisheyeActions(this, kInstFisheyeSlots, m_instFisheyeActions);
}

void LivePanel::CreateModeMenuActions()
{
    if (!m_pDZoomMenu)
        m_pDZoomMenu = NewMenu();
    if (!m_pActDZoomExit)
        m_pActDZoomExit = NewAction(QT_TR_NOOP("Close Digital Zoom"), SLOT(slotActDZoomExit()));
    if (!m_pRotMenu)
        m_pRotMenu = NewMenu();
    ViewModeMenus::CreateRotationActions(this, m_rotations, m_pActRotExit);
}

// The blocks below run in the order in which the user sees the entries. BeginViewMenu supplies the
// view and its device, and a negative view means that no menu is shown. Entries whose right is
// missing are left out, not greyed.
void LivePanel::slotContextMenu(QMouseEvent* pEvent)
{
    TySpDeviceInfo device;
    const int view = BeginViewMenu(m_pMainMenu, m_pActCloseFull, m_bFullScreen, pEvent, &device);
    if (view < 0)
        return;
    CVistrel* surface = GetVistrel();
    // The rights are read once, so all entries of one opening are judged by the same set.
    const quint64 authority = UserAuthority::Current();
    auto grants = [authority](quint64 right) { return UserAuthority::Grants(authority, right); };
    if (grants(UserAuthority::Audio)) {
        // The marks are read from the surface at each opening, because the state can also change
        // without the menu. setChecked emits toggled but not triggered, so it does not run the
        // entry's slot.
        m_pActMic->setChecked(surface->IsEnableMic(view));
        m_pActAudio->setChecked(surface->IsEnableAudio(view));
        m_pMainMenu->addAction(m_pActMic);
        m_pMainMenu->addAction(m_pActAudio);
    }
    if (grants(UserAuthority::SnapShot))
        m_pMainMenu->addAction(m_pActSnapshot);
    if (grants(UserAuthority::Playback)) {
        // The submenu is kept between openings and refilled each time from the stored actions.
        m_pInstPlayMenuSub->clear();
        for (QAction* minutes : m_instPlayMinutes)
            m_pInstPlayMenuSub->addAction(minutes);
        m_pMainMenu->addJvMenu(m_pInstPlayMenuSub);
    }
    if (grants(UserAuthority::Ptz))
        m_pMainMenu->addAction(m_pActPtz);
    m_pMainMenu->addAction(m_pActRotation);
    m_pMainMenu->addAction(m_pActDZoom);
    if (grants(UserAuthority::EmergencyRecording)) {
        // The emergency record mark on the surface is also refreshed by MarkView, so the entry
        // follows a recording that was started or ended elsewhere.
        m_pActERecord->setChecked(surface->IsEnableERecord(view));
        m_pMainMenu->addAction(m_pActERecord);
    }
    if (device && device->IsSupportFishEyeLens()) {
        // The current filter can only be read from the device's session, so without a session the
        // fisheye submenu is left out altogether.
        if (CYVOManage* session = SessionOf(device)) {
            ViewModeMenus::FillFisheyeMenu(m_pFisheyeMenu, m_fisheyeActions, session->getFisheyeFiler(device->GetGuid()));
            m_pMainMenu->addJvMenu(m_pFisheyeMenu);
        }
    }
    // A device with VA kind 0 gets no overlay submenu; otherwise both marks come from this view,
    // not from the device.
    if (device && device->GetVAKind() != 0) {
        m_pActVARule->setChecked(surface->IsShowVARuleOverlay(view));
        m_pActVAObject->setChecked(surface->IsShowVAObjectOverlay(view));
        m_pVAMenu->clear();
        m_pVAMenu->addAction(m_pActVARule);
        m_pVAMenu->addAction(m_pActVAObject);
        m_pMainMenu->addJvMenu(m_pVAMenu);
    }
    m_pMainMenu->addSeparator();
    m_pActAspect->setChecked(surface->IsEnableAspectRatio(view));
    // Can be chosen only while the view is not rotated. At any angle other than exactly 0 the
    // entry stays visible with its check mark but is greyed out.
    m_pActAspect->setEnabled(surface->GetRotationAngle(view) == 0.0f);
    m_pMainMenu->addAction(m_pActAspect);
    m_pMainMenu->addAction(m_pActWebPage);
    m_pMainMenu->addSeparator();
    m_pMainMenu->addAction(m_pActDisconnect);
    EndViewMenu(m_pMainMenu, m_pActCloseFull, m_bFullScreen, pEvent);
}

void LivePanel::slotPtzContextMenu(QMouseEvent* pEvent)
{
    if (!QGlobalConfig::GetInstance()->IsLogined() || !m_pPtzMenu)
        return;
    // Emptied before the tests below, so a refused opening leaves empty menus instead of entries
    // from an earlier one.
    m_pPtzMenu->clear();
    m_pGoPresetMenu->clear();
    m_pGoTourMenu->clear();
    if (!MayOpenMenu() || OccupiedSelect() < 0 || !UserAuthority::CurrentGrants(UserAuthority::Ptz))
        return;
    m_pPtzMenu->addAction(m_pActSavePreset);
    for (QAction* preset : m_goPresets)
        m_pGoPresetMenu->addAction(preset);
    m_pPtzMenu->addJvMenu(m_pGoPresetMenu);
    for (QAction* tour : m_goTours)
        m_pGoTourMenu->addAction(tour);
    m_pPtzMenu->addJvMenu(m_pGoTourMenu);
    m_pPtzMenu->addSeparator();
    m_pPtzMenu->addAction(m_pActPtzExit);
    ViewModeMenus::Popup(m_pPtzMenu, this, pEvent);
}

// Move Time and the closing entry are there for any user who may open the menu; only the snapshot
// depends on a right.
void LivePanel::slotInstPlayContextMenu(QMouseEvent* pEvent)
{
    TySpDeviceInfo device;
    const int view = OccupiedSelect(&device);
    if (!MayOpenMenu() || !m_pInstPlayMenu || view < 0)
        return;
    m_pInstPlayMenu->clear();
    m_pInstPlayMenu->addAction(m_pActMoveTime);
    if (UserAuthority::CurrentGrants(UserAuthority::SnapShot))
        m_pInstPlayMenu->addAction(m_pActInstSnapshot);
    if (device && device->IsSupportFishEyeLens()) {
        // During playback the filter is read from the manager's main session by view, while the
        // live menu reads it by device guid. A fisheye device without an active manager gets no
        // menu at all, because the return comes before Popup.
        const QSharedPointer<CPBManage> manager = ActiveManager(view);
        if (!manager)
            return;
        ViewModeMenus::FillFisheyeMenu(m_pInstPlayFisheyeMenu, m_instFisheyeActions,
                        manager->GetMainSession()->getPlaybackFisheyeFiler(view));
        m_pInstPlayMenu->addJvMenu(m_pInstPlayFisheyeMenu);
    }
    m_pInstPlayMenu->addSeparator();
    m_pInstPlayMenu->addAction(m_pActInstExit);
    ViewModeMenus::Popup(m_pInstPlayMenu, this, pEvent);
}

void LivePanel::slotDigitalZoomContextMenu(QMouseEvent* pEvent)
{
    // No user right is asked for here, since the single entry only leaves the mode.
    if (!MayOpenMenu() || !m_pDZoomMenu || OccupiedSelect() < 0)
        return;
    m_pDZoomMenu->clear();
    m_pDZoomMenu->addAction(m_pActDZoomExit);
    ViewModeMenus::Popup(m_pDZoomMenu, this, pEvent);
}

void LivePanel::slotRotContextMenu(QMouseEvent* pEvent)
{
    if (!MayOpenMenu() || !m_pRotMenu || OccupiedSelect() < 0)
        return;
    // The helper receives the menu together with the rotation actions and the exit entry, so the
    // entries and their order are settled there and not in this slot.
    ViewModeMenus::FillRotationMenu(m_pRotMenu, m_rotations, m_pActRotExit);
    ViewModeMenus::Popup(m_pRotMenu, this, pEvent);
}

} // namespace SELVANTAV2
