/*
 * Stores a surface's pictures and tooltips in maps and works out what to show when some are not
 * supplied. Face turns an element's look into a button state, then falls back to plainer pictures
 * and dims where needed. Cursor does the same for hand pictures, with a standard shape as the last
 * resort.
 */
#include "CSkinImages.h"

#include <QPainter>
#include <QPixmap>

namespace Vistrel {

namespace {
constexpr double kDimmedOpacity = 0.4;

VistrelBtnState StateOf(bool on, CSkinImages::Look look)
{
    switch (look) {
    case CSkinImages::Hover: return on ? VISTREL_BTN_ON_HOVER : VISTREL_BTN_HOVER;
    case CSkinImages::Pressed: return on ? VISTREL_BTN_ON_PRESSED : VISTREL_BTN_PRESSED;
    // The on face has no disabled state of its own here, so it maps to the normal one and Face
    // dims it.
    case CSkinImages::Disabled: return on ? VISTREL_BTN_ON_NORMAL : VISTREL_BTN_DISABLED;
    case CSkinImages::Normal: break;
    }
    return on ? VISTREL_BTN_ON_NORMAL : VISTREL_BTN_NORMAL;
}

QImage Dimmed(const QImage& image)
{
    QImage dimmed(image.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the half-transparent drawing would blend with them.
    dimmed.fill(Qt::transparent);
    QPainter painter(&dimmed);
    painter.setOpacity(kDimmedOpacity);
    painter.drawImage(0, 0, image);
    return dimmed;
}

// The first opaque pixel from the top: the tip of a pointing hand.
QPoint TipOf(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 128)
                return QPoint(x, y);
        }
    }
    // QCursor takes a negative hot spot as the centre of the picture.
    return QPoint(-1, -1);
}
} // namespace

void CSkinImages::SetButtonImage(DisplayButtonType button, VistrelBtnState state, const QImage& image)
{
    // A deep copy, so the stored picture does not depend on a pixel buffer the giver owns.
    m_buttons.insert(qMakePair(int(button), int(state)), image.copy());
}

QImage CSkinImages::ButtonImage(DisplayButtonType button, VistrelBtnState state) const
{
    return m_buttons.value(qMakePair(int(button), int(state)));
}

QImage CSkinImages::Face(DisplayButtonType button, bool on, Look look) const
{
    QImage own = ButtonImage(button, StateOf(on, look));
    // A picture for the exact state is final, except for a disabled on face: its picture is the
    // normal one and must still be dimmed below. A disabled off face with its own picture is
    // returned undimmed.
    if (!own.isNull() && !(on && look == Disabled))
        return own;
    if (own.isNull())
        own = ButtonImage(button, on ? VISTREL_BTN_ON_NORMAL : VISTREL_BTN_NORMAL);
    if (own.isNull() && on)
        own = ButtonImage(button, VISTREL_BTN_NORMAL);
    return look == Disabled && !own.isNull() ? Dimmed(own) : own;
}

QSize CSkinImages::ElementSize(DisplayButtonType button) const
{
    // A missing picture counts as 0 x 0. Faces of 30 x 20 and 24 x 28 give 30 x 28, so the room
    // stays the same when the element toggles.
    return ButtonImage(button, VISTREL_BTN_NORMAL).size().expandedTo(ButtonImage(button, VISTREL_BTN_ON_NORMAL).size());
}

void CSkinImages::SetPicture(Picture picture, const QImage& image)
{
    m_pictures.insert(picture, image.copy());
}

QImage CSkinImages::GetPicture(Picture picture) const
{
    return m_pictures.value(picture);
}

QCursor CSkinImages::Cursor(Picture picture, Qt::CursorShape fallback) const
{
    const QImage image = GetPicture(picture);
    if (image.isNull())
        return QCursor(fallback);
    const bool pointing = picture == FingerOver || picture == FingerClick;
    const QPoint hotSpot = pointing ? TipOf(image) : QPoint(-1, -1);
    return QCursor(QPixmap::fromImage(image), hotSpot.x(), hotSpot.y());
}

void CSkinImages::SetTooltip(DisplayButtonType button, const QString& text)
{
    m_tooltips.insert(button, text);
}

QString CSkinImages::Tooltip(DisplayButtonType button) const
{
    return m_tooltips.value(button);
}

} // namespace Vistrel
