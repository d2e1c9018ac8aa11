#pragma once

class QColor;
class QFrame;
class QLabel;
class QPixmap;
class QSize;
class QWidget;
namespace GUI_SKIN {
class CSkinEntry;
struct TEXT_BUTTON;
}
namespace UI {
class QTextColorButton;
}

// Skin looks shared by the e-map's widgets.
namespace MapSkinLook {

// The description's background and text colours, when its flag asks for them.
void ApplyTextButtonColours(UI::QTextColorButton* button, const GUI_SKIN::TEXT_BUTTON* look);

// A holder of the size with a one-pixel box frame of the line colour filling it; the
// frame is returned, its contents margins 1.
QFrame* NewBoxFrame(QWidget* parent, const QSize& size, const QColor& line);

// A label showing a solid line of the size and colour.
QLabel* NewLineLabel(const QColor& colour, const QSize& size, QWidget* parent);
// The normal picture of a skin button image; null when the skin lacks it.
QPixmap* FirstImage(GUI_SKIN::CSkinEntry* skin, unsigned int id);

} // namespace MapSkinLook
