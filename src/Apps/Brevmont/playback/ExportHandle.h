#pragma once

#include <QGraphicsPixmapItem>
#include <QObject>

// A draggable end of the export range; it moves along its parent only.
class ExportHandle : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT

public:
    ExportHandle(const QPixmap& pixmap, QGraphicsItem* parent);

signals:
    void xChanged(const qreal& x);

protected:
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
};
