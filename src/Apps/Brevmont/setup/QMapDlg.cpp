/*
 * Sets up the host dialog whose Map page is a QMapWidgetDlg.
 */
#include "QMapDlg.h"

#include "QMapWidgetDlg.h"

QMapDlg::QMapDlg(QWidget* parent, Qt::WindowFlags flags)
    : QSetupPageHost(parent, flags)
{
    InitDlgItems();
}

bool QMapDlg::InitDlgItems()
{
    return InitHostPage<QMapWidgetDlg>(eSetupMaps, QStringLiteral("Map"));
}
