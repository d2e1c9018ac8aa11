#include "QSearchTblDelegate.h"

#include "QSearchTblView.h"
#include "ResultTblRoles.h"
#include "TBL_TYPE.h"

#include <Basis/Common/CSkinEntry.h>

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr quint16 kPlayIcon = 50;
constexpr int kTextInset = 30;
constexpr int kPtzNameInset = 10;
constexpr int kLastTextColumn = 4;
constexpr int kButtonLeft = 30;   // from where centred text starts
constexpr int kButtonRight = 9;
constexpr int kButtonTop = 2;
constexpr int kButtonBottom = 31;
constexpr int kIconSide = 22;

bool IsPtzMode(int mode)
{
    return mode == TBL_TYPE_PTZ_PRESET || mode == TBL_TYPE_PTZ_TOUR || mode == TBL_TYPE_PTZ_PRESET_DURATION;
}

// Modes whose rows show a play button.
bool ShowsPlayButton(int mode)
{
    return mode == TBL_TYPE_BOOKMARK || mode == TBL_TYPE_EVENT || mode == TBL_TYPE_POS || mode == TBL_TYPE_VA_EVENT;
}

// Modes in which the play button's place takes clicks; the event list has no button there.
bool TakesPlayClicks(int mode)
{
    return ShowsPlayButton(mode) || mode == TBL_TYPE_EVENT_LIST;
}

QPoint PositionOf(QEvent* event)
{
    return static_cast<QMouseEvent*>(event)->localPos().toPoint();
}

} // namespace

QSearchTblDelegate::QSearchTblDelegate(QSearchTblView* view, int mode, GUI_SKIN::CSkinEntry* skin)
    : QCommonTblDelegate(view, true, skin)
    , m_pSearchView(view)
    , m_nMode(mode)
{
    GUI_SKIN::ICONIMG* play = skin ? skin->get_icon_image(kPlayIcon) : nullptr;
    if (play && play->icon)
        m_iconPlay = *play->icon;
}

void QSearchTblDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    paintSearch(painter, option, index);
}

void QSearchTblDelegate::paintSearch(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    const Cell cell = BeginCell(painter, option, index);
    const int column = index.column();
    const QString& text = cell.option.text;
    if (IsPtzMode(m_nMode)) {
        if (column == 0 || column == 2) {
            DrawCellText(painter, cell, text, cell.textRect, cell.textRect);
        } else if (column == 1) {
            const QRect inset = InsetLeading(cell.textRect, kPtzNameInset, cell.option.direction);
            DrawCellText(painter, cell, text, inset, inset);
        }
    } else if (column <= kLastTextColumn) {
        if (column == 0 && ShowsPlayButton(m_nMode))
            PaintPlayButton(painter, cell, index);
        const QRect inset = InsetLeading(cell.textRect, kTextInset, cell.option.direction);
        DrawCellText(painter, cell, text, inset, inset);
    }
    EndCell(painter);
}

QRect QSearchTblDelegate::PlayButtonRect(const Cell& cell) const
{
    const QRect inset = InsetLeading(cell.textRect, kTextInset, cell.option.direction);
    const int left = inset.left();
    const int right = inset.right();
    const QFontMetrics metrics(CellFont());
    const int textWidth = metrics.horizontalAdvance(metrics.elidedText(cell.option.text, cell.option.textElideMode,
                                                                       right - left - 4));
    const int centredStart = left + (right - left + 1 - textWidth) / 2;
    const int top = cell.textRect.top();
    return QRect(QPoint(centredStart - kButtonLeft, top + kButtonTop),
                 QPoint(centredStart - kButtonRight, top + kButtonBottom));
}

void QSearchTblDelegate::PaintPlayButton(QPainter* painter, const Cell& cell, const QModelIndex& index) const
{
    QStyleOptionButton button;
    button.rect = PlayButtonRect(cell);
    button.icon = m_iconPlay;
    button.iconSize = QSize(kIconSide, kIconSide);
    button.state = index.data(ROLE_PLAY_BUTTON).toInt() == 1 ? QStyle::State_Enabled : QStyle::State_None;
    ViewStyle()->drawControl(QStyle::CE_PushButtonLabel, &button, painter, View());
}

bool QSearchTblDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                    const QModelIndex& index)
{
    if (!(model->flags(index) & Qt::ItemIsEnabled))
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        if (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)
            PressPlayButton(model, option, index, PositionOf(event));
    } else if (event->type() == QEvent::MouseButtonRelease) {
        ReleasePlayButton(model, index, PositionOf(event));
    }
    return false;
}

void QSearchTblDelegate::PressPlayButton(QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                         const QModelIndex& index, const QPoint& position)
{
    if (index.column() != 0 || !TakesPlayClicks(m_nMode))
        return;
    const QRect button = PlayButtonRect(LayoutCell(option, index));
    if (!button.contains(position))
        return;
    m_rcPlayButton = button;
    m_pressedIndex = index;
    model->setData(index, 1, ROLE_PLAY_BUTTON);
}

void QSearchTblDelegate::ReleasePlayButton(QAbstractItemModel* model, const QModelIndex& index,
                                           const QPoint& position)
{
    if (!TakesPlayClicks(m_nMode))
        return;
    if (ShowsPlayButton(m_nMode) && m_pressedIndex.isValid())
        model->setData(m_pressedIndex, 0, ROLE_PLAY_BUTTON);
    const bool onButton = m_rcPlayButton.contains(position);
    m_rcPlayButton = QRect();
    if (onButton)
        m_pSearchView->SearchTimeSetFromIndex(index);
}

void QSearchTblDelegate::CancelPlayPress(QAbstractItemModel* model)
{
    if (m_rcPlayButton.isNull())
        return;
    if (ShowsPlayButton(m_nMode) && m_pressedIndex.isValid())
        model->setData(m_pressedIndex, 0, ROLE_PLAY_BUTTON);
    m_rcPlayButton = QRect();
}
