#include "QCmnSetupTreeStyledItemDelegate.h"

#include "SetupRoles.h"
#include "SetupSkin.h"

#include <Basis/Common/CSkinEntry.h>

#include <QHeaderView>
#include <QPainter>
#include <QTreeView>

namespace {

constexpr quint16 kFont = 19;
constexpr quint16 kText = 21;
constexpr quint16 kSelectedText = 23;
constexpr quint16 kNormal = 10;
constexpr quint16 kSelected = 11;
constexpr quint16 kChild = 12;
constexpr quint16 kGridLine = 1;

QColor ColourOr(const QColor* colour)
{
    return colour ? *colour : QColor();
}

} // namespace

QCmnSetupTreeStyledItemDelegate::QCmnSetupTreeStyledItemDelegate(QTreeView* view, bool contentBySubclass,
                                                                 SvContainer* container)
    : QStyledItemDelegate(view)
    , m_pTreeView(view)
    , m_bContentBySubclass(contentBySubclass)
    , m_pContainer(container)
{
    initialize();
}

bool QCmnSetupTreeStyledItemDelegate::initialize()
{
    m_pSkin = SetupSkin::Of(m_pContainer);
    if (!m_pSkin)
        return false;
    if (const QFont* font = m_pSkin->get_font(kFont))
        m_font = *font;
    m_clrText = ColourOr(m_pSkin->get_skin_text_color(kText));
    m_clrSelectedText = ColourOr(m_pSkin->get_skin_text_color(kSelectedText));
    m_clrNormal = ColourOr(m_pSkin->get_skin_color(kNormal));
    m_clrChild = ColourOr(m_pSkin->get_skin_color(kChild));
    m_clrSelected = ColourOr(m_pSkin->get_skin_color(kSelected));
    return SetupSkin::LinePen(m_pSkin, kGridLine, "QCmnSetupTreeStyledItemDelegate::initialize", &m_penGrid);
}

QRect QCmnSetupTreeStyledItemDelegate::PrepareCell(QStyleOptionViewItem* option, const QModelIndex& index,
                                                   int pull) const
{
    initStyleOption(option, index);
    QRect rect = m_pTreeView->style()->subElementRect(QStyle::SE_ItemViewItemText, option, m_pTreeView);
    if (index.column() == m_pTreeView->header()->logicalIndex(0)) {
        rect.setLeft(rect.left() - pull);
        option->rect = rect;
    }
    return rect;
}

QSize QCmnSetupTreeStyledItemDelegate::RowSize(const QStyleOptionViewItem& option, const QModelIndex& index,
                                               int height) const
{
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), height);
}

void QCmnSetupTreeStyledItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    QStyleOptionViewItem copy = option;
    initStyleOption(&copy, index);
    copy.state &= ~QStyle::State_HasFocus;
    QRect rect = copy.rect;
    if (index.column() == 0)
        rect.setLeft(0);
    painter->save();
    painter->setOpacity(m_dOpacity);
    painter->setPen(m_penGrid);
    if (copy.state & QStyle::State_Selected)
        painter->fillRect(rect, m_clrSelected);
    else if (index.data(SETUP_ROLE_CHILD).toBool())
        painter->fillRect(rect, m_clrChild);
    else
        painter->fillRect(rect, m_clrNormal);
    painter->drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    painter->restore();
}
