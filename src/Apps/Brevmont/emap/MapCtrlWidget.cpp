#include "MapCtrlWidget.h"

#include "LivePanel.h"
#include "MainPanel.h"
#include "MapCtrlManager.h"
#include "MapGraphicsView.h"
#include "MapLiveDevices.h"
#include "KeyMapGraphicsScene.h"
#include "KeyMapGraphicsView.h"
#include "MapSidePanel.h"
#include "MiniMapDockWidget.h"
#include "QGlobalConfig.h"

#include <QHBoxLayout>

namespace {

constexpr quint16 kMultiViewId = 801;
constexpr int kHiddenBottomButton = 3;

} // namespace

MapCtrlWidget::MapCtrlWidget(MapCtrlManager* manager, GUI_SKIN::CSkinEntry* skin, QWidget* parent, bool bEditing)
    : QWidget(parent), m_pManager(manager), m_pSkin(skin)
{
    installEventFilter(this);
    setAttribute(Qt::WA_MouseTracking);
    setAttribute(Qt::WA_Hover);
    setAcceptDrops(true);
    m_pMapView = new MapGraphicsView(manager, skin, nullptr);
    m_pMapView->setContentsMargins(0, 0, 0, 0);
    if (!bEditing) {
        m_pSidePanel = new MapSidePanel(manager, this);
        m_pSidePanel->setContentsMargins(2, 0, 0, 2);
    }
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(1, 2, 2, 2);
    m_pLayout->addWidget(m_pMapView);
    if (m_pSidePanel)
        m_pLayout->addWidget(m_pSidePanel);
    m_pMapView->initialize(0);
    connect(manager, &MapCtrlManager::SignalMultiView, this, &MapCtrlWidget::slotMultiView);
}

MapCtrlWidget::~MapCtrlWidget()
{
    if (m_pMultiViewPanel) {
        m_pMultiViewPanel->close();
        delete m_pMultiViewPanel;
    }
}

bool MapCtrlWidget::eventFilter(QObject* watched, QEvent* event)
{
    return QWidget::eventFilter(watched, event);
}

void MapCtrlWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
}

void MapCtrlWidget::CreateMultiView()
{
    QGlobalConfig* config = QGlobalConfig::GetInstance();
    m_pMultiViewPanel = new SELVANTAV2::MainPanel(kMultiViewId, nullptr, config->GetSvContainer(), true);
    m_pMultiViewLive = new SELVANTAV2::LivePanel(config, m_pMultiViewPanel, config->GetSvContainer(),
                                                 m_pMultiViewPanel, 0);
    connect(m_pMultiViewPanel, &SELVANTAV2::MainPanel::signalTerminatePannel, this,
            &MapCtrlWidget::slotCloseMultiView);
    m_pMultiViewLive->SetMainPanel(m_pMultiViewPanel);
    m_pMultiViewPanel->popupInitialize(m_pMultiViewLive, false, false);
    m_pMultiViewPanel->setTitleName(tr("EmapMultiView"));
    m_pMultiViewLive->bottomButtonShowHide(kHiddenBottomButton, false);
}

void MapCtrlWidget::slotMultiView(const QList<TySpMapDevice>& lstDevice)
{
    const QList<TySpDeviceInfo> devices = MapLiveDevices::Playable(m_pManager, lstDevice);
    if (devices.isEmpty())
        return;
    // A login without live rights removes the live panel: the window goes with it.
    if (m_pMultiViewPanel && !m_pMultiViewLive)
        DropMultiView();
    if (!m_pMultiViewPanel)
        CreateMultiView();
    m_pMultiViewPanel->show();
    m_pMultiViewLive->slotNeedConnectDevices({}, devices, -1);
}

void MapCtrlWidget::DropMultiView()
{
    if (!m_pMultiViewPanel)
        return;
    m_pMultiViewPanel->close();
    m_pMultiViewPanel->deleteLater();
    m_pMultiViewPanel = nullptr;
    m_pMultiViewLive = nullptr;
}

void MapCtrlWidget::slotCloseMultiView(quint16)
{
    DropMultiView();
}

void MapCtrlWidget::ClearMap()
{
    m_pManager->m_spCurrentMap.reset();
    m_pMapView->ShowPlaceholder();
    if (m_pSidePanel)
        m_pSidePanel->miniMapDock()->keyMapView()->keyMapScene()->ShowPlaceholder();
    emit m_pManager->ShowDevice(TySpMapDevice(), TySpMapDeviceGroup());
    DropMultiView();
}
