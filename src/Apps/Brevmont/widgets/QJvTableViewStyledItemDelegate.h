#pragma once

#include <QStyledItemDelegate>

namespace UI {

class QJvTableView;

// Paints the cells of a skinned table: a fixed row height, the view's indentation, a
// right margin per cell (role 260), an icon with an overlay text (roles 258 and 259) and
// the elided text. Editors are line edits on dark grey; a cell once edited turns read-only.
class QJvTableViewStyledItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    enum Role : int {
        OverlayTextRole = Qt::UserRole + 2,
        OverlayFontRole = Qt::UserRole + 3,
        RightMarginRole = Qt::UserRole + 4,
    };

    // The view is the table the delegate serves, and its parent.
    explicit QJvTableViewStyledItemDelegate(QObject* view);

    void init() {}
    void setRowHeight(int height) { m_nRowHeight = height; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;

private:
    static QPalette::ColorGroup ColourGroup(const QStyleOptionViewItem& opt);
    // The cell text's colour, also that of the overlay text.
    static QColor TextColour(const QStyleOptionViewItem& opt);
    void PaintIcon(QPainter* painter, const QStyleOptionViewItem& opt, const QModelIndex& index, const QRect& rect) const;
    void PaintText(QPainter* painter, const QStyleOptionViewItem& opt, const QRect& rect, const QStyle* style) const;

    QJvTableView* m_pView;
    int m_nRowHeight = 23;
};

} // namespace UI
