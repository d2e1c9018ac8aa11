/*
 * Stacks three docks in a column of fixed width and shows or hides them on signals from the map
 * hub. Each signal ends in SetDockHidden(), which keeps one flag per dock; the column itself is
 * visible while at least one flag is set. The flags, not the widgets' own state, decide this.
 */
#include "MapSidePanel.h"

#include "MapCtrlManager.h"
#include "MiniMapDockWidget.h"
#include "PropertiesDockWidget.h"
#include "QickViewDockWidget.h"

#include <QMainWindow>
#include <QVBoxLayout>

MapSidePanel::MapSidePanel(MapCtrlManager* manager, QWidget* parent)
    : UI::PixmapWidget(parent, QString()), m_pManager(manager)
{
    setFixedWidth(268);
    setContentsMargins(0, 0, 0, 0);
    // The docks have to exist before the connections below, since the slots use them without a
    // null check.
    CreateDockTitem();
    connect(manager, &MapCtrlManager::SignalSetPropertyWnd, this, &MapSidePanel::slotSetPropertyWnd);
    connect(manager, &MapCtrlManager::SignalSetLiveWndWnd, this, &MapSidePanel::slotSetLiveWnd);
    connect(manager, &MapCtrlManager::SignalSetMinimapWnd, this, &MapSidePanel::slotSetMinimapWnd);
}

void MapSidePanel::CreateDockTitem()
{
    // Giving the layout this panel as parent installs it, so the widgets added at the end, made
    // without a parent, become the panel's children and are deleted with it.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignTop);
    m_pMiniMapDock = new MiniMapDockWidget(m_pManager, QString(), nullptr, {});
    m_pMiniMapDock->setContentsMargins(0, 0, 0, 0);
    m_pQuickViewDock = new QickViewDockWidget(m_pManager, QString(), nullptr, {});
    m_pQuickViewDock->setContentsMargins(0, 0, 0, 0);
    m_pPropertyWindow = new QMainWindow(nullptr, Qt::SubWindow | Qt::WindowSystemMenuHint);
    m_pPropertyWindow->setContentsMargins(0, 0, 0, 0);
    m_pPropertyWindow->setDockOptions(QMainWindow::AnimatedDocks);
    m_pPropertiesDock = new PropertiesDockWidget(m_pManager, tr("Properties"), nullptr, {});
    // Takes away the user's means to close, move or float the dock, so that it is shown and hidden
    // by the hub's signal.
    m_pPropertiesDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    m_pPropertiesDock->setAllowedAreas(Qt::AllDockWidgetAreas);
    m_pPropertyWindow->addDockWidget(Qt::LeftDockWidgetArea, m_pPropertiesDock);
    layout->addWidget(m_pMiniMapDock);
    layout->addWidget(m_pQuickViewDock);
    layout->addWidget(m_pPropertyWindow);
}

void MapSidePanel::CheckShowSidePanel()
{
    setVisible(m_bPropertyShow || m_bLiveShow || m_bMinimapShow);
}

void MapSidePanel::SetDockHidden(bool& shown, QWidget* dock, bool bHide)
{
    // The flag has to be stored first, because CheckShowSidePanel() reads it. With only the
    // mini-map left, bHide = true makes all three flags false and the column goes as well; bHide =
    // false on any dock brings it back.
    shown = !bHide;
    CheckShowSidePanel();
    dock->setVisible(!bHide);
}

void MapSidePanel::slotSetPropertyWnd(bool bHide)
{
    SetDockHidden(m_bPropertyShow, m_pPropertiesDock, bHide);
}

void MapSidePanel::slotSetLiveWnd(bool bHide)
{
    SetDockHidden(m_bLiveShow, m_pQuickViewDock, bHide);
}

void MapSidePanel::slotSetMinimapWnd(bool bHide)
{
    SetDockHidden(m_bMinimapShow, m_pMiniMapDock, bHide);
}
