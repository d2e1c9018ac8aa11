/*
 * Forwards its arguments to QMenuDialog and keeps the default hooks.
 */
#include "QMapWidgetDlg.h"

QMapWidgetDlg::QMapWidgetDlg(QWidget* parent, Qt::WindowFlags flags)
    : QMenuDialog(parent, flags)
{
}
