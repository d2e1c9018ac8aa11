#include "JvEventListView.h"

#include "ConnectChecked.h"
#include "JvEventTableItemModel.h"
#include "KitSkin.h"
#include "QGlobalConfig.h"
#include "QJvMenu.h"
#include "QJvScrollBar.h"
#include "QJvScrollBarStyle.h"
#include "QJvTableViewHeader.h"
#include "QJvTableViewStyledItemDelegate.h"
#include "SideViewLook.h"
#include "SvContainer.h"

#include <Basis/Common/CSkinEntry.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDebug>
#include <QPainter>
#include <QScrollBar>
#include <QWriteLocker>

namespace UI {

namespace {

constexpr int kIndentation = 16;
constexpr int kHeaderHeight = 42;
constexpr int kEventColumnLimit = 240;
// Initial widths of DEVICE, EVENT and TIME, and the share of each column on resize.
constexpr int kInitialWidths[][2] = {{0, 54}, {2, 106}, {5, 109}};
constexpr int kWeights[] = {18, 16, 16, 16, 16, 18};

} // namespace

JvEventListView::JvEventListView(QWidget* parent, SvContainer* container, bool shared)
    : QJvTableView(parent), m_pContainer(container)
{
    init();
    initModelData(shared);
    ConnectChecked(QGlobalConfig::GetInstance(), SIGNAL(signalPreferenceChange()), this, SLOT(slotPreferenceChange()),
                   Qt::QueuedConnection);
}

JvEventListView::~JvEventListView()
{
    // The container must not keep the shared model this list made once the model goes.
    if (m_pContainer && m_pModel && m_pModel->parent() == this) {
        QWriteLocker locker(m_pContainer->GetEventModelLock());
        if (m_pContainer->GetEventListModel() == m_pModel)
            m_pContainer->SetEventListModel(nullptr);
    }
}

void JvEventListView::init()
{
    m_pSkin = m_pContainer ? m_pContainer->GetSkinEntry() : nullptr;
    m_pDelegate = new QJvTableViewStyledItemDelegate(this);
    m_pVScrollBar = new QJvScrollBar(Qt::Vertical, this);
    m_pHScrollBar = new QJvScrollBar(Qt::Horizontal, this);
    m_pScrollBarStyle = new QJvScrollBarStyle();
    m_pScrollBarStyle->setParent(this);
    m_pContextMenu = new QJvMenu(this);
    setIndentation(kIndentation);
    const GUI_SKIN::LINEINFO* line = m_pSkin ? m_pSkin->get_skin_line_info(1) : nullptr;
    if (!line)
        return;
    m_rowLinePen = QPen(line->color, line->width);
    setAcceptDrops(false);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    m_pLiveAction = new QAction(tr("Live"), this);
    m_pLiveAction->setToolTip(tr("Live"));
    m_pPlaybackAction = new QAction(tr("Playback"), this);
    m_pPlaybackAction->setToolTip(tr("Playback"));
    ConnectChecked(m_pLiveAction, SIGNAL(triggered()), this, SLOT(slotActLiveConnect()));
    ConnectChecked(m_pPlaybackAction, SIGNAL(triggered()), this, SLOT(slotActPlayBackConnect()));

    if (const GUI_SKIN::_STATICIMG* background = m_pSkin->get_static_image(3))
        setBackImagePixmap(background->image_1, background->image_1, background->image_1);
    SideViewLook::InstallScrollBars(this, m_pSkin, m_pScrollBarStyle, m_pVScrollBar, m_pHScrollBar);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalHeader()->hide();

    m_pHeader = new QJvTableViewHeader(Qt::Horizontal, this);
    m_pHeader->setBackGroundColor(KitSkin::DefineColour(m_pSkin, 11));
    m_pHeader->setTextColor(KitSkin::DefineColour(m_pSkin, 14));
    m_pHeader->setDrawSeparationLine(true, line->color, line->width);
    m_pHeader->setFixedHeight(kHeaderHeight);
    if (const QFont* font = m_pSkin->get_font(33))
        m_pHeader->setFont(*font);
    m_pHeader->setBackgroundPixmap(getCurrentBackgroundImg());
    setHorizontalHeader(m_pHeader);
    m_pHeader->setStretchLastSection(true);
    m_pHeader->setSectionResizeMode(QHeaderView::Interactive);
    m_pHeader->setCascadingSectionResizes(false);
    setItemDelegate(m_pDelegate);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    SideViewLook::ApplyRowLook(this, m_pSkin);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setSelectionMode(QAbstractItemView::SingleSelection);
    ConnectChecked(QGlobalConfig::GetInstance(), SIGNAL(ChangeLogginStatus(bool)), this,
                   SLOT(slotChangeLoginStatus(bool)));
    updateDatetimeStrFormat();
    setTextElideMode(Qt::ElideRight);
}

void JvEventListView::initModelData(bool shared)
{
    bool made = !shared;
    if (!shared) {
        m_pModel = new JvEventTableItemModel(this);
    } else if (m_pContainer) {
        QWriteLocker locker(m_pContainer->GetEventModelLock());
        m_pModel = m_pContainer->GetEventListModel();
        if (!m_pModel) {
            m_pModel = new JvEventTableItemModel(this);
            m_pContainer->SetEventListModel(m_pModel);
            made = true;
        }
    }
    if (!m_pModel)
        return;
    if (made) {
        m_pModel->clear();
        m_pModel->setHorizontalHeaderLabels({tr("DEVICE"), tr("ADDRESS"), tr("EVENT"), tr("EVENTOUT"), tr("TARGET"),
                                             tr("TIME")});
        for (int column = 0; column < JvEventTableItemModel::ColumnCount; ++column)
            m_pModel->setHeaderData(column, Qt::Horizontal, int(Qt::AlignCenter), Qt::TextAlignmentRole);
    }
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    SetModel(m_pModel);
}

void JvEventListView::SetModel(JvEventTableItemModel* model)
{
    m_pModel = model;
    setModel(model);
    setColumnWidths();
}

void JvEventListView::setColumnWidths()
{
    for (const auto& width : kInitialWidths)
        setColumnWidth(width[0], width[1]);
}

void JvEventListView::CopyModel(JvEventTableItemModel* source)
{
    if (!m_pModel || !source)
        return;
    m_pModel->removeRows(0, m_pModel->rowCount());
    for (int row = 0; row < source->rowCount(); ++row) {
        QList<QStandardItem*> cells;
        for (int column = 0; column < JvEventTableItemModel::ColumnCount; ++column) {
            const QStandardItem* cell = source->item(row, column);
            cells << (cell ? cell->clone() : new QStandardItem);
        }
        m_pModel->appendRow(cells);
    }
}

void JvEventListView::updateDatetimeStrFormat()
{
    const _PREFERENCE_DATA& preference = QGlobalConfig::GetInstance()->m_stPreference;
    switch (int(preference.date_format)) {
    case 1:
        m_strDateTimeFormat = QStringLiteral("dd/MM/yyyy ");
        break;
    case 2:
        m_strDateTimeFormat = QStringLiteral("MM/dd/yyyy ");
        break;
    default:
        m_strDateTimeFormat = QStringLiteral("yyyy/MM/dd ");
        break;
    }
    m_strDateTimeFormat += int(preference.time_format) == 0 ? QStringLiteral("AP hh:mm:ss") : QStringLiteral("hh:mm:ss");
}

void JvEventListView::slotPreferenceChange()
{
    updateDatetimeStrFormat();
}

void JvEventListView::slotChangeLoginStatus(bool)
{
    if (m_pModel)
        m_pModel->EmptyList();
}

void JvEventListView::slotChangeConfig(int)
{
    slotChangeLoginStatus(false);
    viewport()->resize(width(), height());
}

void JvEventListView::contextMenuEvent(QContextMenuEvent* event)
{
    qDebug("[JvEventListView::contextMenuEvent] at %d,%d", event->pos().x(), event->pos().y());
    if (!m_pLiveAction)
        return;
    m_pContextMenu->clear();
    m_pContextMenu->addAction(m_pLiveAction);
    m_pContextMenu->addSeparator();
    m_pContextMenu->addAction(m_pPlaybackAction);
    m_pContextMenu->exec(QCursor::pos());
}

void JvEventListView::QuickView(bool live)
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !m_pModel)
        return;
    const QModelIndex deviceCell = m_pModel->index(current.row(), JvEventTableItemModel::DEVICE);
    const TySpDeviceInfo named = deviceCell.data(JvEventTableItemModel::DeviceRole).value<TySpDeviceInfo>();
    const TySpDeviceInfo device = named ? QGlobalConfig::GetInstance()->GetDevice(named->GetGuid()) : TySpDeviceInfo();
    if (!device)
        return;
    const QDateTime start =
        m_pModel->index(current.row(), JvEventTableItemModel::TIME).data(JvEventTableItemModel::EventTimeRole).toDateTime();
    if (!live)
        qDebug() << "init quick view pb time" << start;
    if (IsQuickViewSupportDevice(device->GetDeviceType()))
        emit signalQuickView(device, live, start);
}

void JvEventListView::slotActLiveConnect()
{
    QuickView(true);
}

void JvEventListView::slotActPlayBackConnect()
{
    QuickView(false);
}

void JvEventListView::resizeEvent(QResizeEvent* event)
{
    adjustColumnWidth();
    QJvTableView::resizeEvent(event);
}

void JvEventListView::adjustColumnWidth()
{
    if (!model())
        return;
    const int eventWidth = columnWidth(JvEventTableItemModel::EVENT);
    int available = width();
    if (verticalScrollBar()->isVisible())
        available -= verticalScrollBar()->width();
    if (available == m_nLastAvailableWidth)
        return;
    m_nLastAvailableWidth = available;
    int widths[JvEventTableItemModel::ColumnCount];
    for (int column = 0; column < JvEventTableItemModel::ColumnCount; ++column)
        widths[column] = kWeights[column] * available / 100;
    const int event = JvEventTableItemModel::EVENT;
    if (widths[event] >= kEventColumnLimit && widths[event] > eventWidth) {
        const int half = (widths[event] - eventWidth) / 2;
        widths[event] = eventWidth;
        widths[JvEventTableItemModel::DEVICE] += half;
        widths[JvEventTableItemModel::TIME] += half;
    }
    for (int column = 0; column < JvEventTableItemModel::ColumnCount; ++column) {
        if (!isColumnHidden(column))
            setColumnWidth(column, widths[column]);
    }
}

void JvEventListView::paintEvent(QPaintEvent* event)
{
    QJvTableView::paintEvent(event);
    QPainter painter(viewport());
    painter.setOpacity(1.0);
    painter.setPen(m_rowLinePen);
    const int rows = viewport()->height() / kRowHeight;
    for (int row = 0; row < rows; ++row) {
        const int y = kRowHeight - 1 + kRowHeight * row;
        painter.drawLine(0, y, viewport()->width(), y);
    }
}

} // namespace UI
