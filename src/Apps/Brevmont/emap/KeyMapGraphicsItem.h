#pragma once

#include "DefaultGraphicsObjcet.h"

#include <QPixmap>
#include <QReadWriteLock>

// The whole map picture of the mini-map, fitted into the item's rectangle; the
// placeholder while no map picture is shown.
class KeyMapGraphicsItem : public DefaultGraphicsObjcet
{
    Q_OBJECT

public:
    using DefaultGraphicsObjcet::DefaultGraphicsObjcet;

    void setDefaultImage(QPixmap* p);
    bool changeKeyMap(QString path);
    bool changeKeyMap(QPixmap* p);
    void updateRect(const QRectF& rect) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

    QRectF KeyMapDrawRect() const { return m_drawRect; }
    QSizeF KeyMapRealSize() const;
    double KeyMapWidthRate() const;
    double KeyMapHeightRate() const;
    // A map picture is shown (not the placeholder, not nothing).
    bool HasMap() const;

private:
    void ComputeDrawRect();

    QPixmap m_pixmap;
    QRectF m_drawRect;
    bool m_bPlaceholder = true;
    mutable QReadWriteLock m_lock;
};
