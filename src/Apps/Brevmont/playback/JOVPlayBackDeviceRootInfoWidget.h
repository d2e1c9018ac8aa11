#pragma once

#include "ColorWidget.h"
#include "DeviceInfo.h"

class JOVPlayBackCtrlManager;
class QLabel;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace UI {
class PsButton;
}

// The caption strip under the function bar: the played device's name and the button that
// opens and closes the per-channel recording rows of a recorder.
class JOVPlayBackDeviceRootInfoWidget : public ColorWidget
{
    Q_OBJECT

public:
    JOVPlayBackDeviceRootInfoWidget(JOVPlayBackCtrlManager* manager, GUI_SKIN::CSkinEntry* skin, QWidget* parent);

    UI::PsButton* infoButton() const { return m_pButton; }
    QLabel* caption() const { return m_pLabel; }

signals:
    void camInfoVisbale(bool visible);

public slots:
    void infoBtnStateChange();
    void deviceChange();

private:
    JOVPlayBackCtrlManager* m_pManager;
    GUI_SKIN::CSkinEntry* m_pSkin;
    QLabel* m_pLabel;
    UI::PsButton* m_pButton;
};
