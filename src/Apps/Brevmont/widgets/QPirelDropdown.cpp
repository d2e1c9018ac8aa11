/*
 * Draws the closed face of a combo box and reports a press on it. The record pointer kept by the
 * base class decides what is painted: text, swatch, picture or stroke by the record's style, with
 * the arrow added last at the right edge. The constructor passes a null record, so the code that
 * reads it has a fallback, and without a record only the background and the arrow appear.
 */
#include "QPirelDropdown.h"

#include "QPirelDroplistItemData.h"

#include <QPainter>

QPirelDropdown::QPirelDropdown(PaletteData palette) : QPirelCommonWidget(palette, nullptr)
{
    setMinimumSize(92, 22);
}

QPirelDropdown::~QPirelDropdown() = default;

void QPirelDropdown::setOpenClosePm(QPixmap* normal, QPixmap* pressed)
{
    m_arrows[ePCS_Normal] = normal;
    m_arrows[ePCS_Pressed] = pressed;
}

QPixmap* QPirelDropdown::Arrow(int state) const
{
    return state >= ePCS_Normal && state <= ePCS_Disabled ? m_arrows[state] : nullptr;
}

QColor QPirelDropdown::ColorboxColor(QColor) const
{
    const QPirelDroplistItemData* data = itemData();
    return data ? data->color : QColor();
}

QColor QPirelDropdown::lineColor() const
{
    return textColor();
}

int QPirelDropdown::lineDashes() const
{
    const QPirelDroplistItemData* data = itemData();
    return data ? data->lineStyle : Qt::NoPen;
}

int QPirelDropdown::usableTextWidth() const
{
    const QPixmap* arrow = Arrow(ePCS_Normal);
    return CommonUsableTextWidth() - (arrow ? arrow->width() : 0);
}

QString QPirelDropdown::summaryText() const
{
    return m_strSummary;
}

void QPirelDropdown::setSummaryText(const QString& text)
{
    m_strSummary = text;
}

// The widget is pointed at the new copy before m_pDetached takes it over, because that move frees
// any earlier copy. When the own copy is already shown nothing happens, so repeated calls are
// harmless.
void QPirelDropdown::DetachItemData()
{
    QPirelDroplistItemData* data = itemData();
    if (!data || data == m_pDetached.get())
        return;
    auto copy = std::make_unique<QPirelDroplistItemData>(*data);
    setItemData(copy.get());
    m_pDetached = std::move(copy);
}

bool QPirelDropdown::IsDetached() const
{
    return m_pDetached && itemData() == m_pDetached.get();
}

// The face acts on the press, and the empty release handler keeps the base class from handling the
// release.
void QPirelDropdown::mousePressEvent(QMouseEvent*)
{
    emit clicked();
}

void QPirelDropdown::mouseReleaseEvent(QMouseEvent*)
{
}

void QPirelDropdown::paintEvent(QPaintEvent* event)
{
    UI::PixmapWidget::paintEvent(event);
    QPainter painter(this);
    const int left = leftMargin();
    if (const QPirelDroplistItemData* data = itemData()) {
        switch (data->style) {
        case DLIS_Text:
            DrawItemText(painter, left, text());
            break;
        case DLIS_CheckText:
            DrawItemText(painter, left, summaryText());
            break;
        case DLIS_Color:
            DrawSwatch(painter, false);
            DrawItemText(painter, left + spacing() + 12, text());
            break;
        case DLIS_Icon:
            DrawItemText(painter, DrawImage(painter), text());
            break;
        case DLIS_Stroke:
            DrawStroke(painter, usableTextWidth() - 25);
            break;
        default:
            break;
        }
    }
    const QPixmap* normal = Arrow(ePCS_Normal);
    const QPixmap* arrow = Arrow(state());
    if (!normal || !arrow)
        return;
    // The normal picture's size places the arrow of whatever state is shown, so it does not shift
    // on a press. With a face 22 high and a picture 9 high, y is int(11 - 4) = 7.
    const int x = width() - rightMargin() - normal->width();
    painter.drawPixmap(QPoint(x, int(height() * 0.5 - normal->height() / 2)), *arrow);
}
