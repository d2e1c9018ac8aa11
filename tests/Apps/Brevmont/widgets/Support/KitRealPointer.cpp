/*
 * Drives the X server's pointer and keyboard over a connection of its own, separate from the one
 * Qt uses. Callers check Available first, as the input functions use the connection unchecked.
 * Input is sent as fake XTest events, then Settle waits for the server and runs the Qt event loop
 * so that the widgets react before the call returns.
 */
#include "KitRealPointer.h"

#include "QPirelCombobox.h"
#include "QPirelDropdown.h"
#include "QPirelDroplist.h"
#include "QPirelDroplistItem.h"

#include <QTest>
#include <QWidget>

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>

namespace KitRealPointer {

namespace {

// Time for the program to see what the server did.
constexpr int kSettleMsec = 40;

Display* Connection()
{
    // Opened on first use and kept for the whole run; null when no display can be opened.
    static Display* display = XOpenDisplay(nullptr);
    return display;
}

unsigned int ButtonNumber(Qt::MouseButton button)
{
    // X numbers the buttons 1 left, 2 middle and 3 right; other Qt buttons fall back to left.
    switch (button) {
    case Qt::RightButton:
        return 3;
    case Qt::MiddleButton:
        return 2;
    default:
        return 1;
    }
}

void Settle()
{
    // XSync returns once the server has processed the requests; the wait after it lets Qt handle
    // the resulting events.
    XSync(Connection(), False);
    QTest::qWait(kSettleMsec);
}

void Button(Qt::MouseButton button, bool down)
{
    XTestFakeButtonEvent(Connection(), ButtonNumber(button), down ? True : False, CurrentTime);
    Settle();
}

} // namespace

bool Available()
{
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    return Connection() && XTestQueryExtension(Connection(), &event, &error, &major, &minor);
}

bool ShowActive(QWidget* window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

bool ActivateAfterPopup(QWidget* window)
{
    // Longer than the platform waits for the focus to come back.
    QTest::qWait(600);
    return ShowActive(window);
}

void MoveTo(const QPoint& global)
{
    // Screen -1 means the screen the pointer is already on.
    XTestFakeMotionEvent(Connection(), -1, global.x(), global.y(), CurrentTime);
    Settle();
}

void Click(const QPoint& global, Qt::MouseButton button)
{
    MoveTo(global);
    Button(button, true);
    Button(button, false);
}

void DoubleClick(const QPoint& global)
{
    MoveTo(global);
    // The four events go out without settling in between, so that the pause cannot stretch the two
    // clicks beyond the double-click interval.
    for (int i = 0; i < 2; ++i) {
        XTestFakeButtonEvent(Connection(), 1, True, CurrentTime);
        XTestFakeButtonEvent(Connection(), 1, False, CurrentTime);
    }
    Settle();
}

void PressEscape()
{
    const KeyCode escape = XKeysymToKeycode(Connection(), XK_Escape);
    XTestFakeKeyEvent(Connection(), escape, True, CurrentTime);
    XTestFakeKeyEvent(Connection(), escape, False, CurrentTime);
    Settle();
}

void Click(const QWidget* widget, const QPoint& local, Qt::MouseButton button)
{
    Click(widget->mapToGlobal(local), button);
}

void DoubleClick(const QWidget* widget, const QPoint& local)
{
    DoubleClick(widget->mapToGlobal(local));
}

bool ChooseInCombo(QPirelCombobox* combo, int row)
{
    Click(combo->face(), combo->face()->rect().center());
    QPirelDroplist* list = combo->dropList();
    // The row is checked only once the list is open, so an invalid row returns false and leaves
    // the list showing. Waiting for exposure keeps the click from arriving before the list is on
    // the screen.
    if (!QTest::qWaitFor([list] { return list->isVisible(); }, 2000) || !QTest::qWaitForWindowExposed(list)
        || row < 0 || row >= list->items().size())
        return false;
    QPirelDroplistItem* item = list->items().at(row);
    Click(item, item->rect().center());
    return QTest::qWaitFor([list] { return !list->isVisible(); }, 2000);
}

} // namespace KitRealPointer
