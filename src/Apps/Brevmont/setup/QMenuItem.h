#pragma once

#include <QtGlobal>

namespace UI {
class QTextColorButton;
}

// One item of a setup menu bar: its button, the value its owner attaches and its id.
struct QMenuItem
{
    UI::QTextColorButton* button = nullptr;
    quint64 data = 0;
    int id = 0;
};
