#include "MainPanel.h"

#include "CVistrel.h"
#include "CWindowModes.h"
#include "ConnectChecked.h"
#include "DispPanel.h"
#include "JvDeviceTreeView.h"
#include "JvFramelessHelper.h"
#include "PirelFactory.h"
#include "QGlobalConfig.h"
#include "QJvSidePanel.h"
#include "QuickViewDlg.h"
#include "SvSetupDlg.h"
#include "ScreenGeometry.h"
#include "SvContainer.h"
#include "TabBar.h"
#include "TitlebarEx.h"

#include <Basis/Common/CSkinEntry.h>

#include <QCursor>
#include <QDebug>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QSplitter>
#include <QVBoxLayout>

namespace SELVANTAV2 {

namespace {

constexpr unsigned int kPopupTitleFlags = TitlebarEx::eTF_Flip | TitlebarEx::eTF_Title;
constexpr int kPopupMinimumWidth = 960;
constexpr int kPopupMinimumHeight = 600;
constexpr double kDockingOpacity = 0.5;

QRect GlobalRect(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

} // namespace

MainPanel::MainPanel(quint16 id, QWidget* parent, SvContainer* container, bool popup)
    : UI::PixmapWidget(parent, QStringLiteral("mainframe"))
    , m_pContainer(container)
    , m_bPopup(popup)
    , m_nId(id)
    , m_windowModes(std::make_unique<CWindowModes>(this, [this](bool on) { setFullScreen(on); }))
{
    setAttribute(Qt::WA_Hover, true);
    setMouseTracking(true);
    installEventFilter(this);
    if (!popup)
        Initialize(nullptr);
}

MainPanel::~MainPanel()
{
    StopEasyInstall();
    delete m_pSetupDlg;
    DeleteSetupConfig();
}

void MainPanel::StopEasyInstall()
{
    UI::JvDeviceTreeView* tree = m_pSidePanel ? m_pSidePanel->getDeviceTreePtr() : nullptr;
    if (tree && tree->IsDoingEasyInstall())
        tree->stopEasyInstall();
}

bool MainPanel::Initialize(DispPanel* panel)
{
    return Build(panel, kPopupTitleFlags);
}

bool MainPanel::popupInitialize(DispPanel* panel, bool withFlip, bool showSide)
{
    m_bPopupPanel = true;
    if (!Build(panel, withFlip ? kPopupTitleFlags : unsigned(TitlebarEx::eTF_Title)))
        return false;
    if (!showSide) {
        m_bSideShown = false;
        m_pSideWidget->hide();
    }
    return true;
}

bool MainPanel::Build(DispPanel* panel, unsigned int titleFlags)
{
    m_pSkin = m_pContainer ? m_pContainer->GetSkinEntry() : nullptr;
    if (!m_pSkin)
        return false;
    setAttribute(Qt::WA_TranslucentBackground, false);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    if (m_bPopup) {
        if (JvFramelessHelper* helper = m_pContainer->GetFramelessHelper()) {
            helper->activateOn(this);
            helper->setWidgetMovable(false);
            helper->setWidgetResizable(true);
            helper->useRubberBandOnMove(false);
            helper->useRubberBandOnResize(true);
        }
    }
    setAcceptDrops(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    if (const QColor* colour = m_pSkin->get_skin_color(0)) {
        setColors(*colour);
        QPalette palette = this->palette();
        palette.setBrush(backgroundRole(), QBrush(*colour, Qt::SolidPattern));
        setPalette(palette);
    }
    if (m_bPopup)
        BuildTitleBar(titleFlags);
    BuildTabWidget(panel);
    if (!getSidePanelWidget())
        return false;
    BuildLayout();
    if (m_bPopup)
        PlacePopup();
    else
        StartIdleTimer();
    return true;
}

void MainPanel::BuildTitleBar(unsigned int flags)
{
    m_pTitleBar = new TitlebarEx(this, m_pContainer, flags);
    ConnectChecked(m_pTitleBar, SIGNAL(movePosition(QPoint)), this, SLOT(moveWindow(QPoint)));
    if (!m_bPopupPanel)
        ConnectChecked(m_pTitleBar, SIGNAL(dockEvent(bool)), this, SLOT(slotDockEvent(bool)));
    ConnectChecked(m_pTitleBar, SIGNAL(filpMenu()), this, SLOT(slotToggleSideVisible()));
    m_pTitleBar->setCloned(true);
    m_pTitleBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pTitleBar->setWindowButton(m_windowModes->Mode());
}

bool MainPanel::BuildTabWidget(DispPanel* panel)
{
    m_pTabWidget = new TabWidget(this, m_pContainer, this, m_bPopup ? 0 : 1);
    m_pTabWidget->setParentWindow(this);
    m_pTabWidget->setDocumentMode(true);
    m_pTabWidget->setAutoFillBackground(false);
    if (m_pTitleBar && !m_bPopupPanel)
        ConnectChecked(m_pTitleBar, SIGNAL(customDropEvent()), m_pTabWidget, SLOT(slotTabDetachAllRequested()),
                       Qt::QueuedConnection);
    ConnectChecked(m_pTabWidget, SIGNAL(signalFirstTabName(QString)), this, SLOT(slotFirstTabName(QString)));
    if (!m_bPopup) {
        m_pTabWidget->addDisplay(PRIMARY_LIVE_NEXT);
    } else if (m_pTabWidget->AttachDisplay(panel)) {
        m_pTabWidget->setHiddenTabBar(true);
        setTitleName(panel->getTitle());
    }
    ConnectChecked(m_pTabWidget, SIGNAL(tabAttachRequested(int, SELVANTAV2::DispPanel*)), this,
                   SLOT(slotTabAttachRequested(int, SELVANTAV2::DispPanel*)));
    ConnectChecked(m_pTabWidget, SIGNAL(tabAttachAllRequested(DispList)), this,
                   SLOT(slotTabAttachAllRequested(DispList)));
    return true;
}

void MainPanel::BuildLayout()
{
    const int sideWidth = m_pSkin->get_coordinate_size(10);
    m_pMainLayout = new QVBoxLayout(this);
    m_pMainLayout->setObjectName(QStringLiteral("main_layout"));
    m_pMainLayout->setSpacing(0);
    m_pMainLayout->setContentsMargins(0, 0, 0, 0);
    m_pMainLayout->setAlignment(Qt::AlignTop);
    if (m_pTitleBar) {
        m_pMainLayout->addWidget(m_pTitleBar);
        const QColor* line = m_pSkin->get_define_color(16);
        m_pMainLayout->addWidget(CreateHLineFrame(line ? *line : QColor(), 1));
    }
    m_pMainWidget = new QWidget(this);
    m_pMainWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* mainLayout = new QHBoxLayout(m_pMainWidget);
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    m_pSplitter = new QSplitter(Qt::Horizontal, m_pMainWidget);
    m_pSplitter->setContentsMargins(0, 0, 0, 0);
    m_pSplitter->setHandleWidth(1);
    ConnectChecked(m_pSplitter, SIGNAL(splitterMoved(int, int)), this, SLOT(slotSplitterMoved(int, int)),
                   Qt::QueuedConnection);

    m_pSideWidget = new QWidget(m_pSplitter);
    m_pSideWidget->setMinimumWidth(sideWidth);
    m_pSideWidget->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    m_pSideLayout = new QVBoxLayout(m_pSideWidget);
    m_pSideLayout->setSpacing(0);
    m_pSideLayout->setContentsMargins(0, 0, 0, 0);
    m_pSideLayout->addWidget(m_pSidePanel);

    m_pDisplayWidget = new QWidget(m_pSplitter);
    QSizePolicy displayPolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    displayPolicy.setHorizontalStretch(3);
    m_pDisplayWidget->setSizePolicy(displayPolicy);
    auto* displayLayout = new QVBoxLayout(m_pDisplayWidget);
    displayLayout->setSpacing(0);
    displayLayout->setContentsMargins(0, 0, 0, 0);
    displayLayout->addWidget(m_pTabWidget);

    m_pSplitter->addWidget(m_pSideWidget);
    m_pSplitter->addWidget(m_pDisplayWidget);
    mainLayout->addWidget(m_pSplitter);
    m_pMainLayout->addWidget(m_pMainWidget);
}

void MainPanel::PlacePopup()
{
    const QSize size(m_pSkin->get_coordinate_size(0), m_pSkin->get_coordinate_size(1));
    resize(size);
    setMinimumSize(kPopupMinimumWidth, kPopupMinimumHeight);
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QPoint centred(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
    PlaceInsideArea(this, area, QRect(centred, size));
}

int MainPanel::GetWindowMode() const
{
    return m_windowModes->Mode();
}

short MainPanel::getExistPanelCount(EPrimaryClassification kind)
{
    return m_pTabWidget ? m_pTabWidget->getExistPanelCount(kind, true) : 0;
}

QRect MainPanel::DropArea(bool useTitleBar) const
{
    const TabBar* bar = m_pTabWidget->GetTabBar();
    if (m_bPopup && m_pTitleBar) {
        qDebug("error : tab count %d", bar->count());
        if (useTitleBar || bar->count() == 0 || bar->isHidden() || !bar->geometry().isValid())
            return GlobalRect(m_pTitleBar);
    }
    return GlobalRect(bar);
}

bool MainPanel::isCursorOnTabWithEmptyArea()
{
    return isCursorOnTabWithEmptyArea(false);
}

bool MainPanel::isCursorOnTabWithEmptyArea(bool useTitleBar)
{
    // A hidden window (the main window while a favorite rebuilds it) takes no drop.
    if (!m_pTabWidget || !m_pTabWidget->GetTabBar() || !isVisible())
        return true;
    return !DropArea(useTitleBar).contains(QCursor::pos());
}

void MainPanel::setHiddenTabBar(bool hidden)
{
    if (m_pTabWidget)
        m_pTabWidget->setHiddenTabBar(hidden);
}

void MainPanel::setTitleName(QString title)
{
    if (!m_pTitleBar)
        return;
    m_pTitleBar->setTitleName(title);
    const QString appName = QGlobalConfig::GetInstance()->GetLogoInfo()->AppName;
    setWindowTitle(!title.isEmpty() ? title : appName.isEmpty() ? QStringLiteral("Selvanta2") : appName);
}

void MainPanel::setFullScreen(bool on)
{
    if (m_pTitleBar)
        m_pTitleBar->setVisible(!on);
    // A popup of another owner keeps its side panel hidden.
    if (on || !m_bPopupPanel) {
        m_bSideShown = !on;
        if (m_pSidePanel)
            m_pSidePanel->setVisible(!on);
        // Empty while its panel floats, the side widget stays hidden then.
        if (m_pSideWidget)
            m_pSideWidget->setVisible(!on && !IsSideFloating());
    }
    if (m_pTabWidget)
        m_pTabWidget->setFullScreen(on);
}

void MainPanel::callFullScreen(bool on)
{
    if (m_bPopup)
        setWindowMode(on ? 3 : 4);
    else if (m_pContainer)
        m_pContainer->COMMAND(3, 0, on);
}

UI::QJvSidePanel* MainPanel::getSidePanelWidget()
{
    if (!m_pSidePanel) {
        m_pSidePanel = new UI::QJvSidePanel(m_pSideWidget, m_pContainer, QString());
        if (GUI_SKIN::CSkinEntry* skin = QGlobalConfig::GetInstance()->GetSkinLibrary())
            m_pSidePanel->setMinimumWidth(skin->get_coordinate_size(10));
        m_pSidePanel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
        ConnectChecked(m_pSidePanel, SIGNAL(signalToggleOverLay()), this, SLOT(slotToggleSideOverlay()));
        connect(this, &MainPanel::signalDeviceRename, this, &MainPanel::slotDeviceRename);
        if (UI::JvDeviceTreeView* tree = m_pSidePanel->getDeviceTreePtr()) {
            connect(tree, &UI::JvDeviceTreeView::signalQuickView, this,
                    [this, tree](TySpDeviceInfo device, bool live, QDateTime start) {
                        QuickViewDlg::Open(tree, m_pContainer, device, live, start);
                    });
        }
    }
    return m_pSidePanel;
}

void MainPanel::setWindowMode(int mode)
{
    const int result = m_windowModes->Apply(mode);
    if (m_pTitleBar)
        m_pTitleBar->setWindowButton(result);
}

void MainPanel::moveWindow(QPoint delta)
{
    const int mode = m_windowModes->Drag(delta, m_pTitleBar);
    if (m_pTitleBar)
        m_pTitleBar->setWindowButton(mode);
    slotParentMove();
}

void MainPanel::closeWindow()
{
    StopEasyInstall();
    emit signalTerminatePannel(m_nId);
}

void MainPanel::slotDockEvent(bool bEnable)
{
    m_dOpacity = bEnable ? kDockingOpacity : 1.0;
    setWindowOpacity(m_dOpacity);
}

void MainPanel::slotFirstTabName(QString title)
{
    setTitleName(title);
}

void MainPanel::TerminateWhenEmpty()
{
    if (m_pTabWidget && m_pTabWidget->count() == 0)
        emit signalTerminatePannel(m_nId);
}

void MainPanel::slotTabAttachRequested(int, DispPanel* panel)
{
    if (!m_pContainer || !panel)
        return;
    m_pContainer->COMMAND(0, 0, reinterpret_cast<qintptr>(panel));
    TerminateWhenEmpty();
}

void MainPanel::slotTabAttachAllRequested(DispList list)
{
    if (!m_pContainer || list.isEmpty())
        return;
    m_pContainer->COMMAND(0, 1, reinterpret_cast<qintptr>(&list));
    TerminateWhenEmpty();
}

void MainPanel::adjustScreenLockDialog() {}

void MainPanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (m_bPopup)
            setWindowMode(4);
        else if (m_pContainer)
            m_pContainer->COMMAND(3, 0, 0);
    }
    UI::PixmapWidget::keyPressEvent(event);
}

} // namespace SELVANTAV2
