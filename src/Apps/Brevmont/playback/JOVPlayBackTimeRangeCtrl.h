#pragma once

#include "ColorWidget.h"

class JOVPlayBackCtrlManager;
class JOVTimelineRnageSlider;
class QLabel;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace UI {
class PsButton;
}

// The strip that picks how much time the timeline shows: zoom-in button, a four-step
// slider over the manager's view range presets, zoom-out button and the span's name.
class JOVPlayBackTimeRangeCtrl : public ColorWidget
{
    Q_OBJECT

public:
    JOVPlayBackTimeRangeCtrl(JOVPlayBackCtrlManager* manager, GUI_SKIN::CSkinEntry* skin, QWidget* parent);

    JOVTimelineRnageSlider* slider() const { return m_pSlider; }
    QLabel* rangeLabel() const { return m_pRangeLabel; }
    UI::PsButton* zoomInButton() const { return m_pZoomIn; }
    UI::PsButton* zoomOutButton() const { return m_pZoomOut; }

signals:
    void changeSliderValue(int index);

public slots:
    void setRangeText(int rangeindex);

private:
    UI::PsButton* NewZoomButton(quint32 image, const QString& name);

    JOVPlayBackCtrlManager* m_pManager = nullptr;
    QLabel* m_pRangeLabel = nullptr;
    JOVTimelineRnageSlider* m_pSlider = nullptr;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    UI::PsButton* m_pZoomIn = nullptr;
    UI::PsButton* m_pZoomOut = nullptr;
};
