#include "ComboBoxDelegate.h"

#include "QColorComboBox.h"
#include "QFlatStyle.h"

#include <algorithm>
#include <iterator>

namespace UI {

ComboBoxDelegate::ComboBoxDelegate(QColorComboBox* box, QFlatStyle* style)
    : QItemDelegate(box), m_pBox(box), m_pStyle(style)
{
}

void ComboBoxDelegate::setTextColors(QColor normal, QColor hover, QColor pressed, QColor selected, QColor disabled)
{
    const QColor given[] = {normal, hover, pressed, selected, disabled};
    std::copy(std::begin(given), std::end(given), m_textColors);
}

void ComboBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem row(option);
    row.text = m_pBox->itemText(index.row());
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text}) {
        row.palette.setColor(QPalette::Active, role, m_textColors[Normal]);
        row.palette.setColor(QPalette::Inactive, role, m_textColors[Disabled]);
        row.palette.setColor(QPalette::Disabled, role, m_textColors[Disabled]);
    }
    row.palette.setColor(QPalette::Active, QPalette::HighlightedText, m_textColors[Selected]);
    row.palette.setColor(QPalette::Inactive, QPalette::HighlightedText, m_textColors[Disabled]);
    row.palette.setColor(QPalette::Disabled, QPalette::HighlightedText, m_textColors[Disabled]);
    m_pStyle->drawControl(QStyle::CE_ItemViewItem, &row, painter, m_pBox);
}

QSize ComboBoxDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(1, 34);
}

} // namespace UI
