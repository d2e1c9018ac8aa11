/*
 * Paints a slider itself while QSlider keeps handling values and dragging. The style supplies the
 * groove and handle rectangles, used both for painting and for telling whether a press hit the
 * handle.
 */
#include "JOVCustomSlider.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionSlider>

JOVCustomSlider::JOVCustomSlider(QPixmap* normal, QPixmap* pressed, QPixmap* hover, QPixmap* disabled, QColor groove,
                                 QColor track, QWidget* parent)
    : QSlider(parent)
    , m_grooveColour(groove)
    , m_trackColour(track)
    , m_pNormal(normal)
    , m_pPressed(pressed)
    , m_pHover(hover)
    , m_pDisabled(disabled)
{
    setAttribute(Qt::WA_MouseTracking);
    setAttribute(Qt::WA_Hover);
}

// The option carries the slider's current range, value and size, so the rectangles match its
// present state.
QRect JOVCustomSlider::SubControl(QStyle::SubControl control) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    return style()->subControlRect(QStyle::CC_Slider, &option, control, this);
}

// Disabled wins over pressed, and pressed over hover.
const QPixmap* JOVCustomSlider::HandlePicture() const
{
    if (!isEnabled())
        return m_pDisabled;
    if (m_bHandleGrabbed)
        return m_pPressed;
    return underMouse() ? m_pHover : m_pNormal;
}

void JOVCustomSlider::paintEvent(QPaintEvent*)
{
    const QRect groove = SubControl(QStyle::SC_SliderGroove);
    const QRect handle = SubControl(QStyle::SC_SliderHandle);
    QPainter painter(this);
    painter.save();
    painter.fillRect(groove, m_grooveColour);
    // Centres the line: a groove from 0 to 19 with thickness 1 gives 9 - 0 + 1 = 10.
    const int trackTop = (groove.top() + groove.bottom()) / 2 - m_nTrackThickness / 2 + 1;
    painter.fillRect(QRect(0, trackTop, groove.right() - groove.left() + 1, m_nTrackThickness), m_trackColour);
    if (const QPixmap* picture = HandlePicture(); picture && !picture->isNull()) {
        const int x = (handle.left() + handle.right()) / 2 - picture->width() / 2;
        const int y = (handle.top() + handle.bottom()) / 2 - picture->height() / 2 + 1;
        painter.drawPixmap(x, y, *picture);
    }
    painter.restore();
}

void JOVCustomSlider::mousePressEvent(QMouseEvent* event)
{
    // Tested before the base class runs, since that may move the handle and emit signals whose
    // receivers ask isMouseGrap().
    m_bHandleGrabbed = SubControl(QStyle::SC_SliderHandle).contains(event->pos());
    QSlider::mousePressEvent(event);
}

void JOVCustomSlider::mouseReleaseEvent(QMouseEvent* event)
{
    m_bHandleGrabbed = false;
    QSlider::mouseReleaseEvent(event);
}
