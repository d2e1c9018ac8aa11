#pragma once

#include <QColor>
#include <QSize>
#include <QString>

class QBoxLayout;
class QColorLineEdit;
class QFrame;
class QHBoxLayout;
class QVBoxLayout;
class QWidget;
namespace UI {
class PsButton;
class QColorCheckBox;
class QColorComboBox;
class QJvLabel;
} // namespace UI

// The shared look of the preference pages: captions, item labels, skinned combos, check
// boxes, directory edits and browse buttons, separator lines and the box layouts.
namespace PreferenceLook {

// Item label colour; alpha 77 greys a label out.
QColor ItemColour(int alpha = 255);
UI::QJvLabel* MakeCaption(const QString& text, QWidget* parent);
UI::QJvLabel* MakeItemLabel(const QString& text, QWidget* parent);
// Item label of the given fixed size.
UI::QJvLabel* MakeItemLabel(const QString& text, QWidget* parent, QSize size);
// A combo in the colours and size of the skin's text-button description 9.
UI::QColorComboBox* MakeCombo(QWidget* parent);
// A 20 x 20 check box in the colours of the skin's text-button description 3.
UI::QColorCheckBox* MakeCheckBox(QWidget* parent);
QColorLineEdit* MakeEdit(QWidget* parent, QSize size);
// The folder button: the five pictures of the skin's button image set 93.
UI::PsButton* MakeBrowseButton(QWidget* parent);
QFrame* MakeLine();
// A group widget, of fixed size when size is valid, with a vertical layout of those margins.
QWidget* MakeGroup(QWidget* parent, QSize size, int left, int top, int right, int bottom,
                   QVBoxLayout** layout);
// A row with spacing 0 and those margins, appended to column.
QHBoxLayout* AddRow(QBoxLayout* column, int left, int top, int right, int bottom);
// An empty widget that takes the remaining space of column.
void AddFiller(QBoxLayout* column, QWidget* parent);

} // namespace PreferenceLook
