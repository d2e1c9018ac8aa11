/*
 * Activates a window, waits for it to become active and saves what it shows, returning false
 * without a picture if activation fails.
 */
#include "DialogScreenshot.h"

#include "CKitTestEnvironment.h"

#include <QTest>
#include <QWidget>

namespace DialogScreenshot {

bool Save(QWidget* window, const QString& fileName)
{
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) {
        qWarning("[DialogScreenshot::Save] %s: the window never became active", qPrintable(fileName));
        return false;
    }
    return CKitTestEnvironment::SaveScreenshot(window->grab().toImage(), fileName);
}

} // namespace DialogScreenshot
