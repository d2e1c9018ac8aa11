#pragma once

namespace UI {
class QTextColorButton;
}

// One button of a setup page's own button row.
struct QButtonItem
{
    UI::QTextColorButton* button = nullptr;
    int id = 0;
};
