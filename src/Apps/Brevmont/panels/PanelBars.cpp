/*
 * Builds a bar and a button whose look comes from numbered skin entries. The functions keep no
 * state, pass the given parent to the new widget and need a non-null skin; a colour or picture set
 * that the skin lacks is skipped, and the widget is still returned.
 */
#include "PanelBars.h"

#include "PixmapWidget.h"
#include "PsButton.h"

#include <Basis/Common/CSkinEntry.h>

namespace {

constexpr quint16 kBarColour = 5;
constexpr quint16 kBarHeight = 4;
constexpr quint32 kFullScreenImage = 17;
constexpr int kTooltipMs = 3000;
constexpr int kAlignmentMode = 5;

} // namespace

namespace PanelBars {

UI::PixmapWidget* NewBottomBar(QWidget* parent, GUI_SKIN::CSkinEntry* skin)
{
    auto* bar = new UI::PixmapWidget(parent, QString());
    bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (QColor* colour = skin->get_skin_color(kBarColour))
        bar->setColors(*colour);
    bar->setFixedHeight(skin->get_coordinate_size(kBarHeight));
    return bar;
}

UI::PsButton* NewFullScreenButton(QWidget* parent, GUI_SKIN::CSkinEntry* skin, const QString& name,
                                  const QString& tooltip)
{
    auto* button = new UI::PsButton(parent, 0, name);
    // Without this picture set the button keeps its default look but still gets its tooltip.
    if (GUI_SKIN::BUTTONIMG* set = skin->get_button_image(kFullScreenImage))
        button->LoadImageEx(set->img_normal, set->img_hover, set->img_pressed, set->img_selected, set->img_disabled,
                            kAlignmentMode);
    button->ActiveTooltip(tooltip, kTooltipMs);
    return button;
}

} // namespace PanelBars
