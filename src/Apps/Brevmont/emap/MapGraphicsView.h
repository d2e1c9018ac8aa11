#pragma once

#include "Map.h"
#include "MapDevice.h"

#include <QGraphicsView>
#include <QPointF>
#include <QSizeF>

class MapCtrlManager;
class MapGraphicsScene;
class QGlobalConfig;
class QGraphicsPixmapItem;
class QPirelButton;
namespace GUI_SKIN {
class CSkinEntry;
}

// Shows one e-map: its picture and placed items in a scene made anew for every map, with
// fit, zoom buttons and wheel, hand panning, the Ctrl band and maps dropped from the map tree.
class MapGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    MapGraphicsView(MapCtrlManager* pManager, GUI_SKIN::CSkinEntry* pSkin, QWidget* pParent);
    ~MapGraphicsView() override;

    void initialize(int);
    void LoadDevice(QString sMapGuid);
    void ViewPortChange();
    void setZoomBtn(bool bShow);
    // Back to no map: a new scene with the placeholder, zoom off, no zoom buttons.
    void ShowPlaceholder();

    // The scale that fits the whole picture; 1 for a picture of no size.
    float FitScale() const;
    float zoom() const { return m_fZoom; }
    qreal shownScale() const { return transform().m11(); }
    QSize mapSize() const { return QSize(m_nMapWidth, m_nMapHeight); }
    MapGraphicsScene* mapScene() const { return m_pScene; }
    // The map picture, or the placeholder shown in its place.
    QGraphicsPixmapItem* mapItem() const { return m_pMapItem; }
    QPirelButton* zoomInButton() const { return m_pBtnZoomIn; }
    QPirelButton* zoomOutButton() const { return m_pBtnZoomOut; }

signals:
    void SignalViewPortChange(QPointF ptLeftTop, QSizeF viewport, bool bToKeymap = false, int nZoom = 0);
    void SignalMultiSelect(bool bPress);

public slots:
    bool ShowMap(TySpMap spMap);
    bool ViewPortMoveToDevice(TySpMapDevice spDevice);
    void slotChangeConfig(bool bLogin);
    void slotCropRectChangeFromMainMap(QPointF pt, QSizeF size, bool bToKeymap = false, int nZoom = 0);
    void slotGetViewPort();
    void slotZoomRect(int nZoom = 0);
    void SlotSetMapMode(int nMode);
    void zoomWheel(int Level);
    void zoomIn();
    void zoomOut();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void NewScene();
    // Sets the shown scale about the view's centre and reports the shown part.
    void ApplyScale(float scale);
    // The shown part's size in map pixels.
    QSizeF VisibleSize() const;
    // One zoom-in step; above 3.0 the factor is set back to 3.0 and nothing is shown anew.
    bool StepIn();
    // Without its picture the map is a placeholder as large as its items need, so that each
    // stays where it was stored.
    void SpreadPlaceholder();

    MapGraphicsScene* m_pScene = nullptr;
    MapCtrlManager* m_pMapCtrlManager;
    QGraphicsPixmapItem* m_pMapItem = nullptr;
    int m_nMapWidth = 0;
    int m_nMapHeight = 0;
    GUI_SKIN::CSkinEntry* m_pSkin;
    QPirelButton* m_pBtnZoomIn = nullptr;
    QPirelButton* m_pZoomLine = nullptr;
    QPirelButton* m_pBtnZoomOut = nullptr;
    float m_fZoom = 1.0f;
    QGlobalConfig* m_pGlobalConfig;
    bool m_bZoomEnable = false;
    bool m_bLeftDrag = false;
};
