#pragma once

#include "QEventRadioDialog.h"

namespace UI {

// "Trigger" of the event-in side: the input number, boxes "1" to "4".
class QEventTriggerDialog : public QEventRadioDialog
{
    Q_OBJECT

public:
    enum eTriggerNumber : int { TRIGGER_1 = 0, TRIGGER_2, TRIGGER_3, TRIGGER_4 };

    explicit QEventTriggerDialog(QWidget* parent);

    void SetSelectButton(int number) { Select(number); }
    int GetSelectButton() const { return Selected(); }
};

} // namespace UI
