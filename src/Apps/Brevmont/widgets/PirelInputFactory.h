#pragma once

#include "PirelFactory.h"
#include "QPirelCheckBox.h"
#include "QPirelCombobox.h"
#include "QPirelLineEdit.h"
#include "QPirelRadioBox.h"
#include "QPirelSearch.h"

// Factories of the kit's input widgets dressed from the skin; a style outside a
// factory's range gives null and creates nothing.

// Line edit styles 0 to 4; the caller's attributes are added to the style's and the
// text becomes the placeholder.
QPirelLineEdit* CreatePirelLineEdit(ePirelType type, QString text, QWidget* parent,
                                    QFlags<QPirelLineEdit::eLineEditAttribute> attribute);
// Search box styles 0 and 1; the placeholder is always "Search", the text is not used.
QPirelSearch* CreatePirelSearch(ePirelType type, QString text, QWidget* parent);
// Check box types 0 to 2 and radio box types 0 and 1; only the labelled types 1 show
// the text.
QPirelCheckBox* CreatePirelCheckBox(ePirelType type, QString text, QWidget* parent);
QPirelRadioBox* CreatePirelRadioBox(ePirelType type, QString text, QWidget* parent);
// Combo styles 0 to 6 with drop-list styles 0 to 4.
QPirelCombobox* CreatePirelComboBox(ePirelType comboStyle, ePirelType dropStyle, QWidget* parent);
