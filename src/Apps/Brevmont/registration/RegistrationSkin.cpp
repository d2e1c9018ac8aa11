/*
 * Builds the pieces the registration dialogs share and dresses them from the skin. The makers
 * return widgets owned by the given owner, and the layout helpers nest them as a column of rows
 * above a button strip. Nothing is kept between calls, so a dialog passes the skin, pens and
 * colours in each time. Fonts are optional and a missing one leaves the widget's own, while
 * missing pens or edit colours are reported as false.
 */
#include "RegistrationSkin.h"

#include "KitSkin.h"
#include "QColorLineEdit.h"
#include "QTextColorButton.h"
#include "SvSetupContainer.h"
#include "SetupSkin.h"
#include "Titlebar.h"

#include <QHBoxLayout>

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace RegistrationSkin {

namespace {

constexpr quint16 kTitleHeight = 51;
constexpr quint16 kTitleFont = 20;
constexpr unsigned int kTitleFlags = 36;
constexpr unsigned int kTextButtonStyle = 4;

} // namespace

bool FramePens(GUI_SKIN::CSkinEntry* skin, const char* where, QPen* border, QPen* separator)
{
    // The separator is not looked up once the border fails, so after false the separator pen is as
    // the caller left it.
    return SetupSkin::LinePen(skin, 2, where, border) && SetupSkin::LinePen(skin, 3, where, separator);
}

bool CanDressEdit(const GUI_SKIN::TEXT_BUTTON* style)
{
    return style && style->bg_colors && style->line_colors;
}

UI::Titlebar* MakeTitleBar(QWidget* owner, SvSetupContainer* context, const QString& title)
{
    auto* bar = new UI::Titlebar(owner, context->mainContainer, kTitleFlags);
    bar->setTitleName(title);
    bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (GUI_SKIN::CSkinEntry* skin = context->skinEntry) {
        bar->setFixedHeight(skin->get_coordinate_size(kTitleHeight));
        if (const QFont* font = skin->get_font(kTitleFont))
            bar->setTitleFont(*font);
    }
    bar->setContentsMargins(10, 0, 5, 0);
    return bar;
}

UI::QTextColorButton* MakeTextButton(QWidget* owner, GUI_SKIN::CSkinEntry* skin, const GUI_SKIN::TEXT_BUTTON& style,
                                     const QString& text, QSize size)
{
    auto* button = new UI::QTextColorButton(owner, kTextButtonStyle, QString());
    KitSkin::DressTextButton(button, &style);
    if (const QFont* font = skin->get_font(kEditFont))
        button->setFont(*font);
    button->SetSize(size);
    button->setText(text);
    return button;
}

QLabel* MakeLabel(QWidget* owner, GUI_SKIN::CSkinEntry* skin, const QString& text, quint16 font, const QColor& colour,
                  int width)
{
    auto* label = new QLabel(text, owner);
    if (const QFont* skinFont = skin->get_font(font))
        label->setFont(*skinFont);
    // Changing a copy of the label's palette keeps its other colour roles as they were.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    if (width > 0)
        label->setFixedWidth(width);
    return label;
}

bool MakeLoginEdits(QWidget* owner, GUI_SKIN::CSkinEntry* skin, const char* where, QSize size, QColorLineEdit** loginId,
                    QColorLineEdit** password)
{
    const GUI_SKIN::TEXT_BUTTON* style = skin->get_text_button_info(kEditButton);
    // The colours are tested before either edit is created, so on false both output pointers keep
    // their old values and no widget is left behind on the owner.
    if (!style || !(style->attr & GUI_SKIN::TEXT_BUTTON::ApplyColors) || !CanDressEdit(style)) {
        SetupSkin::ReportMissing(where, "coloured text button", kEditButton);
        return false;
    }
    *loginId = new QColorLineEdit(owner);
    *password = new QColorLineEdit(owner);
    KitSkin::DressEdit(*loginId, *style, skin, kEditFont, size);
    KitSkin::DressEdit(*password, *style, skin, kEditFont, size);
    (*password)->setEchoMode(QLineEdit::Password);
    return true;
}

QVBoxLayout* MakeColumn(QWidget* owner, int border)
{
    auto* column = new QVBoxLayout(owner);
    column->setContentsMargins(border, border, border, border);
    column->setAlignment(Qt::AlignTop);
    column->setSpacing(0);
    return column;
}

QHBoxLayout* AddRow(QVBoxLayout* column)
{
    // The row is made without a parent because addLayout hands its ownership to the column.
    auto* row = new QHBoxLayout();
    row->setContentsMargins(20, 0, 20, 0);
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->setSpacing(0);
    column->addLayout(row);
    return row;
}

QWidget* MakeButtonStrip(QWidget* owner, const QList<QWidget*>& left, const QList<QWidget*>& right)
{
    auto* strip = new QWidget(owner);
    strip->setFixedHeight(50);
    auto* row = new QHBoxLayout(strip);
    // Margins of 7 above and 8 below leave 35 of the strip's 50 pixels for the widgets.
    row->setContentsMargins(20, 7, 20, 8);
    row->setSpacing(0);
    for (QWidget* widget : left) {
        // The gap goes before a widget unless it is the first of its group, so three widgets get
        // two gaps and an empty list adds nothing.
        if (widget != left.first())
            row->addSpacing(8);
        row->addWidget(widget);
    }
    row->addStretch();
    for (QWidget* widget : right) {
        if (widget != right.first())
            row->addSpacing(8);
        row->addWidget(widget);
    }
    return strip;
}

void PaintFrame(QPainter& painter, const QRect& rect, const QColor& background, const QPen& separator,
                const QPen& border, int separatorFromBottom)
{
    painter.fillRect(rect, background);
    painter.setPen(separator);
    // QRect::bottom() is top plus height minus 1, so 1 is added back. With a top of 0, a height of
    // 300 and a distance of 50, y is 299 + 1 - 50 = 250, the first row of a 50-pixel strip.
    const int y = rect.bottom() + 1 - separatorFromBottom;
    painter.drawLine(rect.left(), y, rect.right() + 1, y);
    painter.setPen(border);
    // The outline is drawn last, over the ends of the separator. drawRect reaches one pixel past
    // the width and height it is given, so the rectangle is shrunk by one to keep the right and
    // bottom edges inside.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

} // namespace RegistrationSkin
