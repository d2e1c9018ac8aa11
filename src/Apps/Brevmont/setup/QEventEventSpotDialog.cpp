/*
 * Adds a dwell time list and a live window list to the target dialog; the setters and getters pass
 * list positions to the base under the matching action key.
 */
#include "QEventEventSpotDialog.h"

#include <Basis/Common/EventActionKeys.h>

namespace UI {

QEventEventSpotDialog::QEventEventSpotDialog(QWidget* parent)
    : QEventTargetDialog(parent, QT_TRANSLATE_NOOP("QEventSettingDialog", "Event Spot"),
                         QT_TRANSLATE_NOOP("QEventSettingDialog", "OK"))
{
    // Positions start at 0 and the texts at 1, so position 29 reads "30 sec" and 179 is the last
    // entry.
    AddValueRow(QT_TRANSLATE_NOOP("QEventSettingDialog", "Dwell Time"), EventActionKey::DwellTime,
                Numbered("%1 sec", 180));
    AddValueRow(QT_TRANSLATE_NOOP("QEventSettingDialog", "Window"), EventActionKey::Window, Numbered("Live %1", 4));
}

void QEventEventSpotDialog::SetSelectDwellTime(int position) { SetValue(EventActionKey::DwellTime, position); }
int QEventEventSpotDialog::GetSelectDwellTime() const { return GetValue(EventActionKey::DwellTime); }
void QEventEventSpotDialog::SetSelectLiveWindow(int position) { SetValue(EventActionKey::Window, position); }
int QEventEventSpotDialog::GetSelectLiveWindow() const { return GetValue(EventActionKey::Window); }

} // namespace UI
