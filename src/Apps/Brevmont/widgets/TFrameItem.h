#pragma once

#include <QColor>
#include <QGraphicsObject>
#include <QPen>

class QMenu;

namespace UI {

// A picture frame of a frame list panel: a rounded drop shadow, a white card with the picture,
// a translucent highlight under the mouse and a blue tint while selected.
class TFrameItem : public QGraphicsObject
{
    Q_OBJECT

public:
    // The picture and the menu stay the caller's; the frame is 1.5 x size wide, size high.
    TFrameItem(QPixmap* picture, int size, QMenu* menu);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void select();
    void deSelect();
    bool isSelected() const { return m_bSelected; }
    bool isHovered() const { return m_bHovered; }

signals:
    void onSave(TFrameItem& item);
    void onSelectItem(TFrameItem& item);

public slots:
    void slotSave();

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;

private:
    void SetHovered(bool hovered);

    QRectF m_bounds;
    QRectF m_pictureRect;
    QRectF m_cardRect;
    QColor m_clrHover{250, 250, 250, 100};
    QColor m_clrSelection{0, 0, 250, 100};
    QColor m_clrCard{250, 250, 250, 250};
    QPixmap* m_pPicture;
    QMenu* m_pMenu;
    QPen m_shadowPen;
    QPen m_cardPen;
    bool m_bSelected = false;
    bool m_bHovered = false;
    int m_nShadowDepth = 5;
};

} // namespace UI
