#pragma once

#include <QFont>
#include <QMap>
#include <QPersistentModelIndex>
#include <QReadWriteLock>
#include <QStandardItemModel>

class SvContainer;
namespace UI {
class QColorComboBox;
}

// The rows of the event policy table and the registry of their selectors: each selector
// knows the cell that shows it, also after rows above were inserted or removed.
class QEventTblModel : public QStandardItemModel
{
    Q_OBJECT

public:
    QEventTblModel(QObject* parent, int columns, SvContainer* container);

    // Flags selectable, drag-enabled and enabled (or not), the row font on every cell.
    void insertRow(int row, const QList<QStandardItem*>& items);
    void insertRow(int row, const QList<QStandardItem*>& items, bool enabled);
    // Removes the rows; columns and captions stay.
    void clear();
    void SetItemChecked(int row, int column, bool checked);
    QList<QModelIndex> GetCheckSelectedRows() const;

    void InsertMapComboPtrToIndex(UI::QColorComboBox* box, QModelIndex& index);
    bool RemoveMapComboPtrToIndex(UI::QColorComboBox* box);
    QModelIndex GetModelIndexFromComboPtr(UI::QColorComboBox* box) const;
    UI::QColorComboBox* GetComboPtrFromIndex(QModelIndex& index) const;

signals:
    void signalClickedAddMoreButton(const QModelIndex& index);

public slots:
    void slotClickedComboBoxAdddMoreButton(UI::QColorComboBox* box);

private:
    mutable QReadWriteLock m_lock;
    QMap<UI::QColorComboBox*, QPersistentModelIndex> m_mapCombos;
    QFont m_font;
};
