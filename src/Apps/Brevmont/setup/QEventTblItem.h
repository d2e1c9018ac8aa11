#pragma once

#include <QStandardItem>

namespace UI {
class QColorComboBox;
}

// A cell of the event policy table; a selector cell knows the selector that shows it.
class QEventTblItem : public QStandardItem
{
public:
    using QStandardItem::QStandardItem;

    void SetComboBoxPtr(UI::QColorComboBox* box) { m_pComboBox = box; }
    UI::QColorComboBox* ComboBoxPtr() const { return m_pComboBox; }
    // The model's add-more signal with this cell's index; nothing outside a model.
    void emitClickedAddMoreButton();

private:
    UI::QColorComboBox* m_pComboBox = nullptr;
};
