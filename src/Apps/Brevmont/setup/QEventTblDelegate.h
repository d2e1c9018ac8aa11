#pragma once

#include "QCmnSetupTableStyledItemDelegate.h"

#include <QPixmap>

class QEventTblItem;
class QEventTblView;
namespace GUI_SKIN {
struct TEXT_BUTTON;
}
namespace UI {
class QColorComboBox;
}

// The painter of the event policy table: texts with their add-more picture, the check
// box, and the event-in and event-out selectors, made on the first paint of their cell
// as the view's index widgets and registered with the model.
class QEventTblDelegate : public QCmnSetupTableStyledItemDelegate
{
    Q_OBJECT

public:
    QEventTblDelegate(QEventTblView* view, SvContainer* container);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // Where the add-more picture of a text cell lies.
    QRect AddMoreRect(const QRect& cell) const;

private:
    // The check box of the check cell at the index, as drawn and hit.
    QRect CheckBoxAt(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    QEventTblItem* SourceItem(const QModelIndex& index) const;
    UI::QColorComboBox* Selector(const QModelIndex& index) const;
    UI::QColorComboBox* MakeSelector(const QModelIndex& index, QEventTblItem* item) const;
    void PlaceSelector(UI::QColorComboBox* box, const QStyleOptionViewItem& option) const;

    QEventTblView* m_pEventView;
    const GUI_SKIN::TEXT_BUTTON* m_pSelectorColours = nullptr;
    QPixmap m_addMore;
};
