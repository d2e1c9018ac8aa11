#include "QEventERecordDialog.h"

namespace UI {

QEventERecordDialog::QEventERecordDialog(QWidget* parent)
    : QEventTargetDialog(parent, QT_TRANSLATE_NOOP("QEventSettingDialog", "Emergency Record"),
                         QT_TRANSLATE_NOOP("QEventSettingDialog", "Ok"))
{
    resize(330, 586);
}

} // namespace UI
