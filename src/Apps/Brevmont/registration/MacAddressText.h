#pragma once

#include <QString>

// Two MAC texts name the same device when their hexadecimal digits agree, whatever the
// letter case and the separators (":" or "-"). Empty texts never match.
bool SameMacAddress(const QString& a, const QString& b);
// The text that two MAC texts share exactly when they name the same device: the digits in
// folded case; empty for a text without digits.
QString MacAddressKey(const QString& mac);
