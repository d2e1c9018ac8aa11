#pragma once

#include <QGraphicsScene>
#include <QPixmap>
#include <QTimeLine>

#include <array>

class BookMarkRegisterWidget;
class JOVPlayBackCtrlManager;
class QMenu;
class ThumbnailItem;
class TimeLineExportRangeItem;
class stBookMarkItem;
class LineGraphicItem;
class PixmapGraphicItem;
class QGraphicsSceneWheelEvent;
class TimeLineBKGraphicsItem;
namespace GUI_SKIN {
class CSkinEntry;
}

// The playback timeline: ruler and recording bar, the play-time flag and line, bookmark pins,
// the export range and a ring of 32 thumbnails. Presses set the play time or pan the window,
// the wheel zooms over one second of animation; all lasting state lives in the manager, and
// the items follow its signals.
class TimeLineGraphicsScene : public QGraphicsScene
{
    Q_OBJECT

public:
    static constexpr int kRulerBottom = 60;
    static constexpr int kThumbnailCount = 32;
    static constexpr int kThumbnailPitch = 126;

    TimeLineGraphicsScene(JOVPlayBackCtrlManager* manager, GUI_SKIN::CSkinEntry* skin);
    ~TimeLineGraphicsScene() override;

    quint64 posToTime(const double& x) const;
    double timeToPos(const quint64& time) const;
    TimeLineBKGraphicsItem* ruler() const { return m_pRuler; }
    PixmapGraphicItem* playFlag() const { return m_pPlayFlag; }
    LineGraphicItem* playLine() const { return m_pPlayLine; }
    QTimeLine* zoomAnimation() { return &m_zoomAnimation; }
    int sceneRangeIndex() const { return m_nRangeIndex; }
    TimeLineExportRangeItem* exportRangeItem() const { return m_pExportItem; }
    BookMarkRegisterWidget* registerDialog() const { return m_pRegisterDialog; }
    QMenu* bookmarkMenu() const { return m_pBookmarkMenu; }
    ThumbnailItem* thumbnailItem(int number) const { return m_thumbnails.at(size_t(number)); }
    QTimeLine* thumbnailRequestDelay() { return &m_thumbnailDelay; }

signals:
    void scenechangeRect(QRectF rect);
    void removeBookmarkItem();

public slots:
    void moveTimeRange(const quint64& start, const quint64& end);
    void playHandleFlagMove(const quint64& time);
    void recinfoUpdate(quint64 start, quint64 end);
    void zoomChange(const int& frame);
    void zoomChangeFinish();
    void rectChange(const QRectF& rect);
    void updateViewRange(int rangeindex);
    void zoomStart(int delta, QGraphicsSceneWheelEvent* mev);
    void receviceThumbnailData(quint64 time, uchar* raw, int size);
    void clearThumbnailItem();
    quint64 getThumbnailTimeoffset();
    void slotRequestThumbnailData();
    void deleteBookmark();
    void slotDeleteBookmarkItem();
    void addBookMark();
    void prepareExport(quint64 start, quint64 end);
    void prepareEndExport();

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
    void bookMarkFlagMove();
    void adjustThumbnailPos();
    void ShowThumbnails(bool show);
    void PlaceRegisterDialog();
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
    TimeLineExportRangeItem* m_pExportItem = nullptr;
    QPixmap m_newBookmarkPixmap;
    QPixmap m_bookmarkPixmap;
    BookMarkRegisterWidget* m_pRegisterDialog = nullptr;
    QMenu* m_pBookmarkMenu = nullptr;
    stBookMarkItem* m_pBookmarkToDelete = nullptr;
    std::array<ThumbnailItem*, kThumbnailCount> m_thumbnails{};
    QTimeLine m_thumbnailDelay;
    QPointF m_dragAnchor;
    Qt::CursorShape m_cursorShape = Qt::ArrowCursor;
};
