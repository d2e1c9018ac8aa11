#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

namespace UI {

// What the delegates of the skinned views share: every row of one fixed height, line-edit
// editors on dark grey, and an item that an edit leaves read-only again.
class QJvFixedRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // The view is the one the delegate serves, and its parent.
    QJvFixedRowDelegate(QObject* view, int rowHeight);

    void setRowHeight(int height) { m_nRowHeight = height; }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;

protected:
    // Disabled, inactive or active, by the item's state.
    static QPalette::ColorGroup ColourGroup(const QStyleOptionViewItem& opt);
    // The text colour of the item: highlighted text while selected.
    static QColor TextColour(const QStyleOptionViewItem& opt);
    // The item's icon in the mode and state of the item (open: on).
    static void PaintIcon(QPainter* painter, const QStyleOptionViewItem& opt, const QRect& rect,
                          Qt::Alignment alignment);

private:
    QAbstractItemView* m_pItemView;
    int m_nRowHeight;
};

} // namespace UI
