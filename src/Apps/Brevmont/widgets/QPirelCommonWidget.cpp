/*
 * Holds the shared style, record and state of a combo face or list row and supplies the painting
 * steps for the item styles. The state picks the text colour, while the colours for background and
 * border are handed to the pixmap widget once, in the constructor. The drawing methods fetch what
 * they need through the locked getters, one value at a time. Setters only store, so a visible
 * change needs update(), which ShowPressed() calls itself.
 */
#include "QPirelCommonWidget.h"

#include "QPirelDroplistItemData.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPathStroker>

namespace {

// Same order as ePirelComboState, which is why a state can index the palette's text colours
// directly.
enum PaletteSlot { Normal = 0, Over = 1, Pressed = 2, Selected = 3, Disabled = 4 };

// The dash pattern of a stroke item: pen styles 1 to 5, any other value solid.
Qt::PenStyle StrokeStyle(int lineStyle)
{
    return lineStyle >= Qt::SolidLine && lineStyle <= Qt::DashDotDotLine ? Qt::PenStyle(lineStyle) : Qt::SolidLine;
}

} // namespace

QPirelCommonWidget::QPirelCommonWidget(PaletteData palette, QPirelDroplistItemData* data)
    : UI::PixmapWidget(nullptr, QString()), m_palette(palette), m_pItemData(data)
{
    setContentsMargins(0, 0, 0, 0);
    setMinimumWidth(92);
    const QColor* b = m_palette.backgroundColors;
    const QColor* l = m_palette.borderColors;
    // The pixmap widget's slots are normal, pressed, hover, disabled, selected.
    setColors(b[Normal], b[Pressed], b[Over], b[Disabled], b[Selected]);
    setBorderColor(l[Normal], l[Pressed], l[Over], l[Disabled], l[Selected]);
    setBorderWidth(1);
}

void QPirelCommonWidget::setFont(QFont* font)
{
    QWriteLocker locker(&m_lock);
    m_palette.font = font;
}

QFont* QPirelCommonWidget::font() const
{
    return Locked(m_palette.font);
}

void QPirelCommonWidget::setTextColor(QColor colour)
{
    QWriteLocker locker(&m_lock);
    for (QColor& text : m_palette.textColors)
        text = colour;
}

void QPirelCommonWidget::setTextColor(ePirelComboState state, QColor colour)
{
    // A value cast from an integer can lie outside the enum, and it would index past the five
    // colours.
    if (state < ePCS_Normal || state > ePCS_Disabled)
        return;
    QWriteLocker locker(&m_lock);
    m_palette.textColors[state] = colour;
}

// State and colour are read under two separate locks. Holding one across both calls would not do,
// as the lock is not recursive.
QColor QPirelCommonWidget::textColor() const
{
    return textColor(state());
}

QColor QPirelCommonWidget::textColor(ePirelComboState state) const
{
    if (state < ePCS_Normal || state > ePCS_Disabled)
        return QColor();
    return Locked(m_palette.textColors[state]);
}

QString QPirelCommonWidget::text() const
{
    const QPirelDroplistItemData* data = itemData();
    return data ? data->text : QString();
}

// With the default margin 12 and spacing 8, a width of 120 leaves 120 - (8 + 24) = 88. A colour
// row gives up 8 + 12 more and keeps 68; a 16 pixel icon leaves 64.
int QPirelCommonWidget::CommonUsableTextWidth() const
{
    const int spacing = this->spacing();
    int usable = width() - (spacing + 2 * leftMargin());
    if (const QPirelDroplistItemData* data = itemData()) {
        if (data->style == DLIS_Color)
            usable -= spacing + 12;
        else if (data->style == DLIS_Icon && !data->image.isNull())
            usable -= spacing + data->image.width();
    }
    return usable;
}

int QPirelCommonWidget::usableTextWidth() const
{
    return CommonUsableTextWidth();
}

PaletteData QPirelCommonWidget::paletteData() const
{
    return Locked(m_palette);
}

QPirelDroplistItemData* QPirelCommonWidget::itemData() const
{
    return Locked(m_pItemData);
}

// Stores the pointer alone, so the record has to stay alive while it is set here.
void QPirelCommonWidget::setItemData(QPirelDroplistItemData* data)
{
    QWriteLocker locker(&m_lock);
    m_pItemData = data;
}

ePirelComboState QPirelCommonWidget::state() const
{
    return Locked(m_state);
}

void QPirelCommonWidget::setState(ePirelComboState state)
{
    QWriteLocker locker(&m_lock);
    m_state = state;
}

int QPirelCommonWidget::leftMargin() const
{
    return Locked(m_nLeft);
}

int QPirelCommonWidget::rightMargin() const
{
    return Locked(m_nRight);
}

int QPirelCommonWidget::spacing() const
{
    return Locked(m_nSpacing);
}

void QPirelCommonWidget::setMargins(int left, int top, int right, int bottom)
{
    QWriteLocker locker(&m_lock);
    m_nLeft = left;
    m_nTop = top;
    m_nRight = right;
    m_nBottom = bottom;
}

void QPirelCommonWidget::setSpacing(int spacing)
{
    QWriteLocker locker(&m_lock);
    m_nSpacing = spacing;
}

void QPirelCommonWidget::PreparePainter(QPainter& painter) const
{
    if (const QFont* font = this->font())
        painter.setFont(*font);
    // An invalid colour leaves the painter's own pen in place.
    const QColor colour = textColor();
    if (colour.isValid())
        painter.setPen(colour);
}

void QPirelCommonWidget::DrawItemText(QPainter& painter, int x, const QString& text) const
{
    painter.save();
    // The font must be set before the text is elided, or the width would be measured with another
    // font than the one drawn.
    PreparePainter(painter);
    const QString shown = painter.fontMetrics().elidedText(text, Qt::ElideRight, usableTextWidth());
    painter.drawText(QRect(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, shown);
    painter.restore();
}

void QPirelCommonWidget::DrawSwatch(QPainter& painter, bool outline) const
{
    const QPirelDroplistItemData* data = itemData();
    if (!data)
        return;
    // At a height of 22 the top is 11 - 6 = 5, which leaves five pixels above and below the
    // swatch.
    const QRect swatch(leftMargin(), int(height() * 0.5 - 6), 12, 12);
    painter.fillRect(swatch, data->color);
    if (!outline)
        return;
    painter.save();
    painter.setPen(QPen(textColor(), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(swatch);
    painter.restore();
}

// With margin 12, spacing 8 and a 16 x 16 image in a height of 22, the image is drawn at (12, 3)
// and the answer is 12 + 16 + 8 = 36. Without an image it is 20.
int QPirelCommonWidget::DrawImage(QPainter& painter) const
{
    const QPirelDroplistItemData* data = itemData();
    const int left = leftMargin();
    if (!data || data->image.isNull())
        return left + spacing();
    painter.drawPixmap(QPoint(left, int(height() * 0.5 - data->image.height() / 2)), data->image);
    return left + data->image.width() + spacing();
}

// With a left margin of 12 and a length of 60 the line runs from 12 to 72 at half the height. It
// is filled as an outline, so the brush gives it its colour and not the pen.
void QPirelCommonWidget::DrawStroke(QPainter& painter, int length) const
{
    const QPirelDroplistItemData* data = itemData();
    if (!data)
        return;
    const int left = leftMargin();
    painter.save();
    PreparePainter(painter);
    if (data->lineStyle == Qt::NoPen) {
        const QString shown = painter.fontMetrics().elidedText(data->text, Qt::ElideRight, length);
        painter.drawText(QRect(left, 0, width() - left, height()), Qt::AlignHCenter | Qt::AlignVCenter, shown);
    } else {
        QPainterPath line;
        line.moveTo(left, height() * 0.5);
        line.lineTo(left + length, height() * 0.5);
        QPainterPathStroker stroker;
        stroker.setWidth(3.0);
        // Flat caps end each dash exactly at its length; square or round ones would reach into the
        // gaps.
        stroker.setCapStyle(Qt::FlatCap);
        stroker.setDashPattern(StrokeStyle(data->lineStyle));
        painter.fillPath(stroker.createStroke(line), QBrush(textColor(), Qt::SolidPattern));
    }
    painter.restore();
}

// The flag and the state have to change together, because the flag belongs to the pixmap widget
// and the state picks the text colour.
void QPirelCommonWidget::ShowPressed(bool pressed)
{
    setPressedFlag(pressed);
    setState(pressed ? ePCS_Pressed : ePCS_Normal);
    update();
}

void QPirelCommonWidget::mousePressEvent(QMouseEvent*)
{
    // The signal goes out on the press, for any mouse button, and before the pressed look is set.
    // A directly connected slot therefore sees the old look, has its own ShowPressed() overridden,
    // and must not delete this widget.
    emit clicked();
    ShowPressed(true);
}

void QPirelCommonWidget::mouseReleaseEvent(QMouseEvent*)
{
    ShowPressed(false);
}
