/*
 * Waits for a modal widget by rescheduling a short timer, so polling continues inside the nested
 * event loop of exec().
 */
#include "ModalDriver.h"

#include <QApplication>
#include <QTimer>

namespace ModalDriver {

namespace {

constexpr int kPollMs = 10;
// 1000 polls at 10 ms apart give up after roughly 10 seconds.
constexpr int kPolls = 1000;

void Poll(const std::function<bool(QWidget*)>& match, const std::function<void(QWidget*)>& action, int left)
{
    QWidget* active = QApplication::activeModalWidget();
    if (active && active->isVisible() && match(active)) {
        action(active);
        return;
    }
    if (left == 0) {
        qWarning("[ModalDriver] the awaited modal widget never came");
        if (active)
            active->close();
        return;
    }
    // The captures are copies, because the caller's function objects may be gone when the timer
    // fires.
    QTimer::singleShot(kPollMs, [match, action, left] { Poll(match, action, left - 1); });
}

} // namespace

void WhenActive(const std::function<bool(QWidget*)>& match, const std::function<void(QWidget*)>& action)
{
    QTimer::singleShot(0, [match, action] { Poll(match, action, kPolls); });
}

} // namespace ModalDriver
