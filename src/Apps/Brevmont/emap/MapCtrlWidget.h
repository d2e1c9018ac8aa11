#pragma once

#include "MapDevice.h"

#include "LivePanel.h"
#include "MainPanel.h"

#include <QPointer>
#include <QWidget>

class MapCtrlManager;
class MapGraphicsView;
class MapSidePanel;
class QHBoxLayout;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace SELVANTAV2 {
class LivePanel;
class MainPanel;
}

// The map area: the map view and, outside the editor, the side column with its docks;
// opens the "EmapMultiView" window for several selected cameras.
class MapCtrlWidget : public QWidget
{
    Q_OBJECT

public:
    MapCtrlWidget(MapCtrlManager* manager, GUI_SKIN::CSkinEntry* skin, QWidget* parent, bool bEditing);
    ~MapCtrlWidget() override;

    void initialize() {}
    // Back to no map: the placeholder, no camera played, the multi-view closed.
    void ClearMap();
    MapGraphicsView* mapView() const { return m_pMapView; }
    MapSidePanel* sidePanel() const { return m_pSidePanel; }
    SELVANTAV2::MainPanel* multiViewPanel() const { return m_pMultiViewPanel; }
    SELVANTAV2::LivePanel* multiViewLive() const { return m_pMultiViewLive; }

public slots:
    void slotMultiView(const QList<TySpMapDevice>& lstDevice);
    void slotCloseMultiView(quint16);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void timerEvent(QTimerEvent*) override {}

private:
    void CreateMultiView();
    void DropMultiView();

    MapCtrlManager* m_pManager;
    GUI_SKIN::CSkinEntry* m_pSkin;
    MapGraphicsView* m_pMapView;
    MapSidePanel* m_pSidePanel = nullptr;
    QHBoxLayout* m_pLayout;
    QPointer<SELVANTAV2::MainPanel> m_pMultiViewPanel;
    QPointer<SELVANTAV2::LivePanel> m_pMultiViewLive;
};
