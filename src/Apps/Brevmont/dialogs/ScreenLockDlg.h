#pragma once

#include "QSkinDialog.h"

namespace SELVANTAV2 {

// A transparent, frameless overlay for a locked screen that acts on none of the mouse
// and key input it gets: everything travels on to what lies below.
class ScreenLockDlg : public UI::QSkinDialog
{
    Q_OBJECT

public:
    ScreenLockDlg(QWidget* parent, Qt::WindowFlags flags);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void initialize();
};

} // namespace SELVANTAV2
