#pragma once

class QObject;
class QStyle;

namespace GUI_SKIN {
class CSkinEntry;
}

// The flat style the result tables and their header install.
namespace ResultFlatStyle {

// A new flat style owned by owner; with checkBox it draws the skin's check-box pictures
// and is null when the skin lacks them.
QStyle* Create(GUI_SKIN::CSkinEntry* skin, bool checkBox, QObject* owner);

} // namespace ResultFlatStyle
