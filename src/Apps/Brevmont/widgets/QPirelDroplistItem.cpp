/*
 * Lays out and draws one row of the drop list and turns a mouse release into a click. The record's
 * style is read once in the constructor for margins and spacing, and again at each paint and width
 * calculation, so changing the style of a record in use leaves the old margins in place. The
 * record is used without a null check throughout.
 */
#include "QPirelDroplistItem.h"

#include "QPirelDroplistItemData.h"

#include <QPainter>
#include <QPointer>

namespace {

// Left, right and spacing of a row by its record's style; the top and bottom margins are 0.
struct RowMargins
{
    int left;
    int right;
    int spacing;
};

RowMargins MarginsOf(int style)
{
    switch (style) {
    case DLIS_Text:
        return {11, 20, 0};
    case DLIS_CheckText:
        return {7, 20, 12};
    case DLIS_Color:
    case DLIS_Icon:
        return {11, 20, 8};
    case DLIS_Stroke:
        return {11, 12, 0};
    case DLIS_Separator:
        return {1, 2, 0};
    default:
        return {12, 12, 8};
    }
}

} // namespace

QPirelDroplistItem::QPirelDroplistItem(PaletteData palette, QPirelDroplistItemData* data)
    : QPirelCommonWidget(palette, data)
{
    const RowMargins margins = MarginsOf(data->style);
    setMargins(margins.left, 0, margins.right, 0);
    setSpacing(margins.spacing);
}

// Gives the width left for text after margins, spacing and whatever stands before the text. A
// colour row 200 wide has margins 11 and 20, spacing 8 and extra 8 + 12 = 20, which leaves 200 -
// 59 = 141. An icon row without a picture reserves no extra room.
int QPirelDroplistItem::usableTextWidth() const
{
    const QPirelDroplistItemData* data = itemData();
    const int spacing = this->spacing();
    int extra = 0;
    if (data->style == DLIS_Color) {
        extra = spacing + 12;
    } else if (data->style == DLIS_Icon && !data->image.isNull()) {
        extra = spacing + data->image.width();
    } else if (data->style == DLIS_CheckText) {
        if (data->checkImage)
            extra += data->checkImage->width() + spacing;
        if (!data->image.isNull())
            extra += spacing + data->image.width();
    }
    return width() - (leftMargin() + rightMargin() + spacing + extra);
}

void QPirelDroplistItem::mousePressEvent(QMouseEvent*)
{
    ShowPressed(true);
}

void QPirelDroplistItem::mouseReleaseEvent(QMouseEvent*)
{
    // The click handling may take the row out of its list.
    const QPointer<QPirelDroplistItem> self(this);
    emit clicked();
    // The pointer turns null if the row was destroyed during the signal, and the row must not be
    // touched then.
    if (self)
        ShowPressed(false);
}

void QPirelDroplistItem::DrawCheckText(QPainter& painter) const
{
    const QPirelDroplistItemData* data = itemData();
    const int left = leftMargin();
    const QPixmap* mark = data->checkImage;
    if (data->checked && mark)
        painter.drawPixmap(QPoint(left, int(height() * 0.5 - mark->height() / 2)), *mark);
    // The mark's width is reserved whether or not the row is checked, so the texts line up: with a
    // mark 16 wide the text starts at 7 + 16 + 12 = 35 in both cases.
    DrawItemText(painter, left + (mark ? mark->width() : 0) + spacing(), text());
}

void QPirelDroplistItem::DrawSeparator(QPainter& painter) const
{
    const int left = leftMargin();
    const int right = width() - rightMargin();
    painter.save();
    // A faint dark line above a fainter light one gives an engraved look and fills the 2 pixels
    // that FitRow allows a separator.
    painter.setPen(QColor(0, 0, 0, 51));
    painter.drawLine(left, 0, right, 0);
    painter.setPen(QColor(255, 255, 255, 25));
    painter.drawLine(left, 1, right, 1);
    painter.restore();
}

void QPirelDroplistItem::paintEvent(QPaintEvent* event)
{
    UI::PixmapWidget::paintEvent(event);
    QPainter painter(this);
    const QPirelDroplistItemData* data = itemData();
    switch (data->style) {
    case DLIS_Text:
        DrawItemText(painter, leftMargin(), text());
        break;
    case DLIS_CheckText:
        DrawCheckText(painter);
        break;
    case DLIS_Color:
        DrawSwatch(painter, focusFlag());
        DrawItemText(painter, leftMargin() + spacing() + 12, text());
        break;
    case DLIS_Icon:
        // DrawImage runs first because its result is the x position at which the text starts.
        DrawItemText(painter, DrawImage(painter), text());
        break;
    case DLIS_Stroke:
        DrawStroke(painter, usableTextWidth());
        break;
    case DLIS_Separator:
        DrawSeparator(painter);
        break;
    default:
        break;
    }
}
