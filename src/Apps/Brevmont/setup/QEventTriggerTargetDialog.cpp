#include "QEventTriggerTargetDialog.h"

#include <Basis/Common/EventActionKeys.h>

namespace UI {

QEventTriggerTargetDialog::QEventTriggerTargetDialog(QWidget* parent)
    : QEventTargetDialog(parent, QT_TRANSLATE_NOOP("QEventSettingDialog", "Trigger"),
                         QT_TRANSLATE_NOOP("QEventSettingDialog", "OK"))
{
    AddValueRow(QT_TRANSLATE_NOOP("QEventSettingDialog", "Trigger"), EventActionKey::Trigger, Numbered("%1", 4));
}

void QEventTriggerTargetDialog::SetSelectTrigger(int position) { SetValue(EventActionKey::Trigger, position); }
int QEventTriggerTargetDialog::GetSelectTrigger() const { return GetValue(EventActionKey::Trigger); }

} // namespace UI
