#pragma once

#include "QMenuDialog.h"

// The page of the Event tab; it loads nothing and reports no change yet.
class QEventRegisterDlg : public QMenuDialog
{
    Q_OBJECT

public:
    QEventRegisterDlg(QWidget* parent, Qt::WindowFlags flags);
};
