#pragma once

#include <QString>

#include <functional>

class QWidget;

// The platform's chooser for an existing folder, as the preference pages open it. Tests
// put a chooser of their own in its place.
class CFolderChooser
{
public:
    using Chooser = std::function<QString(QWidget* parent, const QString& start)>;

    // The chosen folder; empty when the chooser was cancelled.
    static QString Choose(QWidget* parent, const QString& start);
    // Replaces the chooser; null restores the platform's.
    static void Set(Chooser chooser);
    // Runs the chooser from start and answers the new path: the choice, or path when cancelled.
    static QString ChooseOrKeep(QWidget* parent, const QString& path);
};
