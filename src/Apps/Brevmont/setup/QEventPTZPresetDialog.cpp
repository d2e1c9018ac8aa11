/*
 * Adds a preset list to the target dialog and reads and writes its position through the base under
 * one action key.
 */
#include "QEventPTZPresetDialog.h"

#include <Basis/Common/EventActionKeys.h>

namespace UI {

QEventPTZPresetDialog::QEventPTZPresetDialog(QWidget* parent)
    : QEventTargetDialog(parent, QT_TRANSLATE_NOOP("QEventSettingDialog", "PTZ Preset"),
                         QT_TRANSLATE_NOOP("QEventSettingDialog", "OK"))
{
    AddValueRow(QT_TRANSLATE_NOOP("QEventSettingDialog", "Preset"), EventActionKey::PtzPreset,
                Numbered("Preset %1", 256), 7);
}

void QEventPTZPresetDialog::SetSelectPreset(int preset)
{
    // The value is the list position, one below the number shown: 4 stands for "Preset 5".
    SetValue(EventActionKey::PtzPreset, preset);
}

int QEventPTZPresetDialog::GetSelectPreset() const
{
    return GetValue(EventActionKey::PtzPreset);
}

} // namespace UI
