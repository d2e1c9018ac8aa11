#pragma once

#include <array>

class QAction;
class QJvMenu;
class QMouseEvent;
class QObject;
class QWidget;

// The view-mode entries that live and playback views share: the four fisheye filters and
// the rotation angles, made once per panel, and the way a view menu opens.
namespace ViewModeMenus {

// The filters in menu order: panomorph ceiling, panomorph wall, quad ceiling, quad wall.
constexpr std::array<int, 4> kFisheyeFilters = {0x10000000, 0x20000000, 0x00100000, 0x00200000};
constexpr int kMenuMinWidth = 185;

// Checkable fisheye actions, each triggered(bool) to the receiver's slot at its place.
void CreateFisheyeActions(QObject* receiver, const char* const (&targets)[4], std::array<QAction*, 4>& actions);
// The five angles to slotActRotClock0, 90, 180, slotActRotCounterClock90, 180 and
// "Close Image Rotaion" to slotActRotExit of the receiver.
void CreateRotationActions(QObject* receiver, std::array<QAction*, 5>& angles, QAction*& exit);

// Fills the menu with the actions, the one of the filter checked.
void FillFisheyeMenu(QJvMenu* menu, const std::array<QAction*, 4>& actions, int filter);
void FillRotationMenu(QJvMenu* menu, const std::array<QAction*, 5>& angles, QAction* exit);
// Pops the menu up at the event's position in the panel.
void Popup(QJvMenu* menu, QWidget* panel, QMouseEvent* event);

} // namespace ViewModeMenus
