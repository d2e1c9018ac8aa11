#pragma once

#include <QPoint>

#include <functional>

class QMenu;
class QWidget;

// The setup views' pop-up menus under test.
namespace SetupMenus {

// Runs inspect on the pop-up menu that the context-menu request on widget opens.
void OnMenu(QWidget* widget, const QPoint& point, const std::function<void(QMenu*)>& inspect);

} // namespace SetupMenus
