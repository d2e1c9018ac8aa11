#pragma once

#include <Basis/Common/CSkinEntry.h>

#include <QColor>
#include <QFont>
#include <QSize>
#include <QSizePolicy>

namespace UI {
class PsButton;
class QJvScrollBar;
class QTextColorButton;
} // namespace UI
class QString;
class QWidget;

// Skin values as the kit's factories and widgets read them.
namespace KitSkin {

// Marks a colour id of a style table as "not set".
constexpr int kNone = -1;

// Define colour id, or an invalid colour for kNone, a missing id or a missing skin.
QColor DefineColour(GUI_SKIN::CSkinEntry* skin, int id);

// The skin's pictures of a list scroll bar: groove, arrows and slider, with the
// slider's margin from the skin's sizes.
void DressListScrollBar(GUI_SKIN::CSkinEntry* skin, UI::QJvScrollBar* bar);
// The same for a horizontal bar, with the skin's left and right arrows.
void DressHorizontalListScrollBar(GUI_SKIN::CSkinEntry* skin, UI::QJvScrollBar* bar);

// Gives the button the five background and text colours of a text-button style that
// carries colours; nothing for a style without them.
void DressTextButton(UI::QTextColorButton* button, const GUI_SKIN::TEXT_BUTTON* style);

// The skin's text colour, or an invalid colour.
QColor TextColour(GUI_SKIN::CSkinEntry* skin, quint16 id);

// A kit edit in the background and border colours (normal, hover, selected, disabled) of
// a text-button style that carries both sets, with a 1-px border and text colours 18, 19,
// 20, 18; the skin font and a fixed size when given.
template <class Edit>
void DressEdit(Edit* edit, const GUI_SKIN::TEXT_BUTTON& style, GUI_SKIN::CSkinEntry* skin, int fontId = kNone,
               QSize size = QSize())
{
    using S = GUI_SKIN::ButtonState;
    const QColor* bg = style.bg_colors->color;
    const QColor* line = style.line_colors->color;
    edit->setBackGroundColor(bg[S::StateNormal], bg[S::StateHover], bg[S::StateSelected], bg[S::StateDisabled]);
    edit->setBorderColors(line[S::StateNormal], line[S::StateHover], line[S::StateSelected], line[S::StateDisabled]);
    edit->setDrawBorder(true, 1);
    edit->setContentsMargins(0, 0, 0, 0);
    if (const QFont* font = fontId == kNone ? nullptr : skin->get_font(quint16(fontId)))
        edit->setFont(*font);
    edit->setTextColor(TextColour(skin, 18), TextColour(skin, 19), TextColour(skin, 20), TextColour(skin, 18));
    if (size.isValid()) {
        edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        edit->setFixedSize(size);
    }
    edit->setAttribute(Qt::WA_MacShowFocusRect, false);
}

// Gives the image button the five pictures of a skin button image; false without them.
bool DressPsButton(UI::PsButton* button, GUI_SKIN::CSkinEntry* skin, quint32 id);

// A dialog's text button in a skin text-button style: its colours, its size, the skin font
// and the text as tooltip for 3000 ms.
UI::QTextColorButton* NewTextButton(QWidget* parent, GUI_SKIN::CSkinEntry* skin, quint32 style, quint16 font,
                                    const QString& text);

} // namespace KitSkin
