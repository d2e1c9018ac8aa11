#include "CViewPainter.h"
#include "CPictureGeometry.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace Vistrel {

namespace {
constexpr int kTextMargin = 4;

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

CViewPainter::CViewPainter(QPainter& painter, const CSkinImages& images, const CSurfaceSettings& settings)
    : m_painter(painter), m_images(images), m_settings(settings)
{
    m_painter.setFont(m_images.Font());
}

void CViewPainter::PaintView(const View& view)
{
    m_painter.save();
    m_painter.setClipRect(view.rect);
    m_painter.fillRect(view.rect, Qt::black);
    PaintPicture(view);
    if (view.state && view.state->bDrawDisconnect)
        PaintMessage(view.rect, m_settings.strDisconnectMessage);
    PaintCaption(view);
    PaintFrameTime(view);
    PaintBorder(view);
    m_painter.restore();
}

void CViewPainter::PaintPicture(const View& view)
{
    if (view.picture.isNull()) {
        const QImage background = m_images.GetPicture(CSkinImages::Background);
        if (!background.isNull())
            m_painter.drawImage(CPictureGeometry::Fitted(background.size(), view.rect), background);
        return;
    }
    m_painter.save();
    m_painter.setTransform(
        CPictureGeometry::PictureToView(view.rect, view.picture.size(), view.state ? *view.state : CViewState()), true);
    m_painter.drawImage(QPointF(0, 0), view.picture);
    m_painter.restore();
}

void CViewPainter::PaintCaption(const View& view)
{
    if (!m_settings.bShowChannelName || !view.state || view.state->strCaption.isEmpty())
        return;
    const QFontMetrics metrics(m_painter.font());
    const QRect bar(view.rect.left(), view.rect.top(), view.rect.width(), metrics.height() + 2 * kTextMargin);
    const QColor background = view.state->captionBgColor.isValid() ? view.state->captionBgColor : QColor(0, 0, 0, 160);
    m_painter.fillRect(bar, background);
    m_painter.setPen(Qt::white);
    m_painter.drawText(bar.adjusted(kTextMargin, 0, -kTextMargin, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       metrics.elidedText(view.state->strCaption, Qt::ElideRight, bar.width() - 2 * kTextMargin));
}

void CViewPainter::PaintFrameTime(const View& view)
{
    if (!m_settings.bShowDateTime || view.picture.isNull() || view.frameTime == 0)
        return;
    const QString text = QDateTime::fromSecsSinceEpoch(qint64(view.frameTime)).toString(m_settings.strDateTimeFormat);
    m_painter.setPen(Qt::white);
    m_painter.drawText(view.rect.adjusted(kTextMargin, kTextMargin, -kTextMargin, -kTextMargin),
                       Qt::AlignRight | Qt::AlignBottom, text);
}

void CViewPainter::PaintMessage(const QRect& rect, const QString& text)
{
    m_painter.setPen(Qt::white);
    m_painter.drawText(rect, Qt::AlignCenter, text);
}

void CViewPainter::PaintBorder(const View& view)
{
    QColor color = view.state ? EventColor(view.state->nEventState) : QColor();
    if (view.marked)
        m_painter.fillRect(view.rect, QColor(255, 255, 0, 60));
    if (view.selected || view.marked)
        color = QColor(0, 170, 255);
    if (!color.isValid())
        return;
    m_painter.setPen(QPen(color, 2));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(QRectF(view.rect).adjusted(1, 1, -1, -1));
}

} // namespace Vistrel
