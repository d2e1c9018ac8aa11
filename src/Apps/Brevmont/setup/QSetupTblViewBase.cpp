#include "QSetupTblViewBase.h"

#include "ItemViewSupport.h"
#include "KitPalette.h"
#include "QJvScrollBar.h"
#include "SetupSkin.h"

#include <Basis/Common/CSkinEntry.h>

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr quint16 kGridLine = 1;
constexpr quint16 kBackgroundColour = 10;

} // namespace

QSetupTblViewBase::QSetupTblViewBase(QWidget* parent, SvContainer* container, QList<int> weights,
                                     const char* className, int rowHeight)
    : QTableView(parent)
    , m_pContainer(container)
    , m_pSkin(SetupSkin::Of(container))
    , m_pVerticalBar(new UI::QJvScrollBar(Qt::Vertical, this))
    , m_pHorizontalBar(new UI::QJvScrollBar(Qt::Horizontal, this))
    , m_weights(weights)
    , m_nRowHeight(rowHeight)
{
    KitPalette::SetBrush(this, backgroundRole(), QBrush(Qt::NoBrush));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    setScrollbarImage();
    setHorizontalScrollBar(m_pHorizontalBar);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollBar(m_pVerticalBar);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setShowGrid(false);
    const QByteArray where = QByteArray(className) + "::" + className;
    m_bGridPen = SetupSkin::LinePen(m_pSkin, kGridLine, where.constData(), &m_penGrid);
}

void QSetupTblViewBase::setScrollbarImage()
{
    UI::SkinScrollBar(m_pVerticalBar, m_pSkin, 30, 31);
    UI::SkinScrollBar(m_pHorizontalBar, m_pSkin, 32, 33);
}

void QSetupTblViewBase::SetRowHeightAndBackground()
{
    verticalHeader()->setDefaultSectionSize(m_nRowHeight);
    if (const QColor* colour = m_pSkin->get_skin_color(kBackgroundColour))
        m_clrBackground = *colour;
}

void QSetupTblViewBase::ConnectSliderRepaints()
{
    UI::ConnectSliderRepaints(this, m_pVerticalBar, m_pHorizontalBar, horizontalHeader());
}

bool QSetupTblViewBase::ConnectCheckBoxRows(const char* where)
{
    QStyle* style = SetupSkin::CheckBoxStyle(m_pSkin, where, this);
    if (!style)
        return false;
    setStyle(style);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection&) {
                viewport()->update();
                emit selectionHasChanged(selected.isEmpty());
            });
    ConnectSliderRepaints();
    return true;
}

void QSetupTblViewBase::columnWidthResize()
{
    const int available = UI::AvailableWidth(this);
    if (available == m_nLaidOutWidth)
        return;
    m_nLaidOutWidth = available;
    UI::DistributeColumnWidths(this, m_weights, available);
}

void QSetupTblViewBase::resizeEvent(QResizeEvent* event)
{
    columnWidthResize();
    QTableView::resizeEvent(event);
}

void QSetupTblViewBase::showEvent(QShowEvent* event)
{
    columnWidthResize();
    QTableView::showEvent(event);
}

void QSetupTblViewBase::wheelEvent(QWheelEvent* event)
{
    QAbstractScrollArea::wheelEvent(event);
    viewport()->update();
}

void QSetupTblViewBase::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        QTableView::mouseMoveEvent(event);
}

void QSetupTblViewBase::paintEvent(QPaintEvent* event)
{
    const bool empty = ListRowCount() == 0;
    {
        QPainter painter(viewport());
        painter.setOpacity(1.0);
        painter.fillRect(QRect(0, 0, width(), height()), m_clrBackground);
        PaintRules(&painter);
    }
    if (!empty)
        QTableView::paintEvent(event);
    QPainter painter(viewport());
    UI::PaintLeadingEdge(&painter, viewport(), isRightToLeft(), empty, m_clrBackground);
    if (!horizontalScrollBar()->isVisible()) {
        const int bottom = viewport()->height() - 1;
        painter.drawLine(0, bottom, viewport()->width() - 1, bottom);
    }
}

void QSetupTblViewBase::PaintRules(QPainter* painter) const
{
    UI::PaintRowRules(painter, viewport(), m_nRowHeight, viewport()->height() / m_nRowHeight, m_penGrid);
}
