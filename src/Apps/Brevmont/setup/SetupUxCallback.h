#pragma once

// The setup window as its pages see it.
class SetupUxCallback
{
public:
    // False before a page opens a child dialog, true afterwards: the window's title bar
    // looks inactive meanwhile.
    virtual void onEnableWindow(bool enable) = 0;

protected:
    virtual ~SetupUxCallback() = default;
};
