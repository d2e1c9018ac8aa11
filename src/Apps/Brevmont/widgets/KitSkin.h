#pragma once

#include <QColor>

class QColorLineEdit;
class QFont;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace GUI_SKIN {
struct TEXT_BUTTON;
}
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

// The background and border colours of an edit style (which must carry both sets), a
// one-pixel border and the skin's edit text colours 18, 19 and 20.
void DressLineEdit(QColorLineEdit* edit, const GUI_SKIN::TEXT_BUTTON& description, GUI_SKIN::CSkinEntry* skin);

// Gives the image button the five pictures of a skin button image; false without them.
bool DressPsButton(UI::PsButton* button, GUI_SKIN::CSkinEntry* skin, quint32 id);

// A dialog's text button in a skin text-button style: its colours, its size, the skin font
// and the text as tooltip for 3000 ms.
UI::QTextColorButton* NewTextButton(QWidget* parent, GUI_SKIN::CSkinEntry* skin, quint32 style, quint16 font,
                                    const QString& text);

} // namespace KitSkin
