/*
 * Draws a line, rectangle or ellipse from a map record and lets the mouse reshape or move it. The
 * constructor builds one kind of shape plus its handles, and Redraw places them from the record,
 * so the record holds the geometry and the graphics follow it. In editing mode a mouse move first
 * tries the handles; a hit writes new points into the record and redraws at once. A move that hits
 * none is left to Qt, which shifts the whole item, and the release folds that shift back into the
 * record.
 */
#include "MapItemFigure.h"

#include "MapCtrlManager.h"
#include "MapDeviceMerge.h"
#include "MapGeometry.h"

#include <QBrush>
#include <QCursor>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>

#include <cmath>

namespace {

constexpr int kLineStart = 9;
constexpr int kLineEnd = 10;
// Box handle tests, in the order they are tried.
constexpr int kBoxTestOrder[8] = {1, 3, 6, 8, 2, 7, 4, 5};
// Entry i belongs to mode i + 1, the order in which the handles are made: entry 5 is the cursor of
// mode 6. The diagonal cursors fall on modes 1, 3, 6 and 8, the ones tried first, so a corner wins
// where handles overlap.
const Qt::CursorShape kBoxCursors[8] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor,
                                        Qt::SizeHorCursor,   Qt::SizeHorCursor, Qt::SizeBDiagCursor,
                                        Qt::SizeVerCursor,   Qt::SizeFDiagCursor};

} // namespace

MapItemFigure::MapItemFigure(MapCtrlManager* manager, GUI_SKIN::CSkinEntry* skin, TySpMapDevice record, QSize)
    : m_pManager(manager), m_pSkin(skin), m_spRecord(record), m_nKind(record->dev_sub_type)
{
    setFiltersChildEvents(false);
    setAcceptHoverEvents(true);
    setFlags(ItemIsSelectable | ItemSendsGeometryChanges);
    // setFlags replaces the whole set, so the movable flag has to be added after it.
    setFlag(ItemIsMovable, m_pManager->m_bEditMode);
    if (m_nKind == stMapdevice::SubTypeLine) {
        m_pLine = new QGraphicsLineItem(this);
        m_lstShapes << m_pLine;
    } else if (m_nKind == stMapdevice::SubTypeCircle) {
        m_pFrame = new QGraphicsRectItem(this);
        // Its line shows only while the figure is selected.
        m_pFrame->setPen(Qt::NoPen);
        m_pEllipse = new QGraphicsEllipseItem(this);
        m_lstShapes << m_pFrame << m_pEllipse;
    } else if (m_nKind == stMapdevice::SubTypeRect) {
        m_pRect = new QGraphicsRectItem(this);
        m_lstShapes << m_pRect;
    }
    for (QGraphicsItem* shape : m_lstShapes) {
        addToGroup(shape);
        shape->setCursor(Qt::SizeAllCursor);
        shape->setFlag(ItemIsSelectable);
        shape->setFlag(ItemIsMovable, m_pManager->m_bEditMode);
    }
    // The handles must exist before Redraw, which indexes two for a line and eight for a box
    // without checking the size of the list.
    if (m_pLine) {
        for (int i = 0; i < 2; ++i)
            DefaultPtRect()->setCursor(Qt::CrossCursor);
    } else if (IsBox()) {
        for (Qt::CursorShape cursor : kBoxCursors)
            DefaultPtRect()->setCursor(cursor);
    }
    Redraw();
    update();
}

bool MapItemFigure::IsBox() const
{
    return m_pRect || m_pEllipse;
}

// Makes one hidden handle as a child of the figure, which therefore deletes it. The place in the
// list decides its mode, so handles have to be made in mode order.
QGraphicsRectItem* MapItemFigure::DefaultPtRect(QGraphicsRectItem*, bool)
{
    auto* handle = new QGraphicsRectItem(this);
    addToGroup(handle);
    handle->setBrush(Qt::white);
    handle->setPen(QPen(Qt::SolidLine));
    handle->hide();
    handle->setFlag(ItemIsSelectable, false);
    m_lstHandles << handle;
    return handle;
}

QPen MapItemFigure::GetLine() const
{
    QPen pen;
    pen.setStyle(MapGeometry::FigurePenStyle(m_spRecord->dev_direction));
    pen.setWidth(m_spRecord->dev_reach);
    // fromRgb ignores any alpha in the stored colour, so the opacity comes from its own field, on
    // QColor's scale of 0 to 255.
    const QColor base = QColor::fromRgb(m_spRecord->dev_outline_color);
    pen.setBrush(QColor(base.red(), base.green(), base.blue(), int(m_spRecord->dev_outline_op_color)));
    return pen;
}

void MapItemFigure::Redraw()
{
    if (m_pLine)
        DrawLine();
    else if (m_pRect)
        DrawRect();
    else if (m_pEllipse)
        DrawCircle();
}

void MapItemFigure::DrawLine()
{
    const QPointF p0(m_spRecord->gm_point_x, m_spRecord->gm_point_y);
    const QPointF p1 = MapGeometry::FigurePoint(*m_spRecord);
    m_pLine->setLine(QLineF(p0, p1));
    m_pLine->setPen(GetLine());
    const QPointF ends[2] = {p0, p1};
    for (int i = 0; i < 2; ++i) {
        // The rectangle starts at 0, 0 and the place goes into setPos, since Grabs reads scenePos
        // and could not tell apart handles placed through their rectangles.
        m_lstHandles[i]->setRect(0, 0, 5, 5);
        m_lstHandles[i]->setPos(MapGeometry::LineHandle(ends[i], m_spRecord->dev_reach));
    }
}

void MapItemFigure::DrawRect()
{
    const QPointF p0(m_spRecord->gm_point_x, m_spRecord->gm_point_y);
    const QPointF p1 = MapGeometry::FigurePoint(*m_spRecord);
    const QColor fill = QColor::fromRgb(m_spRecord->dev_color);
    m_pRect->setPos(p0);
    // The size is relative to p0: points (40, 30) and (100, 70) give a position of (40, 30) and a
    // rectangle of 60 by 40.
    m_pRect->setRect(0, 0, p1.x() - p0.x(), p1.y() - p0.y());
    m_pRect->setPen(GetLine());
    m_pRect->setBrush(QColor(fill.red(), fill.green(), fill.blue(), 102));
    PlaceBoxHandles(p0, p1);
}

void MapItemFigure::PlaceBoxHandles(const QPointF& p0, const QPointF& p1)
{
    const QList<QPointF> positions = MapGeometry::BoxHandles(p0, p1);
    for (int i = 0; i < 8; ++i) {
        m_lstHandles[i]->setRect(0, 0, MapGeometry::kBoxHandleSide, MapGeometry::kBoxHandleSide);
        m_lstHandles[i]->setPos(positions[i]);
    }
}

void MapItemFigure::DrawCircle()
{
    const QPointF p0(m_spRecord->gm_point_x, m_spRecord->gm_point_y);
    const QPointF p1 = MapGeometry::FigurePoint(*m_spRecord);
    const QRectF box(0, 0, p1.x() - p0.x(), p1.y() - p0.y());
    const QColor fill = QColor::fromRgb(m_spRecord->dev_color);
    m_pFrame->setPos(p0);
    m_pFrame->setRect(box);
    m_pFrame->setBrush(QColor(1, 0, 0, 1));
    m_pEllipse->setPos(p0);
    m_pEllipse->setRect(box);
    m_pEllipse->setPen(GetLine());
    m_pEllipse->setBrush(QColor(fill.red(), fill.green(), fill.blue(), 102));
    PlaceBoxHandles(p0, p1);
}

void MapItemFigure::selectedItem(bool selected, bool band)
{
    m_bSelected = selected;
    m_bBand = band;
    setSelected(selected);
    for (QGraphicsRectItem* handle : m_lstHandles) {
        handle->setVisible(selected);
        handle->setFlag(ItemIsSelectable, selected);
        handle->setFlag(ItemIsMovable, selected);
    }
    if (m_pFrame)
        m_pFrame->setPen(selected ? QPen(QColor(255, 255, 255, 255), 1, Qt::DotLine) : QPen(Qt::NoPen));
}

void MapItemFigure::ChangeDeviceInfo(const TySpMapDevice& spRecord)
{
    if (!spRecord)
        return;
    const bool fields = MapDeviceMerge::TakeChanges(*m_spRecord, *spRecord);
    // The point merge stands first in the expression so that it runs even when fields is already
    // true; the other way round || would skip it and the new points would be lost.
    const bool changed = MapDeviceMerge::TakeFigurePoints(*m_spRecord, *spRecord) || fields;
    if (changed)
        m_bChanged = true;
}

void MapItemFigure::MarkChanged()
{
    m_spRecord->is_changed = true;
    m_bChanged = true;
}

void MapItemFigure::SetShapesMovable(bool movable)
{
    for (QGraphicsItem* shape : m_lstShapes)
        shape->setFlag(ItemIsMovable, movable);
}

bool MapItemFigure::Grabs(int mode, const QPoint& mouse) const
{
    // Mode 10 gives index 1 and mode 6 gives index 5. The mode already being dragged passes
    // without a hit test, so a mouse that outruns its handle can keep hold of it.
    const int index = mode >= kLineStart ? mode - kLineStart : mode - 1;
    return m_nDragMode == mode || MapGeometry::HandleHit(m_lstHandles[index]->scenePos(), m_spRecord->dev_reach, mouse);
}

void MapItemFigure::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->buttons() == Qt::LeftButton) {
        selectedItem(!m_bSelected, false);
        m_pManager->SelectItem(m_spRecord);
    } else if (event->buttons() == Qt::RightButton) {
        if (!m_bSelected)
            selectedItem(true, false);
        if (!m_pManager->m_bEditMode)
            m_pManager->ShowContextMenu(event->screenPos());
    }
    QGraphicsItemGroup::mousePressEvent(event);
}

void MapItemFigure::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->buttons() == Qt::LeftButton && m_pManager->m_bEditMode) {
        if (IsBox())
            DragBoxHandle(event);
        else if (m_pLine)
            DragLineEnd(event);
    }
    // The base call comes last because the drag code above may have just cleared the movable flag,
    // which stops Qt from moving the whole figure as well.
    QGraphicsItemGroup::mouseMoveEvent(event);
}

void MapItemFigure::DragBoxHandle(QGraphicsSceneMouseEvent* event)
{
    const QPoint mouse = MapGeometry::HitPoint(event->scenePos());
    int mode = 0;
    for (int candidate : kBoxTestOrder) {
        if (Grabs(candidate, mouse)) {
            mode = candidate;
            break;
        }
    }
    if (!mode)
        return;
    setFlag(ItemIsMovable, false);
    QList<QPointF> handles;
    for (QGraphicsRectItem* handle : m_lstHandles)
        handles << handle->scenePos();
    const QPointF p1 = MapGeometry::FigurePoint(*m_spRecord);
    const MapGeometry::BoxDrag moved = MapGeometry::DragBox(
        {m_spRecord->gm_point_x, m_spRecord->gm_point_y, p1.x(), p1.y(), mode}, ItemPosition(event), event->scenePos(),
        handles);
    m_nDragMode = moved.mode;
    m_spRecord->gm_point_x = moved.x0;
    m_spRecord->gm_point_y = moved.y0;
    MapGeometry::SetFigurePoint(*m_spRecord, {moved.x1, moved.y1});
    MarkChanged();
    SetShapesMovable(false);
    Redraw();
}

QPointF MapItemFigure::ItemPosition(const QGraphicsSceneMouseEvent* event) const
{
    return mapFromScene(event->scenePos());
}

void MapItemFigure::DragLineEnd(QGraphicsSceneMouseEvent* event)
{
    const QPoint mouse = MapGeometry::HitPoint(event->scenePos());
    if (Grabs(kLineStart, mouse)) {
        m_nDragMode = kLineStart;
        const QPointF position = ItemPosition(event);
        m_spRecord->gm_point_x = position.x();
        m_spRecord->gm_point_y = position.y();
    } else if (Grabs(kLineEnd, mouse)) {
        m_nDragMode = kLineEnd;
        MapGeometry::SetFigurePoint(*m_spRecord, mouse);
    } else {
        return;
    }
    m_pLine->setFlag(ItemIsMovable, false);
    setFlag(ItemIsMovable, false);
    MarkChanged();
    DrawLine();
}

void MapItemFigure::TakeMove()
{
    const QPointF offset = pos();
    // Without a shift, as after a plain click, the record must not be marked as changed.
    if (offset.isNull())
        return;
    // The shift passes from the item to its points: with pos (12, -5) a first point at (40, 30)
    // becomes (52, 25) and pos returns to zero, so the figure stays where it was dropped. Keeping
    // pos as well would count the shift twice.
    setPos(0, 0);
    m_spRecord->gm_point_x += offset.x();
    m_spRecord->gm_point_y += offset.y();
    MapGeometry::SetFigurePoint(*m_spRecord, MapGeometry::FigurePoint(*m_spRecord) + offset);
    MarkChanged();
    Redraw();
}

void MapItemFigure::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    m_nDragMode = 0;
    // Restores the flags that a handle drag cleared, so the next drag can move the whole figure
    // again; outside editing mode they stay as they were.
    if (m_pManager->m_bEditMode) {
        SetShapesMovable(true);
        setFlag(ItemIsMovable, true);
    }
    QGraphicsItemGroup::mouseReleaseEvent(event);
    TakeMove();
}
