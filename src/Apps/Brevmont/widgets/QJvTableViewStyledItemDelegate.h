#pragma once

#include "QJvFixedRowDelegate.h"

namespace UI {

class QJvTableView;

// Paints the cells of a skinned table: a fixed row height, the view's indentation, a
// right margin per cell (role 260), an icon with an overlay text (roles 258 and 259) and
// the elided text. Editors are line edits on dark grey; a cell once edited turns read-only.
class QJvTableViewStyledItemDelegate : public QJvFixedRowDelegate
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

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // The icon and the overlay text, which has the cell text's colour.
    void PaintIconAndOverlay(QPainter* painter, const QStyleOptionViewItem& opt, const QModelIndex& index, const QRect& rect) const;
    void PaintText(QPainter* painter, const QStyleOptionViewItem& opt, const QRect& rect, const QStyle* style) const;

    QJvTableView* m_pView;
};

} // namespace UI
