/*
 * Shows one of several keyed device lists in a skinned tree and passes inserts, updates, queries
 * and exports on to them. The view stays on one proxy model; choosing another list only exchanges
 * the proxy's source, and m_pCurrentModel must follow that source. Indexes from the view or its
 * selection therefore belong to the proxy, while the list models expect their own, so code that
 * crosses over has to map them. Most calls work on the current list, some on a list named by key
 * or on all lists. Painting fills background and grid first, then the rows, then the frame.
 */
#include "QDeviceTreeView.h"

#include "CsvField.h"
#include "DeviceTreeRoles.h"
#include "DeviceType.h"
#include "ItemViewSupport.h"
#include "KeyedModels.h"
#include "QCommonTreeHeaderView.h"
#include "QDeviceTreeItemDelegate.h"
#include "QDeviceTreeItemProxyModel.h"
#include "QDeviceTreeListModel.h"
#include "QGlobalConfig.h"
#include "QJvScrollBar.h"
#include "ResultFlatStyle.h"
#include "SvContainer.h"

#include <Basis/Common/CSkinEntry.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

constexpr quint16 kLine = 1;
constexpr quint16 kBackground = 10;
// Relative column widths in title order, used by columnWidthResize. Their sum is 121 while all ten
// columns are visible.
constexpr int kWeights[] = {24, 20, 13, 15, 8, 5, 10, 9, 9, 8};
const QColor kFrame(17, 33, 48);

// One CSV line of the texts, each followed by a comma.
QString CsvLine(const QStringList& texts)
{
    QString line;
    for (const QString& text : texts)
        line += CsvField(text) + QLatin1Char(',');
    // The last text is followed by a comma too, so two texts give two commas before the newline.
    return line + QLatin1Char('\n');
}

QStringList RowTexts(const QStandardItem* parent, int row, int columns)
{
    QStringList texts;
    for (int column = 0; column < columns; ++column) {
        const QStandardItem* cell = parent->child(row, column);
        // A missing cell gives an empty text, so the later texts keep their column position.
        texts << (cell ? cell->text() : QString());
    }
    return texts;
}

TySpDeviceInfo CopyOf(const TySpDeviceInfo& record)
{
    // The caller gets a separate record whose indexes it can set without changing the listed one.
    // The source must not be null.
    TySpDeviceInfo copy(new DEVICE_INFO);
    DEVICE_INFO::CopyDeviceData(*record, *copy);
    return copy;
}

} // namespace

const char* const QDeviceTreeView::kDefaultModel = "dummy_model";

QDeviceTreeView::QDeviceTreeView(QWidget* parent, unsigned char kind, SvContainer* container)
    : QTreeView(parent)
    , m_pContainer(container)
    , m_ucKind(kind)
{
    QPalette palette = this->palette();
    // The brush is emptied in each color group, because paintEvent fills the background itself.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, backgroundRole(), QBrush());
    setPalette(palette);
    setAcceptDrops(false);
    setDragEnabled(false);
    setDropIndicatorShown(false);
    // Lets Qt measure one row for all, which holds only while the delegate gives each row the same
    // height. The grid in paintEvent counts on equal heights too.
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // The delegate expands and collapses on double-clicks; with the built-in handling left on, one
    // double-click would toggle the row twice.
    setExpandsOnDoubleClick(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setFrameShape(QFrame::NoFrame);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Channel rows start at the same left edge as their recorder.
    setIndentation(0);

    m_pSkin = container ? container->GetSkinEntry() : nullptr;
    m_pHorizontalBar = new UI::QJvScrollBar(Qt::Horizontal, this);
    m_pVerticalBar = new UI::QJvScrollBar(Qt::Vertical, this);
    setScrollbarImage();

    m_titles = QStringList{tr("Model"), tr("Name"),       tr("Address"), tr("Mac"),    tr("Bps"),
                           tr("Fps"),   tr("Resolution"), tr("Codec"),   tr("Record"), tr("Ver")};
    GUI_SKIN::LINEINFO* line = m_pSkin ? m_pSkin->get_skin_line_info(kLine) : nullptr;
    // Without a skin or its line information the construction ends here, with no header, delegate,
    // proxy or list.
    if (!line)
        return;
    m_penLine = QPen(line->color, line->width);

    m_pHeader = new QCommonTreeHeaderView(this, container, true);
    m_pHeader->SetHeaderStringList(m_titles);
    m_pHeader->setDefaultSectionSize(m_nRowHeight);
    setHeader(m_pHeader);

    setHorizontalScrollBar(m_pHorizontalBar);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollBar(m_pVerticalBar);

    m_pDelegate = new QDeviceTreeItemDelegate(this, container);
    setItemDelegate(m_pDelegate);
    // The owner takes check clicks only where it offers the slot.
    if (parent && parent->metaObject()->indexOfSlot("slotCheckClicked(int,bool)") >= 0)
        connect(m_pDelegate, SIGNAL(signalCheckClicked(int, bool)), parent, SLOT(slotCheckClicked(int, bool)));

    if (QColor* background = m_pSkin->get_skin_color(kBackground))
        m_clrBackground = *background;

    // The proxy and the header must exist before AddModel, which returns false without a proxy and
    // uses the header.
    m_pProxy = new QDeviceTreeItemProxyModel(this);
    AddModel(QLatin1String(kDefaultModel), false);
    // The view keeps this model from now on; AddModel, ChangeModel and RemoveModel change only the
    // proxy's source.
    setModel(m_pProxy);

    QStyle* flat = ResultFlatStyle::Create(m_pSkin, true, this);
    if (!flat)
        return;
    setStyle(flat);
    ConnectSignals();
}

QDeviceTreeView::~QDeviceTreeView() = default;

void QDeviceTreeView::ConnectSignals()
{
    for (QScrollBar* bar : {static_cast<QScrollBar*>(m_pVerticalBar), static_cast<QScrollBar*>(m_pHorizontalBar)}) {
        // Scrolling can move pixels that are already painted, but frame and edge lines belong at
        // fixed places of the viewport, so the whole viewport is repainted.
        const auto repaint = [this] { viewport()->update(); };
        connect(bar, &QScrollBar::sliderPressed, this, repaint);
        connect(bar, &QScrollBar::sliderMoved, this, repaint);
        connect(bar, &QScrollBar::sliderReleased, this, repaint);
    }
    connect(m_pHorizontalBar, &QScrollBar::sliderMoved, this, [this] { m_pHeader->viewport()->update(); });
    connect(this, &QTreeView::doubleClicked, this, &QDeviceTreeView::slotDoubleClicked);
    // The queued connection lets the header finish its own handling before the slot runs.
    connect(m_pHeader, &QCommonTreeHeaderView::signalSelectAllCheckBox, this, &QDeviceTreeView::slotSelectAllCheckBox,
            Qt::QueuedConnection);
    connect(this, &QTreeView::expanded, this, &QDeviceTreeView::slotExpanded);
    connect(this, &QTreeView::collapsed, this, &QDeviceTreeView::slotCollapsed);
    connect(QGlobalConfig::GetInstance(), &QGlobalConfig::ChangeLogginStatus, this,
            &QDeviceTreeView::slotChangeLoginStatus);
    // The filter asks while the proxy maps its rows: the row is expanded once that is done.
    connect(m_pProxy, &QDeviceTreeItemProxyModel::signalExpandIndex, this, [this](const QModelIndex& index, bool expand) {
        const QPersistentModelIndex kept(index);
        QMetaObject::invokeMethod(
            this,
            [this, kept, expand] {
                if (kept.isValid() && kept.model() == m_pCurrentModel)
                    slotExpandIndex(kept, expand);
            },
            Qt::QueuedConnection);
    });
}

void QDeviceTreeView::setScrollbarImage()
{
    UI::SkinScrollBar(m_pVerticalBar, m_pSkin, 30, 31);
    UI::SkinScrollBar(m_pHorizontalBar, m_pSkin, 32, 33);
}

bool QDeviceTreeView::AddModel(QString key, bool allDevices)
{
    // A key that is already taken is refused and its list stays as it is.
    if (!m_pProxy || m_models.contains(key))
        return false;
    auto* model = new QDeviceTreeListModel(this, m_titles.size(), m_ucKind, key, m_pContainer);
    m_pHeader->setModel(model);
    m_pProxy->setSourceModel(model);
    m_models.insert(key, model);
    // A new list becomes the current one at once; a caller that wants to stay on the old list has
    // to call ChangeModel afterwards.
    m_pCurrentModel = model;
    if (allDevices)
        m_pAllDevicesModel = model;
    return true;
}

QDeviceTreeListModel* QDeviceTreeView::GetModel(QString key)
{
    return m_models.value(key, nullptr);
}

bool QDeviceTreeView::ChangeModel(QString key)
{
    QDeviceTreeListModel* model = m_models.value(key, nullptr);
    // False means either an unknown key or a list that is already shown.
    if (!model || model == m_pCurrentModel)
        return false;
    m_pProxy->setSourceModel(model);
    m_pCurrentModel = model;
    return true;
}

bool QDeviceTreeView::RemoveModel(QString key)
{
    const auto found = m_models.find(key);
    if (found == m_models.end())
        return false;
    QDeviceTreeListModel* removed = found.value();
    QDeviceTreeListModel* successor = KeyedModels::EraseForNeighbour(m_models, found);
    // From here on DeviceAllModelList returns false, until a list is added with allDevices set.
    if (m_pAllDevicesModel == removed)
        m_pAllDevicesModel = nullptr;
    if (m_pCurrentModel == removed) {
        // The view never keeps showing a deleted model.
        m_pCurrentModel = successor;
        m_pProxy->setSourceModel(successor);
    }
    m_pHeader->setModel(successor);
    // Deleted last, when the map, the member pointers and the proxy no longer refer to it.
    delete removed;
    return true;
}

QString QDeviceTreeView::SelectModelKey() const
{
    return m_pCurrentModel ? m_pCurrentModel->name() : QString();
}

void QDeviceTreeView::insertItem(TySpDeviceInfo device, int status)
{
    if (!m_pCurrentModel)
        return;
    // A device that is already listed is refreshed instead of added twice.
    if (m_pCurrentModel->findItem(device))
        m_pCurrentModel->UpdateItem(device);
    else
        m_pCurrentModel->insertItem(device, status);
    columnWidthResize();
}

void QDeviceTreeView::insertItem(TySpDeviceInfo parent, TySpDeviceInfo child)
{
    if (!m_pCurrentModel)
        return;
    // If the parent is not listed, the channel goes in as an ordinary device row, so it gets
    // neither the " - CH #" text nor the marks that the list model gives to channel rows.
    if (parent && m_pCurrentModel->findItem(parent))
        m_pCurrentModel->insertItem(parent, child);
    else
        insertItem(child, static_cast<int>(child->GetDeviceStatus()));
    columnWidthResize();
}

void QDeviceTreeView::insertItem(TySpDeviceInfo device, _DEVICE_STREAM_INFO stream)
{
    if (!m_pCurrentModel)
        return;
    m_pCurrentModel->insertItem(device, stream);
    columnWidthResize();
}

void QDeviceTreeView::removeItem(QModelIndex index)
{
    // Expects an index of the current list model, not of the proxy.
    if (m_pCurrentModel)
        m_pCurrentModel->removeItem(index);
}

void QDeviceTreeView::removeItem(TySpDeviceInfo device)
{
    if (m_pCurrentModel)
        m_pCurrentModel->removeItem(device);
}

void QDeviceTreeView::removeItem()
{
    if (!m_pCurrentModel)
        return;
    // The current index belongs to the proxy and must be mapped; with no current row the result is
    // invalid and nothing is removed.
    const QModelIndex source = m_pProxy->mapToSource(currentIndex());
    if (source.isValid())
        m_pCurrentModel->removeRows(source.row(), 1, source.parent());
}

bool QDeviceTreeView::UpdateItem(TySpDeviceInfo device)
{
    if (!device)
        return false;
    if (m_pCurrentModel)
        m_pCurrentModel->UpdateItem(device);
    // True says only that a device was given, not that a row for it was found.
    return true;
}

bool QDeviceTreeView::UpdateItem(TySpDeviceInfo device, unsigned char status)
{
    if (!device)
        return false;
    if (m_pCurrentModel)
        m_pCurrentModel->UpdateItem(device, status);
    return true;
}

void QDeviceTreeView::UpdateDeviceAllItem(TySpDeviceInfo device)
{
    // Lists without the device stay unchanged. The device must not be null, as the lookup reads
    // its GUID at once. qAsConst keeps the loop from detaching the shared map.
    for (QDeviceTreeListModel* model : qAsConst(m_models))
        model->UpdateItem(device);
}

void QDeviceTreeView::UpdateDeviceAllItem(TySpDeviceInfo device, unsigned char status)
{
    for (QDeviceTreeListModel* model : qAsConst(m_models))
        model->UpdateItem(device, status);
}

bool QDeviceTreeView::isExistItem(TySpDeviceInfo device)
{
    if (!device)
        return false;
    // Without a current list the answer is true for any device that is not null.
    return !m_pCurrentModel || m_pCurrentModel->isExistItem(device);
}

bool QDeviceTreeView::isExistItem(QString key, TySpDeviceInfo device)
{
    QDeviceTreeListModel* model = m_models.value(key, nullptr);
    return model && model->isExistItem(device);
}

int QDeviceTreeView::getExistItemCount(QString key, TySpDeviceInfo device)
{
    QDeviceTreeListModel* model = m_models.value(key, nullptr);
    return model ? model->getExistItemCount(device) : 0;
}

bool QDeviceTreeView::isExistItemFromGroups(TySpDeviceInfo device)
{
    // Channel rows count as well, unlike in getExistItemCountFromGroups, which adds up top-level
    // rows only. A device listed just as a channel exists here but has a count of 0 there.
    for (QDeviceTreeListModel* model : qAsConst(m_models)) {
        if (model->isExistItem(device))
            return true;
    }
    return false;
}

int QDeviceTreeView::getExistItemCountFromGroups(TySpDeviceInfo device)
{
    int count = 0;
    for (QDeviceTreeListModel* model : qAsConst(m_models))
        count += model->getExistItemCount(device);
    return count;
}

int QDeviceTreeView::getRowCount() const
{
    return m_pCurrentModel ? m_pCurrentModel->rowCount() : 0;
}

void QDeviceTreeView::SetBackgroundColor(QColor color)
{
    m_clrBackground = color;
}

void QDeviceTreeView::SetMultiItemContext(bool multi)
{
    m_bMultiItem = multi;
    for (int i = 0; i < 2; ++i) {
        if (m_pContextActions[i])
            m_pContextActions[i]->setEnabled(!multi);
    }
    // The third action is disabled in both cases, whatever the argument.
    if (m_pContextActions[2])
        m_pContextActions[2]->setEnabled(false);
}

void QDeviceTreeView::slotSelectAllCheckBox(bool bCheck)
{
    if (!m_pCurrentModel)
        return;
    for (int row = 0; row < m_pCurrentModel->rowCount(); ++row)
        m_pCurrentModel->UpdateCheckAllItem(m_pCurrentModel->index(row, 0), bCheck);
}

void QDeviceTreeView::slotExpandIndex(QModelIndex index, bool expand)
{
    // The index comes from the list model. A row that the filter hides has no proxy index and is
    // skipped.
    const QModelIndex shown = m_pProxy->mapFromSource(index);
    if (shown.isValid() && !isExpanded(shown))
        setExpanded(shown, expand);
}

void QDeviceTreeView::slotKeyboardSearch(QString search)
{
    // A changed filter makes the proxy ask filterAcceptsRow again, and the matches come back
    // through signalExpandIndex.
    if (m_pProxy)
        UI::SetLiteralFilter(m_pProxy, search);
}

void QDeviceTreeView::slotChangeLoginStatus(bool bLogin)
{
    if (bLogin)
        return;
    // Logging out empties the lists but keeps them, so their keys and the current choice survive.
    for (QDeviceTreeListModel* model : qAsConst(m_models))
        model->clear();
}

TySpDeviceInfo QDeviceTreeView::RecordAt(const QModelIndex& index)
{
    if (!index.model())
        return {};
    // Goes through sibling and data only, so it works with proxy indexes and list indexes alike.
    return index.sibling(index.row(), DeviceTreeRoles::RecordColumn)
        .data(DeviceTreeRoles::Record)
        .value<TySpDeviceInfo>();
}

TySpDeviceInfo QDeviceTreeView::getSelectIndexInfoEx(QModelIndex index)
{
    return RecordAt(index);
}

QModelIndexList QDeviceTreeView::selectedRowsToUser()
{
    if (m_pCurrentModel) {
        const QModelIndexList own = m_pCurrentModel->selectedRowsToUser();
        if (!own.isEmpty())
            return own;
    }
    QModelIndexList rows;
    if (!selectionModel())
        return rows;
    for (const QModelIndex& row : selectionModel()->selectedRows(0)) {
        // Channel rows and rows without a record are left out. The indexes returned belong to the
        // proxy.
        if (RecordAt(row) && !row.parent().isValid())
            rows << row;
    }
    return rows;
}

TySpDeviceInfo QDeviceTreeView::getSelectIndexInfoEx()
{
    const QModelIndexList rows = selectedRowsToUser();
    // With several rows selected, the last one in the selection's list counts.
    return rows.isEmpty() ? TySpDeviceInfo() : RecordAt(rows.last());
}

int QDeviceTreeView::GetModelDepth(QAbstractItemModel*, const QModelIndex& index)
{
    // A top-level row has depth 0 and a channel row depth 1.
    int depth = 0;
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
        ++depth;
    return depth;
}

bool QDeviceTreeView::SelectModelList(QMap<int, TySpDeviceInfo>& map)
{
    if (!m_pCurrentModel)
        return true;
    QStandardItem* root = m_pCurrentModel->invisibleRootItem();
    for (int row = 0; row < root->rowCount(); ++row) {
        // The key is the row number in the list model, which can differ from the row on screen.
        // Rows without a record leave a gap in the numbers.
        if (const TySpDeviceInfo record =
                QDeviceTreeListModel::RecordOf(root->child(row, DeviceTreeRoles::RecordColumn)))
            map.insert(row, record);
    }
    return true;
}

bool QDeviceTreeView::SelectModelList(QString key, QList<TySpDeviceInfo>& list)
{
    QDeviceTreeListModel* model = m_models.value(key, nullptr);
    // An unknown key also returns true and leaves the list unchanged.
    if (!model)
        return true;
    QStandardItem* root = model->invisibleRootItem();
    for (int row = 0; row < root->rowCount(); ++row) {
        const TySpDeviceInfo record = QDeviceTreeListModel::RecordOf(root->child(row, DeviceTreeRoles::RecordColumn));
        if (!record)
            continue;
        // Each recorder is followed directly by its channels. Entries are appended; what the list
        // held before stays.
        list << record;
        QStandardItem* first = root->child(row, 0);
        if (!IsNVRDevice(record->GetDeviceType()) || !first)
            continue;
        for (int child = 0; child < first->rowCount(); ++child) {
            if (const TySpDeviceInfo channel =
                    QDeviceTreeListModel::RecordOf(first->child(child, DeviceTreeRoles::RecordColumn)))
                list << channel;
        }
    }
    return true;
}

bool QDeviceTreeView::DeviceAllModelList(QList<TySpDeviceInfo>& list)
{
    if (!m_pAllDevicesModel)
        return false;
    QStandardItem* root = m_pAllDevicesModel->invisibleRootItem();
    // Numbers run through devices and channels together. A recorder with two channels followed by
    // a camera gives 1, 2, 3 and 4; both channels have parent index 1, recorder and camera have 0.
    // Skipped rows use up no number.
    qint64 counter = 1;
    for (int row = 0; row < root->rowCount(); ++row) {
        const TySpDeviceInfo listed = QDeviceTreeListModel::RecordOf(root->child(row, DeviceTreeRoles::RecordColumn));
        if (!listed || listed->GetGuid().isEmpty())
            continue;
        // Works on a copy, so the numbering does not reach the records shown in the list.
        const TySpDeviceInfo device = CopyOf(listed);
        device->SetParentDeviceIndex(0);
        device->SetDeviceIndex(counter++);
        list << device;
        if (IsCameraDevice(device->GetDeviceType()))
            continue;
        // The copy may bring child devices along; they are dropped and built anew from the channel
        // rows, so that each appears once.
        device->GetChildDevices().clear();
        QStandardItem* first = root->child(row, 0);
        for (int child = 0; first && child < first->rowCount(); ++child) {
            const TySpDeviceInfo channel =
                QDeviceTreeListModel::RecordOf(first->child(child, DeviceTreeRoles::RecordColumn));
            if (!channel || !IsNVRCamera(channel->GetDeviceType()))
                continue;
            const TySpDeviceInfo copy = CopyOf(channel);
            // The same shared copy goes into the flat list and into the recorder's children, so
            // the indexes set below are seen in both.
            list << copy;
            copy->SetDeviceIndex(counter++);
            copy->SetParentDeviceIndex(device->GetDeviceIndex());
            device->GetChildDevices() << copy;
        }
    }
    return true;
}

QStringList QDeviceTreeView::itemStringList()
{
    QStringList lines;
    if (!m_pCurrentModel)
        return lines;
    const int columns = m_pCurrentModel->columnCount();
    QStringList titles;
    for (int column = 0; column < columns; ++column) {
        const QStandardItem* title = m_pCurrentModel->horizontalHeaderItem(column);
        titles << (title ? title->text() : QString());
    }
    // The title line comes first, then each row followed by its channels. The texts are read from
    // the list model, so the filter leaves nothing out and the order is that of the list.
    lines << CsvLine(titles);
    QStandardItem* root = m_pCurrentModel->invisibleRootItem();
    for (int row = 0; row < root->rowCount(); ++row) {
        lines << CsvLine(RowTexts(root, row, columns));
        QStandardItem* first = root->child(row, 0);
        for (int child = 0; first && child < first->rowCount(); ++child)
            lines << CsvLine(RowTexts(first, child, columns));
    }
    return lines;
}

void QDeviceTreeView::columnWidthResize()
{
    int available = width();
    if (verticalScrollBar() && verticalScrollBar()->isVisible())
        available -= verticalScrollBar()->width();
    // Inserts call this each time, so an unchanged width ends it early. A column hidden or shown
    // meanwhile is taken into account only after the width changes.
    if (available == m_nLastWidth)
        return;
    m_nLastWidth = available;
    QHeaderView* columns = header();
    const int count = model() ? model()->columnCount() : 0;
    int sum = 0;
    for (int column = 0; column < count; ++column) {
        if (columns->isSectionHidden(column))
            continue;
        // A column beyond the table has weight 0: it is fitted to its contents and its width is
        // taken from the space that the others share.
        const int weight = column < int(std::size(kWeights)) ? kWeights[column] : 0;
        if (weight == 0) {
            resizeColumnToContents(column);
            available -= columnWidth(column) - 1;
        }
        sum += weight;
    }
    // Protects the division below when no visible column has a weight.
    if (sum == 0)
        return;
    for (int column = 0; column < count; ++column) {
        const int weight = column < int(std::size(kWeights)) ? kWeights[column] : 0;
        // Multiplying first matters, because 24 / 121 is 0 in integers. With 1000 pixels and all
        // columns visible the first gets 24 * 1000 / 121 = 198 and the second 165; a few pixels
        // stay unused through rounding. A hidden column is missing from the sum, so the others
        // grow.
        if (!columns->isSectionHidden(column) && weight > 0)
            columns->resizeSection(column, weight * available / sum);
    }
}

void QDeviceTreeView::mouseMoveEvent(QMouseEvent* event)
{
    // Moves without the left button are not passed to the tree; dragging with it still extends the
    // selection.
    if (event->buttons() & Qt::LeftButton)
        QTreeView::mouseMoveEvent(event);
}

void QDeviceTreeView::wheelEvent(QWheelEvent* event)
{
    QAbstractScrollArea::wheelEvent(event);
    // Frame and edge lines do not scroll with the rows, so the whole viewport is repainted.
    viewport()->update();
}

void QDeviceTreeView::PaintLeadingEdge(QPainter& painter, bool rowsPainted) const
{
    const int w = viewport()->width();
    const int h = viewport()->height();
    // Drawn in the background color, on the left or, in a right-to-left layout, on the right.
    painter.setPen(m_clrBackground);
    if (!isRightToLeft())
        painter.drawLine(0, 0, 0, h - 1);
    else if (rowsPainted)
        painter.drawLine(w - 1, 0, w - 1, h - 1);
    else
        painter.drawLine(w - 2, 0, w - 2, h - 2);
}

void QDeviceTreeView::paintEvent(QPaintEvent* event)
{
    const int w = viewport()->width();
    const int h = viewport()->height();
    {
        // The block ends this painter before the base class opens its own, since a widget can have
        // only one active painter at a time.
        QPainter painter(viewport());
        painter.setOpacity(1.0);
        painter.fillRect(QRect(0, 0, width(), height()), m_clrBackground);
        painter.setPen(m_penLine);
        // The grid also covers the space below the last row. In a viewport 100 pixels high with
        // rows of 33, three lines are drawn, at 32, 65 and 98.
        for (int i = 1; i <= h / m_nRowHeight; ++i)
            painter.drawLine(0, m_nRowHeight * i - 1, w - 1, m_nRowHeight * i - 1);
    }
    // Counts the rows of the list itself, before filtering. An empty list shows just background,
    // grid and frame.
    const bool rows = getRowCount() > 0;
    if (rows)
        QTreeView::paintEvent(event);
    QPainter painter(viewport());
    PaintLeadingEdge(painter, rows);
    if (!horizontalScrollBar()->isVisible()) {
        painter.setPen(m_clrBackground);
        painter.drawLine(0, h - 1, w - 1, h - 1);
    }
    painter.setPen(QPen(kFrame, 1));
    // QPainter draws an outline one pixel larger than its rectangle. In a viewport of 200 by 100
    // the corner at 198, 98 makes a rectangle of 199 by 99, so the frame lies on the last pixels,
    // 199 and 99. It comes last to stay on top of the rows.
    painter.drawRect(QRect(QPoint(0, 0), QPoint(w - 2, h - 2)));
}

void QDeviceTreeView::resizeEvent(QResizeEvent* event)
{
    columnWidthResize();
    QTreeView::resizeEvent(event);
}

void QDeviceTreeView::contextMenuEvent(QContextMenuEvent* event)
{
    // An ignored event is passed on to the parent widget, which can open the menu.
    event->ignore();
}

void QDeviceTreeView::showEvent(QShowEvent* event)
{
    columnWidthResize();
    QTreeView::showEvent(event);
}
