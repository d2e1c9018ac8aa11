#pragma once

#include <QtGlobal>

class QBoxLayout;
class QColorLineEdit;
class QLabel;
class QMenuDialog;
class QString;
class QVBoxLayout;
class QWidget;
class SvContainer;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace UI {
class QColorComboBox;
}

// The rows of the setup name pages: a label and a field or a drop-down list, 305 px wide.
namespace SetupNameFields {

// The text-button description of the pages' fields.
constexpr quint32 kFieldLook = 2;

// A field in the look of a text-button description; null (logged) when the skin lacks
// the coloured description.
QColorLineEdit* MakeField(QWidget* page, GUI_SKIN::CSkinEntry* skin, const char* where, int width = 305,
                          quint32 look = kFieldLook);
// A field of width saying "Search", with the search button of button image 21 when the
// skin has it.
QColorLineEdit* MakeSearchField(QWidget* page, GUI_SKIN::CSkinEntry* skin, const char* where, int width,
                                quint32 look = kFieldLook);
// A drop-down list in the look of text-button description 4; null (logged) without it.
UI::QColorComboBox* MakeSelector(QWidget* page, SvContainer* container, GUI_SKIN::CSkinEntry* skin,
                                 const char* where);
QLabel* MakeLabel(QWidget* page, GUI_SKIN::CSkinEntry* skin, const QString& text, quint16 colour, quint16 font,
                  int width);
// The page's column of rows.
QVBoxLayout* MakeColumn(QWidget* page);
// A row of the label, a gap and the field, with the gap after the row.
void AddRow(QBoxLayout* column, QLabel* label, QWidget* field);

} // namespace SetupNameFields
