#pragma once

#include "QEventTargetDialog.h"

namespace UI {

// "Emergency Record": the device to record.
class QEventERecordDialog : public QEventTargetDialog
{
    Q_OBJECT

public:
    explicit QEventERecordDialog(QWidget* parent);
};

} // namespace UI
