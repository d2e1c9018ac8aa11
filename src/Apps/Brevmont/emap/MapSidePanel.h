#pragma once

#include "PixmapWidget.h"

class MapCtrlManager;
class MiniMapDockWidget;
class PropertiesDockWidget;
class QMainWindow;
class QickViewDockWidget;

// The map tab's side column: mini-map, quick view and properties docks, each shown or
// hidden by the map panel's toggles; the column hides with its last dock.
class MapSidePanel : public UI::PixmapWidget
{
    Q_OBJECT

public:
    MapSidePanel(MapCtrlManager* manager, QWidget* parent);

    void CheckShowSidePanel();
    void TogglProperty() {}
    void CreateDockTitem();

    MiniMapDockWidget* miniMapDock() const { return m_pMiniMapDock; }
    QickViewDockWidget* quickViewDock() const { return m_pQuickViewDock; }
    PropertiesDockWidget* propertiesDock() const { return m_pPropertiesDock; }

public slots:
    void slotSetPropertyWnd(bool bHide);
    void slotSetLiveWnd(bool bHide);
    void slotSetMinimapWnd(bool bHide);

private:
    // Stores the dock's visibility, then shows or hides the column and the dock.
    void SetDockHidden(bool& shown, QWidget* dock, bool bHide);

    MapCtrlManager* m_pManager;
    MiniMapDockWidget* m_pMiniMapDock = nullptr;
    QickViewDockWidget* m_pQuickViewDock = nullptr;
    QMainWindow* m_pPropertyWindow = nullptr;
    PropertiesDockWidget* m_pPropertiesDock = nullptr;
    bool m_bPropertyShow = true;
    bool m_bLiveShow = true;
    bool m_bMinimapShow = true;
};
