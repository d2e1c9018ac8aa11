#pragma once

#include "QEventTargetDialog.h"

namespace UI {

// "Event Spot": the target, its dwell time (0 to 179 for 1 to 180 s) and live window
// (0 to 3).
class QEventEventSpotDialog : public QEventTargetDialog
{
    Q_OBJECT

public:
    explicit QEventEventSpotDialog(QWidget* parent);

    void SetSelectDwellTime(int position);
    int GetSelectDwellTime() const;
    void SetSelectLiveWindow(int position);
    int GetSelectLiveWindow() const;
};

} // namespace UI
