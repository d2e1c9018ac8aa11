#pragma once

#include "QBaseDialog.h"

class QGridLayout;

namespace UI {

class PixmapWidget;

// The program's login window: a logo above the ID and password fields and one
// "LOG IN" button; its close button asks whether to end the program.
class QProgramLogin : public QBaseDialog
{
    Q_OBJECT

public:
    explicit QProgramLogin(QWidget* parent = nullptr);

    void makeTitleWidget() override;
    void makeContentWidget() override;
    void makeBottomWidget() override;

public slots:
    void slotClickedBtnClose();
    void slotClickedBtnOk();
    void slotClickedBtnCancel();

private:
    PixmapWidget* m_pLogoWidget = nullptr;
    QWidget* m_pFieldsWidget = nullptr;
    QGridLayout* m_pFieldsLayout = nullptr;
};

} // namespace UI
