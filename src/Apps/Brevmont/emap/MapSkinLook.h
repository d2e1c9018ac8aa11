#pragma once

namespace GUI_SKIN {
struct TEXT_BUTTON;
}
namespace UI {
class QTextColorButton;
}

// Skin looks shared by the e-map's widgets.
namespace MapSkinLook {

// The description's background and text colours, when its flag asks for them.
void ApplyTextButtonColours(UI::QTextColorButton* button, const GUI_SKIN::TEXT_BUTTON* look);

} // namespace MapSkinLook
