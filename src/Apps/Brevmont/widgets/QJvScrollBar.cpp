#include "QJvScrollBar.h"

#include "KitPalette.h"
#include "KitMouse.h"

#include <QCursor>
#include <QPainter>
#include <QStyleOptionSlider>

namespace UI {

namespace {

enum PictureState { Normal = 0, Hover = 1, Pressed = 2 };

} // namespace

void QJvScrollBar::Pictures::Set(QPixmap* normal, QPixmap* hover, QPixmap* pressed)
{
    image[Normal] = normal;
    image[Hover] = hover;
    image[Pressed] = pressed;
}

QJvScrollBar::QJvScrollBar(QWidget* parent) : QScrollBar(parent)
{
    SetUp();
}

QJvScrollBar::QJvScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent)
{
    SetUp();
}

void QJvScrollBar::SetUp()
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    KitPalette::SetBrush(this, backgroundRole(), QBrush(Qt::transparent));
}

void QJvScrollBar::setPixmapBG(QPixmap* normal, QPixmap* hover, QPixmap* pressed)
{
    m_background.Set(normal, hover, pressed);
}

void QJvScrollBar::setPixmapAddLine(QPixmap* normal, QPixmap* hover, QPixmap* pressed)
{
    m_addLine.Set(normal, hover, pressed);
}

void QJvScrollBar::setPixmapSubLine(QPixmap* normal, QPixmap* hover, QPixmap* pressed)
{
    m_subLine.Set(normal, hover, pressed);
}

void QJvScrollBar::setPixmapSlider(QPixmap* normal, QPixmap* hover, QPixmap* pressed)
{
    m_slider.Set(normal, hover, pressed);
}

QRect QJvScrollBar::SliderRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
}

void QJvScrollBar::mousePressEvent(QMouseEvent* event)
{
    m_bPressed = true;
    m_bSliderPressed = SliderRect().contains(event->pos());
    QMouseEvent copy = KitMouse::RoundedCopy(*event);
    QScrollBar::mousePressEvent(&copy);
    event->ignore();
}

void QJvScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressed = false;
    m_bSliderPressed = false;
    QMouseEvent copy = KitMouse::RoundedCopy(*event);
    QScrollBar::mouseReleaseEvent(&copy);
    event->ignore();
}

void QJvScrollBar::mouseMoveEvent(QMouseEvent* event)
{
    QMouseEvent copy = KitMouse::RoundedCopy(*event);
    QScrollBar::mouseMoveEvent(&copy);
    event->ignore();
}

void QJvScrollBar::enterEvent(QEvent* event)
{
    m_bHover = true;
    QScrollBar::enterEvent(event);
    update();
}

void QJvScrollBar::leaveEvent(QEvent* event)
{
    m_bHover = false;
    QScrollBar::leaveEvent(event);
    update();
}

void QJvScrollBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawPixmap(&painter);
}

void QJvScrollBar::drawPixmap(QPainter* painter)
{
    painter->setBackgroundMode(Qt::TransparentMode);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setOpacity(m_dOpacity);

    const PictureState barState = m_bPressed ? Pressed : (m_bHover ? Hover : Normal);
    if (const QPixmap* background = m_background.image[barState])
        painter->drawPixmap(QRect(0, 0, width(), height()), *background);

    // The arrow areas show the background.
    const QRect slider = SliderRect().adjusted(m_sliderAdjustMargin.left(), m_sliderAdjustMargin.top(),
                                               m_sliderAdjustMargin.right(), m_sliderAdjustMargin.bottom());
    const bool overSlider = m_bSliderPressed || slider.contains(mapFromGlobal(QCursor::pos()));
    const PictureState sliderState = overSlider ? (m_bPressed ? Pressed : Hover) : Normal;
    if (const QPixmap* image = m_slider.image[sliderState])
        painter->drawPixmap(slider, *image);
}

} // namespace UI
