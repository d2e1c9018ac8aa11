#pragma once

#include <QString>

class QColorMessageBox;
class QPirelButton;
class QWidget;

// The buttons of a dialog under test.
namespace DialogButtons {

// The button showing the text; null without one.
QPirelButton* ByText(const QWidget* dialog, const QString& text);
// The title area's close button, the dialog's only 42 x 42 button.
QPirelButton* Close(const QWidget* dialog);
// Clicks the button showing the text; false without one.
bool Click(const QWidget* dialog, const QString& text);
// A message box's text, then closes it with its first visible button; empty and left open
// when the box was built without the skin.
QString AnswerMessage(QColorMessageBox* box);

} // namespace DialogButtons
