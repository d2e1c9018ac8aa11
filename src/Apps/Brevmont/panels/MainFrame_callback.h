#pragma once

namespace UI {
class QJvSidePanel;
}

// What a display panel asks of the main panel that holds it.
class MainFrame_callback
{
public:
    virtual void callFullScreen(bool on) = 0;
    // The main panel's side panel, made when missing.
    virtual UI::QJvSidePanel* getSidePanelWidget() = 0;

protected:
    ~MainFrame_callback() = default;
};
