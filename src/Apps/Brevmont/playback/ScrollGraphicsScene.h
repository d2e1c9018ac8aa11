#pragma once

#include <QColor>
#include <QGraphicsScene>

class Flag;
class JOVPlayBackCtrlManager;
class Scroll;

// The overview strip of the whole recording: the thumb marks the manager's view range, the
// marker its play time. Presses beside the thumb centre it, drags move it, the step slots
// move the view by one width; the view itself changes only through the manager.
class ScrollGraphicsScene : public QGraphicsScene
{
    Q_OBJECT

public:
    static const QColor bgColor;

    explicit ScrollGraphicsScene(JOVPlayBackCtrlManager* manager);

    double scrollMaxPos() const;
    quint64 posToScrollTime(const double& x) const;
    double timeToScrollPos(const quint64& t) const;
    quint64 posToTime(const double& x) const;
    double timeToPos(const quint64& t) const;
    quint64 fromStartTime(const quint64& t) const;
    QRectF calculateScrollRect() const;
    Scroll* thumb() const { return m_pScroll; }
    Flag* playMarker() const { return m_pFlag; }

public slots:
    void moveLeftOneStep();
    void moveRightOneStep();
    void rectChange(const QRectF& rect);

private slots:
    void setPlayFlag(const quint64& val);
    void updateTimeRange(const quint64& start, const quint64& end);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // Pixels per second of the recording; 0 while the strip or the recording has no width.
    double PixelsPerSecond() const;
    // The thumb moves only over a recording wider than the view.
    bool CanScroll() const;
    quint64 ViewWidth() const;
    bool RubberBandShown() const;
    void PlaceThumb();
    void MoveViewTo(quint64 start);

    QPointF m_dragAnchor;
    QRectF m_rect;
    Scroll* m_pScroll = nullptr;
    Flag* m_pFlag = nullptr;
    JOVPlayBackCtrlManager* m_pManager = nullptr;
};
