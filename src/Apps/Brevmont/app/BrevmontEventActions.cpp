// The main window's end of the event-policy actions and the broadcasts to every display panel.
#include "Brevmont.h"

#include "Basis/Common/EventActionKeys.h"
#include "CCallTrace.h"
#include "CPTZToKUVApi.h"
#include "CYVOManage.h"
#include "CYVOManager.h"
#include "ConnectChecked.h"
#include "DispPanel.h"
#include "MainPanel.h"
#include "QDeviceEventManager.h"
#include "QEventAudioOutput.h"
#include "QColorMessageBox.h"
#include "QGlobalConfig.h"
#include "QuickViewDlg.h"
#include "ScreenGeometry.h"
#include "TabWidget.h"

#include <QApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QScreen>

namespace {

// The PTZ command that moves to a preset, and the speeds sent with it.
constexpr int kPtzGotoPreset = 14;
constexpr int kPtzSpeed = 8;

// The policy's number under the key; false, logged, when it has none.
bool ActionNumber(const TySpEventPolicy& spPolicy, const char* key, int& value, const char* slot)
{
    // The null test has to come first because the read dereferences the policy. The slot name
    // serves only the log line.
    if (spPolicy && QDeviceEventManager::ReadEventOutNumber(*spPolicy, key, value))
        return true;
    qWarning("[Brevmont::%s] ERROR - the policy %s has no number under %s", slot,
             spPolicy ? qUtf8Printable(spPolicy->unique_key) : "(none)", key);
    return false;
}

} // namespace

// One table serves both directions, so a disconnect undoes exactly the routes that were connected.
// Queued delivery copies the arguments, so their types must be registered with Qt's meta-type
// system before the first signal is emitted.
void Brevmont::ConnectEventManager(bool connect)
{
    struct Route {
        const char* signal;
        const char* slot;
    };
    // These signatures are matched as text at run time: a renamed slot or changed argument type
    // still compiles, and the route then fails to connect.
    static const Route kRoutes[] = {
        {SIGNAL(signalPlaySound(QString)), SLOT(slotPlaySound(QString))},
        {SIGNAL(signalShowEventPopupWindow(TySpDeviceInfo, int, int)),
         SLOT(slotShowEventPopupWindow(TySpDeviceInfo, int, int))},
        {SIGNAL(signalDoPTZ(TySpDeviceInfo, TySpEventPolicy)), SLOT(slotDoPtz(TySpDeviceInfo, TySpEventPolicy))},
        {SIGNAL(signalDoManualTrigger(TySpDeviceInfo, TySpEventPolicy)),
         SLOT(slotDoManualTrigger(TySpDeviceInfo, TySpEventPolicy))},
        {SIGNAL(signalViewEventChannel(int, NOTIFY_DEVICE_EVENT)), SLOT(slotViewEventChannel(int, NOTIFY_DEVICE_EVENT))},
        {SIGNAL(signalEmergencyRecord(TySpDeviceInfo)), SLOT(slotEmergencyRecord(TySpDeviceInfo))},
    };
    QDeviceEventManager* events = QDeviceEventManager::GetInstance();
    for (const Route& route : kRoutes) {
        // Queued, the sound too: the event thread never waits for this one.
        if (connect)
            ConnectChecked(events, route.signal, this, route.slot, Qt::QueuedConnection);
        else
            QObject::disconnect(events, route.signal, this, route.slot);
    }
}

// Without an output device, or with too many sounds playing, the sound is dropped and not kept for
// later.
void Brevmont::slotPlaySound(QString sSoundFilePath)
{
    // Disconnecting the event manager does not take back calls already queued, so an action slot
    // can still run after the shut-down has begun. The other action slots test for this too.
    if (IsShuttingDown())
        return;
    if (m_audioOutput.isNull()) {
        if (!m_bNoSoundDeviceLogged)
            qWarning("[Brevmont::slotPlaySound] ERROR - there is no audio output device: event sounds are not played");
        m_bNoSoundDeviceLogged = true;
        return;
    }
    // The window's direct children are the only counter. With eight of them alive the ninth sound
    // is refused, and a place becomes free when a sound object is destroyed.
    const int playing = findChildren<QEventAudioOutput*>(QString(), Qt::FindDirectChildrenOnly).size();
    if (playing >= kMaxEventSounds) {
        qWarning("[Brevmont::slotPlaySound] ERROR - %d sounds play already, %s is not played", playing,
                 qUtf8Printable(sSoundFilePath));
        return;
    }
    // A child of the window: sounds still playing end with the shut-down.
    (new QEventAudioOutput(m_audioOutput, sSoundFilePath, this))->playAndDestory();
}

bool Brevmont::AcceptEventPopup(const TySpDeviceInfo& spDeviceInfo)
{
    // The device pointer is tested before its type is read, so the order of these conditions
    // matters.
    if (IsShuttingDown() || IsDoingSetupApply() || !spDeviceInfo
        || !IsQuickViewSupportDevice(spDeviceInfo->GetDeviceType()))
        return false;
    CYVOManager* registry = SessionRegistry();
    CYVOManage* session = registry ? registry->Get(spDeviceInfo->GetManagerID()) : nullptr;
    if (!session || !session->IsConnected())
        return false;
    // A camera that is no recorder channel passes without a look-up. For a channel, the parent
    // GUID must lead to a configured recorder.
    return !IsNVRCamera(spDeviceInfo->GetDeviceType())
           || QGlobalConfig::GetInstance()->GetDevice(spDeviceInfo->GetParentGuid());
}

// The tests run before the popup is built, so a dropped event leaves no state behind. Once built,
// the popup is tracked by m_quickView and the busy flag until slotCloseQuickView resets both.
void Brevmont::slotShowEventPopupWindow(TySpDeviceInfo spDeviceInfo, int nScreenIndex, int nDwellTime)
{
    // One popup at a time: what comes while it is open is dropped, for any camera. (The popup
    // is closed before a setup merge starts.)
    if (m_bQuickViewBusy) {
        qDebug("current quickview playing~~ new event ignore~!!");
        return;
    }
    if (!AcceptEventPopup(spDeviceInfo))
        return;
    // Above the live windows, never above the program's own questions: a popup shown while
    // one is open would cover it and take the click meant for it (and a question shown
    // while the popup is open closes it).
    if (qobject_cast<QColorMessageBox*>(QApplication::activeModalWidget())) {
        qDebug("[Brevmont::slotShowEventPopupWindow] INFO - a question is open: the popup of %s is dropped",
               qUtf8Printable(spDeviceInfo->GetDeviceName(true)));
        return;
    }
    qDebug("[Brevmont::slotShowEventPopupWindow] INFO - popup of %s on screen %d for %d s",
           qUtf8Printable(spDeviceInfo->GetDeviceName(true)), nScreenIndex, nDwellTime);
    auto* popup = new QuickViewDlg(spDeviceInfo, this, true, QDateTime::currentDateTime(), SessionRegistry(), nullptr);
    // Closing must not delete the popup by itself; slotCloseQuickView and ReleaseQuickViews decide
    // when it goes.
    popup->setAttribute(Qt::WA_DeleteOnClose, false);
    // The popup floats on top without taking the keyboard: these flags, the show attribute and the
    // focus policy together keep the input where the operator is typing. Changing window flags
    // hides a visible window, so this is done before showing.
    popup->setWindowFlags(popup->windowFlags() | Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint
                          | Qt::WindowDoesNotAcceptFocus);
    popup->setAttribute(Qt::WA_ShowWithoutActivating);
    popup->setFocusPolicy(Qt::NoFocus);
    m_bQuickViewBusy = true;
    ConnectChecked(popup, SIGNAL(signalClosed()), this, SLOT(slotCloseQuickView()));
    m_quickView = popup;
    m_questionWatch.Watch(true);
    const QList<QScreen*> screens = QGuiApplication::screens();
    // An index outside the list falls back to the primary screen: with two screens, 0 and 1 are
    // used as given, while -1 or 5 mean the primary one.
    QScreen* screen = screens.value(nScreenIndex, QGuiApplication::primaryScreen());
    // The popup is centred on the full screen, while the available area, which leaves out
    // taskbars, is passed as its bounds. On a 1920x1080 screen at the origin, a 640x480 popup gets
    // its corner at 959-319=640 and 539-239=300.
    PlaceInsideArea(popup, screen->availableGeometry(),
                    QRect(screen->geometry().center() - popup->rect().center(), popup->size()));
    popup->ShowAutoClose(nDwellTime);
}

// Also works when no popup exists: the watch, the pointer and the busy flag are reset all the
// same.
void Brevmont::slotCloseQuickView()
{
    // Deferred: the popup may be delivering its own signalClosed() right now.
    if (QuickViewDlg* popup = m_quickView.data()) {
        popup->closeTimer();
        // Gone from the screen now: a nested event loop (a question's) runs no deferred delete.
        popup->hide();
        popup->deleteLater();
    }
    m_questionWatch.Watch(false);
    // The popup still exists until its deferred delete runs, so the QPointer would not be null yet
    // and is cleared by hand.
    m_quickView.clear();
    m_bQuickViewBusy = false;
}

// Unlike slotCloseQuickView this deletes at once, so nothing waits for an event loop. It must
// therefore not be called from a signal or handler of the popup itself.
void Brevmont::ReleaseQuickViews()
{
    CCallTrace::Record("Brevmont::ReleaseQuickViews");
    if (QuickViewDlg* popup = m_quickView.data()) {
        popup->closeTimer();
        delete popup;
    }
    m_questionWatch.Watch(false);
    m_quickView.clear();
    m_bQuickViewBusy = false;
}

void Brevmont::slotDoPtz(TySpDeviceInfo spDeviceInfo, TySpEventPolicy spEventPolicy)
{
    int preset = 0;
    // The policy is read last, so a missing number is logged only for a valid device while the
    // program runs.
    if (IsShuttingDown() || !spDeviceInfo || !ActionNumber(spEventPolicy, EventActionKey::PtzPreset, preset, "slotDoPtz"))
        return;
    CYVOManager* registry = SessionRegistry();
    CYVOManage* session = registry ? registry->Get(spDeviceInfo->GetManagerID()) : nullptr;
    if (!session)
        return;
    std::string request;
    KUV::CPTZToKUVApi builder;
    // The policy counts presets from 0 and the request from 1: a stored 4 is sent as 5. Nothing is
    // sent unless the builder reports success.
    if (builder.GetPtzActionReq(spDeviceInfo->GetGuid(), kPtzGotoPreset, preset + 1, request,
                                spDeviceInfo->GetOptMPTZ(), kPtzSpeed, kPtzSpeed,
                                unsigned(spDeviceInfo->GetDeviceChannel())))
        session->DoPTZ(request.c_str());
}

void Brevmont::slotDoManualTrigger(TySpDeviceInfo spDeviceInfo, TySpEventPolicy spEventPolicy)
{
    int relay = 0;
    if (IsShuttingDown() || !spDeviceInfo
        || !ActionNumber(spEventPolicy, EventActionKey::Trigger, relay, "slotDoManualTrigger"))
        return;
    CYVOManager* registry = SessionRegistry();
    // The relay number is raised by one as in slotDoPtz, so a stored 0 triggers relay 1; the
    // channel goes out unchanged. Without a session the action is dropped.
    if (CYVOManage* session = registry ? registry->Get(spDeviceInfo->GetManagerID()) : nullptr)
        session->DoManualTrigger(relay + 1, spDeviceInfo->GetDeviceChannel());
}

void Brevmont::slotViewEventChannel(int eClassifcation, NOTIFY_DEVICE_EVENT NotifyEvent)
{
    if (IsShuttingDown())
        return;
    const auto kind = EPrimaryClassification(eClassifcation);
    // GetMainPanel returns a copy, so the walk stays valid if the list changes during it.
    for (SELVANTAV2::MainPanel* mainPanel : GetMainPanel()) {
        TabWidget* tabs = mainPanel->GetTabWidget();
        // The count is tested first, so a tab index is asked for only when a panel of this kind
        // exists.
        if (!tabs || mainPanel->getExistPanelCount(kind) <= 0)
            continue;
        SELVANTAV2::DispPanel* panel = tabs->Display(tabs->GetTabIndex(kind));
        if (!panel)
            return;
        // ViewEventChannel takes a pointer to non-const data; a fresh copy for each panel keeps
        // one panel's changes from the next.
        _NOTIFY_DEVICE_EVENT event = NotifyEvent;
        panel->ViewEventChannel(&event);
    }
}

// The result holds plain pointers without ownership. Use it at once on the GUI thread and do not
// store it, since panels can be deleted later.
QList<SELVANTAV2::DispPanel*> Brevmont::AllDisplayPanels()
{
    QList<SELVANTAV2::DispPanel*> panels;
    for (SELVANTAV2::MainPanel* mainPanel : GetMainPanel()) {
        TabWidget* tabs = mainPanel->GetTabWidget();
        // A main panel without a tab widget adds nothing, and tabs that hold no display panel are
        // skipped, so callers need no null test.
        for (int index = 0; tabs && index < tabs->count(); ++index) {
            if (SELVANTAV2::DispPanel* panel = tabs->Display(index))
                panels.append(panel);
        }
    }
    return panels;
}

// Nothing is filtered by kind, unlike in SetEnableERecord, and the panel whose button was pressed
// gets the call too.
void Brevmont::EnableLayoutBtn(bool on)
{
    for (SELVANTAV2::DispPanel* panel : AllDisplayPanels())
        panel->EnableLayoutBtn(on);
}

// The argument is the mute state, whatever the name suggests: true means muted. It is passed on
// without inversion.
void Brevmont::EnableMicBtn(bool muted)
{
    for (SELVANTAV2::DispPanel* panel : AllDisplayPanels())
        panel->EnableMicBtn(muted);
}

// The speaker state has the same sense as the microphone's, and neither call changes the other.
void Brevmont::EnableAudioBtn(bool muted)
{
    for (SELVANTAV2::DispPanel* panel : AllDisplayPanels())
        panel->EnableAudioBtn(muted);
}

// The signal carries an empty device pointer because no single device is meant, so its receivers
// must accept null.
void Brevmont::RefreshDeviceCaptions()
{
    if (IsShuttingDown())
        return;
    for (SELVANTAV2::MainPanel* mainPanel : GetMainPanel())
        emit mainPanel->signalDeviceRename(TySpDeviceInfo());
}
