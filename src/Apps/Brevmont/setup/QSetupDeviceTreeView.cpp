#include "QSetupDeviceTreeView.h"

#include "CModelRelease.h"
#include "DeviceType.h"
#include "ItemViewSupport.h"
#include "KeyedModels.h"
#include "QCmnSetupTreeHeaderView.h"
#include "QJvContextMenu.h"
#include "QSetupDeviceTreeItemDelegate.h"
#include "QSetupDeviceTreeListModel.h"
#include "QSetupDeviceTreeListProxyModel.h"
#include "SetupRoles.h"
#include "SetupSkin.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QSet>
#include <QThread>

#include <iterator>
#include <utility>

namespace {

constexpr int kMenuText = 32;
const char g_device_contect_menu[10][kMenuText] = {
    QT_TRANSLATE_NOOP("QSetupDeviceTreeView", "Modify Device"),
    QT_TRANSLATE_NOOP("QSetupDeviceTreeView", "Delete Device"),
    QT_TRANSLATE_NOOP("QSetupDeviceTreeView", "Check Device"),
    "",
    QT_TRANSLATE_NOOP("QSetupDeviceTreeView", "Maintenance"),
    "",
    QT_TRANSLATE_NOOP("QSetupDeviceTreeView", "Quick View"),
    QT_TRANSLATE_NOOP("QSetupDeviceTreeView", "F/W Upgrade"),
    "",
    QT_TRANSLATE_NOOP("QSetupDeviceTreeView", "Open device web page")};
const char g_device_contect_submenu[3][kMenuText] = {QT_TRANSLATE_NOOP("QSetupDeviceTreeView", "Reset"),
                                                     QT_TRANSLATE_NOOP("QSetupDeviceTreeView", "Restart"),
                                                     QT_TRANSLATE_NOOP("QSetupDeviceTreeView", "Default")};
constexpr int kMaintenanceEntry = 4;
constexpr int kFirstMaintenanceCommand = 11;
enum Entry { kModify = 0, kQuickView = 6, kUpgrade = 7, kWebPage = 9 };

QStringList HeaderTexts(unsigned char mode)
{
    if (mode != 0)
        return {QString::fromLatin1(QT_TRANSLATE_NOOP("QCmnSetupTreeHeaderView", "DEVICE"))};
    return {QString::fromLatin1(QT_TRANSLATE_NOOP("QCmnSetupTreeHeaderView", "MODEL")),
            QString::fromLatin1(QT_TRANSLATE_NOOP("QCmnSetupTreeHeaderView", "NAME")),
            QString::fromLatin1(QT_TRANSLATE_NOOP("QCmnSetupTreeHeaderView", "ADDRESS")),
            QString::fromLatin1(QT_TRANSLATE_NOOP("QCmnSetupTreeHeaderView", "MAC")),
            QString::fromLatin1(QT_TRANSLATE_NOOP("QCmnSetupTreeHeaderView", "VER"))};
}

} // namespace

const char* const QSetupDeviceTreeView::kDefaultModel = "dummy_model";

QSetupDeviceTreeView::QSetupDeviceTreeView(QWidget* parent, unsigned char mode, SvContainer* container)
    : QSetupTreeViewBase(parent, container, QSetupDeviceTreeItemDelegate::kRowHeight, "QSetupDeviceTreeView")
    , m_ucMode(mode)
{
    setSelectionMode(mode == 0 ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    setExpandsOnDoubleClick(false);
    setIndentation(0);
    m_titles = HeaderTexts(mode);
    SetWeights(mode == 0 ? QList<int>{26, 20, 18, 16, 20} : QList<int>{100});

    m_pHeader = new QCmnSetupTreeHeaderView(this, container, mode != 3);
    m_pHeader->SetHeaderStringList(m_titles);
    m_pHeader->setDefaultSectionSize(QSetupDeviceTreeItemDelegate::kRowHeight);
    // The weights size every column, the last one too.
    m_pHeader->setStretchLastSection(false);
    setHeader(m_pHeader);
    InstallScrollBars();

    m_pDelegate = new QSetupDeviceTreeItemDelegate(this, container);
    m_pDelegate->setColumeMapper(mode);
    m_pDelegate->setCheckBox(mode != 3);
    setItemDelegate(m_pDelegate);
    // Check changes reach the owner through the model; the owner's slot is taken where offered.
    if (parent && parent->metaObject()->indexOfSlot("slotCheckClicked(int,bool)") >= 0)
        connect(m_pDelegate, SIGNAL(signalCheckClicked(int, bool)), parent, SLOT(slotCheckClicked(int, bool)));
    TakeBackground();

    m_pProxy = new QSetupDeviceTreeListProxyModel(this);
    AddModel(QLatin1String(kDefaultModel), false);
    setModel(m_pProxy);

    if (QStyle* style = SetupSkin::CheckBoxStyle(m_pSkin, "QSetupDeviceTreeView::QSetupDeviceTreeView", this))
        setStyle(style);
    ConnectSignals();
    if (mode == 0)
        BuildContextMenu();
}

QSetupDeviceTreeView::~QSetupDeviceTreeView()
{
    m_pProxy->setSourceModel(nullptr);
    m_pHeader->setModel(nullptr);
    for (QSetupDeviceTreeListModel* model : qAsConst(m_models))
        CModelRelease::Release(model);
}

void QSetupDeviceTreeView::ConnectSignals()
{
    ConnectSliderRepaints();
    // Runs queued, once for the announcements that come before it, with the last value:
    // every group that a page load shows unticks the box.
    connect(m_pHeader, &QCmnSetupTreeHeaderView::signalSelectAllCheckBox, this, [this](bool checked) {
        m_bQueuedCheck = checked;
        if (std::exchange(m_bCheckAllQueued, true))
            return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_bCheckAllQueued = false;
                slotSelectAllCheckBox(m_bQueuedCheck);
            },
            Qt::QueuedConnection);
    });
    connect(this, &QTreeView::doubleClicked, this, &QSetupDeviceTreeView::slotDoubleClicked);
    connect(this, &QTreeView::expanded, this, &QSetupDeviceTreeView::slotExpanded);
    connect(this, &QTreeView::collapsed, this, &QSetupDeviceTreeView::slotCollapsed);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection&) {
                viewport()->update();
                emit selectionHasChanged(selected.isEmpty());
            });
}

void QSetupDeviceTreeView::BuildContextMenu()
{
    m_pContextMenu = new QJvContextMenu(this, m_pContainer);
    int slot = 0;
    for (int entry = 0; entry < int(std::size(g_device_contect_menu)); ++entry) {
        const char* text = g_device_contect_menu[entry];
        if (!*text) {
            m_pContextMenu->addSeparator();
            continue;
        }
        if (entry == kMaintenanceEntry) {
            m_pMaintenanceMenu = new QJvContextMenu(tr(text), this, m_pContainer);
            m_pContextMenu->addJvMenu(m_pMaintenanceMenu);
            for (int command = 0; command < int(std::size(g_device_contect_submenu)); ++command)
                m_pMaintenanceMenu->addAction(tr(g_device_contect_submenu[command]))
                    ->setData(kFirstMaintenanceCommand + command);
            continue;
        }
        QAction* action = m_pContextMenu->addAction(tr(text));
        action->setData(entry);
        m_pActions[slot++] = action;
        if (entry == kModify)
            m_pModifyAction = action;
        else if (entry == kQuickView)
            m_pQuickViewAction = action;
        else if (entry == kUpgrade)
            m_pUpgradeAction = action;
        else if (entry == kWebPage)
            m_pWebPageAction = action;
    }
    connect(m_pContextMenu, &QMenu::triggered, this,
            [this](QAction* action) { emit signalPopupMenu(action->data().toInt()); });
}

void QSetupDeviceTreeView::Show(QSetupDeviceTreeListModel* model)
{
    if (!m_bFilling)
        m_pProxy->setSourceModel(model);
    m_pCurrentModel = model;
}

void QSetupDeviceTreeView::BeginFill()
{
    m_bFilling = true;
    m_pProxy->setSourceModel(nullptr);
}

void QSetupDeviceTreeView::EndFill()
{
    m_bFilling = false;
    m_pProxy->setSourceModel(m_pCurrentModel);
}

bool QSetupDeviceTreeView::AddModel(QString key, bool allDevices)
{
    if (m_models.contains(key))
        return false;
    auto* model = new QSetupDeviceTreeListModel(this, m_titles.size(), m_ucMode, key, m_pContainer);
    m_pHeader->setModel(model);
    m_models.insert(key, model);
    Show(model);
    if (allDevices)
        m_pAllDevicesModel = model;
    return true;
}

QSetupDeviceTreeListModel* QSetupDeviceTreeView::GetModel(QString key) const
{
    return m_models.value(key, nullptr);
}

bool QSetupDeviceTreeView::ChangeModel(QString key)
{
    QSetupDeviceTreeListModel* model = m_models.value(key, nullptr);
    if (!model)
        return false;
    m_pHeader->CheckAll(false);
    if (model == m_pCurrentModel)
        return false;
    Show(model);
    return true;
}

bool QSetupDeviceTreeView::RemoveModel(QString key)
{
    const auto found = m_models.find(key);
    if (found == m_models.end())
        return false;
    QSetupDeviceTreeListModel* removed = found.value();
    QSetupDeviceTreeListModel* successor = KeyedModels::EraseForNeighbour(m_models, found);
    if (m_pAllDevicesModel == removed)
        m_pAllDevicesModel = nullptr;
    if (successor) {
        m_pHeader->setModel(successor);
        if (m_pCurrentModel == removed)
            Show(successor);
    } else {
        // The view always shows a model: the last one removed leaves a fresh empty one.
        AddModel(QLatin1String(kDefaultModel), false);
    }
    delete removed;
    return true;
}

void QSetupDeviceTreeView::insertItem(TySpDeviceInfo device, int status)
{
    m_pCurrentModel->insertItem(device, status);
    columnWidthResize();
}

void QSetupDeviceTreeView::insertItem(TySpDeviceInfo parent, TySpDeviceInfo child)
{
    m_pCurrentModel->insertItem(parent, child);
    columnWidthResize();
}

void QSetupDeviceTreeView::insertItem(TySpDeviceInfo device, _DEVICE_STREAM_INFO stream)
{
    m_pCurrentModel->insertItem(device, stream);
    columnWidthResize();
}

void QSetupDeviceTreeView::insertDeviceAllItem(TySpDeviceInfo device, int status)
{
    if (!m_pAllDevicesModel || !device || m_pAllDevicesModel->findItem(device))
        return;
    m_pAllDevicesModel->insertItem(device, status);
    columnWidthResize();
}

void QSetupDeviceTreeView::insertDeviceAllItem(TySpDeviceInfo parent, TySpDeviceInfo child)
{
    if (!m_pAllDevicesModel || !child || m_pAllDevicesModel->findItem(child))
        return;
    m_pAllDevicesModel->insertItem(parent, child);
    columnWidthResize();
}

void QSetupDeviceTreeView::insertDeviceAllItem(TySpDeviceInfo device, _DEVICE_STREAM_INFO stream)
{
    if (!m_pAllDevicesModel || !device || m_pAllDevicesModel->isExistItem(device, stream))
        return;
    m_pAllDevicesModel->insertItem(device, stream);
    columnWidthResize();
}

void QSetupDeviceTreeView::removeItem(const QList<TySpDeviceInfo>& devices)
{
    RemoveFrom({m_pCurrentModel}, devices);
}

void QSetupDeviceTreeView::removeDeviceAllItem(const QList<TySpDeviceInfo>& devices)
{
    RemoveFrom(m_models.values(), devices);
}

void QSetupDeviceTreeView::RemoveFrom(const QList<QSetupDeviceTreeListModel*>& models,
                                      const QList<TySpDeviceInfo>& devices)
{
    QSet<QString> guids;
    for (const TySpDeviceInfo& device : devices) {
        if (device)
            guids.insert(device->GetGuid());
    }
    if (guids.isEmpty())
        return;
    // A current row that leaves moves the current index, which would scroll to it and so lay
    // the whole list out at each run; it is laid out once, afterwards.
    const bool scrolling = hasAutoScroll();
    setAutoScroll(false);
    for (QSetupDeviceTreeListModel* model : models)
        model->removeItems(guids);
    setAutoScroll(scrolling);
}

bool QSetupDeviceTreeView::OnOwnThread() const
{
    return QThread::currentThread() == thread();
}

bool QSetupDeviceTreeView::UpdateItem(TySpDeviceInfo device)
{
    if (!device)
        return false;
    if (!OnOwnThread())
        QMetaObject::invokeMethod(this, [this, device] { UpdateItem(device); }, Qt::QueuedConnection);
    else
        m_pCurrentModel->UpdateItem(device);
    return true;
}

void QSetupDeviceTreeView::UpdateDeviceAllItem(TySpDeviceInfo device)
{
    if (!OnOwnThread()) {
        QMetaObject::invokeMethod(this, [this, device] { UpdateDeviceAllItem(device); }, Qt::QueuedConnection);
        return;
    }
    for (QSetupDeviceTreeListModel* model : qAsConst(m_models))
        model->UpdateItem(device);
}

void QSetupDeviceTreeView::UpdateDeviceAllItem(TySpDeviceInfo device, unsigned char status)
{
    if (!OnOwnThread()) {
        QMetaObject::invokeMethod(this, [this, device, status] { UpdateDeviceAllItem(device, status); },
                                  Qt::QueuedConnection);
        return;
    }
    for (QSetupDeviceTreeListModel* model : qAsConst(m_models))
        model->UpdateItem(device, status);
}

void QSetupDeviceTreeView::UpdateDeviceListCheck(TySpDeviceInfo device, bool checked)
{
    m_pCurrentModel->UpdateCheckItem(device, checked);
}

bool QSetupDeviceTreeView::isExistItem(TySpDeviceInfo device) const
{
    return device && m_pCurrentModel->isExistItem(device);
}

bool QSetupDeviceTreeView::isExistItem(QString key, TySpDeviceInfo device) const
{
    QSetupDeviceTreeListModel* model = GetModel(key);
    return model && model->isExistItem(device);
}

int QSetupDeviceTreeView::getExistItemCount(QString key, TySpDeviceInfo device) const
{
    QSetupDeviceTreeListModel* model = GetModel(key);
    return model ? model->getExistItemCount(device) : 0;
}

bool QSetupDeviceTreeView::isExistItemFromGroups(TySpDeviceInfo device) const
{
    for (QSetupDeviceTreeListModel* model : m_models) {
        if (model->isExistItem(device))
            return true;
    }
    return false;
}

int QSetupDeviceTreeView::getExistItemCountFromGroups(TySpDeviceInfo device) const
{
    int count = 0;
    for (QSetupDeviceTreeListModel* model : m_models)
        count += model->getExistItemCount(device);
    return count;
}

QList<QModelIndex> QSetupDeviceTreeView::selectedRowsToUser(bool withChildren, bool orSelected) const
{
    QList<QModelIndex> rows = m_pCurrentModel->selectedRowsToUser(withChildren);
    if (!rows.isEmpty() || !orSelected)
        return rows;
    for (const QModelIndex& row : selectionModel()->selectedRows(0)) {
        if (getSelectIndexInfoEx(row))
            rows << row;
    }
    return rows;
}

TySpDeviceInfo QSetupDeviceTreeView::getSelectIndexInfoEx(QModelIndex index) const
{
    if (!index.isValid())
        return {};
    const QVariant value = index.sibling(index.row(), RecordColumn()).data(SETUP_ROLE_RECORD);
    return value.userType() == qMetaTypeId<TySpDeviceInfo>() ? value.value<TySpDeviceInfo>() : TySpDeviceInfo();
}

TySpDeviceInfo QSetupDeviceTreeView::getSelectIndexInfoEx() const
{
    const QList<QModelIndex> rows = selectedRowsToUser(false, true);
    return rows.isEmpty() ? TySpDeviceInfo() : getSelectIndexInfoEx(rows.last());
}

TySpDeviceInfo QSetupDeviceTreeView::RecordAt(QStandardItem* parent, int row) const
{
    return QSetupDeviceTreeListModel::RecordOf(parent->child(row, RecordColumn()));
}

bool QSetupDeviceTreeView::SelectModelList(QString key, QList<TySpDeviceInfo>& out) const
{
    QSetupDeviceTreeListModel* model = GetModel(key);
    if (!model)
        return true;
    QStandardItem* root = model->invisibleRootItem();
    for (int row = 0; row < root->rowCount(); ++row) {
        const TySpDeviceInfo device = RecordAt(root, row);
        if (!device)
            continue;
        out << device;
        QStandardItem* first = root->child(row, 0);
        if (!IsNVRDevice(device->GetDeviceType()))
            continue;
        for (int child = 0; child < first->rowCount(); ++child) {
            if (const TySpDeviceInfo channel = RecordAt(first, child))
                out << channel;
        }
    }
    return true;
}

bool QSetupDeviceTreeView::DeviceAllModelList(QList<TySpDeviceInfo>& out)
{
    if (!OnOwnThread()) {
        bool result = false;
        QMetaObject::invokeMethod(this, [this, &out, &result] { result = DeviceAllModelList(out); },
                                  Qt::BlockingQueuedConnection);
        return result;
    }
    if (!m_pAllDevicesModel)
        return false;
    QStandardItem* root = m_pAllDevicesModel->invisibleRootItem();
    for (int row = 0; row < root->rowCount(); ++row) {
        const TySpDeviceInfo device = RecordAt(root, row);
        if (!device || device->GetGuid().isEmpty())
            continue;
        out << device;
        if (IsCameraDevice(device->GetDeviceType()))
            continue;
        QStandardItem* first = root->child(row, 0);
        for (int child = 0; child < first->rowCount(); ++child) {
            const TySpDeviceInfo channel = RecordAt(first, child);
            if (channel && IsNVRCamera(channel->GetDeviceType()))
                out << channel;
        }
    }
    return true;
}

void QSetupDeviceTreeView::SelectAllCheckBox(bool checked)
{
    QSetupDeviceTreeListModel* model = m_pCurrentModel;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex top = model->index(row, 0);
        model->UpdateCheckAllItem(top, checked);
        for (int child = 0; m_ucMode == 2 && child < model->rowCount(top); ++child)
            model->UpdateCheckAllItem(model->index(child, 0, top), checked);
    }
}

void QSetupDeviceTreeView::SetMultiItemContext(bool multi)
{
    m_bMultiItem = multi;
    for (QAction* action : {m_pModifyAction, m_pQuickViewAction, m_pWebPageAction}) {
        if (action)
            action->setEnabled(!multi);
    }
}

void QSetupDeviceTreeView::slotExpandIndex(const QModelIndex& index, bool expand)
{
    const QModelIndex shown = m_pProxy->mapFromSource(index);
    if (shown.isValid() && !isExpanded(shown))
        setExpanded(shown, expand);
}

void QSetupDeviceTreeView::slotKeyboardSearch(const QString& search)
{
    UI::SetLiteralFilter(m_pProxy, search);
}

bool QSetupDeviceTreeView::HasRows() const
{
    return m_pCurrentModel->rowCount() > 0;
}

void QSetupDeviceTreeView::EnableActions(bool enabled)
{
    for (QAction* action : m_pActions) {
        if (action)
            action->setEnabled(enabled);
    }
    m_pMaintenanceMenu->menuAction()->setEnabled(enabled);
}

void QSetupDeviceTreeView::contextMenuEvent(QContextMenuEvent* event)
{
    if (!m_pContextMenu)
        return;
    const QList<QModelIndex> rows = selectedRowsToUser(false, true);
    if (rows.isEmpty())
        return;
    if (rows.size() >= 2) {
        EnableActions(true);
        SetMultiItemContext(true);
    } else {
        SetMultiItemContext(false);
        const TySpDeviceInfo device = getSelectIndexInfoEx(rows.first());
        const JV_DEVICE_TYPE type = device ? device->GetDeviceType() : JV_DEVICE_TYPE_UNKNOWN;
        if (device && IsNVRCamera(type)) {
            EnableActions(false);
            m_pQuickViewAction->setEnabled(true);
        } else {
            EnableActions(true);
            if (device && IsNVRDevice(type)) {
                m_pQuickViewAction->setEnabled(false);
                if (type == JV_DEVICE_TYPE_VODO)
                    m_pUpgradeAction->setEnabled(false);
            }
        }
    }
    m_pContextMenu->exec(event->globalPos());
}
