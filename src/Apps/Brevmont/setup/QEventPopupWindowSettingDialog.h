#pragma once

#include "QEventTargetDialog.h"

#include <functional>

namespace UI {

// "Popup Window": the target, its dwell time (0 to 179 for 1 to 180 s) and the monitor,
// one entry per screen, the primary one marked "(P)".
class QEventPopupWindowSettingDialog : public QEventTargetDialog
{
    Q_OBJECT

public:
    struct Screens
    {
        int count = 0;
        int primary = -1;
    };
    using ScreenSource = std::function<Screens()>;

    explicit QEventPopupWindowSettingDialog(QWidget* parent);

    void SetSelectDwellTime(int position);
    int GetSelectDwellTime() const;
    void SetSelectMonitor(int screen);
    int GetSelectMonitor() const;

    // Replaces the desktop's screens, for tests; null restores them.
    static void SetScreenSource(ScreenSource source);

private:
    static QStringList MonitorItems();
};

} // namespace UI
