#pragma once

namespace GUI_SKIN {
class CSkinEntry;
}

// The look of every tooltip of the program: tree rows, map items, buttons.
namespace KitTooltip {

// The skin's message-box background, its message text colour and border line and the
// menus' font, in place of the platform's pale yellow; nothing without a skin.
void ApplySkin(GUI_SKIN::CSkinEntry* skin);

} // namespace KitTooltip
