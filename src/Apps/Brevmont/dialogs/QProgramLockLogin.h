#pragma once

#include "QBaseDialog.h"

namespace UI {

// The "Program Lock" dialog: collects the logged-in user's ID and password to lock or
// unlock the program; the owner checks them.
class QProgramLockLogin : public QBaseDialog
{
    Q_OBJECT

public:
    explicit QProgramLockLogin(QWidget* parent = nullptr);

    void makeTitleWidget() override;
    void makeContentWidget() override;
    void makeBottomWidget() override;

public slots:
    void slotClickedBtnClose();
    void slotClickedBtnOk();
    void slotClickedBtnCancel();
};

} // namespace UI
