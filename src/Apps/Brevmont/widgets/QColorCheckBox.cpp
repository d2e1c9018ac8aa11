/*
 * Dresses a check box with pictures from the container's skin and lets the widget's style draw it
 * at a chosen opacity. The pictures are installed once, in the constructor; the colour setters act
 * through the palette.
 */
#include "QColorCheckBox.h"

#include "KitPalette.h"
#include "QFlatStyle.h"
#include "SvContainer.h"

#include <Basis/Common/CSkinEntry.h>

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include <algorithm>
#include <iterator>

namespace UI {

namespace {

constexpr quint32 kOffPictures = 78;
constexpr quint32 kOnPictures = 79;

} // namespace

QColorCheckBox::QColorCheckBox(QWidget* parent, SvContainer* container)
    : QCheckBox(parent), m_pContainer(container), m_pSkin(container ? container->GetSkinEntry() : nullptr)
{
    setText(QString());
    KitPalette::SetBrush(this, backgroundRole(), QBrush(Qt::NoBrush));
    KitPalette::SetColour(this, QPalette::Text, Qt::white);
    const GUI_SKIN::BUTTONIMG* off = m_pSkin ? m_pSkin->get_button_image(kOffPictures) : nullptr;
    const GUI_SKIN::BUTTONIMG* on = m_pSkin ? m_pSkin->get_button_image(kOnPictures) : nullptr;
    // The style takes all four pictures at once, so without a container, a skin or either pair the
    // box keeps the style it had.
    if (!off || !on)
        return;
    QFlatStyle* style = QFlatStyle::InstallOn(this);
    style->setCheckBoxImage(off->img_normal, off->img_pressed, on->img_normal, on->img_pressed);
}

// All five colours are stored, but only c1 reaches the palette.
void QColorCheckBox::setBackgroundColors(QColor c1, QColor c2, QColor c3, QColor c4, QColor c5)
{
    const QColor colours[5] = {c1, c2, c3, c4, c5};
    std::copy(std::begin(colours), std::end(colours), m_backgroundColors);
    KitPalette::SetColour(this, QPalette::Window, c1);
    KitPalette::SetColour(this, QPalette::Base, c1);
}

void QColorCheckBox::setTextColors(QColor c1, QColor c2, QColor c3, QColor c4, QColor c5)
{
    const QColor colours[5] = {c1, c2, c3, c4, c5};
    std::copy(std::begin(colours), std::end(colours), m_textColors);
    KitPalette::SetColour(this, QPalette::Text, c1);
    KitPalette::SetColour(this, QPalette::WindowText, c1);
}

void QColorCheckBox::SetSize(QSize size)
{
    m_size = size;
    // Resizing also moves the box to m_position.
    setGeometry(QRect(m_position, size));
    setFixedSize(size);
    update();
}

void QColorCheckBox::SetTextColor(const QColor& colour)
{
    m_textColor = colour;
    // Sets ButtonText, a role setTextColors() leaves alone.
    KitPalette::SetColour(this, QPalette::ButtonText, colour);
}

void QColorCheckBox::SetOpacity(double opacity)
{
    m_dOpacity = opacity;
    update();
}

void QColorCheckBox::setDrawOpacity(double opacity)
{
    m_dOpacity = opacity;
    // Has an effect only when the box is a top-level window; otherwise the painter's opacity does
    // the fading.
    setWindowOpacity(opacity);
    update();
}

void QColorCheckBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(m_dOpacity);
    QStyleOptionButton option;
    // Copies the check, press, hover and enabled state into the option, so the drawing follows
    // them without flags kept here.
    initStyleOption(&option);
    style()->drawControl(QStyle::CE_CheckBox, &option, &painter, this);
}

void QColorCheckBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        // An ignored mouse event travels on to the parent, which can then handle the right click.
        event->ignore();
        return;
    }
    QCheckBox::mousePressEvent(event);
}

void QColorCheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->ignore();
        return;
    }
    QCheckBox::mouseReleaseEvent(event);
}

} // namespace UI
