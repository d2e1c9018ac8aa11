#include "TabBar.h"

#include "ConnectChecked.h"
#include "DispPanel.h"
#include "DragWidget.h"
#include "MainPanel.h"
#include "QTextColorButton.h"
#include "SvContainer.h"
#include "TabWidget.h"

#include <Basis/Common/CSkinEntry.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace {

constexpr double kDragOpacity = 0.7;
constexpr int kBoldWeight = 75;
constexpr int kNormalWeight = 50;

// The layout buttons: text, the skin's text-button colours and button pictures.
struct ButtonLook
{
    const char* text;
    quint32 colours;
    quint32 images;
};

constexpr ButtonLook kButtonLooks[] = {
    {QT_TRANSLATE_NOOP("TabBar", "Merge"), 11, 95},
    {QT_TRANSLATE_NOOP("TabBar", "Unmerge"), 12, 96},
    {QT_TRANSLATE_NOOP("TabBar", "Save Layout"), 13, 97},
    {QT_TRANSLATE_NOOP("TabBar", "Cancel"), 14, 98},
};

// The bar's signal of each button and the display panel's slot it reaches.
const char* const kButtonSignals[] = {
    SIGNAL(signalClickedMerge()),
    SIGNAL(signalClickedUnmerge()),
    SIGNAL(signalClickedSaveLayout()),
    SIGNAL(signalClickedCancelLayout()),
};
const char* const kButtonSlots[] = {
    SLOT(slotClickedMerge()),
    SLOT(slotClickedUnmerge()),
    SLOT(slotClickedSaveLayout()),
    SLOT(slotClickedCancelLayout()),
};
const char* const kPanelSlots[] = {
    SLOT(slotActMerge()),
    SLOT(slotActUnmerge()),
    SLOT(slotActSaveLayout()),
    SLOT(slotActCancelLayout()),
};

constexpr quint16 kButtonFont = 18;
constexpr int kButtonHeight = 15;
constexpr int kButtonGap = 10;
constexpr int kButtonMargin = 10;

// A skin colour set in the button's order: normal, hover, pressed, selected, disabled.
template <class Setter> void ApplyColours(UI::QTextColorButton* button, Setter set, const GUI_SKIN::COLORSET* colours)
{
    if (!colours)
        return;
    const QColor* c = colours->color;
    using S = GUI_SKIN::ButtonState;
    (button->*set)(c[S::StateNormal], c[S::StateHover], c[S::StatePressed], c[S::StateSelected], c[S::StateDisabled]);
}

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
    CreateLayoutControl();
    return true;
}

void TabBar::CreateLayoutControl()
{
    GUI_SKIN::CSkinEntry* skin = m_pContainer ? m_pContainer->GetSkinEntry() : nullptr;
    if (!skin || m_pButtonLayout)
        return;
    m_pButtonLayout = new QHBoxLayout();
    m_pButtonLayout->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    const QFont* font = skin->get_font(kButtonFont);
    for (int i = 0; i < kLayoutButtons; ++i) {
        const ButtonLook& look = kButtonLooks[i];
        const GUI_SKIN::TEXT_BUTTON* colours = skin->get_text_button_info(look.colours);
        const GUI_SKIN::BUTTONIMG* images = skin->get_button_image(look.images);
        if (!colours || !images)
            continue;
        auto* button = new UI::QTextColorButton(this, 4, QStringLiteral("Color Text Button"));
        button->setFocusProxy(this);
        ApplyColours(button, &UI::QTextColorButton::setBackgroundColors, colours->bg_colors);
        ApplyColours(button, &UI::QTextColorButton::setTextColors, colours->text_colors);
        ApplyColours(button, &UI::QTextColorButton::setLineColors, colours->line_colors);
        const QString text = tr(look.text);
        if (font)
            button->setFont(*font);
        const int textWidth = QFontMetrics(font ? *font : button->font()).horizontalAdvance(text);
        const int imageWidth = images->img_normal ? images->img_normal->width() : 0;
        button->SetSize(QSize(textWidth + imageWidth + 5, kButtonHeight));
        button->setText(text);
        button->setImages(images->img_normal, images->img_hover, images->img_pressed, images->img_selected,
                          images->img_disabled);
        button->SetLineInfo(1, Qt::black);
        m_pButtonLayout->addWidget(button);
        m_pButtonLayout->addSpacing(kButtonGap);
        button->hide();
        ConnectChecked(button, SIGNAL(clicked()), this, kButtonSlots[i]);
        m_layoutButtons[i] = button;
    }
    m_pButtonLayout->setContentsMargins(0, 14, kButtonMargin, 14);
    m_pButtonLayout->setSpacing(0);
    setLayout(m_pButtonLayout);
}

UI::QTextColorButton* TabBar::LayoutButton(int index) const
{
    return index >= 0 && index < kLayoutButtons ? m_layoutButtons[index] : nullptr;
}

void TabBar::SetLayoutButtonsVisible(bool visible)
{
    for (UI::QTextColorButton* button : m_layoutButtons) {
        if (button)
            button->setVisible(visible);
    }
}

int TabBar::LayoutButtonsWidth() const
{
    int width = kButtonGap;
    for (const UI::QTextColorButton* button : m_layoutButtons) {
        if (button)
            width += button->sizeHint().width();
    }
    return width;
}

void TabBar::WireLayoutButtons(SELVANTAV2::DispPanel* panel, bool connect)
{
    if (!panel)
        return;
    for (int i = 0; i < kLayoutButtons; ++i) {
        if (connect)
            ConnectChecked(this, kButtonSignals[i], panel, kPanelSlots[i]);
        else
            QObject::disconnect(this, kButtonSignals[i], panel, kPanelSlots[i]);
    }
}

SELVANTAV2::DispPanel* TabBar::GetCustomLayoutDispPanel() const
{
    return m_pCustomLayoutPanel;
}

void TabBar::SetEnableCustomLayout(bool enable, SELVANTAV2::DispPanel* panel)
{
    if (enable == m_bCustomLayout && panel == m_pCustomLayoutPanel)
        return;
    WireLayoutButtons(m_pCustomLayoutPanel, false);
    if (enable)
        WireLayoutButtons(panel, true);
    m_bCustomLayout = enable;
    m_pCustomLayoutPanel = panel;
}

void TabBar::ShowLayoutBtns(bool show)
{
    m_bShowLayoutBtns = show;
    updateGeometry();
    if (show)
        CheckCustomLayoutBtns();
    else
        SetLayoutButtonsVisible(false);
}

void TabBar::CheckCustomLayoutBtns()
{
    if (!m_bCustomLayout || !m_bShowLayoutBtns || !m_pCustomLayoutPanel)
        return;
    SELVANTAV2::MainPanel* holder = m_pCustomLayoutPanel->GetMainPanel();
    TabWidget* tabs = holder ? holder->GetTabWidget() : nullptr;
    if (!tabs || tabs->Display(tabs->currentIndex()) != m_pCustomLayoutPanel) {
        SetLayoutButtonsVisible(false);
        return;
    }
    int needed = LayoutButtonsWidth();
    for (int i = 0; i < count(); ++i)
        needed += tabRect(i).width();
    SetLayoutButtonsVisible(width() >= needed);
}

QSize TabBar::sizeHint() const
{
    QSize hint = QTabBar::sizeHint();
    if (m_bCustomLayout && m_bShowLayoutBtns)
        hint.rwidth() += LayoutButtonsWidth();
    return hint;
}

void TabBar::resizeEvent(QResizeEvent* event)
{
    QTabBar::resizeEvent(event);
    CheckCustomLayoutBtns();
}

void TabBar::slotClickedMerge()
{
    emit signalClickedMerge();
}

void TabBar::slotClickedUnmerge()
{
    emit signalClickedUnmerge();
}

void TabBar::slotClickedSaveLayout()
{
    emit signalClickedSaveLayout();
}

void TabBar::slotClickedCancelLayout()
{
    emit signalClickedCancelLayout();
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
    CheckCustomLayoutBtns();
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
