/*
 * Paints the cells of the result tables and tests mouse releases against the same layouts. paint()
 * fills the background and grid line and adds plain text only when m_bOwnText is false. A derived
 * delegate can instead call BeginCell, a shared layout and then EndCell; the layouts rely on the
 * font and pen that BeginCell leaves on the painter. The hit tests remember nothing from painting
 * but ask the style for the geometry again, so insets used for painting and for testing have to
 * change together.
 */
#include "QCommonTblDelegate.h"

#include "QProgressItem.h"
#include "ResultTblRoles.h"

#include <Basis/Common/CSkinEntry.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>

namespace {

constexpr int kTextInset = 30;
constexpr int kPlainCheckListInset = 10;
constexpr int kCheckLabelGap = 25;
constexpr int kIconSize = 18;
constexpr int kSelectedTextLighter = 160;
constexpr int kSaturationGap = 127;
constexpr int kCellFont = 19;
constexpr int kTaskListMode = 1;
constexpr int kActionColumn = 3;

QColor ColourOr(QColor* colour)
{
    return colour ? *colour : QColor();
}

QPalette::ColorGroup GroupOf(const QStyleOptionViewItem& option)
{
    if (!(option.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return (option.state & QStyle::State_Active) ? QPalette::Normal : QPalette::Inactive;
}

// Columns of a table can be moved, so there the visual position decides: logical column 2 dragged
// to the front counts as first. Other views fall back on logical column 0.
bool AtFirstVisualColumn(const QAbstractItemView* view, const QModelIndex& index)
{
    const auto* table = qobject_cast<const QTableView*>(view);
    if (!table)
        return index.column() == 0;
    return table->horizontalHeader()->visualIndex(index.column()) == 0;
}

} // namespace

QCommonTblDelegate::QCommonTblDelegate(QAbstractItemView* view, bool ownText, GUI_SKIN::CSkinEntry* skin)
    : QStyledItemDelegate(view)
    , m_pView(view)
    , m_bOwnText(ownText)
    , m_pSkin(skin)
{
    initialize();
}

// Returns false without a skin or without line info. Fonts and colours are dereferenced at once,
// so a skin that is passed in must supply them. When only the line info is absent they are already
// set, and just m_penGrid keeps its default.
bool QCommonTblDelegate::initialize()
{
    if (!m_pSkin)
        return false;
    m_font = *m_pSkin->get_font(kCellFont);
    for (int i = 0; i < 4; ++i)
        m_clrText[i] = *m_pSkin->get_skin_text_color(quint16(21 + i));
    m_fontExtention = m_font;
    m_fontExtention.setUnderline(true);
    for (QColor& colour : m_clrExtention)
        colour = *m_pSkin->get_skin_text_color(32);
    // The arguments run normal, marked, selected, spare, so skin colour 12 belongs to marked rows
    // and 11 to selected ones.
    SetBackgroundColors(*m_pSkin->get_skin_color(10), *m_pSkin->get_skin_color(12), *m_pSkin->get_skin_color(11),
                        *m_pSkin->get_skin_color(10));
    GUI_SKIN::LINEINFO* line = m_pSkin->get_skin_line_info(1);
    if (!line)
        return false;
    m_penGrid = QPen(line->color, line->width);
    return true;
}

void QCommonTblDelegate::SetBackgroundColors(QColor normal, QColor marked, QColor selected, QColor spare)
{
    m_clrBackground[0] = normal;
    m_clrBackground[1] = marked;
    m_clrBackground[2] = selected;
    m_clrBackground[3] = spare;
}

// A null font keeps the current one, but a null colour overwrites its slot with an invalid QColor,
// so a caller changing one colour must pass all four.
void QCommonTblDelegate::SetFontEx(QFont* font, QColor* text0, QColor* text1, QColor* text2, QColor* text3)
{
    if (font)
        m_font = *font;
    QColor* colours[] = {text0, text1, text2, text3};
    for (int i = 0; i < 4; ++i)
        m_clrText[i] = ColourOr(colours[i]);
}

void QCommonTblDelegate::SetFontExtention(QFont* font, QColor* text0, QColor* text1, QColor* text2, QColor* text3)
{
    if (font)
        m_fontExtention = *font;
    m_fontExtention.setUnderline(true);
    QColor* colours[] = {text0, text1, text2, text3};
    for (int i = 0; i < 4; ++i)
        m_clrExtention[i] = ColourOr(colours[i]);
}

QColor QCommonTblDelegate::BackgroundOf(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Selection is tested first, so a marked row that is also selected shows the selected colour.
    if (option.state & QStyle::State_Selected)
        return m_clrBackground[2];
    if (index.data(ROLE_MARKED_ROW).toBool())
        return m_clrBackground[1];
    return m_clrBackground[0];
}

void QCommonTblDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.state &= ~QStyle::State_HasFocus;
    // initStyleOption can write the model's foreground brush into the palette; putting the
    // caller's palette back keeps the text in the view's colours.
    opt.palette = option.palette;

    // The save and restore confine m_dOpacity to background and grid line, so the text is not
    // faded with them.
    painter->save();
    painter->setOpacity(m_dOpacity);
    painter->setPen(m_penGrid);
    painter->fillRect(opt.rect, BackgroundOf(opt, index));
    painter->drawLine(opt.rect.bottomLeft(), opt.rect.bottomRight());
    painter->restore();

    if (!m_bOwnText)
        PaintOwnText(painter, opt);
}

void QCommonTblDelegate::PaintOwnText(QPainter* painter, const QStyleOptionViewItem& option) const
{
    const QPalette::ColorGroup group = GroupOf(option);
    QColor pen = option.palette.color(group, QPalette::Text);
    if (option.state & QStyle::State_Selected) {
        const QColor highlightedText = option.palette.color(group, QPalette::HighlightedText);
        // The lightened highlight colour is the pen unless it is far more saturated than the
        // highlighted text colour. A pen saturation of 200 against white at 0 gives a gap of 200,
        // above 127, so white is used; at 100 the lightened colour stays.
        pen = option.palette.color(group, QPalette::Highlight).lighter(kSelectedTextLighter);
        if (pen.saturation() - highlightedText.saturation() > kSaturationGap)
            pen = highlightedText;
    }
    painter->save();
    painter->setPen(pen);
    QRect textRect = option.rect;
    if (!option.icon.isNull()) {
        const QPixmap icon = option.icon.pixmap(kIconSize, kIconSize, QIcon::Normal);
        painter->drawPixmap(QRect(option.rect.left() + 1, option.rect.top() + 2, kIconSize, kIconSize), icon);
        textRect.setLeft(textRect.left() + kIconSize + 1);
    }
    const QString text = option.fontMetrics.elidedText(option.text, Qt::ElideRight, option.rect.width());
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
    painter->restore();
}

QStyle* QCommonTblDelegate::ViewStyle() const
{
    return m_pView ? m_pView->style() : QApplication::style();
}

QCommonTblDelegate::Cell QCommonTblDelegate::LayoutCell(const QStyleOptionViewItem& option,
                                                        const QModelIndex& index) const
{
    Cell cell;
    cell.option = option;
    initStyleOption(&cell.option, index);
    cell.textRect = ViewStyle()->subElementRect(QStyle::SE_ItemViewItemText, &cell.option, m_pView);
    // In the first visual column the trimmed text rectangle also replaces the option's rectangle,
    // so whatever is later placed by option.rect, such as the background, grid line and check box,
    // follows it.
    if (AtFirstVisualColumn(m_pView, index)) {
        cell.textRect.setLeft(cell.textRect.left() + 1);
        cell.option.rect = cell.textRect;
    }
    cell.alignment = index.data(Qt::TextAlignmentRole).toInt();
    return cell;
}

QCommonTblDelegate::Cell QCommonTblDelegate::BeginCell(QPainter* painter, const QStyleOptionViewItem& option,
                                                       const QModelIndex& index) const
{
    const Cell cell = LayoutCell(option, index);
    // The qualified call bypasses virtual dispatch; a plain paint() would enter the derived
    // delegate's override and recurse if BeginCell was called from there.
    QCommonTblDelegate::paint(painter, cell.option, index);
    // The painter stays saved until EndCell, so each BeginCell needs one matching EndCell.
    painter->save();
    painter->setFont(m_font);
    painter->setPen(cell.IsSelected() ? m_clrText[2] : m_clrText[0]);
    return cell;
}

void QCommonTblDelegate::EndCell(QPainter* painter)
{
    painter->restore();
}

QString QCommonTblDelegate::Elided(const Cell& cell, const QFont& font, const QString& text, int elideWidth)
{
    return QFontMetrics(font).elidedText(text, cell.option.textElideMode, elideWidth - 5);
}

void QCommonTblDelegate::DrawCellText(QPainter* painter, const Cell& cell, const QString& text,
                                      const QRect& elideRect, const QRect& drawRect) const
{
    // Elision measures with m_font while the style draws with the painter's font, so the two agree
    // only while the font set by BeginCell is still active. NoRole keeps the painter's pen instead
    // of a palette colour.
    const QString elided = Elided(cell, m_font, text, elideRect.width());
    ViewStyle()->drawItemText(painter, drawRect, cell.alignment, cell.option.palette, true, elided,
                              QPalette::NoRole);
}

QRect QCommonTblDelegate::InsetLeading(const QRect& rect, int inset, Qt::LayoutDirection direction)
{
    // With inset 10, a rectangle spanning x 0 to 99 becomes 10 to 99, or 0 to 89 when the layout
    // runs right to left.
    return direction == Qt::RightToLeft ? rect.adjusted(0, 0, -inset, 0) : rect.adjusted(inset, 0, 0, 0);
}

void QCommonTblDelegate::paintExportNormal(QPainter* painter, const Cell& cell, const QModelIndex& index,
                                           bool checkBox, int indent) const
{
    if (index.column() != 0)
        return;
    const QString text = cell.option.text;
    if (!checkBox) {
        DrawCellText(painter, cell, text, cell.textRect,
                     InsetLeading(cell.textRect, kPlainCheckListInset, cell.option.direction));
        return;
    }
    QStyleOptionButton button;
    button.rect = cell.option.rect.adjusted(indent, 0, 0, 0);
    button.direction = cell.option.direction;
    button.fontMetrics = QFontMetrics(m_font);
    button.palette = cell.option.palette;
    button.palette.setColor(QPalette::WindowText, m_clrText[0]);
    button.state = QStyle::State_Enabled;
    button.state |= index.data(ROLE_CHECK_STATE).toInt() == CHECK_STATE_ON ? QStyle::State_On : QStyle::State_Off;
    if (cell.option.state & QStyle::State_MouseOver)
        button.state |= QStyle::State_MouseOver;
    const QString elided = Elided(cell, m_font, text, cell.textRect.width());
    if (index.data(ROLE_NO_CHILD_DEVICE).toBool()) {
        button.text = QStringLiteral("empty");
        ViewStyle()->drawControl(QStyle::CE_CheckBox, &button, painter, m_pView);
        // For a row flagged ROLE_NO_CHILD_DEVICE the label is drawn apart from the button. An
        // indicator 16 pixels wide moves it in by 16 + 25 = 41 pixels, on both sides.
        const int shift = ViewStyle()->subElementRect(QStyle::SE_CheckBoxIndicator, &button, m_pView).width()
            + kCheckLabelGap;
        const QRect labelRect = button.rect.adjusted(shift, 0, -shift, 0);
        ViewStyle()->drawItemText(painter, labelRect, cell.alignment, cell.option.palette, true, elided,
                                  QPalette::NoRole);
        return;
    }
    button.text = elided;
    ViewStyle()->drawControl(QStyle::CE_CheckBox, &button, painter, m_pView);
}

void QCommonTblDelegate::paintExportStatus(QPainter* painter, const Cell& cell, const QModelIndex& index) const
{
    switch (index.column()) {
    case 0:
    case 1:
        DrawCellText(painter, cell, cell.option.text, cell.textRect,
                     InsetLeading(cell.textRect, kTextInset, cell.option.direction));
        break;
    case 2: {
        const QVariant progress = index.data(Qt::DisplayRole);
        // The display value carries a pointer to an item that paints itself; another type or a
        // null pointer leaves only the background.
        if (progress.canConvert<QProgressItem*>()) {
            if (QProgressItem* item = progress.value<QProgressItem*>())
                item->paintProgress(painter, cell.option);
        }
        break;
    }
    case 3: {
        painter->setPen(cell.IsSelected() ? m_clrExtention[2] : m_clrExtention[0]);
        painter->setFont(m_fontExtention);
        const QString elided = Elided(cell, m_fontExtention, cell.option.text, cell.textRect.width());
        ViewStyle()->drawItemText(painter, cell.textRect, cell.alignment, cell.option.palette, true, elided,
                                  QPalette::NoRole);
        break;
    }
    default:
        break;
    }
}

QStyleOptionViewItem QCommonTblDelegate::HitOption(const QStyleOptionViewItem& option)
{
    QStyleOptionViewItem hit = option;
    hit.rect.setLeft(hit.rect.left() + kCheckIndent);
    // The text is a placeholder that is not painted; with HasDisplay set it gives the style
    // something to lay out.
    hit.text = QStringLiteral("empty");
    hit.features |= QStyleOptionViewItem::HasDisplay;
    return hit;
}

bool QCommonTblDelegate::ReleasedOnActionText(int mode, QEvent* release, const QStyleOptionViewItem& option,
                                              const QModelIndex& index, QString* elided) const
{
    // A rejection here leaves *elided untouched, while later it is written even when the release
    // misses, so callers must go by the return value. The event is cast unchecked and has to be a
    // mouse event.
    if (mode != kTaskListMode || index.column() != kActionColumn)
        return false;
    const QPoint position = static_cast<QMouseEvent*>(release)->localPos().toPoint();
    const QStyleOptionViewItem hit = HitOption(option);
    const QRect textRect = ViewStyle()->subElementRect(QStyle::SE_ItemViewItemText, &hit, m_pView);
    const QFontMetrics metrics(m_font);
    *elided = metrics.elidedText(index.data(Qt::DisplayRole).toString(), hit.textElideMode, textRect.width() - 5);
    if (elided->isEmpty())
        return false;
    // Only the words react, not the whole cell: a text 40 wide and 16 high gets a box of that size
    // around the centre of the text rectangle.
    QRect box(0, 0, metrics.horizontalAdvance(*elided), metrics.height());
    box.moveCenter(textRect.center());
    return box.contains(position);
}

// The hot spot assumes the indent kCheckIndent, so a check box painted with another indent would
// not line up with it.
QRect QCommonTblDelegate::CheckIndicatorRect(const QStyleOptionViewItem& option) const
{
    const QStyleOptionViewItem hit = HitOption(option);
    return ViewStyle()->subElementRect(QStyle::SE_CheckBoxIndicator, &hit, m_pView);
}

bool QCommonTblDelegate::ToggleCheck(QAbstractItemModel* model, const QModelIndex& index)
{
    const int next = index.data(ROLE_CHECK_STATE).toInt() == CHECK_STATE_ON ? CHECK_STATE_OFF : CHECK_STATE_ON;
    model->setData(index, next, ROLE_CHECK_STATE);
    return next == CHECK_STATE_ON;
}
