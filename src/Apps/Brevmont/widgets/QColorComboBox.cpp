/*
 * Dresses a drop-down list with records from the skin library and takes over its painting, clicks
 * and popup placement. The constructor decides the mode: with arrow pictures it installs the flat
 * style, scroll bar, delegate and frame pen, otherwise the box stays a plain platform one. The
 * colour setters write the palette and pass text colours on to the delegate. Painting records
 * where the add-more picture landed, and a later mouse press is tested against that rectangle.
 */
#include "QColorComboBox.h"

#include "ComboBoxDelegate.h"
#include "KitSkin.h"
#include "QFlatStyle.h"
#include "QGlobalConfig.h"
#include "QJvScrollBar.h"

#include <Basis/Common/CSkinEntry.h>

#include <QAbstractItemView>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QScreen>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <iterator>

namespace UI {

namespace {

constexpr quint32 kArrowPictures = 42;
constexpr quint32 kAddMorePicture = 31;
constexpr int kVisibleItems = 7;
// Space between the add-more picture and the box's right edge.
constexpr int kAddMoreInset = 26;

// Inactive shares the Disabled colour here, so text set through this helper also changes when its
// window loses activation.
void SetRole(QPalette& palette, QPalette::ColorRole role, const QColor& active, const QColor& other)
{
    palette.setColor(QPalette::Active, role, active);
    palette.setColor(QPalette::Inactive, role, other);
    palette.setColor(QPalette::Disabled, role, other);
}

} // namespace

QColorComboBox::QColorComboBox(QWidget* parent, SvContainer* container)
    : QComboBox(parent),
      m_pScrollBar(new QJvScrollBar(Qt::Vertical, this)),
      m_pContainer(container),
      m_pSkin(QGlobalConfig::GetInstance()->GetSkinLibrary())
{
    setEditable(false);
    if (m_pSkin)
        KitSkin::DressListScrollBar(m_pSkin, m_pScrollBar);
    const GUI_SKIN::BUTTONIMG* arrows = m_pSkin ? m_pSkin->get_button_image(kArrowPictures) : nullptr;
    // Leaving here keeps m_pDelegate and m_pFramePen null, which is why setTextColors and
    // paintEvent test them before use.
    if (!arrows) {
        // The platform look: the bar is never shown.
        m_pScrollBar->hide();
        return;
    }
    QFlatStyle* style = QFlatStyle::InstallOn(this);
    style->setArrowImage(arrows->img_normal, arrows->img_hover, arrows->img_disabled);
    view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view()->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The view takes ownership of the bar and deletes the one it had, so the bar no longer belongs
    // to the combo box after this.
    view()->setVerticalScrollBar(m_pScrollBar);
    setMaxVisibleItems(kVisibleItems);
    m_pDelegate = new ComboBoxDelegate(this, style);
    setItemDelegate(m_pDelegate);
    m_pFramePen = std::make_unique<QPen>(QColor(0, 0, 0), 1);
}

QColorComboBox::~QColorComboBox() = default;

void QColorComboBox::ApplyDescription(const GUI_SKIN::TEXT_BUTTON& description)
{
    // All three conditions must hold: a description with only one of the two colour sets changes
    // nothing.
    if (!(description.attr & GUI_SKIN::TEXT_BUTTON::ApplyColors) || !description.bg_colors || !description.text_colors)
        return;
    using S = GUI_SKIN::ButtonState;
    const QColor* bg = description.bg_colors->color;
    const QColor* fg = description.text_colors->color;
    setBackgroundColors(bg[S::StateNormal], bg[S::StateHover], bg[S::StatePressed], bg[S::StateSelected],
                        bg[S::StateDisabled]);
    setTextColors(fg[S::StateNormal], fg[S::StateHover], fg[S::StatePressed], fg[S::StateSelected],
                  fg[S::StateDisabled]);
}

void QColorComboBox::setBackgroundColors(QColor normal, QColor hover, QColor pressed, QColor selected,
                                         QColor disabled)
{
    const QColor given[] = {normal, hover, pressed, selected, disabled};
    std::copy(std::begin(given), std::end(given), m_backgroundColors);
    QPalette palette = this->palette();
    // Every colour group gets the same values, so the state is told apart by role instead: Light
    // carries hover, Dark disabled and Highlight selected. The pressed colour goes into no role
    // and stays in m_backgroundColors.
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(QPalette::All, role, normal);
    palette.setColor(QPalette::All, QPalette::Light, hover);
    palette.setColor(QPalette::All, QPalette::Dark, disabled);
    palette.setColor(QPalette::All, QPalette::Highlight, selected);
    setPalette(palette);
}

void QColorComboBox::setTextColors(QColor normal, QColor hover, QColor pressed, QColor selected, QColor disabled)
{
    const QColor given[] = {normal, hover, pressed, selected, disabled};
    std::copy(std::begin(given), std::end(given), m_textColors);
    QPalette palette = this->palette();
    SetRole(palette, QPalette::WindowText, normal, disabled);
    SetRole(palette, QPalette::Text, normal, disabled);
    SetRole(palette, QPalette::HighlightedText, selected, disabled);
    setPalette(palette);
    if (m_pDelegate)
        m_pDelegate->setTextColors(normal, hover, pressed, selected, disabled);
}

void QColorComboBox::SetSize(QSize size)
{
    m_size = size;
    // Sets the place as well as the size: m_position keeps its default (0, 0), so a move by the
    // caller has to come after this call.
    setGeometry(QRect(m_position, size));
    setFixedSize(size);
    update();
}

void QColorComboBox::SetOpacity(double opacity)
{
    m_dOpacity = opacity;
    update();
}

void QColorComboBox::setDrawOpacity(double opacity)
{
    m_dOpacity = opacity;
    setWindowOpacity(opacity);
    update();
}

void QColorComboBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Has to follow initStyleOption, which fills in the state from the widget.
    if (m_bForceSelected)
        option.state |= QStyle::State_Selected;
    if (m_bDrawLine && m_pFramePen) {
        painter.save();
        painter.setPen(*m_pFramePen);
        // A one pixel pen draws one column and row past the rectangle's size, so a box 100 wide
        // needs 99 here to put its right line on column 99.
        painter.drawRect(option.rect.adjusted(0, 0, -1, -1));
        painter.restore();
        // Shrinks the area by the frame's pixel on each side, so the control drawn next does not
        // paint over the line.
        option.rect.adjust(1, 1, -1, -1);
    }
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
    style()->drawControl(QStyle::CE_ComboBoxLabel, &option, &painter, this);
    if (!m_bDrawAddMore || !m_pSkin)
        return;
    const GUI_SKIN::PIXIMG* record = m_pSkin->get_pixmap_image(kAddMorePicture);
    if (!record || !record->pixmap)
        return;
    const QPixmap& picture = *record->pixmap;
    // In a box 200 wide, a picture 16 wide starts at 199 - 26 - 16 = 157. The rectangle spans the
    // box's full height, so a press above or below the picture counts as well. Until the first
    // such paint it is empty and matches no press.
    m_addMoreRect = QRect((width() - 1) - kAddMoreInset - picture.width(), 0, picture.width(), height());
    style()->drawItemPixmap(&painter, m_addMoreRect, Qt::AlignLeft | Qt::AlignVCenter, picture);
}

void QColorComboBox::mousePressEvent(QMouseEvent* event)
{
    // Emitted ahead of the tests below, so right clicks and presses on the add-more picture are
    // reported too.
    emit signalComboClicked();
    if (event->button() == Qt::RightButton) {
        event->ignore();
        return;
    }
    if (m_bDrawAddMore && m_addMoreRect.contains(event->localPos().toPoint())) {
        emit signalClickedAddMoreBtn(this);
        // The base class is not called, so this press does not open the list.
        return;
    }
    QComboBox::mousePressEvent(event);
}

void QColorComboBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->ignore();
        return;
    }
    QComboBox::mouseReleaseEvent(event);
}

void QColorComboBox::showPopup()
{
    QComboBox::showPopup();
    // With a limit of 7, a list of 7 items keeps the placement of the base class and one of 8 is
    // moved over the box.
    if (count() <= maxVisibleItems())
        return;
    auto* frame = findChild<QFrame*>();
    if (!frame)
        return;
    frame->hide();
    // Each visible row is counted as tall as the box: 7 rows in a box 30 high give 210.
    frame->setGeometry(0, 0, width(), maxVisibleItems() * height());
    // The popup is a window of its own, so its position is in screen coordinates.
    frame->move(mapToGlobal(QPoint(0, 0)));
    PlaceListOverBox(frame);
    frame->show();
}

void QColorComboBox::PlaceListOverBox(QFrame* frame)
{
    QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QRect start = frame->geometry();
    if (area.contains(start))
        return;
    // The part of the list on the screen gives the overhang. A list 210 high at y 950 on a screen
    // 1080 high keeps 130, so dh is 80 and it moves up to 870. A direction without overhang has a
    // difference of 0, and its shift does nothing.
    const QRect inside = area.intersected(start);
    const int dw = start.width() - inside.width();
    const int dh = start.height() - inside.height();
    QPoint at = start.topLeft();
    if (!area.contains(start.topLeft()))
        at.rx() += dw;
    if (!area.contains(start.topRight()))
        at.rx() = start.x() - dw;
    if (!area.contains(start.bottomLeft()) || !area.contains(start.bottomRight()))
        at.ry() -= dh;
    frame->move(at);
}

} // namespace UI
