/*
 * Paints one view in layers, each over the one before: black backing, picture or background image,
 * disconnect message or stall mark, caption, frame time and border. PaintView clips to the view's
 * rectangle, so an enlarged or turned picture does not spill into its neighbours. It works out the
 * caption bar before drawing it and hands it to the frame time, which stays away when the two
 * would meet. The painter's font, set on construction, serves both measuring and drawing.
 */
#include "CViewPainter.h"
#include "CPictureGeometry.h"

#include <QDateTime>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace Vistrel {

namespace {
constexpr int kTextMargin = 4;
constexpr int kTimePadding = 2;
constexpr int kSmallestTimePixels = 8;
const QColor kBacking(0, 0, 0, 170);
const QColor kStallDimming(0, 0, 0, 150);
constexpr int kStallMarkScale = 2;

// An invalid colour means no event, and PaintBorder then draws no frame unless the view is
// selected or marked.
QColor EventColor(int state)
{
    switch (state) {
    case DISP_EVENT_ALARM: return QColor(Qt::red);
    case DISP_EVENT_MOTION: return QColor(255, 160, 0);
    case DISP_EVENT_ERECORD: return QColor(Qt::magenta);
    default: return QColor();
    }
}
} // namespace

CViewPainter::CViewPainter(QPainter& painter, const CSkinImages& images, const CSurfaceSettings& settings,
                           COutlinedTexts& texts)
    : m_painter(painter), m_images(images), m_settings(settings), m_texts(texts)
{
    m_painter.setFont(m_images.Font());
}

void CViewPainter::PaintView(const View& view)
{
    // Paired with the restore at the end, so the clip, pen and brush set for one view do not reach
    // the next.
    m_painter.save();
    m_painter.setClipRect(view.rect);
    const QTransform transform = view.picture.isNull()
        ? QTransform()
        : CPictureGeometry::PictureToView(view.rect, view.picture.size(), view.state ? *view.state : CViewState());
    // The black behind the picture only where the picture leaves some of the view.
    if (!Covers(transform, view))
        m_painter.fillRect(view.rect, Qt::black);
    PaintPicture(view, transform);
    // The disconnect message goes before the stall mark; a view with both shows the message alone.
    if (view.state && view.state->bDrawDisconnect)
        PaintMessage(view.rect, m_settings.strDisconnectMessage);
    else if (view.stalled)
        PaintStall(view.rect);
    const QRect caption = CaptionBar(view);
    PaintCaption(view, caption);
    PaintFrameTime(view, caption);
    PaintBorder(view);
    m_painter.restore();
}

bool CViewPainter::Covers(const QTransform& transform, const View& view)
{
    // A turned picture is refused whatever its size: mapRect gives the bounding box, which can
    // contain the view while the picture leaves its corners bare.
    return !view.picture.isNull() && transform.type() <= QTransform::TxScale
        && transform.mapRect(QRectF(QPointF(0, 0), QSizeF(view.picture.size()))).contains(QRectF(view.rect));
}

void CViewPainter::PaintPicture(const View& view, const QTransform& transform)
{
    if (view.picture.isNull()) {
        const QImage background = m_images.GetPicture(CSkinImages::Background);
        if (!background.isNull())
            m_painter.drawImage(CPictureGeometry::Fitted(background.size(), view.rect), background);
        return;
    }
    m_painter.save();
    // Combined with the painter's own transform, and undone right after, because the texts and
    // border are placed in view coordinates.
    m_painter.setTransform(transform, true);
    m_painter.drawImage(QPointF(0, 0), view.picture);
    m_painter.restore();
}

QRect CViewPainter::CaptionBar(const View& view) const
{
    if (!m_settings.bShowChannelName || !view.state || view.state->strCaption.isEmpty())
        return QRect();
    const QFontMetrics metrics(m_painter.font());
    const QRect bar(view.rect.left(), view.rect.top(), view.rect.width(), metrics.height() + 2 * kTextMargin);
    // Without markers the rectangle is empty and intersects nothing, so the bar stays.
    return bar.intersects(view.markers) ? QRect() : bar;
}

void CViewPainter::PaintCaption(const View& view, const QRect& bar)
{
    if (bar.isEmpty())
        return;
    // A view without a caption colour of its own gets the translucent backing. view.state needs no
    // check here, as CaptionBar gives an empty bar without one.
    const QColor background = view.state->captionBgColor.isValid() ? view.state->captionBgColor : kBacking;
    m_painter.fillRect(bar, background);
    m_texts.Draw(m_painter, bar.adjusted(kTextMargin, 0, -kTextMargin, 0), Qt::AlignLeft | Qt::AlignVCenter,
                 view.state->strCaption, true);
}

void CViewPainter::PaintFrameTime(const View& view, const QRect& caption)
{
    if (!m_settings.bShowDateTime || view.picture.isNull() || view.frameTime == 0)
        return;
    // The seconds are UTC, but the resulting QDateTime is in local time, and so is the text.
    const QDateTime time = QDateTime::fromSecsSinceEpoch(qint64(view.frameTime));
    const int left = view.markers.isEmpty() ? view.rect.left() : view.markers.right() + 1;
    // QRect::right() is the last pixel inside, hence the + 1. A view 200 pixels wide from 0
    // without markers leaves 200 - 2 * (4 + 2) = 188 for the text.
    const int room = view.rect.right() + 1 - left - 2 * (kTextMargin + kTimePadding);
    QString text = time.toString(m_settings.strDateTimeFormat);
    QFont font = m_painter.font();
    // Smaller type first, down to a floor; then the time of day alone.
    const int width = QFontMetrics(font).horizontalAdvance(text);
    if (width > room && room > 0) {
        // QFontInfo gives the pixel size even for a font set in points, where QFont::pixelSize()
        // is -1.
        const int pixels = QFontInfo(font).pixelSize();
        // Shrinks in proportion, rounded down: 16 pixel type, 200 wide in a room of 120, becomes
        // 9. Text width does not follow the type size exactly and the floor may have applied, so
        // the result is measured again.
        font.setPixelSize(qMax(kSmallestTimePixels, pixels * room / width));
        if (QFontMetrics(font).horizontalAdvance(text) > room)
            text = time.toString(QStringLiteral("hh:mm:ss"));
    }
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(text) + 2 * kTimePadding, metrics.height() + 2 * kTimePadding);
    const QRect box(view.rect.right() - kTextMargin - size.width() + 1, view.rect.bottom() - kTextMargin - size.height() + 1,
                    size.width(), size.height());
    // The last word on fitting: this also catches a room of zero or less, which skipped the
    // shrinking above, and a view too low for the box.
    if (box.left() < left + kTextMargin || box.top() < view.rect.top() || box.intersects(caption))
        return;
    m_painter.save();
    m_painter.setFont(font);
    m_painter.fillRect(box, kBacking);
    m_texts.Draw(m_painter, box, Qt::AlignCenter, text);
    m_painter.restore();
}

void CViewPainter::PaintMessage(const QRect& rect, const QString& text)
{
    m_texts.Draw(m_painter, rect, Qt::AlignCenter, text);
}

void CViewPainter::PaintStall(const QRect& rect)
{
    m_painter.fillRect(rect, kStallDimming);
    const QImage mark = m_images.GetPicture(CSkinImages::StallMark);
    const QFontMetrics metrics(m_painter.font());
    const QSize markSize = mark.isNull() ? QSize() : mark.size() * kStallMarkScale;
    // Mark, gap and text are centred as one block. A 32 pixel mark doubled to 64 with 16 pixel
    // text makes 84; around y = 100 the mark starts at 58 and the text at 126.
    const int height = markSize.height() + kTextMargin + metrics.height();
    const int top = rect.center().y() - height / 2;
    if (!mark.isNull())
        m_painter.drawImage(QRect(QPoint(rect.center().x() - markSize.width() / 2, top), markSize), mark);
    const QRect line(rect.left(), top + height - metrics.height(), rect.width(), metrics.height());
    m_texts.Draw(m_painter, line, Qt::AlignCenter, QString::fromUtf8("Reconnecting\u2026"));
}

void CViewPainter::PaintBorder(const View& view)
{
    QColor color = view.state ? EventColor(view.state->nEventState) : QColor();
    if (view.marked)
        m_painter.fillRect(view.rect, QColor(255, 255, 0, 60));
    // Selection and marking replace the event colour, so an alarm frame is not seen on a selected
    // view.
    if (view.selected || view.marked)
        color = QColor(0, 170, 255);
    if (!color.isValid())
        return;
    m_painter.setPen(QPen(color, 2));
    m_painter.setBrush(Qt::NoBrush);
    // A pen 2 wide reaches one pixel to either side of its line; drawn one pixel in, the whole
    // frame stays inside the clip.
    m_painter.drawRect(QRectF(view.rect).adjusted(1, 1, -1, -1));
}

} // namespace Vistrel
