/*
 * Keeps two copies of one on/off grid in step: ROLE_ON in the item model, which is what gets
 * painted, and schedule_map in the record handed to SetEventScheduleData, which is edited
 * directly. Drags reach SetHour through Flip, header and corner clicks through SwitchGroup, and
 * SetHour changes both copies together. ROLE_FLIPPED exists in the model alone and marks the cells
 * that the running drag has inverted. Other selected policies are updated once a drag or a group
 * switch has ended.
 */
#include "QEventScheduleTableView.h"

#include "EventScheduleLook.h"
#include "EventTblRoles.h"
#include "EventPolicyStruct.h"
#include "ItemViewSupport.h"
#include "QEventScheduleTableStyle.h"
#include "QEventScheduleTableViewHeader.h"
#include "QEventScheduleTableViewStyledItemDelegate.h"
#include "QEventTblProxyModel.h"
#include "QEventTblView.h"
#include "QJvScrollBar.h"
#include "QJvTableViewItemModel.h"
#include "QJvTableViewItemProxyModel.h"
#include "SvSetupContainer.h"

#include <Basis/Common/CSkinEntry.h>

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QStyleOptionHeader>

namespace UI {

namespace {

using namespace EventScheduleLook;
// Rows count from 0 while the record's days count from FirstDay, so row 2 stands for day FirstDay
// + 2; IsOn and SetHour do this conversion.
constexpr int kDays = tagEventPolicyScheduleStruct::LastDay - tagEventPolicyScheduleStruct::FirstDay + 1;
constexpr int kHours = tagEventPolicyScheduleStruct::Hours;
constexpr quint16 kFont = 19;
const char* const kDayNames[kDays] = {
    QT_TRANSLATE_NOOP("UI::QEventScheduleTableView", "MON"), QT_TRANSLATE_NOOP("UI::QEventScheduleTableView", "TUE"),
    QT_TRANSLATE_NOOP("UI::QEventScheduleTableView", "WED"), QT_TRANSLATE_NOOP("UI::QEventScheduleTableView", "THU"),
    QT_TRANSLATE_NOOP("UI::QEventScheduleTableView", "FRI"), QT_TRANSLATE_NOOP("UI::QEventScheduleTableView", "SAT"),
    QT_TRANSLATE_NOOP("UI::QEventScheduleTableView", "SUN")};

const QFont* SkinFont()
{
    GUI_SKIN::CSkinEntry* skin = SvSetupContainer::Get()->skinEntry;
    return skin ? skin->get_font(kFont) : nullptr;
}

} // namespace

QEventScheduleTableView::QEventScheduleTableView(QWidget* parent)
    : QJvTableView(parent)
    , m_pModel(new QJvTableViewItemModel(this))
    , m_pProxy(new QJvTableViewItemProxyModel(this))
    , m_pDelegate(new QEventScheduleTableViewStyledItemDelegate(this))
{
    setAcceptDrops(false);
    setDragEnabled(false);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setBackGroundColor(kBackground, kBackground, kBackground);
    // The skin can be null; the scroll bars, text colours and font then keep their defaults.
    GUI_SKIN::CSkinEntry* skin = SvSetupContainer::Get()->skinEntry;
    auto* vertical = new QJvScrollBar(Qt::Vertical, this);
    auto* horizontal = new QJvScrollBar(Qt::Horizontal, this);
    if (skin) {
        SkinScrollBar(vertical, skin, 30, 31);
        SkinScrollBar(horizontal, skin, 32, 33);
    }
    setVerticalScrollBar(vertical);
    setHorizontalScrollBar(horizontal);
    setItemDelegate(m_pDelegate);
    m_pProxy->setSourceModel(m_pModel);
    setModel(m_pProxy);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setFrameShape(QFrame::NoFrame);
    if (skin) {
        setTextColor(*skin->get_skin_text_color(10));
        setDisableTextColor(*skin->get_skin_text_color(12));
        setHilightTextColor(*skin->get_skin_text_color(11));
        setHilightColor(*skin->get_skin_color(6));
    }
    if (const QFont* font = SkinFont())
        setFont(*font);
    BuildHeaders();
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::NoSelection);
    // Over the application's style, which the proxy does not own.
    auto* look = new QEventScheduleTableStyle();
    // A widget does not take ownership of the style it is given, so the view is made its parent to
    // delete it.
    look->setParent(this);
    setStyle(look);
    BuildCornerButton();
    FillCells();
}

void QEventScheduleTableView::BuildHeaders()
{
    m_pHorizontalHeader = new QEventScheduleTableViewHeader(Qt::Horizontal, this);
    m_pVerticalHeader = new QEventScheduleTableViewHeader(Qt::Vertical, this);
    for (QEventScheduleTableViewHeader* header : {m_pHorizontalHeader, m_pVerticalHeader}) {
        header->setTextColor(kCaption);
        if (const QFont* font = SkinFont())
            header->setFont(*font);
        header->setDrawSeparationLine(true, kLine, 1);
        header->setBackGroundColor(kHeader);
        // A QHeaderView created by hand does not react to clicks; without this sectionClicked is
        // not emitted and the group switches stay dead.
        header->setSectionsClickable(true);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    m_pHorizontalHeader->setFixedHeight(kHeaderHeight);
    m_pHorizontalHeader->setDefaultSectionSize(kHourWidth);
    m_pHorizontalHeader->setMinimumSectionSize(kHourWidth);
    m_pVerticalHeader->setFixedWidth(kHeaderWidth);
    m_pVerticalHeader->setDefaultSectionSize(kDayHeight);
    m_pVerticalHeader->setMinimumSectionSize(kDayHeight);
    setHorizontalHeader(m_pHorizontalHeader);
    setVerticalHeader(m_pVerticalHeader);
    connect(m_pHorizontalHeader, &QHeaderView::sectionClicked, this,
            &QEventScheduleTableView::slotHorizontalHeaderClicked);
    connect(m_pVerticalHeader, &QHeaderView::sectionClicked, this, &QEventScheduleTableView::slotVerticalHeaderClicked);
}

void QEventScheduleTableView::BuildCornerButton()
{
    setCornerButtonEnabled(true);
    // QTableView has no accessor for its corner button, so it is looked up as a child. If none is
    // found m_pCorner stays null and the rest of the set-up is skipped.
    m_pCorner = findChild<QAbstractButton*>();
    if (!m_pCorner)
        return;
    m_pCorner->setText(tr("ALL"));
    QPalette palette = m_pCorner->palette();
    palette.setColor(QPalette::ButtonText, kCaption);
    palette.setColor(QPalette::Button, kHeader);
    m_pCorner->setPalette(palette);
    if (const QFont* font = SkinFont())
        m_pCorner->setFont(*font);
    // The stock button paints no text of its own, so eventFilter paints it to make the caption
    // visible.
    m_pCorner->installEventFilter(this);
    // The view selects everything on a corner click; the grid has no selection.
    m_pCorner->disconnect(this);
    // Must follow the disconnect, which removes every connection from the button to this view and
    // would take this one with it.
    connect(m_pCorner, &QAbstractButton::clicked, this, &QEventScheduleTableView::slotClickedCornerButton);
}

// Puts an item at every position, which the other methods rely on: they use m_pModel->item(day,
// hour) without a null check. The model owns the items and the captions.
void QEventScheduleTableView::FillCells()
{
    m_pModel->clear();
    m_pModel->setRowCount(kDays);
    m_pModel->setColumnCount(kHours);
    for (int hour = 0; hour < kHours; ++hour) {
        auto* caption = new QStandardItem(QString::number(hour));
        caption->setTextAlignment(Qt::AlignCenter);
        m_pModel->setHorizontalHeaderItem(hour, caption);
    }
    for (int day = 0; day < kDays; ++day) {
        auto* caption = new QStandardItem(tr(kDayNames[day]));
        caption->setTextAlignment(Qt::AlignCenter);
        m_pModel->setVerticalHeaderItem(day, caption);
        for (int hour = 0; hour < kHours; ++hour) {
            auto* cell = new QStandardItem();
            cell->setData(false, ROLE_ON);
            cell->setData(false, ROLE_FLIPPED);
            m_pModel->setItem(day, hour, cell);
        }
    }
}

// Keeps the pointer, not a copy, so the record must stay alive until another one or null is set.
// Loading only reads the record; edits write straight into it.
void QEventScheduleTableView::SetEventScheduleData(tagEventPolicyScheduleStruct* schedule)
{
    m_pSchedule = schedule;
    for (int day = 0; day < kDays; ++day) {
        for (int hour = 0; hour < kHours; ++hour) {
            QStandardItem* cell = m_pModel->item(day, hour);
            // The null test comes first because IsOn dereferences m_pSchedule.
            cell->setData(schedule && IsOn(day, hour), ROLE_ON);
            if (!schedule)
                cell->setData(false, ROLE_FLIPPED);
        }
    }
    viewport()->update();
}

// Needs a schedule. Reading with value() leaves the map untouched, where operator[] would insert
// the missing day.
bool QEventScheduleTableView::IsOn(int day, int hour) const
{
    // Days or hours the record lacks are off.
    return m_pSchedule->schedule_map.value(day + tagEventPolicyScheduleStruct::FirstDay).value(hour, false);
}

// Needs a schedule and a row and column inside the grid.
void QEventScheduleTableView::SetHour(int day, int hour, bool on)
{
    m_pModel->item(day, hour)->setData(on, ROLE_ON);
    QList<bool>& hours = m_pSchedule->schedule_map[day + tagEventPolicyScheduleStruct::FirstDay];
    // A day that is missing or too short is first filled up with off. Switching on hour 5 of an
    // absent day thus gives a full list in which only the entry at index 5 is true; indexing
    // without the fill would run past the end.
    while (hours.size() < kHours)
        hours.append(false);
    hours[hour] = on;
    // Emptied on each edit, so that it does not keep content from before the change;
    // applyOtherSelectedItems passes it on along with the map.
    m_pSchedule->event_schedule.clear();
}

// Takes an index of the source model, whose row and column serve as day and hour. The on state is
// toggled whatever the flag says, so a call with true followed by one with false brings the cell
// back to where it began.
void QEventScheduleTableView::Flip(const QModelIndex& cell, bool flipped)
{
    m_pModel->setData(cell, flipped, ROLE_FLIPPED);
    SetHour(cell.row(), cell.column(), !cell.data(ROLE_ON).toBool());
}

void QEventScheduleTableView::mousePressEvent(QMouseEvent* event)
{
    if (!m_pSchedule)
        return;
    if (event->button() == Qt::LeftButton) {
        // indexAt answers with a proxy index, but Flip needs the source one. A press beside the
        // cells gives an invalid index and flips nothing, yet the band still starts there.
        const QModelIndex cell = m_pProxy->mapToSource(indexAt(event->pos()));
        if (cell.isValid())
            Flip(cell, true);
        m_origin = event->pos();
        // One band is made on the first press and reused. As a child of the viewport it shares the
        // coordinates of the mouse events.
        if (!m_pBand)
            m_pBand = new QRubberBand(QRubberBand::Rectangle, viewport());
        m_pBand->setGeometry(QRect(m_origin, QSize()));
        m_pBand->show();
    }
    QJvTableView::mousePressEvent(event);
}

void QEventScheduleTableView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pSchedule)
        return;
    // The visible band is what marks a drag as running; moves without it change no cell.
    if (m_pBand && m_pBand->isVisible()) {
        // Dragging up or to the left gives a negative width or height, which normalized() turns
        // into a proper rectangle for the intersection test.
        const QRect band = QRect(m_origin, event->pos()).normalized();
        m_pBand->setGeometry(band);
        for (int day = 0; day < kDays; ++day) {
            for (int hour = 0; hour < kHours; ++hour) {
                const QModelIndex cell = m_pModel->index(day, hour);
                const bool inside = visualRect(m_pProxy->mapFromSource(cell)).intersects(band);
                // A cell changes only when it enters or leaves the band. One that was on goes off
                // as the band reaches it, stays off while the band moves over it, and comes back
                // on if the band shrinks away.
                if (inside != cell.data(ROLE_FLIPPED).toBool())
                    Flip(cell, inside);
            }
        }
    }
    QJvTableView::mouseMoveEvent(event);
}

void QEventScheduleTableView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pSchedule)
        return;
    if (m_pBand)
        m_pBand->hide();
    // Dropping the marks makes the inverted state final. Left set, they would make the first move
    // of the next drag flip back the cells outside its band.
    for (int day = 0; day < kDays; ++day) {
        for (int hour = 0; hour < kHours; ++hour)
            m_pModel->item(day, hour)->setData(false, ROLE_FLIPPED);
    }
    // Copying here and not on each move gives the other policies just the final state of the drag.
    applyOtherSelectedItems();
    QJvTableView::mouseReleaseEvent(event);
}

// Both ranges include their last value. The first pass has to finish before anything is written,
// because the new state depends on the whole group: an hour that is on for 6 of the 7 days goes on
// for all of them, and the next click turns all 7 off.
void QEventScheduleTableView::SwitchGroup(int firstDay, int lastDay, int firstHour, int lastHour)
{
    if (!m_pSchedule)
        return;
    bool allOn = true;
    for (int day = firstDay; day <= lastDay; ++day) {
        for (int hour = firstHour; hour <= lastHour; ++hour)
            allOn = allOn && m_pModel->item(day, hour)->data(ROLE_ON).toBool();
    }
    for (int day = firstDay; day <= lastDay; ++day) {
        for (int hour = firstHour; hour <= lastHour; ++hour) {
            m_pModel->item(day, hour)->setData(false, ROLE_FLIPPED);
            SetHour(day, hour, !allOn);
        }
    }
    applyOtherSelectedItems();
}

void QEventScheduleTableView::slotClickedCornerButton()
{
    SwitchGroup(0, kDays - 1, 0, kHours - 1);
}

// One hour across all days: a click on "5" switches rows 0 to 6 of column 5. An index outside the
// grid is ignored, as there is no item to fetch for it.
void QEventScheduleTableView::slotHorizontalHeaderClicked(int logicalIndex)
{
    if (logicalIndex >= 0 && logicalIndex < kHours)
        SwitchGroup(0, kDays - 1, logicalIndex, logicalIndex);
}

void QEventScheduleTableView::slotVerticalHeaderClicked(int logicalIndex)
{
    if (logicalIndex >= 0 && logicalIndex < kDays)
        SwitchGroup(logicalIndex, logicalIndex, 0, kHours - 1);
}

void QEventScheduleTableView::applyOtherSelectedItems()
{
    if (!m_pTableView || !m_pSchedule || !m_pTableView->Proxy())
        return;
    for (const QModelIndex& index : m_pTableView->GetSelectedIndexes()) {
        // The selected indexes belong to the policy table's proxy, so they are mapped to its
        // source before the policy is read.
        const TySpEventPolicy policy =
            m_pTableView->Proxy()->mapToSource(index).data(EVENT_ROLE_POLICY).value<TySpEventPolicy>();
        // The policy being edited is recognised by the address of its schedule member and is not
        // assigned to itself.
        if (!policy || &policy->event_schedule == m_pSchedule)
            continue;
        // The whole map is replaced, not just the changed hours, so the other policies lose any
        // differing hours of their own.
        policy->event_schedule.schedule_map = m_pSchedule->schedule_map;
        policy->event_schedule.event_schedule = m_pSchedule->event_schedule;
    }
}

bool QEventScheduleTableView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pCorner || event->type() != QEvent::Paint)
        return QJvTableView::eventFilter(watched, event);
    QStyleOptionHeader option;
    option.initFrom(m_pCorner);
    // The flags that initFrom collected are dropped and only three are set again, so hover and
    // focus do not reach the style.
    option.state = QStyle::State_None;
    if (m_pCorner->isEnabled())
        option.state |= QStyle::State_Enabled;
    if (m_pCorner->isActiveWindow())
        option.state |= QStyle::State_Active;
    if (m_pCorner->isDown())
        option.state |= QStyle::State_Sunken;
    option.rect = m_pCorner->rect();
    option.text = m_pCorner->text();
    option.position = QStyleOptionHeader::OnlyOneSection;
    QPainter painter(m_pCorner);
    // The style draws the caption with the current pen, so the colour has to be set before
    // drawControl.
    painter.setPen(m_pCorner->palette().color(QPalette::ButtonText));
    style()->drawControl(QStyle::CE_Header, &option, &painter, m_pCorner);
    // Returning true keeps the event from the button, whose own painting would otherwise cover
    // this.
    return true;
}

} // namespace UI
