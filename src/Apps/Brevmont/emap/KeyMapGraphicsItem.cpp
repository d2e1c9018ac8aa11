/*
 * Holds the mini-map picture and fits it into the item's rectangle with its proportions kept. A
 * new picture from changeKeyMap() or a new rectangle leads to a new draw rectangle, from which the
 * two rates between picture pixels and mini-map units follow. A flag tells the placeholder, drawn
 * at a fixed size, from a real map. Changes take the lock for writing; painting and the size and
 * rate queries take it for reading.
 */
#include "KeyMapGraphicsItem.h"

#include "MapPicture.h"

#include <QPainter>

namespace {

const QSize kPlaceholderSize(145, 52);

} // namespace

void KeyMapGraphicsItem::setDefaultImage(QPixmap* p)
{
    QWriteLocker locker(&m_lock);
    // The draw rectangle is not worked out here, so updateRect() has to follow, as it does in
    // ShowPlaceholder().
    m_pixmap = p ? *p : QPixmap();
    m_bPlaceholder = true;
}

bool KeyMapGraphicsItem::changeKeyMap(QString path)
{
    // The file is read before the lock is taken, so slow reading does not hold up the readers.
    const QPixmap pixmap = QPixmap::fromImage(MapPicture::Read(path, "KeyMapGraphicsItem::changeKeyMap"));
    QWriteLocker locker(&m_lock);
    m_bPlaceholder = false;
    m_pixmap = pixmap;
    ComputeDrawRect();
    // On false the former picture is gone already, and the caller has to put up the placeholder.
    return !m_pixmap.isNull();
}

bool KeyMapGraphicsItem::changeKeyMap(QPixmap* p)
{
    QWriteLocker locker(&m_lock);
    m_bPlaceholder = false;
    m_pixmap = p ? *p : QPixmap();
    ComputeDrawRect();
    return !m_pixmap.isNull();
}

void KeyMapGraphicsItem::updateRect(const QRectF& rect)
{
    {
        // The block releases the lock before the base class calls into the scene.
        QWriteLocker locker(&m_lock);
        m_rect = rect;
        ComputeDrawRect();
    }
    DefaultGraphicsObjcet::updateRect(rect);
}

// Expects the caller to hold the write lock.
void KeyMapGraphicsItem::ComputeDrawRect()
{
    if (m_pixmap.isNull()) {
        m_drawRect = QRectF();
        return;
    }
    const double W = m_rect.width();
    const double H = m_rect.height();
    const double pw = m_pixmap.width();
    const double ph = m_pixmap.height();
    // The tighter side sets the scale. A picture of 400 by 400 in 200 by 100 compares 0.5 with
    // 0.25, so the height limits it: width 100 at x 50.
    if (W / pw > H / ph) {
        const double width = pw * H / ph;
        m_drawRect = QRectF(W / 2 - width / 2, 0, width, H);
    } else {
        const double height = ph * W / pw;
        m_drawRect = QRectF(0, H / 2 - height / 2, W, height);
    }
}

QSizeF KeyMapGraphicsItem::KeyMapRealSize() const
{
    QReadLocker locker(&m_lock);
    return m_pixmap.isNull() ? QSizeF(0, 0) : QSizeF(m_pixmap.size());
}

double KeyMapGraphicsItem::KeyMapWidthRate() const
{
    QReadLocker locker(&m_lock);
    // Mini-map units per picture pixel; 0 without a picture, which also avoids dividing by zero.
    return m_pixmap.isNull() ? 0.0 : m_drawRect.width() / m_pixmap.width();
}

double KeyMapGraphicsItem::KeyMapHeightRate() const
{
    QReadLocker locker(&m_lock);
    return m_pixmap.isNull() ? 0.0 : m_drawRect.height() / m_pixmap.height();
}

bool KeyMapGraphicsItem::HasMap() const
{
    QReadLocker locker(&m_lock);
    // A true result means both rates are above zero, so callers can divide by them.
    return !m_bPlaceholder && !m_pixmap.isNull() && m_drawRect.width() > 0 && m_drawRect.height() > 0;
}

void KeyMapGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QReadLocker locker(&m_lock);
    if (m_pixmap.isNull())
        return;
    const QRectF& r = m_drawRect;
    if (m_bPlaceholder) {
        const QPixmap scaled = m_pixmap.scaled(kPlaceholderSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        painter->drawPixmap(int(r.x() + (r.width() - kPlaceholderSize.width()) / 2),
                            int(r.y() + (r.height() - kPlaceholderSize.height()) / 2), scaled);
        return;
    }
    const QPixmap scaled =
        m_pixmap.scaled(QSize(int(r.width()), int(r.height())), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    painter->drawPixmap(int(r.x()), int(r.y()), scaled);
}
