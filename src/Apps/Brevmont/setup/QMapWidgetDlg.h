#pragma once

#include "QMenuDialog.h"

// The page of the Map tab; it loads nothing and reports no change yet.
class QMapWidgetDlg : public QMenuDialog
{
    Q_OBJECT

public:
    QMapWidgetDlg(QWidget* parent, Qt::WindowFlags flags);
};
