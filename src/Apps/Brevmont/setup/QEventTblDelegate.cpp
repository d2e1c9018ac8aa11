/*
 * Draws the cells of the event policy table and answers mouse presses in them. The view passes
 * proxy indexes; the kind role of a cell picks the branch, and SourceItem leads back to the model
 * item wherever data must change. Selector cells are not drawn with the painter: paint has a combo
 * box made once, set as the view's index widget, and afterwards only places and colours it.
 * MakeSelector also registers the box with the model, which is how the view's slots find the cell
 * of a box that sends a signal.
 */
#include "QEventTblDelegate.h"

#include "EventTblRoles.h"
#include "QColorComboBox.h"
#include "QEventTblItem.h"
#include "QEventTblModel.h"
#include "QEventTblProxyModel.h"
#include "QEventTblView.h"
#include "SetupSkin.h"

#include <Basis/Common/CSkinEntry.h>

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr quint32 kSelectorDescription = 10;
constexpr quint32 kAddMorePicture = 31;
constexpr quint16 kSelectorFont = 19;
constexpr int kTextInset = 10;
// Alpha 0 makes this colour fully transparent whatever its other parts are.
const QColor kClear(6, 65, 114, 0);

// The event-in entries the selector offers, each with its position as data.
const QEventTblView::eEventInIndex kOfferedEventIns[] = {
    QEventTblView::EVENTIN_ALARM1, QEventTblView::EVENTIN_ALARM2, QEventTblView::EVENTIN_MOTION,
    QEventTblView::EVENTIN_TRIGGER, QEventTblView::EVENTIN_AUDIO};

TySpEventPolicy PolicyOf(const QStandardItem* item)
{
    return item ? item->data(EVENT_ROLE_POLICY).value<TySpEventPolicy>() : TySpEventPolicy();
}

} // namespace

QEventTblDelegate::QEventTblDelegate(QEventTblView* view, SvContainer* container)
    : QCmnSetupTableStyledItemDelegate(view, true, container)
    , m_pEventView(view)
{
    GUI_SKIN::CSkinEntry* skin = SetupSkin::Of(container);
    if (!skin)
        return;
    // Kept as a pointer and read again on later paints, so the skin's description has to outlive
    // the delegate. Without a skin it stays null and the add-more picture stays empty.
    m_pSelectorColours = skin->get_text_button_info(kSelectorDescription);
    if (const GUI_SKIN::PIXIMG* picture = skin->get_pixmap_image(kAddMorePicture))
        m_addMore = picture->pixmap ? *picture->pixmap : QPixmap();
}

// Null when the index maps to no item. The cast relies on insertEventItem filling the model with
// QEventTblItem cells.
QEventTblItem* QEventTblDelegate::SourceItem(const QModelIndex& index) const
{
    const QModelIndex source = m_pEventView->Proxy()->mapToSource(index);
    return static_cast<QEventTblItem*>(m_pEventView->ItemModel()->itemFromIndex(source));
}

QRect QEventTblDelegate::AddMoreRect(const QRect& cell) const
{
    // The pixmap size is in device pixels, the cell in logical ones. A 20 by 20 picture in a cell
    // 200 wide and 34 high at 0,0 starts at x = 199 - 5 - 20 = 174 and y = 7. Without a picture
    // the rectangle is empty and no press hits it.
    const QSize size = m_addMore.size() / m_addMore.devicePixelRatio();
    return QRect(cell.right() - 5 - size.width(), cell.top() + (cell.height() - size.height()) / 2, size.width(),
                 size.height());
}

QRect QEventTblDelegate::CheckBoxAt(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionButton button;
    // The same cell rectangle that paint gives the check box, so the hit area follows the drawn
    // indicator.
    button.rect = LayoutCell(option, index).option.rect;
    return ViewStyle()->subElementRect(QStyle::SE_CheckBoxIndicator, &button, m_pEventView);
}

void QEventTblDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const Cell cell = BeginCell(painter, option, index);
    if (!(cell.option.state & QStyle::State_Enabled))
        painter->setPen(TextColour(3));
    // The kind is a set of bits. Text is tested first, so the add-more bit of a selector cell
    // never draws the picture here; the combo box shows its own button.
    const int kind = index.data(EVENT_ROLE_KIND).toInt();
    if (kind & EVENT_CELL_TEXT) {
        const QRect text = InsetLeading(cell.textRect, kTextInset, cell.option.direction);
        DrawCellText(painter, cell, index.data(Qt::DisplayRole).toString(), cell.textRect, text);
        if (kind & EVENT_CELL_ADD_MORE)
            painter->drawPixmap(AddMoreRect(cell.option.rect), m_addMore);
    } else if (kind & EVENT_CELL_CHECK) {
        QStyleOptionButton button;
        button.rect = cell.option.rect;
        button.state = QStyle::State_Enabled
            | (index.data(EVENT_ROLE_CHECK).toInt() == 2 ? QStyle::State_On : QStyle::State_Off)
            | (cell.option.state & QStyle::State_MouseOver);
        ViewStyle()->drawControl(QStyle::CE_CheckBox, &button, painter, m_pEventView);
    } else if (kind & EVENT_CELL_COMBO) {
        if (UI::QColorComboBox* box = Selector(index))
            PlaceSelector(box, cell.option);
    }
    EndCell(painter);
}

UI::QColorComboBox* QEventTblDelegate::Selector(const QModelIndex& index) const
{
    // After the first paint the view already holds the box, and nothing is made again.
    if (auto* box = qobject_cast<UI::QColorComboBox*>(m_pEventView->indexWidget(index)))
        return box;
    QEventTblItem* item = SourceItem(index);
    return item ? MakeSelector(index, item) : nullptr;
}

UI::QColorComboBox* QEventTblDelegate::MakeSelector(const QModelIndex& index, QEventTblItem* item) const
{
    QEventTblModel* model = m_pEventView->ItemModel();
    QModelIndex source = item->index();
    // A former box of this cell may still be registered. It has to go first, or
    // GetComboPtrFromIndex could return the old box instead of the new one.
    model->RemoveMapComboPtrToIndex(model->GetComboPtrFromIndex(source));
    item->SetComboBoxPtr(nullptr);

    auto* box = new UI::QColorComboBox(m_pEventView, m_pContainer);
    box->setDrawLine(false);
    box->setAutoFillBackground(true);
    if (m_pSelectorColours)
        box->ApplyDescription(*m_pSelectorColours);
    if (GUI_SKIN::CSkinEntry* skin = SetupSkin::Of(m_pContainer)) {
        if (const QFont* font = skin->get_font(kSelectorFont))
            box->setFont(*font);
    }
    item->SetComboBoxPtr(box);

    const TySpEventPolicy policy = PolicyOf(item);
    if (source.column() == EVENT_COL_IN) {
        // The list skips some positions, so each entry carries its own as data; the row in the
        // list does not tell the type.
        for (QEventTblView::eEventInIndex entry : kOfferedEventIns)
            box->addItem(EnumString<QEventTblView::eEventInIndex>::From(entry), int(entry));
        if (policy) {
            // Types outside the known range fall back to the first position. Converting back and
            // comparing exposes them; known types that are not offered get -1 from findData.
            const int position = QEventTblView::GetEventInIndexFromType(eEventInType(policy->eventin_type));
            // A type the selector does not offer leaves it without a current entry.
            box->setCurrentIndex(QEventTblView::GetEventInTypeFromIndex(QEventTblView::eEventInIndex(position))
                                         == policy->eventin_type
                                     ? box->findData(position)
                                     : -1);
            const bool addMore = QEventTblView::HasEventInValues(policy->eventin_type);
            box->setDrawAddMoreButton(addMore);
            item->setData(addMore ? EVENT_CELL_COMBO | EVENT_CELL_ADD_MORE : EVENT_CELL_COMBO, EVENT_ROLE_KIND);
        }
        // Connected only after filling and preselecting, so that these steps do not reach the slot
        // as a user's choice and rewrite the policy.
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), m_pEventView,
                &QEventTblView::slotEventInIndexChanged);
    } else {
        // All positions are offered in order, so here the row in the list is the position itself.
        for (int entry = 0; entry < QEventTblView::EVENTOUT_COUNT; ++entry)
            box->addItem(EnumString<QEventTblView::eEventOutIndex>::From(QEventTblView::eEventOutIndex(entry)));
        box->setCurrentIndex(policy ? QEventTblView::GetEventOutIndexFromType(eEventOutType(policy->eventout_type)) : 0);
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), m_pEventView,
                &QEventTblView::slotEventOutIndexChanged);
    }
    connect(box, &UI::QColorComboBox::signalComboClicked, m_pEventView, &QEventTblView::slotEventComboClicked);
    model->InsertMapComboPtrToIndex(box, source);
    m_pEventView->setIndexWidget(index, box);
    return box;
}

void QEventTblDelegate::PlaceSelector(UI::QColorComboBox* box, const QStyleOptionViewItem& option) const
{
    const QRect place = option.rect.adjusted(1, 0, -1, -1);
    box->setGeometry(place);
    // A fixed size from the previous paint limits setGeometry, so the new size must be set as well
    // when a column was resized. A cell 100 by 34 gives a box of 98 by 33.
    box->setFixedSize(place.size());
    const bool selected = option.state & QStyle::State_Selected;
    const QColor* colours = m_pSelectorColours && m_pSelectorColours->bg_colors ? m_pSelectorColours->bg_colors->color
                                                                                : nullptr;
    // Entries up to index 4 are read, so a colour list needs at least five.
    if (colours) {
        if (selected)
            box->setBackgroundColors(colours[0], kClear, colours[1], kClear, colours[3]);
        else
            box->setBackgroundColors(colours[0], colours[2], colours[1], colours[4], colours[3]);
    }
    box->setForceSelected(selected);
    box->update();
}

bool QEventTblDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                    const QModelIndex& index)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const QPoint position = static_cast<QMouseEvent*>(event)->localPos().toPoint();
        QEventTblItem* item = SourceItem(index);
        const int kind = index.data(EVENT_ROLE_KIND).toInt();
        const Cell cell = LayoutCell(option, index);
        if (item && (kind & EVENT_CELL_CHECK)) {
            // Only a press on the indicator itself toggles between 0 and 2; the rest of the cell
            // leaves the tick as it is.
            if (CheckBoxAt(option, index).contains(position))
                item->setData(item->data(EVENT_ROLE_CHECK).toInt() == 2 ? 0 : 2, EVENT_ROLE_CHECK);
        } else if (item && (kind & EVENT_CELL_ADD_MORE) && (kind & EVENT_CELL_TEXT)) {
            if (AddMoreRect(cell.option.rect).contains(position))
                item->emitClickedAddMoreButton();
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
