#pragma once

#include "QEventTargetDialog.h"

#include <QFont>

namespace UI {

// "Emergency Record": the device to record.
class QEventERecordDialog : public QEventTargetDialog
{
    Q_OBJECT

public:
    explicit QEventERecordDialog(QWidget* parent);

private:
    // The title's plain font; the label keeps a pointer to it.
    QFont m_titleFont;
};

} // namespace UI
