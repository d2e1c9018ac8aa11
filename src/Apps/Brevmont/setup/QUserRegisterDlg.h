#pragma once

#include "QMenuDialog.h"

// The page of the User tab; it loads nothing and reports no change yet.
class QUserRegisterDlg : public QMenuDialog
{
    Q_OBJECT

public:
    QUserRegisterDlg(QWidget* parent, Qt::WindowFlags flags);
};
