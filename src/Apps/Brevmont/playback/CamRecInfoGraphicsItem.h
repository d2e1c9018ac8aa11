#pragma once

#include <QGraphicsObject>

class JOVPlayBackCtrlManager;
class QPixmap;

// The recording bars of all channel rows: per row, runs of one record kind drawn with
// that kind's skin picture across the manager's view.
class CamRecInfoGraphicsItem : public QGraphicsObject
{
    Q_OBJECT

public:
    static constexpr int kRowHeight = 22;
    static constexpr int kNameWidth = 186;

    CamRecInfoGraphicsItem(JOVPlayBackCtrlManager* manager, QPixmap* pixmap);

    void updateRect(QRectF& rect);
    // x of a time in the view (clamped to it), and the time of an x, whole seconds.
    double timeToPos(const quint64& t) const;
    quint64 posToTime(const double& x) const;

    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    // The record kind of a channel's slot of the given length; 0 when nothing recorded.
    int KindAt(int channel, quint64 t, quint64 slotSeconds) const;
    QPixmap* PixmapOf(int kind) const;
    void PaintRow(QPainter* painter, int channel, quint64 slotSeconds) const;

    QRectF m_rect;
    QPixmap* m_pOtherKind = nullptr;
    QPixmap* m_pKind21 = nullptr;
    QPixmap* m_pKind20 = nullptr;
    QPixmap* m_pKind19 = nullptr;
    JOVPlayBackCtrlManager* m_pManager = nullptr;
};
