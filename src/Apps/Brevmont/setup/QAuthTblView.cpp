/*
 * Sets up the authority table and passes calls on to its model, which holds the masks, checks and
 * enabled flags. The constructor builds header, delegate and model in that order and stops early
 * when the grid pen is missing, so the forwarding methods test the model first. The header's
 * check-all signal comes back to slotSelectAllCheckBox, which writes the new state into the
 * enabled rows.
 */
#include "QAuthTblView.h"

#include "QAuthItemDelegate.h"
#include "QAuthListModel.h"
#include "QCmnHeaderView.h"
#include "SetupRoles.h"

#include <QHeaderView>

namespace {

const QList<int> kWeights{7, 35, 55};
// Marked for translation but kept as source text, in the context QCmnHeaderView.
const char* const kFunctionTitle = QT_TRANSLATE_NOOP("QCmnHeaderView", "FUNCTION");
const char* const kDescribedTitle = QT_TRANSLATE_NOOP("QCmnHeaderView", "DESCRIBED");

} // namespace

QAuthTblView::QAuthTblView(QWidget* parent, SvContainer* container)
    : QSetupTblViewBase(parent, container, kWeights, "QAuthTblView")
{
    setSortingEnabled(false);
    setAlternatingRowColors(false);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setDragEnabled(true);
    setDropIndicatorShown(true);
    // From here on m_pModel stays null: inserts and updates do nothing, and the row count is 0.
    if (!HasGridPen())
        return;
    verticalHeader()->hide();
    m_pHeader = new QCmnHeaderView(this, container, true);
    // The titles are set before setModel, because QTableView hands its model on to the horizontal
    // header.
    m_pHeader->SetHeaderStringList(
        {QString(), QString::fromLatin1(kFunctionTitle), QString::fromLatin1(kDescribedTitle)});
    setHorizontalHeader(m_pHeader);
    m_pDelegate = new QAuthItemDelegate(this, container);
    setItemDelegate(m_pDelegate);
    SetRowHeightAndBackground();
    m_pModel = new QAuthListModel(this, 3, container);
    setModel(m_pModel);

    if (!ConnectCheckBoxRows("QAuthTblView::QAuthTblView"))
        return;
    // Queued, so the rows change only after the header has finished the mouse event that sent the
    // signal.
    connect(m_pHeader, &QCmnHeaderView::signalSelectAllCheckBox, this, &QAuthTblView::slotSelectAllCheckBox,
            Qt::QueuedConnection);
}

void QAuthTblView::insertItem(int row, quint64 mask, bool checked)
{
    if (!m_pModel)
        return;
    m_pModel->insertItem(row, mask, checked);
    columnWidthResize();
}

void QAuthTblView::enableItem(quint64 mask, bool enable)
{
    if (m_pModel)
        m_pModel->enableItem(mask, enable);
}

void QAuthTblView::updateItem(quint64 mask, bool checked)
{
    if (m_pModel)
        m_pModel->updateItem(mask, checked);
}

bool QAuthTblView::isCheckitem(int row) const
{
    return m_pModel && m_pModel->isCheckItem(row);
}

bool QAuthTblView::isGrantedItem(int row) const
{
    // A row that is checked but disabled grants nothing.
    return m_pModel && m_pModel->isEnabledItem(row) && m_pModel->isCheckItem(row);
}

quint64 QAuthTblView::getSelectPermission(int row) const
{
    return m_pModel ? m_pModel->MaskOf(row) : 0;
}

quint64 QAuthTblView::getSelectPermission(QModelIndex index) const
{
    // Reads the very cell it is given, so the index must be in column 1; the box cell carries no
    // mask and gives 0.
    return index.data(SETUP_ROLE_RECORD).toULongLong();
}

int QAuthTblView::getRowCount() const
{
    return m_pModel ? m_pModel->rowCount() : 0;
}

void QAuthTblView::removeItem(QModelIndex index)
{
    if (m_pModel)
        m_pModel->removeItem(index);
}

void QAuthTblView::slotSelectAllCheckBox(bool bCheck)
{
    for (int row = 0; m_pModel && row < m_pModel->rowCount(); ++row) {
        if (m_pModel->isEnabledItem(row))
            m_pModel->updateItem(row, 0, bCheck);
    }
}
