/*
 * Opens a widget's context menu by a synthetic event and inspects it from a timer.
 */
#include "SetupMenus.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QtTest>

namespace SetupMenus {

void OnMenu(QWidget* widget, const QPoint& point, const std::function<void(QMenu*)>& inspect)
{
    // Scheduled before the event, since a menu that blocks would keep sendEvent from returning.
    QTimer::singleShot(200, [inspect] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            inspect(menu);
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, widget->mapToGlobal(point));
    QApplication::sendEvent(widget, &event);
    QTest::qWait(300);
}

} // namespace SetupMenus
