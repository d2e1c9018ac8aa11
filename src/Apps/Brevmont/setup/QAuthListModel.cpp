/*
 * Holds the authority rows as standard items: a box cell with the check role, a name cell with the
 * mask and a description cell. Callers address a row by its number or by its mask, which findItem
 * resolves with a linear scan over MaskOf. Enabled and checked are separate states, the first in
 * the item flags and the second in the box cell's role, so code that counts grants has to test
 * both.
 */
#include "QAuthListModel.h"

#include "SetupRoles.h"
#include "SetupSkin.h"
#include "AuthorityTable.h"

#include <Basis/Common/CSkinEntry.h>

namespace {

constexpr quint16 kRowFont = 11;
constexpr int kMaskColumn = 1;
// Without ItemIsEnabled the delegate ignores a release on the box, while the row can still be
// selected.
constexpr Qt::ItemFlags kDisabledFlags = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
constexpr Qt::ItemFlags kEnabledFlags = kDisabledFlags | Qt::ItemIsEnabled;

QStandardItem* TextCell(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setData(int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    return item;
}

} // namespace

QAuthListModel::QAuthListModel(QObject* parent, int columns, SvContainer* container)
    : QStandardItemModel(0, columns, parent)
{
    GUI_SKIN::CSkinEntry* skin = SetupSkin::Of(container);
    if (const QFont* font = skin ? skin->get_font(kRowFont) : nullptr)
        m_font = *font;
}

void QAuthListModel::insertItem(int row, quint64 mask, bool checked)
{
    const AuthorityTable::Entry* entry = AuthorityTable::Find(mask);
    if (!entry)
        return;
    auto* box = new QStandardItem();
    box->setData(checked ? SETUP_CHECKED : SETUP_UNCHECKED, SETUP_ROLE_CHECK);
    QStandardItem* name = TextCell(AuthorityTable::Name(*entry));
    name->setData(QVariant::fromValue<qulonglong>(mask), SETUP_ROLE_RECORD);
    // Row -1 appends: with four rows present the new one becomes row 4.
    insertRow(row == -1 ? rowCount() : row, {box, name, TextCell(AuthorityTable::Description(*entry))});
}

void QAuthListModel::insertRow(int row, const QList<QStandardItem*>& items, bool enabled)
{
    for (QStandardItem* item : items) {
        item->setFlags(enabled ? kEnabledFlags : kDisabledFlags);
        item->setData(m_font, Qt::FontRole);
    }
    QStandardItemModel::insertRow(row, items);
}

quint64 QAuthListModel::MaskOf(int row) const
{
    bool ok = false;
    // A missing row or a cell without a mask gives an invalid variant, which clears ok and yields
    // 0.
    const quint64 mask = index(row, kMaskColumn).data(SETUP_ROLE_RECORD).toULongLong(&ok);
    return ok ? mask : 0;
}

bool QAuthListModel::findItem(quint64 mask, QModelIndex& found) const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (MaskOf(row) == mask) {
            found = index(row, kMaskColumn);
            return true;
        }
    }
    return false;
}

bool QAuthListModel::isExistItem(quint64 mask) const
{
    QModelIndex found;
    return findItem(mask, found);
}

void QAuthListModel::SetRowFlags(int row, bool enabled)
{
    for (int column = 0; column < columnCount(); ++column) {
        if (QStandardItem* cell = item(row, column))
            cell->setFlags(enabled ? kEnabledFlags : kDisabledFlags);
    }
}

void QAuthListModel::enableItem(quint64 mask, bool enable)
{
    QModelIndex found;
    if (!findItem(mask, found))
        return;
    SetRowFlags(found.row(), enable);
    // A caller that wants the row checked has to call updateItem after this, not before.
    updateItem(found.row(), 0, false);
}

bool QAuthListModel::updateItem(quint64 mask, bool checked)
{
    QModelIndex found;
    if (!findItem(mask, found))
        return false;
    updateItem(found.row(), 0, checked);
    return true;
}

void QAuthListModel::updateItem(int row, int column, bool checked)
{
    // Row and column must lie inside the model, since item() returns null elsewhere.
    item(row, column)->setData(checked ? SETUP_CHECKED : SETUP_UNCHECKED, SETUP_ROLE_CHECK);
}

bool QAuthListModel::isCheckItem(int row) const
{
    return index(row, 0).data(SETUP_ROLE_CHECK).toInt() == SETUP_CHECKED;
}

bool QAuthListModel::isEnabledItem(int row) const
{
    return index(row, 0).flags() & Qt::ItemIsEnabled;
}

void QAuthListModel::clear()
{
    // Removes rows only; QStandardItemModel::clear, which this hides, would also drop the columns
    // and the header titles.
    removeRows(0, rowCount());
}

void QAuthListModel::removeItem(const QModelIndex& index)
{
    removeRow(index.row());
}
