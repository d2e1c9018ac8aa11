#include "CDeviceMaintenance.h"

#include "QColorMessageBox.h"

#include <Scoutra/Scoutra.h>

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace {

const char kContext[] = "CDeviceMaintenance";

const CDeviceMaintenance::Record g_records[] = {
    {CDeviceMaintenance::Reset, QT_TRANSLATE_NOOP("CDeviceMaintenance", "Reset"),
     QT_TRANSLATE_NOOP("CDeviceMaintenance", "Reset device(s) %1 / %2"), "/system/reset.php", &Scoutra::RequestReset},
    {CDeviceMaintenance::Restart, QT_TRANSLATE_NOOP("CDeviceMaintenance", "Restart"),
     QT_TRANSLATE_NOOP("CDeviceMaintenance", "Restart device(s) %1 / %2"), "/system/restart.php",
     &Scoutra::RequestReboot},
    {CDeviceMaintenance::Default, QT_TRANSLATE_NOOP("CDeviceMaintenance", "Default"),
     QT_TRANSLATE_NOOP("CDeviceMaintenance", "Default device(s) %1 / %2"), "/system/default.php",
     &Scoutra::RequestFactoryDefault},
};

} // namespace

const CDeviceMaintenance::Record* CDeviceMaintenance::Find(int command)
{
    const Record* found = std::find_if(std::begin(g_records), std::end(g_records),
                                       [command](const Record& record) { return record.command == command; });
    return found == std::end(g_records) ? nullptr : found;
}

QString CDeviceMaintenance::MenuText(const Record& record)
{
    return QCoreApplication::translate(kContext, record.menuText);
}

QString CDeviceMaintenance::WaitText(const Record& record, int acknowledged, int count)
{
    return QCoreApplication::translate(kContext, record.waitText).arg(acknowledged).arg(count);
}

bool CDeviceMaintenance::Confirm(const Record& record, int count, const QString& title, QWidget* parent,
                                 SvContainer* container)
{
    const QString text =
        QCoreApplication::translate("CDeviceMaintenance", "%1 %2 device(s)?").arg(MenuText(record)).arg(count);
    QColorMessageBox question(QColorMessageBox::Question, title, text, QColorMessageBox::YesNo, parent, container);
    return question.exec() == 1;
}
