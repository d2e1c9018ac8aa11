/*
 * Copies colours, pictures, fonts and sizes from a skin, looked up by numeric id, onto the kit's
 * buttons and scroll bars. Lookups answer a pointer that is null when the entry is absent, and
 * that part of the widget is then left as it was. The scroll bar functions need a valid skin,
 * while the colour and button functions also accept a null one.
 */
#include "KitSkin.h"

#include "PsButton.h"
#include "QJvScrollBar.h"
#include "QTextColorButton.h"

#include <Basis/Common/CSkinEntry.h>

namespace KitSkin {

QColor DefineColour(GUI_SKIN::CSkinEntry* skin, int id)
{
    // Tested before the cast, since -1 as a quint16 would become 65535 and be looked up as an
    // ordinary id.
    if (id == kNone || !skin)
        return QColor();
    const QColor* colour = skin->get_define_color(quint16(id));
    return colour ? *colour : QColor();
}

void DressListScrollBar(GUI_SKIN::CSkinEntry* skin, UI::QJvScrollBar* bar)
{
    enum : quint32 { kAddLine = 30, kSubLine = 31, kGroove = 34, kSlider = 35 };
    // The groove has one look, so its normal picture fills all three states.
    if (const GUI_SKIN::BUTTONIMG* groove = skin->get_button_image(kGroove))
        bar->setPixmapBG(groove->img_normal, groove->img_normal, groove->img_normal);
    if (const GUI_SKIN::BUTTONIMG* add = skin->get_button_image(kAddLine))
        bar->setPixmapAddLine(add->img_normal, add->img_hover, add->img_pressed);
    if (const GUI_SKIN::BUTTONIMG* sub = skin->get_button_image(kSubLine))
        bar->setPixmapSubLine(sub->img_normal, sub->img_hover, sub->img_pressed);
    if (const GUI_SKIN::BUTTONIMG* slider = skin->get_button_image(kSlider))
        bar->setPixmapSlider(slider->img_normal, slider->img_hover, slider->img_pressed);
    const int margin = skin->get_coordinate_size(26);
    // The right margin is the negative of the left: a size of 3 gives (3, 0, -3, 0).
    bar->setSliderAdjustMargin(QMargins(margin, 0, -margin, 0));
}

void DressHorizontalListScrollBar(GUI_SKIN::CSkinEntry* skin, UI::QJvScrollBar* bar)
{
    enum : quint32 { kAddLine = 32, kSubLine = 33 };
    // Must run first: it also sets arrows 30 and 31, which the calls below replace with 32 and 33.
    // If one of those is absent, the arrow set here stays.
    DressListScrollBar(skin, bar);
    if (const GUI_SKIN::BUTTONIMG* add = skin->get_button_image(kAddLine))
        bar->setPixmapAddLine(add->img_normal, add->img_hover, add->img_pressed);
    if (const GUI_SKIN::BUTTONIMG* sub = skin->get_button_image(kSubLine))
        bar->setPixmapSubLine(sub->img_normal, sub->img_hover, sub->img_pressed);
}

void DressTextButton(UI::QTextColorButton* button, const GUI_SKIN::TEXT_BUTTON* style)
{
    // The flag and both colour sets are required together, so a button never gets new backgrounds
    // with its old text colours.
    if (!style || !(style->attr & GUI_SKIN::TEXT_BUTTON::ApplyColors) || !style->bg_colors || !style->text_colors)
        return;
    using S = GUI_SKIN::ButtonState;
    const QColor* bg = style->bg_colors->color;
    const QColor* fg = style->text_colors->color;
    button->setBackgroundColors(bg[S::StateNormal], bg[S::StateHover], bg[S::StatePressed], bg[S::StateSelected],
                                bg[S::StateDisabled]);
    button->setTextColors(fg[S::StateNormal], fg[S::StateHover], fg[S::StatePressed], fg[S::StateSelected],
                          fg[S::StateDisabled]);
}

QColor TextColour(GUI_SKIN::CSkinEntry* skin, quint16 id)
{
    const QColor* colour = skin ? skin->get_skin_text_color(id) : nullptr;
    return colour ? *colour : QColor();
}

// True only if the skin has the image and the button reports that it loaded the pictures.
bool DressPsButton(UI::PsButton* button, GUI_SKIN::CSkinEntry* skin, quint32 id)
{
    const GUI_SKIN::BUTTONIMG* set = skin ? skin->get_button_image(id) : nullptr;
    return set && button->LoadImageEx(set->img_normal, set->img_hover, set->img_pressed, set->img_selected,
                                      set->img_disabled, 5);
}

UI::QTextColorButton* NewTextButton(QWidget* parent, GUI_SKIN::CSkinEntry* skin, quint32 style, quint16 font,
                                    const QString& text)
{
    auto* button = new UI::QTextColorButton(parent, 0x04, text);
    // Without the style the button keeps its own colours and its size isn't fixed.
    if (const GUI_SKIN::TEXT_BUTTON* look = skin ? skin->get_text_button_info(style) : nullptr) {
        DressTextButton(button, look);
        button->setFixedSize(look->size);
    }
    // Looked up apart from the style, so either may be absent without affecting the other.
    if (QFont* face = skin ? skin->get_font(font) : nullptr)
        button->setFont(*face);
    button->ActiveTooltip(text, 3000);
    button->setText(text);
    button->setContentsMargins(0, 0, 0, 0);
    return button;
}

} // namespace KitSkin
