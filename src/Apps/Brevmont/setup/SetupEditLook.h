#pragma once

#include <Basis/Common/CSkinEntry.h>

#include <QColor>
#include <QSize>
#include <QWidget>

// The look of the setup pages' text fields.
namespace SetupEditLook {

// A skin text colour; invalid when the skin lacks it.
inline QColor TextColour(GUI_SKIN::CSkinEntry* skin, quint16 id)
{
    const QColor* colour = skin->get_skin_text_color(id);
    return colour ? *colour : QColor();
}

// Colours a kit edit from a text-button description that has background and line colour
// sets (normal, hover, selected, disabled), with a 1-px border, the skin font fontId,
// text colours 18, 19, 20, 18 and the fixed size.
template <class Edit>
void Apply(Edit* edit, const GUI_SKIN::TEXT_BUTTON& style, GUI_SKIN::CSkinEntry* skin, quint16 fontId, QSize size)
{
    using S = GUI_SKIN::ButtonState;
    const QColor* bg = style.bg_colors->color;
    const QColor* line = style.line_colors->color;
    edit->setBackGroundColor(bg[S::StateNormal], bg[S::StateHover], bg[S::StateSelected], bg[S::StateDisabled]);
    edit->setBorderColors(line[S::StateNormal], line[S::StateHover], line[S::StateSelected], line[S::StateDisabled]);
    edit->setDrawBorder(true, 1);
    edit->setContentsMargins(0, 0, 0, 0);
    edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (const QFont* font = skin->get_font(fontId))
        edit->setFont(*font);
    edit->setTextColor(TextColour(skin, 18), TextColour(skin, 19), TextColour(skin, 20), TextColour(skin, 18));
    edit->setFixedSize(size);
    edit->setAttribute(Qt::WA_MacShowFocusRect, false);
}

} // namespace SetupEditLook
