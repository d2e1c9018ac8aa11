#include "QCommonTblView.h"

#include "DeviceInfo.h"
#include "ItemViewSupport.h"
#include "KitPalette.h"
#include "QCommonTblHeaderView.h"
#include "QCommonTblListModel.h"
#include "QJvScrollBar.h"
#include "ResultFlatStyle.h"
#include "ResultMetaTypes.h"
#include "ResultTblRoles.h"

#include <Basis/Common/CSkinEntry.h>

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

constexpr quint16 kGridLine = 1;
constexpr quint16 kBackgroundColour = 10;

} // namespace

QCommonTblView::QCommonTblView(QWidget* parent, GUI_SKIN::CSkinEntry* skin, int mode, int rowHeight, Ruling ruling)
    : QTableView(parent)
    , m_pSkin(skin)
    , m_nMode(mode)
    , m_nRowHeight(rowHeight)
    , m_ruling(ruling)
{
    RegisterResultMetaTypes();
    KitPalette::SetBrush(this, backgroundRole(), QBrush(Qt::NoBrush));
    setSortingEnabled(false);
    setAlternatingRowColors(false);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);

    m_pHorizontalBar = new UI::QJvScrollBar(Qt::Horizontal, this);
    m_pVerticalBar = new UI::QJvScrollBar(Qt::Vertical, this);
    setScrollbarImage();
    setHorizontalScrollBar(m_pHorizontalBar);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollBar(m_pVerticalBar);

    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setShowGrid(false);

    GUI_SKIN::LINEINFO* line = skin ? skin->get_skin_line_info(kGridLine) : nullptr;
    if (!line)
        return;
    m_penGrid = QPen(line->color, line->width);
    m_bGridPen = true;
    verticalHeader()->hide();
}

void QCommonTblView::InstallHeader(const QStringList& texts, int headerMode)
{
    m_pHeader = new QCommonTblHeaderView(this, m_pSkin, false, headerMode);
    m_pHeader->SetHeaderStringList(texts);
    setHorizontalHeader(m_pHeader);
}

void QCommonTblView::SetRowHeightAndBackground(bool hideHeader)
{
    verticalHeader()->setDefaultSectionSize(m_nRowHeight);
    if (hideHeader)
        horizontalHeader()->hide();
    m_clrBackground = *m_pSkin->get_skin_color(kBackgroundColour);
}

void QCommonTblView::InstallFlatStyle(bool checkBox, bool repaintOnSlider)
{
    QStyle* flat = ResultFlatStyle::Create(m_pSkin, checkBox, this);
    if (!flat)
        return;
    setStyle(flat);
    if (repaintOnSlider) {
        for (QScrollBar* bar : {static_cast<QScrollBar*>(m_pVerticalBar), static_cast<QScrollBar*>(m_pHorizontalBar)}) {
            auto repaint = [this] { viewport()->update(); };
            connect(bar, &QScrollBar::sliderPressed, this, repaint);
            connect(bar, &QScrollBar::sliderMoved, this, repaint);
            connect(bar, &QScrollBar::sliderReleased, this, repaint);
        }
        connect(m_pHorizontalBar, &QScrollBar::sliderMoved, this, [this] { horizontalHeader()->viewport()->update(); });
    }
    connect(m_pHeader, &QCommonTblHeaderView::signalSelectAllCheckBox, this, &QCommonTblView::slotSelectAllCheckBox,
            Qt::QueuedConnection);
}

void QCommonTblView::setScrollbarImage()
{
    if (!m_pSkin)
        return;
    UI::SkinScrollBar(m_pVerticalBar, m_pSkin, 30, 31);
    UI::SkinScrollBar(m_pHorizontalBar, m_pSkin, 32, 33);
}

int QCommonTblView::getRowCount() const
{
    return m_pModel ? m_pModel->rowCount() : 0;
}

QModelIndex QCommonTblView::FirstColumn(int row) const
{
    return m_pModel ? m_pModel->index(row, 0) : QModelIndex();
}

void QCommonTblView::columnWidthResize()
{
    int available = width();
    if (verticalScrollBar()->isVisible())
        available -= verticalScrollBar()->width();
    if (available == m_nCachedWidth)
        return;
    m_nCachedWidth = available;
    DistributeWidths(ModeWeights(), available);
}

void QCommonTblView::columnWidthResize(QList<int> weights)
{
    if (!model() || weights.size() < model()->columnCount())
        return;
    int available = width();
    if (verticalScrollBar()->isVisible())
        available -= verticalScrollBar()->width();
    m_nCachedWidth = available;
    DistributeWidths(weights, available);
}

void QCommonTblView::DistributeWidths(const QList<int>& weights, int available)
{
    UI::DistributeColumnWidths(this, weights, available);
}

void QCommonTblView::slotSelectAllCheckBox(bool bCheck)
{
    if (!m_pModel)
        return;
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        m_pModel->UpdateItem(m_pModel->index(row, 0), bCheck);
}

void QCommonTblView::slotCheckClicked(int nRow, bool bCheck)
{
    const TySpDeviceInfo device = FirstColumn(nRow).data(ROLE_ROW_RECORD).value<TySpDeviceInfo>();
    if (device && device->GetChildDeviceCount() > 0)
        slotSelectAllCheckBox(bCheck);
}

void QCommonTblView::resizeEvent(QResizeEvent* event)
{
    columnWidthResize();
    QTableView::resizeEvent(event);
}

void QCommonTblView::showEvent(QShowEvent* event)
{
    columnWidthResize();
    QTableView::showEvent(event);
}

void QCommonTblView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        QTableView::mouseMoveEvent(event);
}

void QCommonTblView::wheelEvent(QWheelEvent* event)
{
    QTableView::wheelEvent(event);
    viewport()->update();
}

void QCommonTblView::paintEvent(QPaintEvent* event)
{
    const bool emptyTable = m_pModel && m_pModel->rowCount() == 0;
    {
        QPainter painter(viewport());
        painter.setOpacity(1.0);
        painter.fillRect(QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1)), m_clrBackground);
        PaintRules(&painter);
        if (emptyTable)
            PaintEdge(&painter, true);
    }
    if (!emptyTable)
        QTableView::paintEvent(event);
    QPainter painter(viewport());
    if (!emptyTable)
        PaintEdge(&painter, false);
    if (!horizontalScrollBar()->isVisible()) {
        painter.setPen(m_clrBackground);
        const int bottom = viewport()->height() - 1;
        painter.drawLine(0, bottom, viewport()->width() - 1, bottom);
    }
    if (m_ruling == Ruling::RowsAndFrame)
        PaintFrame(&painter);
}

void QCommonTblView::PaintRules(QPainter* painter) const
{
    if (m_nRowHeight <= 0)
        return;
    int rules = viewport()->height() / m_nRowHeight;
    if (m_ruling == Ruling::RowsAndFrame)
        ++rules;
    UI::PaintRowRules(painter, viewport(), m_nRowHeight, rules, m_penGrid);
}

void QCommonTblView::PaintEdge(QPainter* painter, bool emptyTable) const
{
    UI::PaintLeadingEdge(painter, viewport(), isRightToLeft(), emptyTable, m_clrBackground);
}

void QCommonTblView::PaintFrame(QPainter* painter) const
{
    painter->setPen(m_penGrid);
    const QPoint topLeft(-1, 0);
    const QPoint bottomRight(width() - 1, height() - 2);
    const QPolygon outline({topLeft, QPoint(bottomRight.x(), topLeft.y()), bottomRight, QPoint(topLeft.x(), bottomRight.y())});
    painter->drawPolygon(outline);
}
