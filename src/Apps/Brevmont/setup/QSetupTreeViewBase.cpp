#include "QSetupTreeViewBase.h"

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

QSetupTreeViewBase::QSetupTreeViewBase(QWidget* parent, SvContainer* container, int rowHeight, const char* className)
    : QTreeView(parent)
    , m_pContainer(container)
    , m_pSkin(SetupSkin::Of(container))
    , m_pVerticalBar(new UI::QJvScrollBar(Qt::Vertical, this))
    , m_pHorizontalBar(new UI::QJvScrollBar(Qt::Horizontal, this))
    , m_nRowHeight(rowHeight)
{
    KitPalette::SetBrush(this, backgroundRole(), QBrush(Qt::NoBrush));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setFrameShape(QFrame::NoFrame);
    setAcceptDrops(false);
    setDragEnabled(false);
    setDropIndicatorShown(false);
    setUniformRowHeights(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setScrollbarImage();
    const QByteArray where = QByteArray(className) + "::" + className;
    m_bGridPen = SetupSkin::LinePen(m_pSkin, kGridLine, where.constData(), &m_penGrid);
}

void QSetupTreeViewBase::setScrollbarImage()
{
    UI::SkinScrollBar(m_pVerticalBar, m_pSkin, 30, 31);
    UI::SkinScrollBar(m_pHorizontalBar, m_pSkin, 32, 33);
}

void QSetupTreeViewBase::TakeBackground()
{
    if (const QColor* colour = m_pSkin ? m_pSkin->get_skin_color(kBackgroundColour) : nullptr)
        m_clrBackground = *colour;
}

void QSetupTreeViewBase::InstallScrollBars()
{
    setHorizontalScrollBar(m_pHorizontalBar);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollBar(m_pVerticalBar);
}

void QSetupTreeViewBase::ConnectSliderRepaints()
{
    UI::ConnectSliderRepaints(this, m_pVerticalBar, m_pHorizontalBar, header());
}

void QSetupTreeViewBase::columnWidthResize()
{
    const int available = UI::AvailableWidth(this);
    if (available == m_nLaidOutWidth)
        return;
    m_nLaidOutWidth = available;
    UI::DistributeSectionWidths(header(), m_weights, available);
}

void QSetupTreeViewBase::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        QTreeView::mouseMoveEvent(event);
}

void QSetupTreeViewBase::wheelEvent(QWheelEvent* event)
{
    QTreeView::wheelEvent(event);
    viewport()->update();
}

void QSetupTreeViewBase::resizeEvent(QResizeEvent* event)
{
    columnWidthResize();
    QTreeView::resizeEvent(event);
}

void QSetupTreeViewBase::showEvent(QShowEvent* event)
{
    columnWidthResize();
    QTreeView::showEvent(event);
}

void QSetupTreeViewBase::paintEvent(QPaintEvent* event)
{
    const bool rows = HasRows();
    {
        QPainter painter(viewport());
        painter.setOpacity(1.0);
        painter.fillRect(rect(), m_clrBackground);
        UI::PaintRowRules(&painter, viewport(), m_nRowHeight, viewport()->height() / m_nRowHeight, m_penGrid);
    }
    if (rows)
        QTreeView::paintEvent(event);
    QPainter painter(viewport());
    painter.setPen(m_clrBackground);
    const int edge = isRightToLeft() ? viewport()->width() - 1 : 0;
    painter.drawLine(edge, 0, edge, viewport()->height() - 1);
    if (!horizontalScrollBar()->isVisible()) {
        const int bottom = viewport()->height() - 1;
        painter.drawLine(0, bottom, viewport()->width() - 1, bottom);
    }
}
