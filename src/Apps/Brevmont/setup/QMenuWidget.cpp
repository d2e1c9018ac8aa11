/*
 * Lays out a row of text buttons as a menu bar and reports which one was clicked. A click goes
 * through the signal mapper as the button's id, is emitted as clicked and reaches
 * slotClickedMenuButton, which moves the selection and calls the callback. Items are addressed by
 * index in most calls but by id in clicks and HiddenMenu. Font, colours and line should be set
 * before AddMenu, which hands them to the new button.
 */
#include "QMenuWidget.h"

#include "QTextColorButton.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QSignalMapper>

namespace {

constexpr int kCaptionPadding = 32;
constexpr int kTooltipMs = 1000;
constexpr unsigned int kMenuButtonStyle = 17;

// Skin order (normal, pressed, hover, disabled, selected) to the button's order
// (normal, hover, pressed, selected, disabled).
template <class Setter> void InButtonOrder(const QColor (&colours)[5], Setter set)
{
    set(colours[0], colours[2], colours[1], colours[4], colours[3]);
}

} // namespace

QMenuWidget::QMenuWidget(QWidget* parent, Callback* callback)
    : QWidget(parent)
    , m_pCallback(callback)
    , m_pLayout(new QHBoxLayout(this))
    , m_pMapper(new QSignalMapper(this))
{
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_pMapper, &QSignalMapper::mappedInt, this, &QMenuWidget::clicked);
    // Connected first, so for direct connections the selection is already updated when slots
    // connected later to clicked run.
    connect(this, &QMenuWidget::clicked, this, &QMenuWidget::slotClickedMenuButton);
}

QMenuWidget::~QMenuWidget()
{
    DeleteAllMenu();
    m_pCallback = nullptr;
}

// Answers the new item's index, not its id; the two can differ once items have been removed.
int QMenuWidget::AddMenu(QString caption)
{
    auto* button = new UI::QTextColorButton(this, kMenuButtonStyle, QString());
    InButtonOrder(m_backgroundColors, [button](auto... c) { button->setBackgroundColors(c...); });
    InButtonOrder(m_textColors, [button](auto... c) { button->setTextColors(c...); });
    InButtonOrder(m_textColors, [button](auto... c) { button->setLineColors(c...); });
    button->SetPen(&m_pen);
    button->setFont(m_font);
    button->setText(caption);
    button->ActiveTooltip(caption, kTooltipMs);
    // The width is the caption's plus padding: a caption 60 pixels wide gives 92. An empty caption
    // keeps the width left by the button before it.
    if (!caption.isEmpty())
        m_buttonSize.setWidth(QFontMetrics(m_font).horizontalAdvance(caption) + kCaptionPadding);
    if (m_buttonSize.isValid())
        button->SetSize(m_buttonSize);
    connect(button, &QAbstractButton::clicked, m_pMapper, qOverload<>(&QSignalMapper::map));
    // The mapper carries the id because indexes shift when an item is erased, while an id stays
    // with its button. The counter isn't reset by DeleteAllMenu, so ids aren't used again after a
    // reset.
    m_pMapper->setMapping(button, m_nNextId);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pLayout->addWidget(button);
    m_items.push_back(new QMenuItem{button, 0, m_nNextId});
    ++m_nNextId;
    update();
    return GetCount() - 1;
}

void QMenuWidget::SetItemData(int index, quint64 data)
{
    if (IsIndex(index))
        m_items[index]->data = data;
}

// Answers 0 for a bad index too, which can't be told from an item whose data is 0.
quint64 QMenuWidget::GetItemData(int index) const
{
    return IsIndex(index) ? m_items[index]->data : 0;
}

// The first match wins. New items start with data 0, so a search for 0 finds the first one not yet
// given a value.
int QMenuWidget::FindItemData(quint64 data) const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (m_items[i]->data == data)
            return i;
    }
    return -1;
}

// Just records the index; the buttons keep their look and the callback isn't called.
void QMenuWidget::SetCurSel(int index)
{
    if (IsIndex(index))
        m_nCurSel = index;
}

QMenuItem* QMenuWidget::GetItem(int index) const
{
    return IsIndex(index) ? m_items[index] : nullptr;
}

// Takes an id, not an index. The item stays in the list, so the indexes of the others don't move.
void QMenuWidget::HiddenMenu(int id)
{
    if (id < 0)
        return;
    for (QMenuItem* item : m_items) {
        if (item->id == id) {
            item->button->hide();
            return;
        }
    }
}

void QMenuWidget::DeleteMenu(int index)
{
    if (!IsIndex(index))
        return;
    delete m_items[index];
    m_items.erase(m_items.begin() + index);
    update();
}

void QMenuWidget::DeleteAllMenu()
{
    for (QMenuItem* item : m_items) {
        delete item->button;
        delete item;
    }
    m_items.clear();
}

void QMenuWidget::ResetContent()
{
    DeleteAllMenu();
    update();
}

// Stores the colours in skin order, which InButtonOrder rearranges when a button is made. A null
// font keeps the present one but still takes the colours.
void QMenuWidget::SetMenuFont(QFont* font, QColor normal, QColor pressed, QColor hover, QColor disabled,
                              QColor selected)
{
    if (font) {
        m_font = *font;
        setFont(m_font);
    }
    const QColor colours[5] = {normal, pressed, hover, disabled, selected};
    std::copy(std::begin(colours), std::end(colours), m_textColors);
}

void QMenuWidget::SetLineInfo(int width, QColor colour)
{
    m_pen.setWidth(width);
    m_pen.setColor(colour);
}

void QMenuWidget::SetBackgroundMenuColors(QColor normal, QColor pressed, QColor hover, QColor disabled,
                                          QColor selected)
{
    const QColor colours[5] = {normal, pressed, hover, disabled, selected};
    std::copy(std::begin(colours), std::end(colours), m_backgroundColors);
}

// Doesn't ask for a repaint; the colour appears the next time the widget is painted.
void QMenuWidget::SetBackgroundColor(QColor colour)
{
    m_backgroundColor = colour;
}

// Turns the id back into an index while selecting one button and deselecting the rest. An unknown
// id deselects them all and leaves m_nCurSel alone. The callback is called in either case, and
// also when the current item is clicked again.
void QMenuWidget::slotClickedMenuButton(int id)
{
    int matched = -1;
    for (int i = 0; i < GetCount(); ++i) {
        if (m_items[i]->id == id) {
            m_items[i]->button->Select();
            matched = i;
        } else {
            m_items[i]->button->DeSelect();
        }
    }
    if (matched >= 0)
        m_nCurSel = matched;
    if (m_pCallback)
        m_pCallback->OnMenuWigetSelChanged(this, m_nCurSel);
}

void QMenuWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_backgroundColor);
}
