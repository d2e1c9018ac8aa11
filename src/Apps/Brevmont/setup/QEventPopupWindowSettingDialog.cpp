/*
 * Adds dwell time and monitor lists to the target dialog, with the monitor entries made from the
 * screens present when the dialog is built.
 */
#include "QEventPopupWindowSettingDialog.h"

#include <Basis/Common/EventActionKeys.h>

#include <QGuiApplication>
#include <QScreen>

namespace UI {

namespace {

// One source shared by all dialogs, created at first use; while it is empty the desktop's screens
// are used.
QEventPopupWindowSettingDialog::ScreenSource& Source()
{
    static QEventPopupWindowSettingDialog::ScreenSource source;
    return source;
}

QEventPopupWindowSettingDialog::Screens DesktopScreens()
{
    // indexOf gives -1 when the primary screen is not in the list, and then no entry is marked.
    const QList<QScreen*> screens = QGuiApplication::screens();
    return {screens.size(), int(screens.indexOf(QGuiApplication::primaryScreen()))};
}

} // namespace

QEventPopupWindowSettingDialog::QEventPopupWindowSettingDialog(QWidget* parent)
    : QEventTargetDialog(parent, QT_TRANSLATE_NOOP("QEventSettingDialog", "Popup Window"),
                         QT_TRANSLATE_NOOP("QEventSettingDialog", "OK"))
{
    AddValueRow(QT_TRANSLATE_NOOP("QEventSettingDialog", "Dwell Time"), EventActionKey::DwellTime,
                Numbered("%1 sec", 180));
    AddValueRow(QT_TRANSLATE_NOOP("QEventSettingDialog", "Monitor"), EventActionKey::Monitor, MonitorItems());
}

QStringList QEventPopupWindowSettingDialog::MonitorItems()
{
    const Screens screens = Source() ? Source()() : DesktopScreens();
    QStringList items;
    // Two screens with primary 0 give "1 Monitor(P)" and "2 Monitor"; the position in the list is
    // the screen's index.
    for (int screen = 0; screen < screens.count; ++screen) {
        const char* format = screen == screens.primary ? "%1 Monitor(P)" : "%1 Monitor";
        items << QString::fromLatin1(format).arg(screen + 1);
    }
    return items;
}

void QEventPopupWindowSettingDialog::SetScreenSource(ScreenSource source)
{
    // Affects dialogs built afterwards, since the entries are made in the constructor.
    Source() = std::move(source);
}

void QEventPopupWindowSettingDialog::SetSelectDwellTime(int position) { SetValue(EventActionKey::DwellTime, position); }
int QEventPopupWindowSettingDialog::GetSelectDwellTime() const { return GetValue(EventActionKey::DwellTime); }
void QEventPopupWindowSettingDialog::SetSelectMonitor(int screen) { SetValue(EventActionKey::Monitor, screen); }
int QEventPopupWindowSettingDialog::GetSelectMonitor() const { return GetValue(EventActionKey::Monitor); }

} // namespace UI
