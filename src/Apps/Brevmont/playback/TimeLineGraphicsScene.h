#pragma once

#include <QGraphicsScene>
#include <QTimeLine>

class JOVPlayBackCtrlManager;
class LineGraphicItem;
class PixmapGraphicItem;
class QGraphicsSceneWheelEvent;
class TimeLineBKGraphicsItem;
namespace GUI_SKIN {
class CSkinEntry;
}

// The playback timeline: ruler and recording bar, the play-time flag and line. Presses set
// the play time or pan the window, the wheel zooms over one second of animation; all lasting
// state lives in the manager, and the items follow its signals.
class TimeLineGraphicsScene : public QGraphicsScene
{
    Q_OBJECT

public:
    static constexpr int kRulerBottom = 60;

    TimeLineGraphicsScene(JOVPlayBackCtrlManager* manager, GUI_SKIN::CSkinEntry* skin);

    quint64 posToTime(const double& x) const;
    double timeToPos(const quint64& time) const;
    TimeLineBKGraphicsItem* ruler() const { return m_pRuler; }
    PixmapGraphicItem* playFlag() const { return m_pPlayFlag; }
    LineGraphicItem* playLine() const { return m_pPlayLine; }
    QTimeLine* zoomAnimation() { return &m_zoomAnimation; }
    int sceneRangeIndex() const { return m_nRangeIndex; }

signals:
    void scenechangeRect(QRectF rect);

public slots:
    void moveTimeRange(const quint64& start, const quint64& end);
    void playHandleFlagMove(const quint64& time);
    void recinfoUpdate(quint64 start, quint64 end);
    void zoomChange(const int& frame);
    void zoomChangeFinish();
    void rectChange(const QRectF& rect);
    void updateViewRange(int rangeindex);
    void zoomStart(int delta, QGraphicsSceneWheelEvent* mev);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;

private:
    bool CanMap() const;
    bool OnPlayFlag(double x) const;
    // Below the ruler, a press deeper than the thumbnail row sets the play time.
    double PlayPressTop() const;
    void viewZoomIn(QGraphicsSceneWheelEvent* mev);
    void viewZoomOut(QGraphicsSceneWheelEvent* mev);
    bool ZoomTooYoung(int limitMs) const;
    void StartZoom(double anchor, int rangeIndex, quint64 target);
    void RestartZoomAnimation(int keepRunningBelowMs);
    void SetCursorShape(Qt::CursorShape shape);
    void UpdateCursor(QEvent* event);

    TimeLineBKGraphicsItem* m_pRuler = nullptr;
    PixmapGraphicItem* m_pPlayFlag = nullptr;
    LineGraphicItem* m_pPlayLine = nullptr;
    int m_nRangeIndex = 0;
    quint64 m_nZoomFromStart = 0;
    quint64 m_nZoomFromEnd = 0;
    quint64 m_nZoomTarget = 0;
    double m_dZoomAnchor = 0.5;
    QTimeLine m_zoomAnimation;
    QRectF m_rect;
    JOVPlayBackCtrlManager* m_pManager = nullptr;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    QPointF m_dragAnchor;
    Qt::CursorShape m_cursorShape = Qt::ArrowCursor;
};
