/*
 * Declares the timeline item that holds an export range and reports the changes its two handles
 * make.
 */
#pragma once

#include <QGraphicsObject>

class ExportHandle;
class JOVPlayBackCtrlManager;
namespace GUI_SKIN {
class CSkinEntry;
}

// The export range on the timeline: an outlined box between two handles that shape a clip
// of at least five seconds.
class TimeLineExportRangeItem : public QGraphicsObject
{
    Q_OBJECT

public:
    static constexpr quint64 kMinimumSeconds = 5;

    TimeLineExportRangeItem(JOVPlayBackCtrlManager* manager, GUI_SKIN::CSkinEntry* skin);

    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void setMaxRange(quint64 lower, quint64 upper);
    void updateRect(const QRectF& rect);
    quint64 exportStart() const { return m_nStart; }
    quint64 exportEnd() const { return m_nEnd; }
    ExportHandle* leftHandle() const { return m_pLeftHandle; }
    ExportHandle* rightHandle() const { return m_pRightHandle; }

signals:
    // Emitted when a handle moves, after the minimum length has been applied; setExportRangeChange
    // does not emit it.
    void changeExportTimeRange(quint64 start, quint64 end);

public slots:
    void setExportRangeChange(quint64 start, quint64 end);
    void adjustRangeHandle(const quint64& s, const quint64& e);
    void rightHandleItemMove(const qreal& x);
    void leftHandleItemMove(const qreal& x);

private:
    void PlaceHandles();

    JOVPlayBackCtrlManager* m_pManager = nullptr;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    QRectF m_rect;
    // Both handles have this item as their parent, which deletes them.
    ExportHandle* m_pRightHandle = nullptr;
    ExportHandle* m_pLeftHandle = nullptr;
    quint64 m_nStart = 0;
    quint64 m_nEnd = 0;
    // Has to stay declared after the handles: members are built in declaration order, and the
    // constructor measures the left handle for both sizes.
    int m_nHandleWidth = 0;
    int m_nHandleHeight = 0;
    quint64 m_nLower = 0;
    quint64 m_nUpper = 0;
    // While false, m_nLower and m_nUpper are ignored in favour of the manager's recording bounds.
    bool m_bLimitsSet = false;
};
