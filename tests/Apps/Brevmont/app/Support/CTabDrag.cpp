/*
 * Plays a left-button drag into a tab bar event by event and reports whether the bar took it as
 * one.
 */
#include "CTabDrag.h"

#include "TabBar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

bool CTabDrag::Out(TabBar* bar, int tab, const QPoint& globalTarget)
{
    const QPoint start = bar->tabRect(tab).center();
    const QPoint target = bar->mapFromGlobal(globalTarget);
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, start);
    bool dragging = true;
    // The short first move starts the drag near the tab; the second carries it to the target.
    for (const QPoint& to : {start + QPoint(30, 0), target}) {
        QMouseEvent move(QEvent::MouseMove, to, bar->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
        dragging = dragging && bar->IsDragging();
    }
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, target);
    return dragging;
}
