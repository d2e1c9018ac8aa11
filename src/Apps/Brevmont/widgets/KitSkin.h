#pragma once

#include <QColor>

class QFont;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace UI {
class QJvScrollBar;
}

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

} // namespace KitSkin
