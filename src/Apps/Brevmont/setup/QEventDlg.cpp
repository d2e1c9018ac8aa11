/*
 * Sets up the Event tab's host, which asks its base for a QEventRegisterDlg page during
 * construction.
 */
#include "QEventDlg.h"

#include "QEventRegisterDlg.h"

QEventDlg::QEventDlg(QWidget* parent, Qt::WindowFlags flags)
    : QSetupPageHost(parent, flags)
{
    InitDlgItems();
}

bool QEventDlg::InitDlgItems()
{
    return InitHostPage<QEventRegisterDlg>(eSetupEvents, QStringLiteral("Event"));
}
