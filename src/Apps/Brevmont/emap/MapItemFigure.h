#pragma once

#include "MapDevice.h"

#include <QGraphicsItemGroup>
#include <QList>
#include <QPen>
#include <QSize>

class MapCtrlManager;
class QGraphicsEllipseItem;
class QGraphicsLineItem;
class QGraphicsRectItem;
namespace GUI_SKIN {
class CSkinEntry;
}

// A line, rectangle or ellipse drawn on an e-map. In editing mode its handles reshape it
// and a drag moves it; both write the new points into the shared record.
class MapItemFigure : public QGraphicsItemGroup
{
public:
    MapItemFigure(MapCtrlManager* manager, GUI_SKIN::CSkinEntry* skin, TySpMapDevice record, QSize mapSize);

    QGraphicsRectItem* DefaultPtRect(QGraphicsRectItem* parent = nullptr, bool unused = false);
    void DrawLine();
    void DrawRect();
    void DrawCircle();
    QPen GetLine() const;
    void selectedItem(bool selected, bool band);
    void ChangeDeviceInfo(const TySpMapDevice& record);

    const TySpMapDevice& record() const { return m_spRecord; }
    bool isItemSelected() const { return m_bSelected; }
    bool isChanged() const { return m_bChanged; }
    int dragMode() const { return m_nDragMode; }
    // The handles in drag-mode order (boxes 1 to 8, lines start and end).
    const QList<QGraphicsRectItem*>& handles() const { return m_lstHandles; }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    bool IsBox() const;
    void Redraw();
    void PlaceBoxHandles(const QPointF& p0, const QPointF& p1);
    void DragBoxHandle(QGraphicsSceneMouseEvent* event);
    void DragLineEnd(QGraphicsSceneMouseEvent* event);
    // The event's position in this item's coordinates: a child's event carries the child's.
    QPointF ItemPosition(const QGraphicsSceneMouseEvent* event) const;
    // Whether the handle of the mode is under the mouse or already dragged.
    bool Grabs(int mode, const QPoint& mouse) const;
    void SetShapesMovable(bool movable);
    // Writes a whole-figure move into the record's points.
    void TakeMove();
    void MarkChanged();

    MapCtrlManager* m_pManager;
    GUI_SKIN::CSkinEntry* m_pSkin;
    TySpMapDevice m_spRecord;
    int m_nKind;
    bool m_bSelected = false;
    bool m_bBand = false;
    bool m_bChanged = false;
    int m_nDragMode = 0;
    QGraphicsLineItem* m_pLine = nullptr;
    QGraphicsRectItem* m_pRect = nullptr;
    QGraphicsRectItem* m_pFrame = nullptr;
    QGraphicsEllipseItem* m_pEllipse = nullptr;
    QList<QGraphicsItem*> m_lstShapes;
    QList<QGraphicsRectItem*> m_lstHandles;
};
