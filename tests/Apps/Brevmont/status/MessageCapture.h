#pragma once

#include <QString>

// Closes the next skinned message box once it is the active modal window, appending its
// texts to shown.
void CloseNextMessage(QString* shown);
