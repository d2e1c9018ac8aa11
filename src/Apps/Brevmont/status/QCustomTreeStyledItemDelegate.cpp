/*
 * Paints a tree cell's background, separator and, if wanted, its text, using colours, font and
 * line pen that come from the skin at construction or later through the setters. paint() does the
 * background and separator first and then calls DrawText(), unless the constructor's flag leaves
 * the text to a subclass. Such a subclass calls this paint() first and draws on top, taking the
 * skin's font and text colours from the protected accessors.
 */
#include "QCustomTreeStyledItemDelegate.h"

#include "DeviceTreeRoles.h"
#include "SvContainer.h"

#include <Basis/Common/CSkinEntry.h>

#include <QPainter>
#include <QTreeView>

namespace {

constexpr quint16 kFont = 19;
constexpr quint16 kText1 = 21;
constexpr quint16 kText2 = 22;
constexpr quint16 kText3 = 23;
constexpr quint16 kNormal = 10;
constexpr quint16 kMarked = 12;
constexpr quint16 kSelected = 11;
constexpr quint16 kLine = 1;
constexpr int kSmallIcon = 18;

QColor ColourOr(QColor* colour)
{
    return colour ? *colour : QColor();
}

} // namespace

QCustomTreeStyledItemDelegate::QCustomTreeStyledItemDelegate(QTreeView* view, bool textLeftToSubclass,
                                                             SvContainer* container)
    : QStyledItemDelegate(view)
    , m_pView(view)
    , m_bTextLeftToSubclass(textLeftToSubclass)
    , m_pContainer(container)
{
    initialize();
}

// Without a container or skin the members keep their defaults; without the line entry only the
// separator pen does.
bool QCustomTreeStyledItemDelegate::initialize()
{
    if (!m_pContainer)
        return false;
    m_pSkin = m_pContainer->GetSkinEntry();
    if (!m_pSkin)
        return false;
    if (QFont* font = m_pSkin->get_font(kFont))
        m_font = *font;
    m_clrText1 = ColourOr(m_pSkin->get_skin_text_color(kText1));
    m_clrText2 = ColourOr(m_pSkin->get_skin_text_color(kText2));
    m_clrText3 = ColourOr(m_pSkin->get_skin_text_color(kText3));
    m_clrNormal = ColourOr(m_pSkin->get_skin_color(kNormal));
    m_clrMarked = ColourOr(m_pSkin->get_skin_color(kMarked));
    m_clrSelected = ColourOr(m_pSkin->get_skin_color(kSelected));
    GUI_SKIN::LINEINFO* line = m_pSkin->get_skin_line_info(kLine);
    if (!line)
        return false;
    m_penLine = QPen(line->color, line->width);
    return true;
}

void QCustomTreeStyledItemDelegate::SetBackgroundColors(QColor normal, QColor marked, QColor selected)
{
    m_clrNormal = normal;
    m_clrMarked = marked;
    m_clrSelected = selected;
}

void QCustomTreeStyledItemDelegate::SetFontEx(QFont* font, QColor* text1, QColor* text2, QColor* text3)
{
    // A null font keeps the present one, whereas a null colour replaces the present one with an
    // invalid QColor.
    if (font)
        m_font = *font;
    m_clrText1 = ColourOr(text1);
    m_clrText2 = ColourOr(text2);
    m_clrText3 = ColourOr(text3);
}

QRect QCustomTreeStyledItemDelegate::BackgroundRect(const QStyleOptionViewItem& option, const QModelIndex& index)
{
    QRect rect = option.rect;
    // setLeft() leaves the right edge alone, so a cell from 40 to 199 becomes 0 to 199 and takes
    // in the indentation.
    if (index.column() == 0)
        rect.setLeft(0);
    return rect;
}

bool QCustomTreeStyledItemDelegate::DrawsSeparator(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // A row with another below it under the same parent has its line; only the last one depends on
    // the selection and loses its line while selected.
    if (index.sibling(index.row() + 1, index.column()).isValid())
        return true;
    const bool selected = option.state & QStyle::State_Selected;
    // With no selection model to ask, the state passed in the option decides.
    if (!m_pView || !m_pView->selectionModel())
        return !selected;
    return !m_pView->selectionModel()->selectedIndexes().contains(index);
}

void QCustomTreeStyledItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    QStyleOptionViewItem copy = option;
    initStyleOption(&copy, index);
    copy.state &= ~QStyle::State_HasFocus;
    const QRect rect = BackgroundRect(copy, index);

    painter->save();
    painter->setOpacity(m_dOpacity);
    painter->setPen(m_penLine);
    // Selection wins over the marked background, so a marked cell looks like any other while it is
    // selected.
    if (copy.state & QStyle::State_Selected)
        painter->fillRect(rect, m_clrSelected);
    else if (index.data(DeviceTreeRoles::Marked).toBool())
        painter->fillRect(rect, m_clrMarked);
    else
        painter->fillRect(rect, m_clrNormal);
    if (DrawsSeparator(copy, index))
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    // Restoring here keeps the opacity and the line pen from reaching the text.
    painter->restore();

    if (!m_bTextLeftToSubclass)
        DrawText(painter, copy, rect);
}

void QCustomTreeStyledItemDelegate::DrawText(QPainter* painter, const QStyleOptionViewItem& option,
                                             const QRect& rect) const
{
    const QPalette& palette = option.palette;
    QColor pen = palette.color(QPalette::Current, QPalette::Text);
    if (option.state & QStyle::State_Selected) {
        const QColor highlightedText = palette.color(QPalette::HighlightedText);
        // The highlighted text colour is used only if the lightened highlight is more than 127
        // points more saturated. With a text saturation of 0, a highlight of 200 after lightening
        // qualifies and one of 100 does not, so the normal text colour stays.
        if (palette.color(QPalette::Highlight).lighter(160).saturation() - highlightedText.saturation() > 127)
            pen = highlightedText;
    }
    painter->save();
    painter->setPen(pen);
    const int alignment = Qt::AlignLeft | Qt::AlignVCenter;
    const QFontMetrics metrics(option.font);
    const QString elided = metrics.elidedText(option.text, Qt::ElideRight, rect.width());
    if (option.icon.isNull()) {
        painter->drawText(option.rect, alignment, elided);
    } else {
        painter->drawPixmap(option.rect.left() + 1, option.rect.top() + 2,
                            option.icon.pixmap(QSize(kSmallIcon, kSmallIcon), QIcon::Normal, QIcon::Off));
        QRect textRect = option.rect;
        // The text starts right after the icon: for a cell at 40 the icon covers 41 to 58 and the
        // text begins at 59.
        textRect.setLeft(option.rect.left() + kSmallIcon + 1);
        painter->drawText(textRect, alignment, elided);
    }
    painter->restore();
}
