#pragma once

class QWidget;

// The skin picture a message box shows, told by its pixels.
class CBoxLook
{
public:
    static constexpr int kComplete = 22;   // the green tick of a success
    static constexpr int kQuestion = 38;
    static constexpr int kWarning = 39;

    // The id of the skin picture the box's icon shows over the box's background; 0 when it
    // shows none of the three.
    static int Picture(QWidget* box);
};
