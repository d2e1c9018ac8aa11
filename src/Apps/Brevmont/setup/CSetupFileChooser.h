#pragma once

#include <QString>

#include <functional>

class QWidget;

// The file dialogs of the setup pages: the platform's save and open dialogs, or a chooser
// that a test puts in their place.
class CSetupFileChooser
{
public:
    enum Mode { SaveFile, OpenFile };
    using Chooser = std::function<QString(Mode mode, QWidget* parent, const QString& caption, const QString& start,
                                          const QString& filter)>;

    // The chosen file; empty when the dialog was cancelled.
    static QString Choose(Mode mode, QWidget* parent, const QString& caption, const QString& start,
                          const QString& filter);
    // Replaces the chooser; null restores the platform's dialogs.
    static void Set(Chooser chooser);
};
