#pragma once

#include <QColor>
#include <QItemDelegate>

class QFlatStyle;

namespace UI {

class QColorComboBox;

// The rows of a colour combo box's list: drawn by the flat style with the box's text
// colours, every row 34 pixels high.
class ComboBoxDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    ComboBoxDelegate(QColorComboBox* box, QFlatStyle* style);

    // Normal, hover, pressed, selected, disabled.
    void setTextColors(QColor normal, QColor hover, QColor pressed, QColor selected, QColor disabled);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // The colours as given.
    enum Given { Normal = 0, Hover = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    QColorComboBox* m_pBox;
    QColor m_textColors[5];
    QFlatStyle* m_pStyle;
};

} // namespace UI
