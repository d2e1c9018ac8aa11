#pragma once

#include <QGraphicsPixmapItem>
#include <QObject>
#include <QPen>
#include <QSharedPointer>
#include <QTimeLine>

#include <array>

class JOVPlayBackCtrlManager;

// One thumbnail on the timeline: a 125 x 78 picture with a frame, growing about its
// centre while the pointer is over it; a click plays from the picture's time.
class ThumbnailItem : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT

public:
    static constexpr int kWidth = 125;
    static constexpr int kHeight = 78;
    static constexpr int kBytes = kWidth * kHeight * 4;

    explicit ThumbnailItem(JOVPlayBackCtrlManager* manager);

    void setRange(quint64 start, quint64 end);
    bool isContainTime(quint64 time) const;
    quint64 rangeStart() const { return m_nRangeStart; }
    quint64 rangeEnd() const { return m_nRangeEnd; }
    // Shows a picture of exactly kBytes BGRA bytes; any other count changes nothing.
    void setPixmapData(uchar* data, int length);
    void setPictureTime(quint64 time) { m_nPictureTime = time; }
    quint64 pictureTime() const { return m_nPictureTime; }
    void setIndex(int index) { m_nIndex = index; }
    void clear();
    void set_defaultPixmap();
    void updateRect(const QRectF& rect);
    void adjust();

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private slots:
    void setFrame(int frame);
    void updateItemPosition();

private:
    int m_nIndex = 0;
    QRectF m_rect{0, 0, kWidth, kHeight};
    QSharedPointer<QPixmap> m_defaultPixmap;
    QTimeLine m_hoverAnimation;
    QPen m_normalPen;
    QPen m_hoverPen;
    std::array<uchar, kBytes> m_pixels{};
    double m_dTargetZ = 0;
    quint64 m_nPictureTime = 0;
    quint64 m_nRangeStart = 0;
    quint64 m_nRangeEnd = 0;
    bool m_bHovered = false;
    JOVPlayBackCtrlManager* m_pManager = nullptr;
};
