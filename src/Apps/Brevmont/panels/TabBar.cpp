#include "TabBar.h"

#include "DragWidget.h"
#include "SvContainer.h"
#include "TabWidget.h"

#include <Basis/Common/CSkinEntry.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace {

constexpr double kDragOpacity = 0.7;
constexpr int kBoldWeight = 75;
constexpr int kNormalWeight = 50;

} // namespace

TabBar::TabBar(QWidget* parent, SvContainer* container, int, int style)
    : QTabBar(parent), m_pContainer(container), m_nStyle(style)
{
    Initialize();
}

TabBar::~TabBar()
{
    deleteDragWidget();
}

bool TabBar::Initialize()
{
    if (!m_pContainer)
        return false;
    setAcceptDrops(true);
    setDocumentMode(true);
    setTabsClosable(false);
    setUsesScrollButtons(true);
    setMouseTracking(true);
    QPalette palette = this->palette();
    palette.setBrush(backgroundRole(), QBrush(Qt::NoBrush));
    setPalette(palette);
    return true;
}

bool TabBar::SetDragPixmap(QPixmap* detached, QPixmap* attach)
{
    if (!detached || detached->isNull())
        return false;
    m_pDetachedPixmap = detached;
    if (!attach || attach->isNull())
        return false;
    m_pAttachPixmap = attach;
    return true;
}

void TabBar::SetBackgroundColors(QColor normal, QColor hovered, QColor selected)
{
    m_normalBackground = normal;
    m_hoveredBackground = hovered;
    m_selectedBackground = selected;
}

void TabBar::SetFont(QFont* font, QColor* normalText, QColor* selectedText)
{
    if (font) {
        m_tabFont = *font;
        setFont(m_tabFont);
    }
    if (normalText)
        m_normalText = *normalText;
    if (selectedText)
        m_selectedText = *selectedText;
}

int TabBar::CurrentSelectIndex() const
{
    return tabAt(mapFromGlobal(QCursor::pos()));
}

QSize TabBar::tabSizeHint(int index) const
{
    const QSize hint = QTabBar::tabSizeHint(index);
    return QSize(hint.width() + 2 * m_nTabPadding, m_nTabHeight);
}

void TabBar::tabInserted(int index)
{
    m_nActiveTab = index;
    QTabBar::tabInserted(index);
}

void TabBar::tabRemoved(int index)
{
    if (index != 0)
        m_nActiveTab = index - 1;
    QTabBar::tabRemoved(index);
    UpdateColseButtons();
}

void TabBar::UpdateColseButtons()
{
    for (int i = 0; i < count(); ++i) {
        if (QWidget* button = tabButton(i, QTabBar::RightSide))
            button->setVisible(i == m_nActiveTab);
    }
}

void TabBar::SetEnableCustomLayout(bool enable, SELVANTAV2::DispPanel* panel)
{
    m_bCustomLayout = enable;
    m_pCustomLayoutPanel = panel;
}

void TabBar::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setOpacity(m_dOpacity);
    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab option;
        initStyleOption(&option, i);
        const bool current = i == currentIndex();
        const bool hovered = option.state & QStyle::State_MouseOver;
        painter.fillRect(option.rect, current ? m_selectedBackground
                                      : hovered ? m_hoveredBackground
                                                : m_normalBackground);
        QFont font = m_tabFont;
        font.setWeight(current || hovered ? kBoldWeight : kNormalWeight);
        painter.setFont(font);
        painter.setPen(current || hovered ? m_selectedText : m_normalText);
        painter.drawText(tabRect(i), Qt::AlignCenter, option.text);
    }
}

bool TabBar::IsOverOtherTabArea()
{
    auto* tabs = qobject_cast<TabWidget*>(parentWidget());
    SELVANTAV2::MainPanel* holder = tabs ? tabs->getParentWindow() : nullptr;
    return holder && m_pContainer && m_pContainer->COMMAND(1, 0, reinterpret_cast<qintptr>(holder)) != 0;
}

void TabBar::createDragWidget(QPoint cursor)
{
    deleteDragWidget();
    m_pDragWidget = new DragWidget(nullptr);
    GUI_SKIN::CSkinEntry* skin = m_pContainer ? m_pContainer->GetSkinEntry() : nullptr;
    const GUI_SKIN::LINEINFO* line = skin ? skin->get_skin_line_info(0) : nullptr;
    if (!line)
        return;
    m_pDragWidget->setColors(line->color);
    m_pDragWidget->SetFrameWidth(line->width);
    m_pDragWidget->setPixmap(m_pDetachedPixmap, m_pAttachPixmap);
    m_pDragWidget->SetOpacity(kDragOpacity);
    m_pDragWidget->moveDragWidget(cursor);
    m_pDragWidget->show();
}

void TabBar::deleteDragWidget()
{
    if (!m_pDragWidget)
        return;
    m_pDragWidget->close();
    delete m_pDragWidget;
    m_pDragWidget = nullptr;
}

void TabBar::PassOn(QMouseEvent* event)
{
    QMouseEvent copy(event->type(), QPointF(event->pos()), event->windowPos(), event->screenPos(), event->button(),
                     event->buttons(), event->modifiers());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        QTabBar::mousePressEvent(&copy);
        break;
    case QEvent::MouseMove:
        QTabBar::mouseMoveEvent(&copy);
        break;
    default:
        QTabBar::mouseReleaseEvent(&copy);
        break;
    }
    event->ignore();
}

void TabBar::mousePressEvent(QMouseEvent* event)
{
    const int tab = tabAt(event->pos());
    if (tab >= 0)
        m_nActiveTab = tab;
    if (event->button() == Qt::LeftButton) {
        m_dragStart = event->pos();
        UpdateColseButtons();
    }
    if (tab >= 0)
        m_nDragTab = -1;
    PassOn(event);
}

void TabBar::mouseMoveEvent(QMouseEvent* event)
{
    if (count() > 1 || !m_bMainPanel) {
        if (m_bDragging && m_pDragWidget) {
            auto* tabs = qobject_cast<TabWidget*>(parentWidget());
            if (!tabs || !tabs->getParentWindow())
                return;
            m_pDragWidget->exchangeMode(IsOverOtherTabArea() ? 1 : 0);
            m_pDragWidget->moveDragWidget(event->globalPos());
        } else if (!m_bDragging && (event->buttons() & Qt::LeftButton)) {
            const int tab = tabAt(event->pos());
            if (tab >= 0)
                m_nActiveTab = tab;
            if (tab >= 0 && (event->pos() - m_dragStart).manhattanLength() >= QApplication::startDragDistance()) {
                m_savedCursor = cursor();
                createDragWidget(event->globalPos());
                m_nDragTab = tabAt(m_dragStart);
                m_bDragging = true;
            }
        }
    }
    PassOn(event);
}

void TabBar::mouseReleaseEvent(QMouseEvent* event)
{
    deleteDragWidget();
    const bool dragged = m_bDragging;
    m_bDragging = false;
    const int tab = m_nDragTab;
    m_nDragTab = -1;
    // A tab let go over its own bar stays where it is.
    if (dragged && tab >= 0 && !rect().contains(event->pos()))
        emit tabDetachRequested(tab);
    PassOn(event);
}

void TabBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
}

void TabBar::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->source())
        event->acceptProposedAction();
    else
        event->ignore();
}

void TabBar::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->source())
        event->acceptProposedAction();
    else
        event->ignore();
}

void TabBar::dropEvent(QDropEvent*) {}
