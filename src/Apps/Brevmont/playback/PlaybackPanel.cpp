/*
 * Runs the playback tab: builds the video surface, the control bar and the timeline area, and
 * turns clicks into playback commands. Initialize creates the manager first, because the later
 * steps read from it or connect to it, then the bar, the splitter around monitor and controls, and
 * the surface inside the monitor. A bar click travels through the signal mapper as an index to
 * slotClickMenuButtons, which calls the manager or its playback object. After a play or step
 * command the resulting speed is read back to refresh slider, label and play picture. The
 * destructor releases the devices before deleting what shows them.
 */
#include "PlaybackPanel.h"

#include "CPBManage.h"
#include "CVistrel.h"
#include "CVistrelSurface.h"
#include "ConnectChecked.h"
#include "CustomLayout.h"
#include "JOVCustomSlider.h"
#include "JOVPlayBackCtrlManager.h"
#include "JOVPlayBackFuncWidget.h"
#include "MainFrame_callback.h"
#include "MainPanel.h"
#include "PixmapWidget.h"
#include "PlayBackCtrlWidget.h"
#include "PsButton.h"
#include "QConfigDatabase.h"
#include "QGlobalConfig.h"
#include "QJvLabel.h"
#include "QJvMenu.h"
#include "QMicSpeakerDialog.h"
#include "QPirelButton.h"
#include "QPirelPageNavi.h"
#include "SurfaceTooltips.h"
#include "SvContainer.h"
#include "TabBar.h"
#include "TimelineSeconds.h"

#include <Basis/Common/CSkinEntry.h>

#include <QAction>
#include <QActionGroup>
#include <QDebug>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalMapper>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>

namespace SELVANTAV2 {

namespace {

constexpr int kTooltipMs = 3000;
// 180 of these make the 15552000 seconds that Initialize adds to the current time.
constexpr quint64 kDaySeconds = 86400;
constexpr int kSkinFrames = 5;
constexpr quint32 kPlayImage = 57;
constexpr quint32 kPauseImage = 58;
constexpr quint32 kSpeakerImage = 11;
constexpr quint32 kSpeakerMutedImage = 12;
constexpr quint32 kSliderImage = 61;
// Looked up with get_pixmap_image, unlike the button pictures, which go through get_button_image;
// the 18 in the table below is therefore a different picture.
constexpr quint32 kBarBackground = 18;

// The bar's buttons: skin picture and tooltip; image 0 marks the places of other widgets.
const struct
{
    // The table is indexed directly by the bar button index, so an entry's position must match its
    // button. The entries with image 0 are not passed to AddBarButton.
    quint32 image;
    const char* tooltip;
} kBarButtons[PlaybackPanel::BarButtonCount] = {
    {kSpeakerImage, QT_TRANSLATE_NOOP("SELVANTAV2::PlaybackPanel", "Sound")},
    {13, QT_TRANSLATE_NOOP("SELVANTAV2::PlaybackPanel", "Snapshot")},
    {53, QT_TRANSLATE_NOOP("SELVANTAV2::PlaybackPanel", "Export Status")},
    {0, nullptr},
    {16, QT_TRANSLATE_NOOP("SELVANTAV2::PlaybackPanel", "Layout")},
    {17, QT_TRANSLATE_NOOP("SELVANTAV2::PlaybackPanel", "Fullscreen")},
    {18, QT_TRANSLATE_NOOP("SELVANTAV2::PlaybackPanel", "Disconnect All")},
    {55, QT_TRANSLATE_NOOP("SELVANTAV2::PlaybackPanel", "Move first")},
    {56, QT_TRANSLATE_NOOP("SELVANTAV2::PlaybackPanel", "Fast rewind")},
    {kPlayImage, QT_TRANSLATE_NOOP("SELVANTAV2::PlaybackPanel", "play")},
    {59, QT_TRANSLATE_NOOP("SELVANTAV2::PlaybackPanel", "Fast forward")},
    {60, QT_TRANSLATE_NOOP("SELVANTAV2::PlaybackPanel", "Move last")},
    {0, nullptr},
    {62, QT_TRANSLATE_NOOP("SELVANTAV2::PlaybackPanel", "Step Backward")},
    {0, nullptr},
    {63, QT_TRANSLATE_NOOP("SELVANTAV2::PlaybackPanel", "Step change")},
    {64, QT_TRANSLATE_NOOP("SELVANTAV2::PlaybackPanel", "Step Forward")},
};

// The step menu: text and seconds per step (0: one frame).
const struct
{
    // The position in this table is the step index, kept in m_nPlaybackStep and in the data of
    // each menu action.
    const char* text;
    int seconds;
} kSteps[PlaybackPanel::kStepCount] = {
    {QT_TRANSLATE_NOOP("SELVANTAV2::PlaybackPanel", "1 Frame"), 0},
    {QT_TRANSLATE_NOOP("SELVANTAV2::PlaybackPanel", "5 Second"), 5},
    {QT_TRANSLATE_NOOP("SELVANTAV2::PlaybackPanel", "10 Second"), 10},
    {QT_TRANSLATE_NOOP("SELVANTAV2::PlaybackPanel", "30 Second"), 30},
    {QT_TRANSLATE_NOOP("SELVANTAV2::PlaybackPanel", "1 Minute"), 60},
    {QT_TRANSLATE_NOOP("SELVANTAV2::PlaybackPanel", "5 Minute"), 300},
    {QT_TRANSLATE_NOOP("SELVANTAV2::PlaybackPanel", "10 Minute"), 600},
};

// Indexed by the button index minus MoveFirst, so the five play buttons must stay consecutive and
// in this order.
const char* const kPlayCommands[] = {
    "PLAYBACK_EM_MOVE_FIRST", "PLAYBACK_EM_FAST_REW", "PLAYBACK_EM_PLAY", "PLAYBACK_EM_FAST_FORWARD",
    "PLAYBACK_EM_MOVE_LAST",
};

const QColor kSpeedText(157, 171, 188);

} // namespace

PlaybackPanel::PlaybackPanel(QGlobalConfig* config, QWidget* parent, SvContainer* container,
                             MainFrame_callback* callback, int index)
    : DispPanel(config, parent, container, callback, index)
{
    // Holds until CreatePlayRows sets kSpeedDelayMs; without a skin that point is not reached.
    m_speedTimeLine.setDuration(1000);
    // A parent that is not a tab widget is allowed and simply leaves the tab bar unset.
    if (auto* tabs = qobject_cast<QTabWidget*>(parent))
        SetTabBar(reinterpret_cast<TabBar*>(tabs->tabBar()));
    Initialize();
}

PlaybackPanel::~PlaybackPanel()
{
    // The search stream draws into this panel's surface from its workers.
    Release();
    slotActCancelLayout();
    if (m_pPBCtrlManager) {
        // Clears the slots through both the manager and the surface, so it has to come before
        // either is destroyed.
        disconnectAll();
        m_pPBCtrlManager->uninitialize();
        // The control widget and its children hold plain pointers to the manager, so they have to
        // go first.
        delete m_pPBCtrlWidget;
        m_pPBCtrlWidget = nullptr;
        delete m_pPBCtrlManager;
        m_pPBCtrlManager = nullptr;
    }
    // Comes after disconnectAll, which still resets the views and audio of the surface.
    DestroyVistrel();
    delete m_pSpeakerDialog;
}

// Returns false when the skin or one of its required pictures is missing. The panel then exists
// with its manager but without the control area and surface, which is why several methods test
// their pointers.
bool PlaybackPanel::Initialize()
{
    delete m_pPBCtrlManager;
    m_pPBCtrlManager = new JOVPlayBackCtrlManager(Config(), Database::QConfigDatabase::GetInstance());
    m_pPBCtrlManager->setOwnerPanel(this);
    GUI_SKIN::CSkinEntry* skin = GetContainer() ? GetContainer()->GetSkinEntry() : nullptr;
    m_pPBCtrlManager->setSkin(skin);
    const quint64 now = TimelineSeconds::Now();
    qDebug() << "[PlaybackPanel::Initialize] timeline" << now + 180 * kDaySeconds << now;
    m_pPBCtrlManager->initialize(now + 180 * kDaySeconds, now);
    m_pPBCtrlManager->getPBManagePtr()->SetDisplayControl(this);
    connect(m_pPBCtrlManager, &JOVPlayBackCtrlManager::deviceAwayChanged, this, &PlaybackPanel::ShowDeviceAway);
    setAcceptDrops(true);
    installEventFilter(this);
    InitContextMenu();
    // The manager, drop handling, event filter and context menu above work without a skin;
    // everything below draws with one.
    if (!skin)
        return false;
    SetSkin(skin);
    setColors();
    m_nButtonSpacing = skin->get_coordinate_size(5);
    m_pButtonMapper = new QSignalMapper(this);
    m_pControlBarLayout = new QHBoxLayout;
    m_pControlBarLayout->setContentsMargins(m_nButtonSpacing, 4, m_nButtonSpacing, 0);
    // The monitor has to exist before CreateControlArea puts it into the splitter and
    // CreateSurface reads its geometry.
    if (!CreateMonitor() || !CreateMenuButtons())
        return false;
    initPlaybackStepMenu();
    m_pControlBar->setLayout(m_pControlBarLayout);
    m_pControlBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The order matters: CreateSurface also uses the page navigator made with the bar, and
    // ConnectSurface needs the surface that was just created.
    CreateControlArea();
    CreateSurface();
    ConnectSurface();
    return true;
}

bool PlaybackPanel::CreateMonitor()
{
    return CreateMonitorWidget(QStringLiteral("playback panel")) != nullptr;
}

// Makes one button from its table entry, maps it to its index and records it in m_pButtons, where
// SetButtonImage and GetBarButton find it. A missing picture set returns false, which makes the
// whole bar creation fail.
bool PlaybackPanel::AddBarButton(QHBoxLayout* layout, int index)
{
    const GUI_SKIN::BUTTONIMG* images = Skin()->get_button_image(kBarButtons[index].image);
    if (!images)
        return false;
    auto* button = new UI::PsButton(this, 0, QStringLiteral("Main Close Button"));
    button->LoadImageEx(images->img_normal, images->img_hover, images->img_pressed, images->img_selected,
                        images->img_disabled, kSkinFrames);
    button->ActiveTooltip(tr(kBarButtons[index].tooltip), kTooltipMs);
    AddMappedButton(layout, button, m_pButtonMapper, index);
    m_pButtons[index] = button;
    return true;
}

// Swaps the pictures of an existing button and does nothing without a skin, a button or a picture
// set, so callers need no checks of their own.
void PlaybackPanel::SetButtonImage(int index, quint32 image)
{
    const GUI_SKIN::BUTTONIMG* images = Skin() ? Skin()->get_button_image(image) : nullptr;
    UI::PsButton* button = m_pButtons[index];
    if (!button || !images)
        return;
    // Saved here and restored after the swap, so the button keeps its place and size whatever the
    // new pictures measure.
    const QRect place = button->geometry();
    button->ReplacePixmap(images->img_normal, images->img_hover, images->img_pressed, images->img_selected,
                          images->img_disabled);
    button->setGeometry(place);
    button->update();
}

bool PlaybackPanel::CreateLeftAlignButtons(QHBoxLayout* layout)
{
    for (int index : {Sound, Snapshot, ExportStatus}) {
        layout->setSpacing(m_nButtonSpacing);
        if (!AddBarButton(layout, index))
            return false;
    }
    // This spacer and the one opening the right group share the spare width, which keeps the
    // centre group between them.
    layout->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Held while m_bSpeakerMute is read. AddBarButton put the plain speaker picture on the button,
    // so a muted state has to be applied afterwards, once the Sound button exists.
    QMutexLocker locker(&m_mtMicSpeaker);
    if (m_bSpeakerMute) {
        SetButtonImage(Sound, kSpeakerMutedImage);
        m_nSoundImage = kSpeakerMutedImage;
    }
    return true;
}

bool PlaybackPanel::CreateRightAlignButtons(QHBoxLayout* layout)
{
    // Opens the group, so the navigator and its buttons are pushed to the right edge.
    layout->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* navigator = new QHBoxLayout;
    navigator->setSpacing(0);
    m_pPageNavi = new QPirelPageNavi(this);
    m_pPageNavi->GetPrevButton()->SetTooltip(tr("Prev Page"), kTooltipMs);
    m_pPageNavi->GetNextButton()->SetTooltip(tr("Next Page"), kTooltipMs);
    ConnectChecked(m_pPageNavi, SIGNAL(sigClickedPrevBtn()), this, SLOT(slotClickedPrevBtn()));
    ConnectChecked(m_pPageNavi, SIGNAL(sigClickedNextBtn()), this, SLOT(slotClickedNextBtn()));
    ConnectChecked(m_pPageNavi, SIGNAL(sigCurPageUpdate()), this, SLOT(slotUpdateCurrentPage()));
    navigator->addWidget(m_pPageNavi);
    layout->addLayout(navigator);
    for (int index : {Layout, Fullscreen, DisconnectAll}) {
        layout->setSpacing(m_nButtonSpacing);
        if (!AddBarButton(layout, index))
            return false;
    }
    return true;
}

// Builds the play buttons above the speed slider. The background picture is optional, but a
// missing button or slider picture returns nullptr and so fails the bar.
QWidget* PlaybackPanel::CreatePlayRows()
{
    auto* group = new UI::PixmapWidget(this, QStringLiteral("PB_BTN_CTRL_BG_BAR"));
    group->setFixedSize(212, 35);
    if (const GUI_SKIN::PIXIMG* background = Skin()->get_pixmap_image(kBarBackground))
        group->setPixmap(background->pixmap, 1);
    auto* rows = new QVBoxLayout(group);
    rows->setSpacing(0);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    top->setSpacing(0);
    top->setContentsMargins(0, 0, 0, 0);
    // The gaps of the top row come to 25 + 5 × 8 + 17 = 82, leaving 130 of the 212 pixels for five
    // buttons.
    top->addSpacing(25);
    for (int index : {MoveFirst, FastRewind, Play, FastForward, MoveLast}) {
        if (!AddBarButton(top, index))
            return nullptr;
        top->addSpacing(8);
    }
    top->addSpacing(17);
    rows->addLayout(top);
    const GUI_SKIN::BUTTONIMG* slider = Skin()->get_button_image(kSliderImage);
    if (!slider)
        return nullptr;
    auto* second = new QHBoxLayout;
    second->setSpacing(0);
    second->setContentsMargins(0, 0, 0, 0);
    // With the slider's 148 and the gap of 10 this leaves 22 pixels for the speed label.
    second->addSpacing(32);
    m_pSpeedSlider = new JOVCustomSlider(slider->img_normal, slider->img_pressed, slider->img_hover,
                                         slider->img_disabled, QColor(0, 0, 0, 0), QColor(27, 52, 72, 255), group);
    m_pSpeedSlider->setOrientation(Qt::Horizontal);
    m_pSpeedSlider->setFixedSize(148, 15);
    m_pSpeedSlider->setContentsMargins(0, 0, 0, 0);
    // Negative values are backward speeds and 0 is the middle. The value stays 0 here, matching
    // the label's first text "0x".
    m_pSpeedSlider->setRange(-5, 5);
    m_pSpeedSlider->setPageStep(1);
    ConnectChecked(m_pSpeedSlider, SIGNAL(valueChanged(int)), this, SLOT(slotPlaybackSpeedSliderValueChange()));
    // The time line serves as a delay, not as an animation: its finished() signal calls
    // slotPlaybackSpeedChange once kSpeedDelayMs have passed after a start.
    m_speedTimeLine.setDuration(kSpeedDelayMs);
    m_speedTimeLine.setFrameRange(0, 1);
    m_speedTimeLine.setUpdateInterval(kSpeedDelayMs);
    ConnectChecked(&m_speedTimeLine, SIGNAL(finished()), this, SLOT(slotPlaybackSpeedChange()));
    m_pSpeedLabel = new QLabel(QStringLiteral("0x"), group);
    if (QFont* font = Skin()->get_font(18))
        m_pSpeedLabel->setFont(*font);
    QPalette palette = m_pSpeedLabel->palette();
    palette.setColor(QPalette::Base, QColor(12, 23, 34));
    palette.setColor(QPalette::WindowText, kSpeedText);
    m_pSpeedLabel->setPalette(palette);
    m_pSpeedLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    second->addWidget(m_pSpeedSlider);
    second->addSpacing(10);
    second->addWidget(m_pSpeedLabel);
    rows->addLayout(second);
    return group;
}

// Builds the step controls. Back, change and forward are bar buttons, and the label between them
// shows the chosen step.
QWidget* PlaybackPanel::CreateStepBar()
{
    m_pStepBar = new UI::PixmapWidget(this, QStringLiteral("PB_BTN_CTRL_BG_BAR"));
    m_pStepBar->setFixedSize(142, 35);
    if (const GUI_SKIN::PIXIMG* background = Skin()->get_pixmap_image(kBarBackground))
        m_pStepBar->setPixmap(background->pixmap, 1);
    m_pStepBarLayout = new QHBoxLayout(m_pStepBar);
    m_pStepBarLayout->setSpacing(0);
    if (!AddBarButton(m_pStepBarLayout, StepBackward))
        return nullptr;
    m_pStepLabel = new UI::QJvLabel(tr(kSteps[m_nPlaybackStep].text), m_pStepBar);
    m_pStepLabel->setAlignment(Qt::AlignCenter);
    QPalette palette = m_pStepLabel->palette();
    palette.setColor(QPalette::WindowText, kSpeedText);
    m_pStepLabel->setPalette(palette);
    if (QFont* font = Skin()->get_font(17))
        m_pStepLabel->setFont(*font);
    // The label opens the same step menu as the StepChange button, so a click on either works.
    ConnectChecked(m_pStepLabel, SIGNAL(clicked()), this, SLOT(slotTimeJumpSetup()));
    m_pStepBarLayout->addWidget(m_pStepLabel);
    if (!AddBarButton(m_pStepBarLayout, StepChange) || !AddBarButton(m_pStepBarLayout, StepForward))
        return nullptr;
    // A direct connection beside the mapper: StepChange also reaches slotClickMenuButtons, which
    // ignores it in its default branch.
    ConnectChecked(m_pButtons[StepChange], SIGNAL(clicked()), this, SLOT(slotTimeJumpSetup()));
    return m_pStepBar;
}

bool PlaybackPanel::CreateCenterAlignButtons(QHBoxLayout* layout)
{
    QWidget* play = CreatePlayRows();
    if (!play)
        return false;
    layout->addWidget(play);
    layout->addSpacing(22);
    QWidget* steps = CreateStepBar();
    if (!steps)
        return false;
    layout->addWidget(steps);
    return true;
}

bool PlaybackPanel::CreateMenuButtons()
{
    m_pControlBar = new UI::PixmapWidget(this, QStringLiteral("playback controls"));
    if (const QColor* colour = Skin()->get_skin_color(5))
        m_pControlBar->setColors(*colour);
    m_pControlBar->setFixedHeight(Skin()->get_coordinate_size(4));
    auto* left = new QHBoxLayout;
    auto* right = new QHBoxLayout;
    auto* centre = new QHBoxLayout;
    // The groups are built in turn and the first failure skips the others.
    if (!CreateLeftAlignButtons(left) || !CreateRightAlignButtons(right) || !CreateCenterAlignButtons(centre)) {
        qWarning("[PlaybackPanel::CreateMenuButtons] a skin picture of the control bar is missing");
        // The three layouts have no parent yet and must be deleted by hand. Deleting a layout
        // leaves its widgets alone; those belong to their parent widgets.
        delete left;
        delete right;
        delete centre;
        return false;
    }
    // From here on the bar's layout owns the three groups.
    m_pControlBarLayout->addLayout(left);
    m_pControlBarLayout->addLayout(centre);
    m_pControlBarLayout->addLayout(right);
    m_pControlBarLayout->setSpacing(0);
    return true;
}

// Creates the menu and its actions once; a second call finds both and changes nothing.
void PlaybackPanel::initPlaybackStepMenu()
{
    if (!m_pStepMenu) {
        m_pStepMenu = new QJvMenu(this);
        m_pStepMenu->setFixedSize(187, 207);
    }
    if (!m_pStepActionGroup) {
        m_pStepActionGroup = new QActionGroup(m_pStepMenu);
        // Not exclusive, so the group merely gathers the triggered signals of its actions into
        // one.
        m_pStepActionGroup->setExclusive(false);
        for (int index = 0; index < kStepCount; ++index) {
            QAction* action = m_pStepMenu->addAction(tr(kSteps[index].text));
            // slotPlaybackStepAct reads this index back to learn which step was chosen.
            action->setData(index);
            m_pStepActionGroup->addAction(action);
        }
        ConnectChecked(m_pStepActionGroup, SIGNAL(triggered(QAction*)), this, SLOT(slotPlaybackStepAct(QAction*)));
    }
}

// Needs the initialised manager, the monitor and the finished control bar. It stacks bar and
// timeline area into one widget and puts that below the monitor in a splitter.
void PlaybackPanel::CreateControlArea()
{
    m_pPBCtrlWidget = new PlayBackCtrlWidget(m_pPBCtrlManager, Skin(), this);
    m_pPBCtrlWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ConnectChecked(this, SIGNAL(showExportStatus()), m_pPBCtrlWidget->getPBFuncWidget(), SLOT(showExportStatus()));
    m_pControlArea = new UI::PixmapWidget(this, QStringLiteral("playback controls"));
    m_pControlArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* area = new QVBoxLayout(m_pControlArea);
    area->setAlignment(Qt::AlignTop);
    area->setSpacing(0);
    area->setContentsMargins(0, 0, 0, 0);
    area->addWidget(m_pControlBar);
    area->addWidget(m_pPBCtrlWidget);
    ConnectChecked(m_pControlArea, SIGNAL(signalResizeEvent(QResizeEvent*)), this,
                   SLOT(slotDisplayWidgetSizeChange(QResizeEvent*)));
    ConnectChecked(m_pPBCtrlWidget, SIGNAL(widgetHeightChange()), this, SLOT(slotPlaybackCtrlWidgetSizeChange()));
    m_pSplitter = new QSplitter(Qt::Vertical, this);
    m_pSplitter->setContentsMargins(0, 0, 0, 0);
    m_pSplitter->setHandleWidth(1);
    // The monitor is part 0 and the control area part 1; slotSplitterMoved passes its sizes in
    // this order.
    m_pSplitter->addWidget(m_pMonitor);
    m_pSplitter->addWidget(m_pControlArea);
    // Neither part can be dragged down to nothing.
    m_pSplitter->setCollapsible(0, false);
    m_pSplitter->setCollapsible(1, false);
    // Queued because the slot calls setSizes on the same splitter, which should happen after the
    // splitter has finished the move it is reporting.
    ConnectChecked(m_pSplitter, SIGNAL(splitterMoved(int, int)), this, SLOT(slotSplitterMoved(int, int)),
                   Qt::QueuedConnection);
    m_pMainLayout = new QVBoxLayout(this);
    m_pMainLayout->setObjectName(QStringLiteral("Playback_layout"));
    m_pMainLayout->setContentsMargins(0, 0, 1, 1);
    m_pMainLayout->setAlignment(Qt::AlignTop);
    m_pMainLayout->setSpacing(0);
    m_pMainLayout->addWidget(m_pSplitter);
}

void PlaybackPanel::CreateSurface()
{
    CVistrel* surface = GetVistrel();
    // A failure is logged and the set-up goes on, so the calls below run either way.
    if (!surface->Create(kSlotCount, m_pMonitor->geometry(), false, m_pMonitor))
        qDebug("Display Library Create : Fail\n");
    UpdateOSDInfo();
    surface->SetDisconnectMsg(tr("Disconnected. Reconnecting..."));
    if (QWindow* window = surface->GetSurface()) {
        // The surface is a QWindow, and the container widget is what lets it sit inside the
        // monitor. It covers the monitor area, so it has to accept drops itself.
        m_pWindowContainer = QWidget::createWindowContainer(window, m_pMonitor);
        m_pWindowContainer->setAcceptDrops(true);
    }
    surface->SetViewLayout(GetViewLayout());
    SurfaceTooltips::Apply(surface, SurfaceTooltips::kLastPlaybackButton);
    ConnectChecked(surface, SIGNAL(signalChannelSelect(int)), this, SLOT(slotChangeSelectChannel(int)),
                   Qt::QueuedConnection);
    CCustomLayout layouts(Config()->GetAllLayout());
    surface->SetCustomLayout(layouts);
    CLayoutItem item;
    // The current layout item changes only if the surface knows the layout; the page navigator
    // below takes its view count from whichever item is then current.
    if (surface->GetLayout(GetViewLayout(), item))
        SetCurrentLayoutItem(item);
    m_pPageNavi->SetViewLayout(int(GetCurrentLayoutItem().nNumberOfView));
    if (GUI_SKIN::CSkinEntry* library = Config()->GetSkinLibrary())
        library->load_display_lib_images(surface);
    // An empty path leaves the surface's own background in place.
    if (const QString path = Config()->GetLogoInfo()->BackgroundImage; !path.isEmpty()) {
        QImage background(path);
        surface->SetBgImage(background);
    }
}

void PlaybackPanel::ConnectSurface()
{
    // The mapper feeds the panel's own clicked signal, which then calls the slot, so code that
    // emits or listens to clicked takes part in the same path.
    ConnectChecked(m_pButtonMapper, SIGNAL(mapped(int)), this, SIGNAL(clicked(int)));
    ConnectChecked(this, SIGNAL(clicked(int)), this, SLOT(slotClickMenuButtons(int)));
    ConnectChecked(this, SIGNAL(signalNeedConnectDevices(QList<TySpDeviceGroupInfo>, QList<TySpDeviceInfo>, int)),
                   this, SLOT(slotNeedConnectDevice(QList<TySpDeviceGroupInfo>, QList<TySpDeviceInfo>, int)));
    ConnectChecked(this,
                   SIGNAL(signalNeedDisconnectDevices(QList<TySpDeviceGroupInfo>, QList<TySpDeviceInfo>, int)),
                   this, SLOT(slotNeedDisconnectDevices(QList<TySpDeviceGroupInfo>, QList<TySpDeviceInfo>, int)));
    // Without a surface the panel's own connections and the login status connection are still
    // made.
    if (CVistrelSurface* surface = GetVistrel()->GetSurface()) {
        // Signal in the first column, slot in the second. These are text signatures resolved at
        // run time, so a mistyped argument list still compiles.
        static const char* const kDirect[][2] = {
            {SIGNAL(signalContextMenu(QMouseEvent*)), SLOT(slotContextMenu(QMouseEvent*))},
            {SIGNAL(signalUpdatePage(int, int, bool)), SLOT(slotUpdatePage(int, int, bool))},
            {SIGNAL(signalDisconnect(int)), SLOT(slotDisconnect(int))},
            {SIGNAL(signalKeyPress(QKeyEvent*)), SLOT(slotKeyPress(QKeyEvent*))},
            {SIGNAL(signalDigitalZoomContextMenu(QMouseEvent*)), SLOT(slotDigitalZoomContextMenu(QMouseEvent*))},
            {SIGNAL(signalRotContextMenu(QMouseEvent*)), SLOT(slotRotContextMenu(QMouseEvent*))},
            {SIGNAL(signalAudio()), SLOT(slotActAudio())},
            {SIGNAL(signalCustomLayoutContextMenu(QMouseEvent*)), SLOT(slotCustomLayoutContextMenu(QMouseEvent*))},
            {SIGNAL(signalSnapshot()), SLOT(slotActSnapShot())},
            {SIGNAL(signalExchangeChannel(int, int)), SLOT(slotExchangeChannel(int, int))},
            {SIGNAL(signalExitRotation(int, float)), SLOT(slotExitRotation(int, float))},
        };
        // Drops are read after the drag has ended.
        ConnectChecked(surface, SIGNAL(signalDropEvent(QDropEvent*, QObject*, int)), this,
                       SLOT(slotDropEvent(QDropEvent*, QObject*, int)), Qt::QueuedConnection);
        for (const auto& pair : kDirect)
            ConnectChecked(surface, pair[0], this, pair[1]);
    }
    ConnectChecked(Config(), SIGNAL(ChangeLogginStatus(bool)), this, SLOT(slotChangeLoginStatus(bool)));
}

// Returns nullptr for an index out of range, and also for a place in the table that holds another
// widget or was not built.
UI::PsButton* PlaybackPanel::GetBarButton(int index) const
{
    return index >= 0 && index < BarButtonCount ? m_pButtons[index] : nullptr;
}

// Branches that return leave the play state alone. The play and step branches break instead and
// reach playPauseBtnImgChange at the end, because they may have changed the speed.
void PlaybackPanel::slotClickMenuButtons(int index)
{
    switch (index) {
    case Sound:
        ToggleSpeakerPopup();
        return;
    case Snapshot:
        SnapshotDisplay();
        return;
    case ExportStatus:
        qDebug("PLAYBACK_EM_EXPORT_STATUS");
        emit showExportStatus();
        return;
    case Layout:
        CreateSelectChView(0);
        return;
    case Fullscreen:
        if (GetContainer() && GetCallback()) {
            GetCallback()->callFullScreen(true);
            // Stays disabled during full screen; the Escape handlers enable it again.
            m_pButtons[Fullscreen]->setEnabled(false);
        }
        return;
    case DisconnectAll:
        qDebug("PLAYBACK_EM_CAMERASTOP");
        disconnectAll();
        return;
    case MoveFirst:
    case FastRewind:
    case Play:
    case FastForward:
    case MoveLast:
        // Raised before the refresh at the end, which moves the speed slider and so triggers its
        // valueChanged slot; the flag marks that change as not made by the user.
        m_bIgnoreSpeedSliderChange = true;
        // Play minus MoveFirst is 2, which picks "PLAYBACK_EM_PLAY".
        qDebug("%s", kPlayCommands[index - MoveFirst]);
        if (index == MoveFirst)
            m_pPBCtrlManager->GoToFirst();
        else if (index == FastRewind)
            m_pPBCtrlManager->FastRewind();
        else if (index == Play)
            m_pPBCtrlManager->ForwardPlay();
        else if (index == FastForward)
            m_pPBCtrlManager->FastForward();
        else
            m_pPBCtrlManager->GoToLast();
        break;
    case StepBackward:
    case StepForward:
        // The refresh after a step can move the slider as well, so the same flag is needed.
        m_bIgnoreSpeedSliderChange = true;
        qDebug(index == StepForward ? "PLAYBACK_EM_STEP_FORWARD" : "PLAYBACK_EM_STEP_BACKWARD");
        stepMenuProc(index == StepForward);
        break;
    default:
        return;
    }
    playPauseBtnImgChange();
}

// Shows the speed the manager reports after a command, not the one that was asked for, so slider,
// label and picture agree with the real state.
void PlaybackPanel::playPauseBtnImgChange()
{
    // disconnectAll calls this too, even from the destructor, and the slider is missing when the
    // bar was not built.
    if (!m_pPBCtrlManager || !m_pSpeedSlider)
        return;
    const int speed = m_pPBCtrlManager->GetPlaySpeed();
    // The slider clamps to -5..5, while the label shows the number unclamped.
    m_pSpeedSlider->setValue(speed);
    m_pSpeedLabel->setText(QStringLiteral("%1x").arg(speed));
    // Any speed other than 0 counts as playing: -2 shows "-2x" with the pause picture.
    m_nPlayImage = speed != 0 ? kPauseImage : kPlayImage;
    SetButtonImage(Play, m_nPlayImage);
    UI::PsButton* button = m_pButtons[Play];
    button->ActiveTooltip(QString(), 1000);
    const GUI_SKIN::BUTTONIMG* images = Skin()->get_button_image(m_nPlayImage);
    // The skin's own label text is preferred; "play" is the fallback when the picture set has
    // none.
    button->ActiveTooltip(images && images->label_text ? *images->label_text : tr("play"), kTooltipMs);
    button->repaint();
}

// Moves by one frame or by the chosen number of seconds. Time jumps are kept inside the recorded
// range.
void PlaybackPanel::stepMenuProc(bool forward)
{
    CPBManage* playback = m_pPBCtrlManager->getPBManagePtr();
    const int seconds = kSteps[m_nPlaybackStep].seconds;
    // Zero seconds stands for a single frame, which the playback object does itself without the
    // range check below.
    if (seconds == 0) {
        if (forward)
            playback->StepForward();
        else
            playback->StepBackward();
        return;
    }
    // The direction only changes the sign, so a 30 second step adds 30 or -30.
    QDateTime target = playback->GetPlayTime().addSecs(forward ? seconds : -seconds);
    if (forward) {
        const QDateTime end = m_pPBCtrlManager->recEndTime(Qt::UTC);
        // Stops one second before the end: with the end at 12:00:00, a 30 second step from
        // 11:59:50 would reach 12:00:20 and becomes 11:59:59.
        if (end < target)
            target = end.addSecs(-1);
        qDebug() << "step jumptime" << target;
    } else {
        const QDateTime start = m_pPBCtrlManager->recStartTime(Qt::UTC);
        // The mirror case: with the start at 08:00:00, going back 30 seconds from 08:00:10 would
        // give 07:59:40 and becomes 08:00:01.
        if (target < start)
            target = start.addSecs(1);
    }
    playback->TimeJump(target);
}

void PlaybackPanel::setPalyBackStepLabelText()
{
    // The label does not exist if the bar was not built.
    if (m_pStepLabel)
        m_pStepLabel->setText(tr(kSteps[m_nPlaybackStep].text));
}

void PlaybackPanel::slotPlaybackStepAct(QAction* pAct)
{
    // A null action selects step 0, one frame. The test below keeps m_nPlaybackStep a valid index
    // into kSteps, which stepMenuProc and the label use unchecked.
    const int step = pAct ? pAct->data().toInt() : 0;
    if (step < 0 || step >= kStepCount)
        return;
    m_nPlaybackStep = step;
    qDebug() << "current playback step" << m_nPlaybackStep;
    setPalyBackStepLabelText();
}

// Takes every device off the panel. It is hidden meanwhile, so the slots are not seen emptying one
// by one.
void PlaybackPanel::disconnectAll()
{
    hide();
    m_pPBCtrlManager->disconnectDevice();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // A slot without a device has nothing to reset.
        if (GetDeviceID(slot).isEmpty())
            continue;
        ResetView(slot);
        GetVistrel()->SetEnableAudio(slot, false);
        SetSlotGuid(slot, QString());
    }
    // Refreshes the speed display now that the manager has let go of the device.
    playPauseBtnImgChange();
    show();
}

void PlaybackPanel::keyPressEvent(QKeyEvent* event)
{
    // Leaves full screen and makes its button usable again; the key still goes on to the base
    // class.
    if (event->key() == Qt::Key_Escape) {
        if (GetCallback())
            GetCallback()->callFullScreen(false);
        if (m_pButtons[Fullscreen])
            m_pButtons[Fullscreen]->setEnabled(true);
    }
    QWidget::keyPressEvent(event);
}

// Handles Escape typed in the video surface, which reports its keys through signalKeyPress. It
// acts only in full screen with a main panel present.
void PlaybackPanel::slotKeyPress(QKeyEvent* pEvent)
{
    if (!pEvent || pEvent->key() != Qt::Key_Escape || !m_bFullScreen || !GetMainPanel())
        return;
    GetMainPanel()->callFullScreen(false);
    m_pButtons[Fullscreen]->setEnabled(true);
}

// Installed by the panel on itself. It logs key presses but does not consume them, whatever the
// message says: the base filter returns false, so keyPressEvent still runs.
bool PlaybackPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        qDebug("Ate key press %d", static_cast<QKeyEvent*>(event)->key());
    return QObject::eventFilter(watched, event);
}

void PlaybackPanel::slotSplitterMoved(int, int)
{
    // Gives the splitter the heights its two parts have now. The slot's arguments are unused, so
    // other methods can call it with zeros.
    if (m_pSplitter && m_pWindowContainer)
        m_pSplitter->setSizes({m_pWindowContainer->height(), m_pControlArea->height()});
}

void PlaybackPanel::slotDisplayWidgetSizeChange(QResizeEvent*)
{
    AdjustItemLayout();
}

// Runs when the timeline area reports a new wanted height. The items are laid out first, so the
// splitter takes over the heights that result.
void PlaybackPanel::slotPlaybackCtrlWidgetSizeChange()
{
    AdjustItemLayout();
    slotSplitterMoved(0, 0);
}

void PlaybackPanel::UpdateDeviceTitle(int slot, QString title)
{
    // Without a surface the title is dropped.
    if (GetVistrel())
        GetVistrel()->SetCaption(slot, title);
}

} // namespace SELVANTAV2
