/*
 * Holds the policy rows and maps each selector to its cell. Persistent indexes keep the map right
 * while rows move, and a destroyed selector drops out by itself. Add-more clicks from selectors
 * and from text cells leave through the same signal, with a source index.
 */
#include "QEventTblModel.h"

#include "EventTblRoles.h"
#include "QColorComboBox.h"
#include "SetupSkin.h"

#include <Basis/Common/CSkinEntry.h>

namespace {

constexpr quint16 kRowFont = 11;

} // namespace

QEventTblModel::QEventTblModel(QObject* parent, int columns, SvContainer* container)
    : QStandardItemModel(0, columns, parent)
{
    GUI_SKIN::CSkinEntry* skin = SetupSkin::Of(container);
    const QFont* font = skin ? skin->get_font(kRowFont) : nullptr;
    if (font)
        m_font = *font;
}

void QEventTblModel::insertRow(int row, const QList<QStandardItem*>& items)
{
    insertRow(row, items, true);
}

void QEventTblModel::insertRow(int row, const QList<QStandardItem*>& items, bool enabled)
{
    // Neither editable nor user-checkable: ticks are changed through the check role alone. The
    // items must not be null; they are prepared before insertion, so no change signals go out for
    // them.
    const Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | (enabled ? Qt::ItemIsEnabled : Qt::NoItemFlags);
    for (QStandardItem* item : items) {
        item->setFlags(flags);
        item->setData(m_font, Qt::FontRole);
    }
    QStandardItemModel::insertRow(row, items);
}

void QEventTblModel::clear()
{
    // The base class's clear would drop the columns too. That one is not virtual, so a call
    // through a base pointer still reaches it.
    if (rowCount() > 0)
        removeRows(0, rowCount());
}

void QEventTblModel::SetItemChecked(int row, int column, bool checked)
{
    // A missing or disabled cell keeps its state.
    QStandardItem* cell = item(row, column);
    if (cell && cell->isEnabled())
        cell->setData(checked ? 2 : 0, EVENT_ROLE_CHECK);
}

// Source indexes of column 0 from top to bottom, rows hidden by the filter included.
QList<QModelIndex> QEventTblModel::GetCheckSelectedRows() const
{
    QList<QModelIndex> rows;
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex cell = index(row, 0);
        if (cell.data(EVENT_ROLE_CHECK).toInt() == 2)
            rows.append(cell);
    }
    return rows;
}

void QEventTblModel::InsertMapComboPtrToIndex(UI::QColorComboBox* box, QModelIndex& index)
{
    QWriteLocker lock(&m_lock);
    // A box registered twice keeps its first cell and is connected once.
    if (!box || m_mapCombos.contains(box))
        return;
    m_mapCombos.insert(box, QPersistentModelIndex(index));
    // The view deletes the selectors of rows the filter hides.
    connect(box, &QObject::destroyed, this, [this, box] { RemoveMapComboPtrToIndex(box); });
    connect(box, &UI::QColorComboBox::signalClickedAddMoreBtn, this,
            &QEventTblModel::slotClickedComboBoxAdddMoreButton);
}

bool QEventTblModel::RemoveMapComboPtrToIndex(UI::QColorComboBox* box)
{
    QWriteLocker lock(&m_lock);
    // An unknown or null box removes nothing, and the answer is still true. A destroyed box serves
    // only as a key here.
    m_mapCombos.remove(box);
    return true;
}

QModelIndex QEventTblModel::GetModelIndexFromComboPtr(UI::QColorComboBox* box) const
{
    QReadLocker lock(&m_lock);
    return m_mapCombos.value(box);
}

UI::QColorComboBox* QEventTblModel::GetComboPtrFromIndex(QModelIndex& index) const
{
    QReadLocker lock(&m_lock);
    // A linear search by cell. Entries of removed rows hold invalid indexes, so the caller should
    // pass a valid one.
    for (auto it = m_mapCombos.constBegin(); it != m_mapCombos.constEnd(); ++it) {
        if (it.value() == index)
            return it.key();
    }
    return nullptr;
}

void QEventTblModel::slotClickedComboBoxAdddMoreButton(UI::QColorComboBox* box)
{
    QModelIndex cell;
    {
        // The lock ends before the signal goes out; a directly connected receiver that changes the
        // registry would otherwise wait for it forever.
        QReadLocker lock(&m_lock);
        cell = m_mapCombos.value(box);
    }
    if (cell.isValid())
        emit signalClickedAddMoreButton(cell);
}
