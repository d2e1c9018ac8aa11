/*
 * Stacks a filter proxy over the list model and shows the proxy, so there are two sets of row
 * numbers. Additions, updates and removals end in the list model; records are read by index or row
 * through the proxy and follow the filter. The constructor builds header, delegate, models and
 * style in turn and may stop early, which is why the methods test their pointers before use.
 */
#include "QCmnSetupTblView.h"

#include "ItemViewSupport.h"
#include "QCmnHeaderView.h"
#include "QCmnSetupListModel.h"
#include "QCmnSetupListProxyModel.h"
#include "QCmnSetupTblItemDelegate.h"
#include "ResultFlatStyle.h"
#include "SetupRoles.h"
#include "SetupSkin.h"

#include <Scoutra/QDeviceInfo.h>

#include <QHeaderView>

namespace {

// Marked for translation under the context name that QCmnHeaderView hands to its base; change both
// together.
const char* const kNameTitle = QT_TRANSLATE_NOOP("QCmnHeaderView", "NAME");
const QList<int> kWeights{100};

} // namespace

QCmnSetupTblView::QCmnSetupTblView(QWidget* parent, SvContainer* container, bool checkBox)
    : QSetupTblViewBase(parent, container, kWeights, "QCmnSetupTblView")
{
    setSortingEnabled(false);
    setAlternatingRowColors(false);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    // Without a grid pen the view stays unbuilt: the model, proxy, header and delegate pointers
    // remain null.
    if (!HasGridPen())
        return;
    verticalHeader()->hide();

    // The header gets no check-all box whatever checkBox says, and is hidden below; the boxes in
    // the rows belong to the delegate.
    m_pHeader = new QCmnHeaderView(this, container, false);
    m_pHeader->SetHeaderStringList({QString::fromLatin1(kNameTitle)});
    setHorizontalHeader(m_pHeader);

    m_pDelegate = new QCmnSetupTblItemDelegate(this, container);
    m_pDelegate->m_bCheckBox = checkBox;
    setItemDelegate(m_pDelegate);
    // A connection by name is resolved at run time, so a parent without slotCheckClicked(int,
    // bool) still compiles and only causes a warning.
    if (parent)
        connect(m_pDelegate, SIGNAL(signalCheckClicked(int, bool)), parent, SLOT(slotCheckClicked(int, bool)));

    SetRowHeightAndBackground();
    horizontalHeader()->hide();

    m_pListModel = new QCmnSetupListModel(this, 1, container);
    m_pListModel->m_bCheckable = checkBox;
    m_pProxy = new QCmnSetupListProxyModel(this);
    m_pProxy->setSourceModel(m_pListModel);
    setModel(m_pProxy);

    QStyle* style = checkBox ? SetupSkin::CheckBoxStyle(m_pSkin, "QCmnSetupTblView::QCmnSetupTblView", this)
                             : ResultFlatStyle::Create(m_pSkin, false, this);
    if (!style)
        return;
    setStyle(style);
    ConnectSliderRepaints();
}

template <class Record>
void QCmnSetupTblView::InsertRecord(int row, const Record& record)
{
    // Looks in the whole list, so a record hidden by the filter still counts as present.
    if (!m_pListModel || m_pListModel->isExistItem(record))
        return;
    // row counts in the unfiltered list: with 5 rows, -1 becomes 5 and the record goes last.
    m_pListModel->insertItem(row == -1 ? m_pListModel->rowCount() : row, record);
    columnWidthResize();
}

void QCmnSetupTblView::insertItem(int row, QDeviceInfo* device) { InsertRecord(row, device); }
void QCmnSetupTblView::insertItem(int row, TySpDeviceInfo device) { InsertRecord(row, device); }
void QCmnSetupTblView::insertItem(int row, TySpFavoriteInfo favorite) { InsertRecord(row, favorite); }

// The model's false for a record without a row is dropped here, so such a call changes nothing.
void QCmnSetupTblView::updateItem(QDeviceInfo* device)
{
    if (m_pListModel)
        m_pListModel->UpdateItem(device);
}

void QCmnSetupTblView::updateItem(TySpDeviceInfo device)
{
    if (m_pListModel)
        m_pListModel->UpdateItem(device);
}

void QCmnSetupTblView::updateItem(TySpFavoriteInfo favorite)
{
    if (m_pListModel)
        m_pListModel->UpdateItem(favorite);
}

void QCmnSetupTblView::updateItem(QDeviceInfo* device, bool checked)
{
    if (m_pListModel)
        m_pListModel->UpdateItem(device, checked);
}

void QCmnSetupTblView::updateItem(TySpDeviceInfo device, bool checked)
{
    if (m_pListModel)
        m_pListModel->UpdateItem(device, checked);
}

void QCmnSetupTblView::updateItem(TySpFavoriteInfo favorite, bool checked)
{
    if (m_pListModel)
        m_pListModel->UpdateItem(favorite, checked);
}

void QCmnSetupTblView::updateAllItem(bool checked)
{
    if (m_pListModel)
        m_pListModel->UpdateAllItem(checked);
}

void QCmnSetupTblView::removeItem(QDeviceInfo* device)
{
    if (m_pListModel)
        m_pListModel->removeItem(device);
}

void QCmnSetupTblView::removeItem(TySpDeviceInfo device)
{
    if (m_pListModel)
        m_pListModel->removeItem(device);
}

void QCmnSetupTblView::removeItem(TySpFavoriteInfo favorite)
{
    if (m_pListModel)
        m_pListModel->removeItem(favorite);
}

void QCmnSetupTblView::removeItem(QModelIndex index)
{
    if (!m_pListModel)
        return;
    // With only list row 4 passing the filter, the table shows it as row 0, and mapToSource turns
    // 0 back into 4. An index from another model is taken as the list's own.
    m_pListModel->removeItem(index.model() == m_pProxy ? m_pProxy->mapToSource(index) : index);
}

void QCmnSetupTblView::clear()
{
    if (m_pListModel)
        m_pListModel->clear();
}

void QCmnSetupTblView::BeginFill()
{
    // The table shows no rows until EndFill, so ShownRow gives invalid indexes meanwhile, while
    // getRowCount still counts the list.
    if (m_pProxy)
        m_pProxy->setSourceModel(nullptr);
}

void QCmnSetupTblView::EndFill()
{
    if (m_pProxy)
        m_pProxy->setSourceModel(m_pListModel);
}

QModelIndex QCmnSetupTblView::ShownRow(int row) const
{
    // A row outside the shown range yields an invalid index, which RecordAt turns into an empty
    // record.
    return m_pProxy ? m_pProxy->index(row, 0) : QModelIndex();
}

template <class Record>
Record QCmnSetupTblView::RecordAt(const QModelIndex& index) const
{
    if (!index.isValid() || !m_pProxy)
        return Record();
    // Only the row number of index is used, so it may name any column but has to come from the
    // proxy. Asking for a kind the row does not hold gives an empty record.
    const QVariant value = m_pProxy->index(index.row(), 0).data(SETUP_ROLE_RECORD);
    return value.userType() == qMetaTypeId<Record>() ? value.value<Record>() : Record();
}

QDeviceInfo* QCmnSetupTblView::getSelectIndexInfo(QModelIndex index) const { return RecordAt<QDeviceInfo*>(index); }
QDeviceInfo* QCmnSetupTblView::getSelectIndexInfo(int row) const { return RecordAt<QDeviceInfo*>(ShownRow(row)); }

TySpDeviceInfo QCmnSetupTblView::getSelectIndexInfoEx(QModelIndex index) const
{
    return RecordAt<TySpDeviceInfo>(index);
}

TySpDeviceInfo QCmnSetupTblView::getSelectIndexInfoEx(int row) const
{
    return RecordAt<TySpDeviceInfo>(ShownRow(row));
}

TySpFavoriteInfo QCmnSetupTblView::getFavoriteFromSelectIndex(QModelIndex index) const
{
    return RecordAt<TySpFavoriteInfo>(index);
}

TySpFavoriteInfo QCmnSetupTblView::getFavoriteFromSelectIndex(int row) const
{
    return RecordAt<TySpFavoriteInfo>(ShownRow(row));
}

bool QCmnSetupTblView::isExistFavoriteItem(TySpFavoriteInfo favorite) const
{
    return m_pListModel && m_pListModel->isExistItem(favorite);
}

int QCmnSetupTblView::getRowCount() const
{
    return m_pListModel ? m_pListModel->rowCount() : 0;
}

void QCmnSetupTblView::slotKeyboardSearch(const QString& search)
{
    if (m_pProxy)
        UI::SetLiteralFilter(m_pProxy, search);
}
