#include "QJvFixedRowDelegate.h"

#include "ItemViewSupport.h"

#include <QAbstractItemView>
#include <QPainter>

namespace UI {

QJvFixedRowDelegate::QJvFixedRowDelegate(QObject* view, int rowHeight)
    : QStyledItemDelegate(view), m_pItemView(qobject_cast<QAbstractItemView*>(view)), m_nRowHeight(rowHeight)
{
}

QSize QJvFixedRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), m_nRowHeight);
}

QWidget* QJvFixedRowDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    DarkenLineEditor(editor);
    return editor;
}

void QJvFixedRowDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    QStyledItemDelegate::setEditorData(editor, index);
    EndOneShotEdit(m_pItemView, index);
}

QPalette::ColorGroup QJvFixedRowDelegate::ColourGroup(const QStyleOptionViewItem& opt)
{
    if (!(opt.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return (opt.state & QStyle::State_Active) ? QPalette::Normal : QPalette::Inactive;
}

QColor QJvFixedRowDelegate::TextColour(const QStyleOptionViewItem& opt)
{
    const bool selected = opt.state & QStyle::State_Selected;
    return opt.palette.color(ColourGroup(opt), selected ? QPalette::HighlightedText : QPalette::Text);
}

void QJvFixedRowDelegate::PaintIcon(QPainter* painter, const QStyleOptionViewItem& opt, const QRect& rect,
                                    Qt::Alignment alignment)
{
    QIcon::Mode mode = QIcon::Normal;
    if (!(opt.state & QStyle::State_Enabled))
        mode = QIcon::Disabled;
    else if (opt.state & QStyle::State_Selected)
        mode = QIcon::Selected;
    const QIcon::State state = (opt.state & QStyle::State_Open) ? QIcon::On : QIcon::Off;
    opt.icon.paint(painter, rect, alignment, mode, state);
}

} // namespace UI
