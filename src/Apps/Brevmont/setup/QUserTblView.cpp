#include "QUserTblView.h"

#include "ItemViewSupport.h"
#include "QCmnHeaderView.h"
#include "QUserItemDelegate.h"
#include "QUserListModel.h"
#include "QUserListProxyModel.h"
#include "ResultFlatStyle.h"

#include <QHeaderView>

namespace {

constexpr int kRowHeight = 33;
const QList<int> kWeights{50, 50};
const char* const kIdTitle = QT_TRANSLATE_NOOP("QCmnHeaderView", "ID");
const char* const kNameTitle = QT_TRANSLATE_NOOP("QCmnHeaderView", "NAME");

} // namespace

const QString QUserTblView::kAllUsersKey = QStringLiteral("userall_model");

QUserTblView::QUserTblView(QWidget* parent, SvContainer* container)
    : QSetupTblViewBase(parent, container, kWeights, "QUserTblView", kRowHeight)
{
    setSortingEnabled(true);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setAlternatingRowColors(false);
    if (!HasGridPen())
        return;
    verticalHeader()->hide();
    m_pHeader = new QCmnHeaderView(this, container, false);
    m_pHeader->SetHeaderStringList({QString::fromLatin1(kIdTitle), QString::fromLatin1(kNameTitle)});
    setHorizontalHeader(m_pHeader);
    m_pDelegate = new QUserItemDelegate(this, container);
    setItemDelegate(m_pDelegate);
    SetRowHeightAndBackground();

    m_pProxy = new QUserListProxyModel(this);
    AddModel(kAllUsersKey, false);
    setModel(m_pProxy);
    if (QStyle* style = ResultFlatStyle::Create(m_pSkin, false, this))
        setStyle(style);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection&) {
                viewport()->update();
                emit selectionHasChanged(selected.isEmpty());
            });
    ConnectSliderRepaints();
}

void QUserTblView::Select(QUserListModel* model)
{
    m_pSelectModel = model;
    if (!m_bFilling)
        m_pProxy->setSourceModel(model);
}

void QUserTblView::BeginFill()
{
    if (!m_pProxy)
        return;
    m_bFilling = true;
    m_pProxy->setSourceModel(nullptr);
}

void QUserTblView::EndFill()
{
    if (!m_pProxy)
        return;
    m_bFilling = false;
    m_pProxy->setSourceModel(m_pSelectModel);
    columnWidthResize();
}

bool QUserTblView::AddModel(QString key, bool)
{
    if (!m_pProxy || m_models.contains(key))
        return false;
    auto* model = new QUserListModel(this, 2, m_pContainer);
    m_pHeader->setModel(model);
    m_models.insert(key, model);
    Select(model);
    return true;
}

bool QUserTblView::ChangeModel(QString key)
{
    QUserListModel* model = GetModel(key);
    if (!model || model == m_pSelectModel)
        return false;
    Select(model);
    return true;
}

bool QUserTblView::RemoveModel(QString key)
{
    const auto entry = m_models.find(key);
    if (entry == m_models.end())
        return false;
    QUserListModel* model = entry.value();
    const auto next = m_models.erase(entry);
    if (model == m_pSelectModel)
        Select(nullptr);
    if (!m_models.isEmpty())
        m_pHeader->setModel(next != m_models.end() ? next.value() : m_models.last());
    delete model;
    return true;
}

QUserListModel* QUserTblView::GetModel(QString key) const
{
    return m_models.value(key, nullptr);
}

bool QUserTblView::SelectModelList(QList<TySpUserInfo>& users) const
{
    if (!m_pSelectModel)
        return false;
    for (int row = 0; row < m_pSelectModel->rowCount(); ++row) {
        if (const TySpUserInfo user = m_pSelectModel->RecordAt(row))
            users << user;
    }
    return true;
}

bool QUserTblView::SelectModelList(QString key, QList<TySpUserInfo>& users) const
{
    const QUserListModel* model = GetModel(key);
    if (!model)
        return false;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (const TySpUserInfo user = model->RecordAt(row))
            users << user;
    }
    return true;
}

TySpUserInfo QUserTblView::getSelectUserInfo(QModelIndex index) const
{
    return QUserListModel::RecordOf(index);
}

TySpUserInfo QUserTblView::getSelectUserInfo(QString guid) const
{
    return m_pSelectModel ? m_pSelectModel->findItem(guid) : TySpUserInfo();
}

bool QUserTblView::isExistItem(QString key, TySpUserInfo user) const
{
    const QUserListModel* model = GetModel(key);
    return model && model->isExistItem(user);
}

int QUserTblView::getExistItemCount(QString key, TySpUserInfo user) const
{
    const QUserListModel* model = GetModel(key);
    return model ? model->getExistItemCount(user) : 0;
}

bool QUserTblView::isExistItemFromGroups(TySpUserInfo user) const
{
    return getExistItemCountFromGroups(user) > 0;
}

int QUserTblView::getExistItemCountFromGroups(TySpUserInfo user) const
{
    int count = 0;
    for (const QUserListModel* model : m_models)
        count += model->getExistItemCount(user);
    return count;
}

int QUserTblView::getRowCount() const
{
    return m_pSelectModel ? m_pSelectModel->rowCount() : 0;
}

void QUserTblView::insertItem(int row, TySpUserInfo user)
{
    if (!m_pSelectModel || !user)
        return;
    m_pSelectModel->insertItem(row == -1 ? m_pSelectModel->rowCount() : row, user);
    columnWidthResize();
}

void QUserTblView::updateItem(TySpUserInfo user)
{
    if (m_pSelectModel)
        m_pSelectModel->updateItem(user);
}

void QUserTblView::removeItem(QModelIndex index)
{
    if (!m_pSelectModel || !index.isValid())
        return;
    const QModelIndex source = index.model() == m_pProxy ? m_pProxy->mapToSource(index) : index;
    if (source.model() == m_pSelectModel)
        m_pSelectModel->removeItem(source);
}

void QUserTblView::slotKeyboardSearch(const QString& search)
{
    if (m_pProxy)
        UI::SetLiteralFilter(m_pProxy, search);
}

void QUserTblView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QSetupTblViewBase::currentChanged(current, previous);
    if (const TySpUserInfo user = QUserListModel::RecordOf(current.sibling(current.row(), 0)))
        emit signalCurrentChanged(user->user_guid);
}
