/*
 * Builds the live view page: a monitor widget with the embedded video surface, and below it a
 * control bar with buttons and page navigation. Button clicks pass through one signal mapper to a
 * single slot, while surface signals are connected by name to panel slots. Initialize does all the
 * building in a fixed order, because later steps use the skin, mapper, monitor and surface made by
 * earlier ones. Full-screen state and login rights together decide which buttons are visible.
 * Volume and mute state are read under a mutex. The destructor takes things down from the workers
 * to the surface.
 */
#include "LivePanel.h"

#include "CVistrel.h"
#include "CVistrelSurface.h"
#include "ConnectChecked.h"
#include "CustomLayout.h"
#include "MainFrame_callback.h"
#include "MainPanel.h"
#include "PirelFactory.h"
#include "PixmapWidget.h"
#include "QGlobalConfig.h"
#include "QMicSpeakerDialog.h"
#include "QPirelButton.h"
#include "QPirelPageNavi.h"
#include "SurfaceTooltips.h"
#include "SvContainer.h"
#include "UserAuthority.h"
#include "Utility.h"

#include <Basis/Common/CSkinEntry.h>

#include <QDebug>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSignalMapper>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>

namespace SELVANTAV2 {

namespace {

constexpr int kTooltipMs = 3000;
constexpr int kTimerMs = 1000;
constexpr QSize kBarButtonSize(36, 42);

// The control bar's buttons: skin picture and tooltip.
const struct
{
    // The row number is the button's index in the bar, in m_barButtons and in the mapper, so the
    // rows must follow the order of the enumerators that end with BarButtonCount.
    quint32 image;
    const char* tooltip;
} kBarButtons[LivePanel::BarButtonCount] = {
    {9, QT_TRANSLATE_NOOP("SELVANTAV2::LivePanel", "Mic Volume")},
    {11, QT_TRANSLATE_NOOP("SELVANTAV2::LivePanel", "Audio Volume")},
    {13, QT_TRANSLATE_NOOP("SELVANTAV2::LivePanel", "Snapshot")},
    {15, QT_TRANSLATE_NOOP("SELVANTAV2::LivePanel", "Event Spot")},
    {16, QT_TRANSLATE_NOOP("SELVANTAV2::LivePanel", "Layout")},
    {17, QT_TRANSLATE_NOOP("SELVANTAV2::LivePanel", "Fullscreen")},
    {18, QT_TRANSLATE_NOOP("SELVANTAV2::LivePanel", "Disconnect All")},
};
// Takes the place of the microphone picture in the table while the microphone is muted.
constexpr quint32 kMicMutedImage = 10;
constexpr quint32 kSpeakerMutedImage = 12;

// Surface signals and the panel slots of the same name with "slot" for "signal".
const char* const kSurfaceSignals[] = {
    "signalUpdatePage(int,int,bool)",
    "signalDisconnect(int)",
    "signalKeyPress(QKeyEvent*)",
    "signalContextMenu(QMouseEvent*)",
    "signalPtzMouseLButtonDown(int)",
    "signalPtzMouseLButtonUp()",
    "signalPtzIrisClose(int)",
    "signalPtzIrisOpen(int)",
    "signalPtzFocusNear(int)",
    "signalPtzFocusFar(int)",
    "signalPtzZoomOut(int)",
    "signalPtzZoomIn(int)",
    "signalSmartFocus(int)",
    "signalAutoFocus(int)",
    "signalPtzContextMenu(QMouseEvent*)",
    "signalInstantPlayback(int)",
    "signalPlayPause(int,bool)",
    "signalFastBackwardPlay(int)",
    "signalStepBackward(int)",
    "signalStepForward(int)",
    "signalFastForwardPlay(int)",
    "signalExport(int)",
    "signalCloseInstantPlayback(int)",
    "signalTimeJump(int,QDateTime)",
    "signalInstPlayContextMenu(QMouseEvent*)",
    "signalDigitalZoomContextMenu(QMouseEvent*)",
    "signalRotContextMenu(QMouseEvent*)",
    "signalTimeJumpWidget(int,QDateTime)",
    "signalCustomLayoutContextMenu(QMouseEvent*)",
    "signalExchangeChannel(int,int)",
    "signalEmergencyRecord(int)",
    "signalExitRotation(int,float)",
};

// Surface signals whose slots have other names.
const struct
{
    // Both texts are bare signatures; SignalText and SlotText add the code digit when the
    // connection is made.
    const char* signal;
    const char* slot;
} kRenamedSurfaceSignals[] = {
    {"signalSnapshot()", "slotActSnapShot()"},
    {"signalPtzManage()", "slotActPtzManage()"},
    {"signalAudio()", "slotActAudio()"},
    {"signalMic()", "slotActMicrophone()"},
};

// Does at run time what the SIGNAL() macro does to a literal: it puts Qt's code digit in front, so
// signalAudio() becomes 2signalAudio(). A string-based connect tells signals from slots by that
// digit.
QByteArray SignalText(const char* signature)
{
    return QByteArray::number(QSIGNAL_CODE) + signature;
}

QByteArray SlotText(const char* signature)
{
    return QByteArray::number(QSLOT_CODE) + signature;
}

// Drops the six letters of "signal" and puts "slot" there: signalAutoFocus(int) becomes
// slotAutoFocus(int), and SlotText makes it 1slotAutoFocus(int). A signal in the plain table
// therefore needs a slot with exactly the matching name and arguments.
QByteArray SlotOfSignal(const char* signature)
{
    return SlotText(("slot" + QByteArray(signature).mid(int(qstrlen("signal")))).constData());
}

} // namespace

LivePanel::LivePanel(QGlobalConfig* config, QWidget* parent, SvContainer* container, MainFrame_callback* callback,
                     int tabIndex)
    : LivePanel(config, true, parent, container, callback, tabIndex)
{
}

// With initialize false no widgets, surface or connections are made, and Initialize has to be
// called before the panel can show anything.
LivePanel::LivePanel(QGlobalConfig* config, bool initialize, QWidget* parent, SvContainer* container,
                     MainFrame_callback* callback, int tabIndex)
    : DispPanel(config, parent, container, callback, tabIndex)
{
    if (auto* tabs = qobject_cast<QTabWidget*>(parent))
        SetTabBar(reinterpret_cast<TabBar*>(tabs->tabBar()));
    if (initialize)
        Initialize();
}

// A bare panel without configuration, container, callback or tab index.
LivePanel::LivePanel(QWidget* parent) : LivePanel(nullptr, false, parent, nullptr, nullptr, -1) {}

LivePanel::~LivePanel()
{
    // Decode workers call into the live panel itself.
    Release();
    // Ends a layout edit still in progress while the surface exists, which also enables the layout
    // buttons elsewhere again.
    slotActCancelLayout();
    // Takes the first entry each time instead of iterating, because the map changes under the
    // loop. It ends only because DeletePBManage removes the entry it is given.
    while (!m_instPlays.empty())
        DeletePBManage(m_instPlays.begin()->first);
    // The timers stop before streams and surface go, so that no tick works on something already
    // taken down.
    m_timeBarTimer.stop();
    m_recInfoTimer.stop();
    m_ptzTimer.stop();
    m_eventTimer.stop();
    m_eRecordTimer.stop();
    // A panel made without a container skips this step.
    if (GetContainer())
        CloseStreamAll();
    // Comes after the streams are closed, since they deliver to this surface.
    DestroyVistrel();
    // The popups were created without a parent, so Qt would not delete them along with the panel.
    // Either may be null.
    delete m_pMicPopup;
    delete m_pSpeakerPopup;
}

// Returns false without a skin or when a button cannot be made, and the steps after that point are
// then left out. A panel in that state has no surface window, no connections and no running
// timers.
bool LivePanel::Initialize()
{
    setAcceptDrops(true);
    installEventFilter(this);
    GUI_SKIN::CSkinEntry* skin = GetContainer() ? GetContainer()->GetSkinEntry() : nullptr;
    if (!skin)
        return false;
    SetSkin(skin);
    setColors();
    // Both must exist before CreateMenuButtons, which registers the buttons with the mapper and
    // fills the bar layout.
    m_pButtonMapper = new QSignalMapper(this);
    m_pBarLayout = new QHBoxLayout;
    if (!CreateMonitor() || !CreateMenuButtons())
        return false;
    m_pControlBar->setLayout(m_pBarLayout);
    m_pControlBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    LayOutMonitor();
    m_pPanelLayout->addWidget(m_pControlBar, 0);
    // Follows the layout of the monitor, whose geometry gives the surface its size. Tooltips,
    // layouts, pictures and connections all need the surface and come after it.
    CreateSurfaceWindow();
    SetSurfaceTooltips();
    LoadLayouts();
    DressSurface();
    InitContextMenu();
    ConnectSurface();
    m_eventTimer.start(kTimerMs);
    m_eRecordTimer.start(kTimerMs);
    // The bar starts with all buttons; this hides those the present login may not use.
    ApplyLoginButtons(UserAuthority::Current());
    return true;
}

// The monitor goes in first, so the control bar that Initialize adds afterwards lies below it.
void LivePanel::LayOutMonitor()
{
    m_pPanelLayout = new QVBoxLayout(this);
    m_pPanelLayout->setObjectName(QStringLiteral("live_layout"));
    m_pPanelLayout->setContentsMargins(0, 0, 0, 0);
    m_pPanelLayout->setAlignment(Qt::AlignTop);
    m_pPanelLayout->setSpacing(0);
    m_pPanelLayout->addWidget(m_pMonitor, 0);
}

bool LivePanel::CreateMonitor()
{
    UI::PixmapWidget* monitor = CreateMonitorWidget(QStringLiteral("live panel"));
    monitor->setWindowFlags(Qt::SubWindow);
    monitor->setContentsMargins(0, 0, 0, 0);
    // Lets the panel see the monitor's events in its own event filter, next to those of the panel
    // itself.
    monitor->installEventFilter(this);
    return true;
}

// The index picks picture and tooltip from the table and is also what a click reports. False means
// the factory gave no button, which makes the whole bar fail.
bool LivePanel::AddBarButton(QHBoxLayout* layout, int index)
{
    QPirelButton* button = CreatePirelButton(ePirelType(0), kBarButtonSize, QString(), kBarButtons[index].image,
                                             eImgType(2), this, QPirelButton::eBA_None);
    if (!button)
        return false;
    button->SetTooltip(tr(kBarButtons[index].tooltip), kTooltipMs);
    AddMappedButton(layout, button, m_pButtonMapper, index);
    m_barButtons[index] = button;
    return true;
}

// The index is used unchecked and must be one of the bar's own. A missing button or picture set
// leaves everything as it is.
void LivePanel::SetBarButtonImage(int index, quint32 image)
{
    const GUI_SKIN::BUTTONIMG* images = Skin()->get_button_image(image);
    if (m_barButtons[index] && images)
        m_barButtons[index]->SetImage(images->img_normal, images->img_hover, images->img_pressed,
                                      images->img_selected, images->img_disabled);
}

bool LivePanel::CreateLeftAlignButtons(QHBoxLayout* layout)
{
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int index = MicVolume; index <= EventSpot; ++index) {
        if (!AddBarButton(layout, index))
            return false;
    }
    // Taken after the buttons exist, because the muted pictures replace those just loaded.
    // ToggleVolumePopup reads the same flags under the same lock.
    QMutexLocker locker(&m_mtMicSpeaker);
    if (m_bMicMute)
        SetBarButtonImage(MicVolume, kMicMutedImage);
    if (m_bSpeakerMute)
        SetBarButtonImage(AudioVolume, kSpeakerMutedImage);
    return true;
}

bool LivePanel::CreateCenterAlignButtons(QHBoxLayout* layout)
{
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // LoadLayouts uses this navigator without a check, so it has to be made before the layouts are
    // loaded.
    m_pPageNavi = new QPirelPageNavi(this);
    m_pPageNavi->GetPrevButton()->SetTooltip(tr("Prev Page"), kTooltipMs);
    m_pPageNavi->GetNextButton()->SetTooltip(tr("Next Page"), kTooltipMs);
    ConnectChecked(m_pPageNavi, SIGNAL(sigClickedPrevBtn()), this, SLOT(slotClickedPrevBtn()));
    ConnectChecked(m_pPageNavi, SIGNAL(sigClickedNextBtn()), this, SLOT(slotClickedNextBtn()));
    ConnectChecked(m_pPageNavi, SIGNAL(sigCurPageUpdate()), this, SLOT(slotUpdateCurrentPage()));
    layout->addWidget(m_pPageNavi, 0);
    return true;
}

bool LivePanel::CreateRightAlignButtons(QHBoxLayout* layout)
{
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int index = Layout; index <= DisconnectAll; ++index) {
        if (!AddBarButton(layout, index))
            return false;
    }
    return true;
}

bool LivePanel::CreateMenuButtons()
{
    auto* left = new QHBoxLayout;
    auto* centre = new QHBoxLayout;
    auto* right = new QHBoxLayout;
    m_pControlBar = new UI::PixmapWidget(this, QStringLiteral("live controls"));
    if (const QColor* colour = Skin()->get_define_color(9))
        m_pControlBar->setColors(*colour);
    m_pControlBar->setFixedHeight(Skin()->get_coordinate_size(4));
    // Stops at the first group that fails, before any of the three layouts is put into the bar.
    if (!CreateLeftAlignButtons(left) || !CreateCenterAlignButtons(centre) || !CreateRightAlignButtons(right))
        return false;
    m_pBarLayout->addLayout(left);
    // This spacer takes all spare width, so the page navigation does not sit in the middle: it
    // stands 18 pixels left of the right-hand buttons.
    m_pBarLayout->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pBarLayout->addLayout(centre);
    m_pBarLayout->addSpacerItem(new QSpacerItem(18, 1, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_pBarLayout->addLayout(right);
    m_pBarLayout->setSpacing(0);
    m_pBarLayout->setContentsMargins(6, 0, 6, 0);
    return true;
}

// A failed Create is only logged, and the steps that follow still run. The time it took is logged
// either way.
void LivePanel::CreateSurfaceWindow()
{
    CVistrel* surface = GetVistrel();
    QElapsedTimer clock;
    clock.start();
    if (!surface->Create(kSlotCount, m_pMonitor->geometry(), true, m_pMonitor))
        qDebug("Display Library Create : Fail\n");
    qDebug("Create Display Lib %d", int(clock.elapsed()));
    UpdateOSDInfo();
    // The surface is a QWindow and needs a container widget to live inside the monitor. The
    // container takes ownership of the window and must accept drops itself, since it covers the
    // monitor.
    if (QWindow* window = surface->GetSurface()) {
        m_pWindowContainer = QWidget::createWindowContainer(window, m_pMonitor);
        m_pWindowContainer->setAcceptDrops(true);
    }
    surface->SetViewLayout(GetViewLayout());
}

void LivePanel::DressSurface()
{
    CVistrel* surface = GetVistrel();
    QGlobalConfig* config = QGlobalConfig::GetInstance();
    // Without a skin library the surface keeps the pictures it has.
    if (GUI_SKIN::CSkinEntry* library = config->GetSkinLibrary())
        library->load_display_lib_images(surface);
    // An empty path leaves the background alone.
    if (const QString path = config->GetLogoInfo()->BackgroundImage; !path.isEmpty()) {
        QImage background(path);
        surface->SetBgImage(background);
    }
    surface->GetContext();
}

void LivePanel::SetSurfaceTooltips()
{
    CVistrel* surface = GetVistrel();
    SurfaceTooltips::Apply(surface, SurfaceTooltips::kLastButton);
    surface->SetDisconnectMsg(tr("Disconnect"));
}

void LivePanel::LoadLayouts()
{
    CVistrel* surface = GetVistrel();
    CCustomLayout layouts(QGlobalConfig::GetInstance()->GetAllLayout());
    // The surface must know the stored layouts before it is asked for one below, otherwise a user
    // layout's number could not be found.
    surface->SetCustomLayout(layouts);
    CLayoutItem item;
    // If the surface does not know the number, the current item stays as it was.
    if (surface->GetLayout(GetViewLayout(), item))
        SetCurrentLayoutItem(item);
    // The navigator gets the number of views in the layout, not the layout number, because that is
    // what decides how many pages there are.
    m_pPageNavi->SetViewLayout(int(GetCurrentLayoutItem().nNumberOfView));
}

void LivePanel::ConnectSurface()
{
    CVistrelSurface* surface = GetVistrel()->GetSurface();
    ConnectChecked(&m_timeBarTimer, SIGNAL(timeout()), this, SLOT(slotUpdateTimeBar()));
    ConnectChecked(&m_recInfoTimer, SIGNAL(timeout()), this, SLOT(slotUpdateRecInfo()));
    // Passing the click on through the panel's own signal lets others listen for bar clicks too;
    // the next connection brings it to slotClickMenuButtons.
    ConnectChecked(m_pButtonMapper, SIGNAL(mapped(int)), this, SIGNAL(clicked(int)));
    ConnectChecked(this, SIGNAL(clicked(int)), this, SLOT(slotClickMenuButtons(int)));
    ConnectChecked(this,
                   SIGNAL(signalNeedConnectDevices(QList<TySpDeviceGroupInfo>, QList<TySpDeviceInfo>, int)), this,
                   SLOT(slotNeedConnectDevices(QList<TySpDeviceGroupInfo>, QList<TySpDeviceInfo>, int)));
    ConnectChecked(this,
                   SIGNAL(signalNeedDisconnectDevices(QList<TySpDeviceGroupInfo>, QList<TySpDeviceInfo>, int)),
                   this, SLOT(slotNeedDisconnectDevices(QList<TySpDeviceGroupInfo>, QList<TySpDeviceInfo>, int)));
    // The surface window may be missing. Timers, buttons and login changes are connected all the
    // same.
    if (surface) {
        // Drops are read after the drag has ended.
        ConnectChecked(surface, SIGNAL(signalDropEvent(QDropEvent*, QObject*, int)), this,
                       SLOT(slotDropEvent(QDropEvent*, QObject*, int)), Qt::QueuedConnection);
        // The texts are temporaries, but they live until the end of the full call, so constData()
        // stays valid while the connection is made.
        for (const char* signal : kSurfaceSignals)
            ConnectChecked(surface, SignalText(signal).constData(), this, SlotOfSignal(signal).constData());
        for (const auto& each : kRenamedSurfaceSignals)
            ConnectChecked(surface, SignalText(each.signal).constData(), this, SlotText(each.slot).constData());
        // The move takes the speeds back: a direct call on the GUI thread.
        ConnectChecked(surface, SIGNAL(signalPtzMouseMove(QRectF, QPoint, int&, int&)), this,
                       SLOT(slotPtzMouseMove(QRectF, QPoint, int&, int&)), Qt::DirectConnection);
    }
    ConnectChecked(&m_ptzTimer, SIGNAL(timeout()), this, SLOT(slotPtzTimer()));
    ConnectChecked(&m_eventTimer, SIGNAL(timeout()), this, SLOT(slotEventTimer()));
    ConnectChecked(&m_eRecordTimer, SIGNAL(timeout()), this, SLOT(slotERecordTimer()));
    // A login or logout while the panel is open changes what it may show and do.
    ConnectChecked(QGlobalConfig::GetInstance(), SIGNAL(ChangeLogginStatus(bool)), this,
                   SLOT(slotChangeLoginStatus(bool)));
    ConnectChecked(this, SIGNAL(signalTimeJump(int, QDateTime)), this, SLOT(slotTimeJump(int, QDateTime)));
    ConnectChecked(this, SIGNAL(signalUpdateRecInfo()), this, SLOT(slotUpdateRecInfo()));
}

// An index outside the bar gives null, as does a button not made yet, so callers test a single
// result.
QPirelButton* LivePanel::GetBarButton(int index) const
{
    return index >= 0 && index < int(m_barButtons.size()) ? m_barButtons[index] : nullptr;
}

void LivePanel::bottomButtonShowHide(int index, bool show)
{
    if (QPirelButton* button = GetBarButton(index))
        button->setVisible(show);
}

void LivePanel::ApplyLoginButtons(quint64 authority)
{
    // Stored before the full-screen test, so that a login change during full screen is not lost:
    // setFullScreen applies it on the way back.
    m_nLoginAuthority = authority;
    if (m_bFullScreen)
        return;
    // One right governs both the microphone and the speaker button. The buttons not named here are
    // open to each login.
    const bool audio = UserAuthority::Grants(authority, UserAuthority::Audio);
    bottomButtonShowHide(MicVolume, audio);
    bottomButtonShowHide(AudioVolume, audio);
    bottomButtonShowHide(Snapshot, UserAuthority::Grants(authority, UserAuthority::SnapShot));
}

void LivePanel::setFullScreen(bool on)
{
    m_bFullScreen = on;
    if (m_pControlBar)
        m_pControlBar->setVisible(!on);
    if (m_pPageNavi)
        m_pPageNavi->setVisible(!on);
    // On return from full screen this shows all buttons, even those the login may not use.
    // ApplyLoginButtons below must therefore come after it: without the snapshot right, the
    // snapshot button is shown here and hidden again there.
    for (QPirelButton* button : m_barButtons) {
        if (button)
            button->setVisible(!on);
    }
    if (!on)
        ApplyLoginButtons(m_nLoginAuthority);
}

void LivePanel::slotClickMenuButtons(int index)
{
    CVistrel* surface = GetVistrel();
    switch (index) {
    case Snapshot:
        SnapshotDisplay();
        break;
    case EventSpot:
        if (surface) {
            const int view = surface->GetSelect();
            // Asks the surface for the present state and requests the opposite, so the same button
            // switches the event spot on and off for the selected view.
            SetEventChannel(view, !surface->IsEnableEventChannel(view));
        }
        break;
    case Layout:
        // Opens the picker, or closes it if it is already showing.
        CreateSelectChView(0);
        break;
    case Fullscreen:
        if (GetContainer() && GetCallback())
            GetCallback()->callFullScreen(true);
        break;
    case DisconnectAll:
        CloseStreamAll();
        break;
    case MicVolume:
    case AudioVolume:
        ToggleVolumePopup(index);
        break;
    default:
        break;
    }
}

// Works as a toggle like the layout picker: a visible popup is closed, a hidden one is replaced by
// a new one with current values. Kind 0 is the microphone, which is also its index in the bar; the
// other kind is the speaker.
void LivePanel::ToggleVolumePopup(int kind)
{
    // A reference to the member pointer, so that deleting, clearing and creating below act on the
    // right member without a second branch.
    UI::QMicSpeakerDialog*& popup = kind == 0 ? m_pMicPopup : m_pSpeakerPopup;
    if (popup) {
        const bool shown = popup->isVisible();
        delete popup;
        popup = nullptr;
        if (shown)
            return;
    }
    int level;
    bool muted;
    {
        // Level and mute flag are copied together under the lock, so they belong to the same
        // moment. The lock is released before the dialog is built.
        QMutexLocker locker(&m_mtMicSpeaker);
        level = kind == 0 ? m_nMic : m_nSpeaker;
        muted = kind == 0 ? m_bMicMute : m_bSpeakerMute;
    }
    popup = new UI::QMicSpeakerDialog(nullptr, kind, 1, 100, level, muted);
    if (kind == 0) {
        ConnectChecked(popup, SIGNAL(signalChangeMicValue(int)), this, SLOT(slotChangeMicValue(int)));
        // Mute and Escape are queued, so their slots run after the popup has finished its own
        // event. Level changes are passed on with the default connection.
        ConnectChecked(popup, SIGNAL(signalMicClickedMute()), this, SLOT(slotMicClickedMute()), Qt::QueuedConnection);
        ConnectChecked(popup, SIGNAL(signalKeyPressEsc()), this, SLOT(slotMicEscPress()), Qt::QueuedConnection);
    } else {
        ConnectChecked(popup, SIGNAL(signalChangeSpeakerValue(int)), this, SLOT(slotChangeSpeakerValue(int)));
        ConnectChecked(popup, SIGNAL(signalSpeakerClickedMute()), this, SLOT(slotSpeakerClickedMute()),
                       Qt::QueuedConnection);
        ConnectChecked(popup, SIGNAL(signalKeyPressEsc()), this, SLOT(slotSpeakerEscPress()), Qt::QueuedConnection);
    }
    // Left edge 5 (speaker 50) pixels into the monitor, bottom edge 6 pixels above its bottom.
    const QPoint bottomLeft = m_pMonitor->mapToGlobal(QPoint(kind == 0 ? 5 : 50, m_pMonitor->height() - 6));
    // The popup is placed by its bottom edge. With the monitor at the top of the screen and 600
    // high, that edge is at 594, and a popup 200 high starts at 394.
    popup->move(bottomLeft.x(), bottomLeft.y() - popup->height());
    popup->show();
    popup->setFocus(Qt::OtherFocusReason);
}

void LivePanel::keyPressEvent(QKeyEvent* event)
{
    // Escape asks for the end of full screen whether or not it is on. The event still goes to the
    // base class, as each other key does.
    if (event->key() == Qt::Key_Escape && GetMainPanel())
        GetMainPanel()->callFullScreen(false);
    QWidget::keyPressEvent(event);
}

// Leaves full screen through the callback, where the key handlers around it go through the main
// panel.
void LivePanel::slotKeyPressChildWidget()
{
    if (GetContainer() && GetCallback())
        GetCallback()->callFullScreen(false);
}

// Keys pressed over the surface arrive here, since the embedded window receives them instead of
// the panel. Only Escape counts, and only while full screen is on.
void LivePanel::slotKeyPress(QKeyEvent* pEvent)
{
    if (pEvent && pEvent->key() == Qt::Key_Escape && m_bFullScreen && GetMainPanel())
        GetMainPanel()->callFullScreen(false);
}

// The title goes straight to the surface and is not kept here, so without a surface it is dropped.
void LivePanel::UpdateDeviceTitle(int view, QString title)
{
    if (GetVistrel())
        GetVistrel()->SetCaption(view, title);
}

} // namespace SELVANTAV2
