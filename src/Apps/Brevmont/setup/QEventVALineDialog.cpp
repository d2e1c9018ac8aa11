#include "QEventVALineDialog.h"

namespace UI {

QEventVALineDialog::QEventVALineDialog(QWidget* parent)
    : QEventRadioDialog(parent, QT_TRANSLATE_NOOP("QEventSettingDialog", "VA Line"),
                        {QT_TRANSLATE_NOOP("QEventSettingDialog", "Any"),
                         QT_TRANSLATE_NOOP("QEventSettingDialog", "Clockwise"),
                         QT_TRANSLATE_NOOP("QEventSettingDialog", "CounterClockwise")})
{
}

} // namespace UI
