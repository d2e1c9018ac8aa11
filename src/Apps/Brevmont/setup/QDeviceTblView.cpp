#include "QDeviceTblView.h"

#include "DefaultDeviceLogin.h"
#include "QDeviceItemDelegate.h"
#include "QDeviceListHeaderView.h"
#include "QDeviceListModel.h"
#include "QJvContextMenu.h"
#include "SetupMetaTypes.h"
#include "SetupRoles.h"

#include <Scoutra/QDeviceInfo.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QPainter>

#include <cstring>

namespace {

constexpr int kMac = 4;
constexpr int kMenuText = 64;
const char g_device_discovery_menu[5][kMenuText] = {
    QT_TRANSLATE_NOOP("QDeviceTblView", "Add Device"), "", QT_TRANSLATE_NOOP("QDeviceTblView", "Assign New IP"),
    QT_TRANSLATE_NOOP("QDeviceTblView", "Maintenance"), ""};
const char g_device_discovery_submenu[3][kMenuText] = {QT_TRANSLATE_NOOP("QDeviceTblView", "Reset"),
                                                       QT_TRANSLATE_NOOP("QDeviceTblView", "Restart"),
                                                       QT_TRANSLATE_NOOP("QDeviceTblView", "Default")};
constexpr int kMaintenanceEntry = 3;
constexpr int kFirstMaintenanceCommand = 11;

QStringList HeaderStrings(unsigned char mode)
{
    static const char* const titles[] = {
        "", QT_TRANSLATE_NOOP("QDeviceListHeaderView", "MODEL"), QT_TRANSLATE_NOOP("QDeviceListHeaderView", "NAME"),
        QT_TRANSLATE_NOOP("QDeviceListHeaderView", "ADDRESS"), QT_TRANSLATE_NOOP("QDeviceListHeaderView", "MAC"),
        QT_TRANSLATE_NOOP("QDeviceListHeaderView", "VER"), QT_TRANSLATE_NOOP("QDeviceListHeaderView", "STATUS")};
    QStringList strings;
    const int count = mode == 1 ? 7 : 6;
    for (int column = 0; column < count; ++column)
        strings << QString::fromLatin1(titles[column]);
    return strings;
}

QList<int> Weights(unsigned char mode)
{
    if (mode == 1)
        return {4, 17, 21, 17, 11, 18, 11};
    if (mode == 0)
        return {4, 18, 20, 18, 16, 24};
    return {4, 18, 23, 18, 10, 27};
}

_DEVICE_INFO_T EmptyRecord()
{
    _DEVICE_INFO_T record;
    std::memset(&record, 0, sizeof(record));
    qstrncpy(record.szUserID, CDefaultDeviceLogin::GetLoginID().toUtf8().constData(), sizeof(record.szUserID));
    qstrncpy(record.szPassword, CDefaultDeviceLogin::GetPassword().toUtf8().constData(), sizeof(record.szPassword));
    return record;
}

} // namespace

QDeviceTblView::QDeviceTblView(QWidget* parent, unsigned char mode, SvContainer* container)
    : QSetupTblViewBase(parent, container, Weights(mode), "QDeviceTblView")
    , m_ucMode(mode)
{
    RegisterSetupMetaTypes();
    setSortingEnabled(true);
    setAlternatingRowColors(true);
    setDropIndicatorShown(false);
    if (!HasGridPen())
        return;
    verticalHeader()->hide();
    m_pHeader = new QDeviceListHeaderView(this, container);
    m_pHeader->SetHeaderStringList(HeaderStrings(mode));
    setHorizontalHeader(m_pHeader);
    setItemDelegate(new QDeviceItemDelegate(this, container));
    SetRowHeightAndBackground();
    BuildContextMenu();
    m_pModel = new QDeviceListModel(this, HeaderStrings(mode).size(), mode, container);
    setModel(m_pModel);
    if (!ConnectCheckBoxRows("QDeviceTblView::QDeviceTblView"))
        return;
    ConnectSignals();
}

void QDeviceTblView::BuildContextMenu()
{
    m_pMenu = new QJvContextMenu(this, nullptr);
    for (int entry = 0; entry < int(std::size(g_device_discovery_menu)); ++entry) {
        const char* text = g_device_discovery_menu[entry];
        if (!*text) {
            m_pMenu->addSeparator();
        } else if (entry == kMaintenanceEntry) {
            auto* maintenance = new QJvContextMenu(tr(text), this, nullptr);
            m_pMenu->addJvMenu(maintenance);
            for (int command = 0; command < int(std::size(g_device_discovery_submenu)); ++command)
                maintenance->addAction(tr(g_device_discovery_submenu[command]))->setData(kFirstMaintenanceCommand + command);
        } else {
            m_pMenu->addAction(tr(text))->setData(entry);
        }
    }
    connect(m_pMenu, &QMenu::triggered, this, [this](QAction* action) { emit signalPopupMenu(action->data().toInt()); });
}

void QDeviceTblView::ConnectSignals()
{
    connect(this, SIGNAL(doubleClicked(const QModelIndex&)), this, SLOT(slotDoubleClicked(const QModelIndex&)));
    connect(this, SIGNAL(clicked(const QModelIndex&)), this, SLOT(slotClicked(const QModelIndex&)));
    connect(m_pHeader, SIGNAL(signalSelectAllCheckBox(bool)), this, SLOT(slotSelectAllCheckBox(bool)),
            Qt::QueuedConnection);
}

void QDeviceTblView::insertDiscovery(int row, const _DEVICE_INFO_T& record)
{
    if (!m_pModel)
        return;
    m_pModel->insertDiscoveryInfo(row == -1 ? m_pModel->rowCount() : row, record);
    columnWidthResize();
}

void QDeviceTblView::updateDiscovery(const _DEVICE_INFO_T& record)
{
    if (m_pModel)
        m_pModel->UpdateDiscoveryItem(record);
}

void QDeviceTblView::updateDiscoveryStatus(const _DEVICE_INFO_T& record)
{
    if (m_pModel)
        m_pModel->UpdateDiscoveryStatus(record);
}

void QDeviceTblView::removeDiscovery(QModelIndex index)
{
    if (m_pModel)
        m_pModel->removeDiscoveryInfo(index);
}

void QDeviceTblView::removeRegisterInfo(QModelIndex index)
{
    if (m_pModel)
        m_pModel->removeRegisterInfo(index);
}

void QDeviceTblView::removeAllDiscovery()
{
    if (m_pModel)
        m_pModel->clear();
}

void QDeviceTblView::insertRegisterInfo(int row, QDeviceInfo* device)
{
    if (!m_pModel)
        return;
    m_pModel->insertRegisterInfo(row == -1 ? m_pModel->rowCount() : row, device);
    columnWidthResize();
}

bool QDeviceTblView::updateRegisterInfo(QDeviceInfo* device)
{
    return m_pModel && m_pModel->UpdateRegisterItem(device);
}

_DEVICE_INFO_T QDeviceTblView::getSelectIndexInfo(QModelIndex index) const
{
    if (m_pModel && index.isValid()) {
        const QVariant value = m_pModel->index(index.row(), kMac).data(QDeviceListModel::RemoteMedia);
        if (value.userType() == qMetaTypeId<_DEVICE_INFO_T>())
            return value.value<_DEVICE_INFO_T>();
    }
    return EmptyRecord();
}

QDeviceInfo* QDeviceTblView::getSelectIndexRegisterInfo(QModelIndex index) const
{
    if (!m_pModel || !index.isValid())
        return nullptr;
    const QVariant value = m_pModel->index(index.row(), kMac).data(QDeviceListModel::RemoteMedia);
    return value.userType() == qMetaTypeId<QDeviceInfo*>() ? value.value<QDeviceInfo*>() : nullptr;
}

QList<QModelIndex> QDeviceTblView::selectedRowsToUser(int) const
{
    if (!m_pModel)
        return {};
    const QList<QModelIndex> checked = m_pModel->selectedRowsToUser(0);
    return checked.isEmpty() ? selectionModel()->selectedRows(0) : checked;
}

int QDeviceTblView::getRowCount() const
{
    return m_pModel ? m_pModel->rowCount() : 0;
}

void QDeviceTblView::slotSelectAllCheckBox(bool bCheck)
{
    for (int row = 0; row < getRowCount(); ++row)
        m_pModel->updateDevice(row, 0, bCheck);
}

void QDeviceTblView::paintEvent(QPaintEvent* event)
{
    QSetupTblViewBase::paintEvent(event);
    if (!m_pDragHoverIndex || getRowCount() == 0)
        return;
    const int row = m_pDragHoverIndex->isValid() ? m_pDragHoverIndex->row() : getRowCount();
    const int y = row * rowHeight(0);
    QPainter painter(viewport());
    painter.setPen(QApplication::palette().color(QPalette::Current, QPalette::Highlight));
    painter.drawLine(0, y, viewport()->width() - 1, y);
}

void QDeviceTblView::mouseMoveEvent(QMouseEvent* event)
{
    const int row = rowAt(event->pos().y());
    if (row != m_nHoverRow) {
        viewport()->update();
        m_nHoverRow = row;
        QAbstractItemView::mouseMoveEvent(event);
    } else if (event->buttons() & Qt::LeftButton) {
        QAbstractItemView::mouseMoveEvent(event);
    }
}

void QDeviceTblView::contextMenuEvent(QContextMenuEvent* event)
{
    m_bMultiItemContext = selectedRowsToUser().size() >= 2;
    if (!m_pMenu || !indexAt(event->pos()).isValid())
        return;
    const QList<QAction*> actions = m_pMenu->actions();
    for (int entry = 0; entry < actions.size() && entry < int(std::size(g_device_discovery_menu)); ++entry) {
        if (*g_device_discovery_menu[entry])
            actions[entry]->setText(tr(g_device_discovery_menu[entry]));
    }
    m_pMenu->exec(event->globalPos());
}

void QDeviceTblView::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->source())
        event->acceptProposedAction();
    else
        event->ignore();
}

void QDeviceTblView::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
    const QModelIndex hovered = indexAt(event->pos());
    m_pDragHoverIndex = &hovered;
    setProperty("dragFromTreeview", event->mimeData()->hasFormat(QStringLiteral("treeview/x-treeview-item")));
    viewport()->repaint();
    m_pDragHoverIndex = nullptr;
}

void QDeviceTblView::dragLeaveEvent(QDragLeaveEvent* event)
{
    setProperty("dragFromTreeview", false);
    QTableView::dragLeaveEvent(event);
}
