#pragma once

#include "QEventTargetDialog.h"

namespace UI {

// "Trigger" of the event-out side: the target and its output, 0 to 3 for outputs 1 to 4.
class QEventTriggerTargetDialog : public QEventTargetDialog
{
    Q_OBJECT

public:
    explicit QEventTriggerTargetDialog(QWidget* parent);

    void SetSelectTrigger(int position);
    int GetSelectTrigger() const;
};

} // namespace UI
