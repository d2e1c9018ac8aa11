#pragma once

#include <QString>

class QWidget;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace UI {
class PixmapWidget;
class PsButton;
}

// The bottom bar of the Status and Log tabs and its full-screen button.
namespace PanelBars {

// A band in skin colour 5, as high as skin coordinate size 4, expanding horizontally.
UI::PixmapWidget* NewBottomBar(QWidget* parent, GUI_SKIN::CSkinEntry* skin);
// A button with the five pictures of skin button image 17 and the tooltip shown for 3 s.
UI::PsButton* NewFullScreenButton(QWidget* parent, GUI_SKIN::CSkinEntry* skin, const QString& name,
                                  const QString& tooltip);

} // namespace PanelBars
