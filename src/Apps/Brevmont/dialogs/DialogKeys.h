#pragma once

#include <functional>

class QKeyEvent;

// The keys of the program's frameless dialogs: Return and Enter do nothing (no default
// button fires, the dialog stays), Escape only runs escape. False for every other key.
bool ConsumeDialogKey(QKeyEvent* event, const std::function<void()>& escape);
