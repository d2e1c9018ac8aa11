/*
 * Two lookups find a usable screen area, and the other functions compute or apply a window
 * position inside such an area. AvailableGeometryOf falls back step by step, so a null rectangle
 * is left for the case of no screen at all.
 */
#include "ScreenGeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

QRect PrimaryAvailableGeometry()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QRect AvailableGeometryOf(const QWidget* widget)
{
    const QWidget* window = widget ? widget->window() : nullptr;
    const QScreen* screen = window ? window->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::screenAt(window ? window->geometry().center() : QPoint());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QPoint CentredOnArea(const QRect& area, const QRect& window)
{
    // Each half is rounded on its own: an area from 0 to 1920 and a window from 0 to 799 give 960
    // - 399 = 561, where CentredInArea gives 1121 / 2 = 560.
    return QPoint((area.left() + area.right()) / 2 - (window.right() - window.left()) / 2,
                  (area.top() + area.bottom()) / 2 - (window.bottom() - window.top()) / 2);
}

QPoint CentredInArea(const QRect& area, const QRect& window)
{
    return QPoint(area.left() + ((area.right() - area.left()) - (window.right() - window.left())) / 2,
                  area.top() + ((area.bottom() - area.top()) - (window.bottom() - window.top())) / 2);
}

void PlaceInsideArea(QWidget* window, const QRect& area, const QRect& wanted)
{
    window->resize(wanted.size().boundedTo(area.size()));
    // A minimum size larger than the area keeps the top-left corner in.
    const int x = qMax(area.left(), qMin(wanted.x(), area.right() + 1 - window->width()));
    const int y = qMax(area.top(), qMin(wanted.y(), area.bottom() + 1 - window->height()));
    window->move(x, y);
}
