#include "QEventTriggerDialog.h"

namespace UI {

QEventTriggerDialog::QEventTriggerDialog(QWidget* parent)
    : QEventRadioDialog(parent, QT_TRANSLATE_NOOP("QEventSettingDialog", "Trigger"), {"1", "2", "3", "4"})
{
}

} // namespace UI
