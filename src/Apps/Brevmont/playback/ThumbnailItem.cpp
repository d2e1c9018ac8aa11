/*
 * Shows one picture cell of the timeline and turns a click on it into a jump of the play time. The
 * owner first gives the item a time range, later a picture that falls in that range, and then the
 * picture's own time; clear undoes all three. A picture time of 0 marks the default picture and
 * makes a click do nothing. Hover events choose the direction of one shared QTimeLine, whose
 * frames scale the item through setFrame and whose end settles the stacking order in
 * updateItemPosition.
 */
#include "ThumbnailItem.h"

#include "JOVPlayBackCtrlManager.h"

#include <QDebug>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kAnimationMs = 100;
constexpr int kFrames = 100;
// Full hover grows the item to 1 + 100 / 330 of its size.
constexpr double kGrowthDivisor = 330.0;

QSharedPointer<QPixmap> DefaultPixmap()
{
    const QPixmap picture(QStringLiteral(":/SelvantaV2/images/thumbnail_no_image.png"));
    return QSharedPointer<QPixmap>::create(
        picture.scaled(ThumbnailItem::kWidth, ThumbnailItem::kHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

} // namespace

ThumbnailItem::ThumbnailItem(JOVPlayBackCtrlManager* manager)
    : m_defaultPixmap(DefaultPixmap())
    , m_hoverAnimation(kAnimationMs)
    , m_normalPen(QColor(6, 65, 114), 1)
    , m_hoverPen(QColor(10, 133, 235), 2)
    , m_pManager(manager)
{
    m_hoverAnimation.setFrameRange(0, kFrames);
    setPixmap(*m_defaultPixmap);
    setAcceptHoverEvents(true);
    connect(&m_hoverAnimation, &QTimeLine::frameChanged, this, &ThumbnailItem::setFrame);
    connect(&m_hoverAnimation, &QTimeLine::finished, this, &ThumbnailItem::updateItemPosition);
}

void ThumbnailItem::setRange(quint64 start, quint64 end)
{
    m_nRangeStart = start;
    m_nRangeEnd = end;
}

bool ThumbnailItem::isContainTime(quint64 time) const
{
    // Clamping leaves the time unchanged when it already lies in the range, both ends included. A
    // time on the edge shared by two neighbouring items therefore matches both.
    return std::min(std::max(time, m_nRangeStart), m_nRangeEnd) == time;
}

void ThumbnailItem::setPixmapData(uchar* data, int length)
{
    if (!data || length != kBytes)
        return;
    std::memcpy(m_pixels.data(), data, kBytes);
    // The image wraps m_pixels without copying, so the buffer has to outlive it. RGB32 ignores the
    // fourth byte, so the alpha in the data has no effect.
    const QImage image(m_pixels.data(), kWidth, kHeight, kWidth * 4, QImage::Format_RGB32);
    setPixmap(QPixmap::fromImage(image));
}

void ThumbnailItem::clear()
{
    m_nRangeStart = 0;
    m_nRangeEnd = 0;
    set_defaultPixmap();
}

void ThumbnailItem::set_defaultPixmap()
{
    // A zero time disables the click; the range stays, so a later picture can still be matched to
    // this item.
    m_nPictureTime = 0;
    setPixmap(*m_defaultPixmap);
}

void ThumbnailItem::updateRect(const QRectF& rect)
{
    // Must come before m_rect changes, because boundingRect returns m_rect and the scene still
    // indexes the old area.
    prepareGeometryChange();
    m_rect = rect;
    update();
}

void ThumbnailItem::adjust()
{
    setTransform(QTransform());
}

QRectF ThumbnailItem::boundingRect() const
{
    return m_rect;
}

void ThumbnailItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    QGraphicsPixmapItem::paint(painter, option, widget);
    painter->setPen(m_bHovered ? m_hoverPen : m_normalPen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(m_rect);
}

void ThumbnailItem::hoverEnterEvent(QGraphicsSceneHoverEvent*)
{
    m_bHovered = true;
    // Turning the direction of a running animation continues from the current frame, so a quick
    // leave and re-enter causes no jump in size.
    m_hoverAnimation.setDirection(QTimeLine::Forward);
    if (m_dTargetZ != 1) {
        m_dTargetZ = 1;
        setZValue(1);
    }
    if (m_hoverAnimation.state() != QTimeLine::Running)
        m_hoverAnimation.start();
    qDebug() << "Item range :" << m_nRangeStart << "~" << m_nRangeEnd << "(index :" << m_nIndex << ")";
}

void ThumbnailItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    m_bHovered = false;
    m_hoverAnimation.setDirection(QTimeLine::Backward);
    // Only the target drops here. The item keeps its raised Z while it shrinks, and
    // updateItemPosition lowers it when the animation ends.
    m_dTargetZ = 0;
    if (m_hoverAnimation.state() != QTimeLine::Running)
        m_hoverAnimation.start();
}

void ThumbnailItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    qDebug() << "Item time :" << m_nPictureTime;
    // Accepting makes this item the mouse grabber, which is what brings the matching release here.
    event->accept();
}

void ThumbnailItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_nPictureTime == 0)
        return;
    if (m_pManager)
        m_pManager->setCurrPlayTime(m_nPictureTime);
    qDebug() << "Item time :" << m_nPictureTime;
}

void ThumbnailItem::setFrame(int frame)
{
    // Moving the centre to the origin before scaling and back afterwards keeps the centre fixed.
    // At frame 100 the scale is about 1.303, so a width of 125 grows to about 163.
    const QPointF centre = boundingRect().center();
    const double scale = 1 + frame / kGrowthDivisor;
    QTransform transform;
    transform.translate(centre.x(), centre.y());
    transform.scale(scale, scale);
    transform.translate(-centre.x(), -centre.y());
    setTransform(transform);
}

void ThumbnailItem::updateItemPosition()
{
    setZValue(m_dTargetZ);
}
