#pragma once

#include <QGraphicsObject>

#include <map>

class JOVPlayBackCtrlManager;
class QFont;
struct _stDisplayForm1;
namespace GUI_SKIN {
class CSkinEntry;
}

// The timeline's background: the time ruler over the view window and, under it, the
// recording bar of all channels. Calendar work reads the wall-clock fields of UTC-labelled
// seconds; nothing converts to local time.
class TimeLineBKGraphicsItem : public QGraphicsObject
{
    Q_OBJECT

public:
    TimeLineBKGraphicsItem(JOVPlayBackCtrlManager* manager, GUI_SKIN::CSkinEntry* skin, quint64 start, quint64 end);

    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void updateRect(const QRectF& rect);
    void updateTimeRange(const quint64& start, const quint64& end);
    quint64 viewStartTime() const { return m_nStart; }
    quint64 viewEndTime() const { return m_nEnd; }
    quint64 viewSecRange() const { return m_nSpan; }
    quint64 tickStep() const { return m_nTickStep; }
    double timeToPos(const quint64& time) const;
    quint64 posToTime(const double& x) const;
    QString displayFormText(const quint64& time, const int& step) const;

public slots:
    void setTime(const quint64& time);

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent*) override {}
    void hoverMoveEvent(QGraphicsSceneHoverEvent*) override {}
    void hoverLeaveEvent(QGraphicsSceneHoverEvent*) override {}
    void mousePressEvent(QGraphicsSceneMouseEvent*) override {}
    void mouseMoveEvent(QGraphicsSceneMouseEvent*) override {}
    void mouseReleaseEvent(QGraphicsSceneMouseEvent*) override {}

private:
    bool CanMap() const;
    void regularPaint(QPainter* painter);
    void irregularPaint(QPainter* painter);
    void drawRecInfo(QPainter* painter);
    // The date at the left edge unless the boundary after the first tick would run into it.
    void DrawLeadingDate(QPainter* painter, quint64 first, quint64 boundary);
    void DrawDate(QPainter* painter, double x, quint64 time);
    void DrawTick(QPainter* painter, double x, quint64 time, int step, int kind, bool labelFits);
    bool Recorded(quint64 cell, quint64 size) const;

    const std::map<quint64, _stDisplayForm1>* m_pDisplayForms = nullptr;
    QRectF m_rect;
    quint64 m_nStart = 0;
    quint64 m_nEnd = 0;
    quint64 m_nSpan = 0;
    quint64 m_nTickStep = 60;
    QFont* m_pDateFont = nullptr;
    QFont* m_pMajorFont = nullptr;
    QFont* m_pMinorFont = nullptr;
    QPixmap* m_pRecPixmap = nullptr;
    JOVPlayBackCtrlManager* m_pManager = nullptr;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
};
