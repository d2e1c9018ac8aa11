/*
 * Builds a map view from a map surface, a bottom bar and a context menu, and passes what the user
 * does on to one map manager. Initialize needs the skin first, then the layout, because some of
 * the signals it connects belong to objects made there. The switches in the bar go through a
 * signal mapper and the panel's clicked signal to one slot. Requests from the map tree arrive
 * through a signal that is connected after a change of main panel and cut before the next. Login
 * changes and map edits clear, refresh or close the view.
 */
#include "MapPanel.h"

#include "JvMapTreeView.h"
#include "MainFrame_callback.h"
#include "MainPanel.h"
#include "MapCtrlManager.h"
#include "MapCtrlWidget.h"
#include "MapDeviceGroupListDlg.h"
#include "PanelBars.h"
#include "PirelInputFactory.h"
#include "PixmapWidget.h"
#include "QJvMenu.h"
#include "QGlobalConfig.h"
#include "QJvSidePanel.h"
#include "SvContainer.h"
#include "TabWidget.h"
#include "UserAuthority.h"

#include <Basis/Common/CSkinEntry.h>

#include <QAction>
#include <QDebug>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalMapper>
#include <QVBoxLayout>

namespace {

const QSize kMenuButtonSize(36, 42);
constexpr int kTooltipMs = 3000;
// The position in this list is the type sent to the map manager, so "Only Snapshot" goes out as 2.
// New entries belong at the end, or the types shift.
const char* const kTooltipTypes[] = {"None", "Only Tooltip", "Only Snapshot", "Snapshot + Tooltip"};

QPixmap* NormalImage(GUI_SKIN::CSkinEntry* skin, quint32 id)
{
    GUI_SKIN::BUTTONIMG* set = skin->get_button_image(id);
    return set ? set->img_normal : nullptr;
}

} // namespace

namespace SELVANTAV2 {

MapPanel::MapPanel(QGlobalConfig* config, QWidget* parent, SvContainer* container, MainFrame_callback* callback,
                   int index)
    : DispPanel(config, parent, container, callback, index)
{
    Initialize();
}

MapPanel::~MapPanel()
{
    // The map widget was built with a pointer to the manager, so it goes first. As a child of this
    // panel it would otherwise be destroyed by the base class, after the manager.
    delete m_pMapCtrlWidget;
    delete m_pMapCtrlManager;
    qDeleteAll(m_lstTooltipItems);
}

bool MapPanel::Initialize()
{
    setAcceptDrops(true);
    installEventFilter(this);
    SetSkin(GetContainer() ? GetContainer()->GetSkinEntry() : nullptr);
    // Without a skin the panel stays empty: no layout, no menu, no connections.
    if (!Skin())
        return false;
    setColors();
    initLayout();
    InitContextMenu();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(m_pButtonMapper, &QSignalMapper::mappedInt, this, &MapPanel::clicked);
    // The id from the mapper is sent on as the panel's own signal, and the panel listens to itself
    // to act on it.
    connect(this, &MapPanel::clicked, this, &MapPanel::slotClickMenuButtons);
    connect(QGlobalConfig::GetInstance(), &QGlobalConfig::ChangeLogginStatus, this, &MapPanel::slotChangeLoginStatus);
    connect(QGlobalConfig::GetInstance(), &QGlobalConfig::SignalMapTreeUpdate, this, &MapPanel::slotMapTreeUpdate);
    connect(this, &MapPanel::signalNeedConnectMapNDevices, this, &MapPanel::slotNeedConnectMapNDevices);
    connect(m_pMapCtrlManager, &MapCtrlManager::SignalsetFullScreen, this, &MapPanel::slotActCloseFullscreen);
    return true;
}

void MapPanel::initLayout()
{
    delete m_pMapCtrlManager;
    m_pMapCtrlManager = new MapCtrlManager();
    m_pMapCtrlManager->m_pMapPanel = this;
    m_pMapCtrlManager->initialize();
    m_pMapCtrlWidget = new MapCtrlWidget(m_pMapCtrlManager, Skin(), this, false);
    // The mapper has to exist before the bar is built, since CreateRightAlignButtons connects its
    // buttons to it.
    m_pButtonMapper = new QSignalMapper(this);
    m_pPanelLayout = new QVBoxLayout(this);
    m_pPanelLayout->setContentsMargins(0, 0, 0, 0);
    m_pPanelLayout->setSpacing(0);
    createBottomMenuBar();
    m_pPanelLayout->addWidget(m_pMapCtrlWidget);
    m_pPanelLayout->addWidget(m_pBottomBar);
    m_pMapCtrlWidget->initialize();
}

QPirelButton* MapPanel::NewMenuButton(MenuButton id, quint32 image, const QString& tooltip, int attribute)
{
    QPirelButton* button = CreatePirelButton(ePirelType(0), kMenuButtonSize, QString(), image, eImgType(2), this,
                                             QPirelButton::eBtnAttribute(attribute));
    if (!button)
        return nullptr;
    button->SetTooltip(tooltip, kTooltipMs);
    // Filed under its id so that slotClickMenuButtons can later ask the button for its state.
    m_menuButtons[id] = button;
    return button;
}

void MapPanel::createBottomMenuBar()
{
    m_pBottomBar = PanelBars::NewBottomBar(this, Skin());
    m_pBottomBar->setFixedHeight(Skin()->get_coordinate_size(4) + 1);
    QHBoxLayout* left = CreateLeftAlignButtons();
    QHBoxLayout* right = CreateRightAlignButtons();
    QHBoxLayout* centre = CreateCenterAlignButtons();
    // The centre row is not tested because its function has no null return. Deleting a null
    // pointer does nothing, so both outer rows can be deleted whichever one failed.
    if (!left || !right) {
        qWarning() << "[MapPanel::createBottomMenuBar] a menu button could not be made";
        delete left;
        delete centre;
        delete right;
        return;
    }
    auto* layout = new QHBoxLayout(m_pBottomBar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(left);
    layout->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Fixed, QSizePolicy::Fixed));
    layout->addLayout(centre);
    layout->addSpacerItem(new QSpacerItem(18, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    layout->addLayout(right);
}

QHBoxLayout* MapPanel::CreateLeftAlignButtons()
{
    QPirelButton* snapshot = NewMenuButton(Snapshot, 13, tr("Snapshot"), QPirelButton::eBA_None);
    if (!snapshot)
        return nullptr;
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(snapshot);
    snapshot->hide();
    return layout;
}

QHBoxLayout* MapPanel::CreateCenterAlignButtons()
{
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    m_pTooltipCombo = CreatePirelComboBox(ePirelType(0), ePirelType(2), this);
    m_pTooltipCombo->setFixedSize(142, 28);
    m_pTooltipCombo->setDropdownPm(NormalImage(Skin(), 42), NormalImage(Skin(), 43));
    for (const char* text : kTooltipTypes) {
        auto* item = new QPirelDroplistItemData(DLIS_Text);
        item->text = QString::fromLatin1(text);
        m_lstTooltipItems << item;
        m_pTooltipCombo->insertitem(item);
    }
    if (const QFont* font = Skin()->get_font(19))
        m_pTooltipCombo->setFont(*font);
    // The first entry is chosen before the connect, so the initial choice does not reach the slot
    // and the manager is not called while the bar is being built.
    m_pTooltipCombo->selectIndex(0);
    connect(m_pTooltipCombo, &QPirelCombobox::itemChange, this, &MapPanel::slotTooltipTypeSelectChanged);
    layout->addWidget(m_pTooltipCombo, 1);

    m_pGroupButton = CreatePirelButton(ePirelType(3), QSize(142, 28), tr("All"), 49, eImgType(0), this,
                                       QPirelButton::eBA_None);
    // A missing group button is tolerated and its place left out; a missing button in the outer
    // rows gives up the whole bar.
    if (m_pGroupButton) {
        m_pGroupButton->hide();
        connect(m_pGroupButton, &QAbstractButton::clicked, this, &MapPanel::slotShowDeviceGroupDlg);
        layout->addWidget(m_pGroupButton, 1);
    }
    m_pGroupColorCheck = CreatePirelCheckBox(ePirelType(1), tr("Show Group Color"), this);
    m_pGroupColorCheck->setFixedHeight(28);
    connect(m_pGroupColorCheck, &QPirelCheckBox::sigSelectChange, this, &MapPanel::slotDeviceGroupColorActive);
    layout->addWidget(m_pGroupColorCheck, 1);
    return layout;
}

QHBoxLayout* MapPanel::CreateRightAlignButtons()
{
    struct Row
    {
        MenuButton id;
        quint32 image;
        const char* tooltip;
        int attribute;
    };
    // The three eBA_NormalSelect buttons work as switches and start selected; Fullscreen only
    // triggers an action. The texts are marked here and translated when each button is made.
    const Row rows[] = {{Property, 113, QT_TR_NOOP("Property"), QPirelButton::eBA_NormalSelect},
                        {Live, 111, QT_TR_NOOP("Live"), QPirelButton::eBA_NormalSelect},
                        {Minimap, 112, QT_TR_NOOP("Minimap"), QPirelButton::eBA_NormalSelect},
                        {Fullscreen, 17, QT_TR_NOOP("Fullscreen"), QPirelButton::eBA_None}};
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const Row& row : rows) {
        QPirelButton* button = NewMenuButton(row.id, row.image, tr(row.tooltip), row.attribute);
        if (!button) {
            delete layout;
            return nullptr;
        }
        if (row.attribute == QPirelButton::eBA_NormalSelect)
            button->SetSelect(true);
        connect(button, &QAbstractButton::clicked, m_pButtonMapper, qOverload<>(&QSignalMapper::map));
        m_pButtonMapper->setMapping(button, row.id);
        layout->addWidget(button, 1);
    }
    return layout;
}

void MapPanel::slotTooltipTypeSelectChanged()
{
    m_pMapCtrlManager->SetChangeTooltipType(m_pTooltipCombo->currentIndex());
}

void MapPanel::slotDeviceGroupColorActive(bool on)
{
    m_pMapCtrlManager->SetDeviceGroupColorActive(on);
}

void MapPanel::slotShowDeviceGroupDlg()
{
    MapDeviceGroupListDlg dialog(m_pMapCtrlManager, GetContainer(), this);
    if (dialog.built())
        dialog.exec();
}

void MapPanel::slotClickMenuButtons(int id)
{
    QPirelButton* button = id >= 0 && id < MenuButtonCount ? m_menuButtons[id] : nullptr;
    // True when the clicked button is now unselected: Live switched off calls setLiveWnd(true),
    // switched on setLiveWnd(false). The range test above comes first because the id indexes
    // m_menuButtons.
    const bool hide = button && !button->IsSelected();
    switch (id) {
    case Property:
        m_pMapCtrlManager->setPropertyWnd(hide);
        break;
    case Live:
        m_pMapCtrlManager->setLiveWnd(hide);
        break;
    case Minimap:
        m_pMapCtrlManager->setMinimapWnd(hide);
        break;
    case Fullscreen:
        if (GetContainer() && GetCallback())
            GetCallback()->callFullScreen(true);
        break;
    default:
        break;
    }
}

void MapPanel::slotNeedConnectMapNDevices(const TySpMap& spMap, const TySpMapDevice& spDevice, int nType)
{
    if (!spMap && !spDevice)
        return;
    MainPanel* owner = GetMainPanel();
    // The tree's signal reaches each panel connected to it, so only the one in front in its tab
    // widget acts; otherwise a click in the tree would change the map in hidden panels too.
    if (owner && owner->GetTabWidget() && owner->GetTabWidget()->currentDisplay() == this) {
        m_pMapCtrlManager->ShowMapNDevice(spMap, spDevice, nType);
        return;
    }
    qDebug() << "slotNeedConnectMapNDevices refuse!!";
}

void MapPanel::slotChangeLoginStatus(bool loggedIn)
{
    if (!loggedIn) {
        m_pMapCtrlWidget->ClearMap();
        return;
    }
    // Checked at every login, since the next user may lack the right that the last one had.
    if (!UserAuthority::CurrentGrants(UserAuthority::Map)) {
        emit signalChangeLiveClose();
        // Not inside the hub's signal: the panel goes once the login has been handled.
        hide();
        deleteLater();
        return;
    }
    // With the right in place, the map the manager still holds is shown again; with none there is
    // nothing to do.
    if (const TySpMap current = m_pMapCtrlManager->GetCurrentMap())
        emit m_pMapCtrlManager->ShowMap(current);
}

void MapPanel::slotMapTreeUpdate()
{
    const TySpMap current = m_pMapCtrlManager->GetCurrentMap();
    if (!current)
        return;
    // A map deleted in setup leaves the view; one changed there is shown as stored now.
    const TySpMap stored = m_pMapCtrlManager->GetMap(current->map_guid);
    if (!stored)
        m_pMapCtrlWidget->ClearMap();
    else if (stored != current)
        m_pMapCtrlManager->ShowMapNDevice(stored, TySpMapDevice(), 4);
}

void MapPanel::InitContextMenu()
{
    if (!m_pContextMenu)
        m_pContextMenu = new QJvMenu(this);
    // Takes the member pointer by reference so that it can fill it; an action that exists is kept,
    // so a second call makes no duplicates.
    const auto make = [this](QAction*& action, const char* text, void (MapPanel::*slot)()) {
        if (action)
            return;
        action = new QAction(tr(text), this);
        connect(action, &QAction::triggered, this, slot);
    };
    make(m_pActSnapShot, QT_TR_NOOP("Snapshot"), &MapPanel::slotActSnapShot);
    make(m_pActProperty, QT_TR_NOOP("Property"), &MapPanel::slotActProperty);
    make(m_pActLive, QT_TR_NOOP("Live"), &MapPanel::slotActLive);
    make(m_pActMinimap, QT_TR_NOOP("Minimap"), &MapPanel::slotActMinimap);
    make(m_pActCloseFullscreen, QT_TR_NOOP("Close Fullscreen"), &MapPanel::slotActCloseFullscreen);
}

void MapPanel::slotContextMenu(QMouseEvent* event)
{
    if (BeginViewMenu(m_pContextMenu, m_pActCloseFullscreen, m_bFullScreen, event) < 0)
        return;
    // Asked at each opening, not when the actions are made, so the entry follows the rights of
    // whoever is logged in then.
    if (UserAuthority::CurrentGrants(UserAuthority::SnapShot))
        m_pContextMenu->addAction(m_pActSnapShot);
    m_pContextMenu->addSeparator();
    m_pContextMenu->addAction(m_pActProperty);
    m_pContextMenu->addAction(m_pActLive);
    m_pContextMenu->addAction(m_pActMinimap);
    EndViewMenu(m_pContextMenu, m_pActCloseFullscreen, m_bFullScreen, event);
}

void MapPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        slotContextMenu(event);
    DispPanel::mousePressEvent(event);
}

void MapPanel::setFullScreen(bool on)
{
    m_bFullScreen = on;
    // There is no bar if Initialize gave up without a skin.
    if (m_pBottomBar)
        m_pBottomBar->setVisible(!on);
}

void MapPanel::slotActCloseFullscreen()
{
    // The menu, Escape and the manager's signal all end here. It only asks the callback;
    // m_bFullScreen changes when setFullScreen is called.
    if (GetCallback())
        GetCallback()->callFullScreen(false);
}

void MapPanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        slotActCloseFullscreen();
    DispPanel::keyPressEvent(event);
}

void MapPanel::processPostChangeMainPanel()
{
    // UniqueConnection keeps a repeated call from connecting twice, which would handle each
    // request from the tree twice. The tree's signal is tied to the panel's own, and Initialize
    // has tied that one to the slot.
    if (MainPanel* owner = GetMainPanel())
        if (UI::QJvSidePanel* side = owner->getSidePanelWidget())
            if (UI::JvMapTreeView* tree = side->getMapTreePtr())
                connect(tree, &UI::JvMapTreeView::signalMapNDeviceItemConnect, this,
                        &MapPanel::signalNeedConnectMapNDevices, Qt::UniqueConnection);
}

void MapPanel::processPreChangeMainPanel()
{
    // Must run while GetMainPanel still returns the panel being left; afterwards the old tree
    // could not be found and would go on sending to this one.
    if (MainPanel* owner = GetMainPanel())
        if (UI::QJvSidePanel* side = owner->getSidePanelWidget())
            if (UI::JvMapTreeView* tree = side->getMapTreePtr())
                disconnect(tree, &UI::JvMapTreeView::signalMapNDeviceItemConnect, this,
                           &MapPanel::signalNeedConnectMapNDevices);
}

} // namespace SELVANTAV2
