#pragma once

#include <QString>

class QWidget;

// Saves a picture of a shown window for people, taken once it is the active window, so
// that it shows the colours of a window in use rather than of one in the background.
namespace DialogScreenshot {

bool Save(QWidget* window, const QString& fileName);

} // namespace DialogScreenshot
