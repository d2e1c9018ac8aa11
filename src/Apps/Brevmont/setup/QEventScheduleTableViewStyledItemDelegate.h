#pragma once

#include <QStyledItemDelegate>

namespace UI {

// The cells of the schedule grid: green when on, the grid's background when off, ruled
// on the right and at the bottom except at the grid's edges; never edited.
class QEventScheduleTableViewStyledItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit QEventScheduleTableViewStyledItemDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override { return nullptr; }
    void setEditorData(QWidget*, const QModelIndex&) const override {}
    void setRowHeight(int height) { m_nRowHeight = height; }

private:
    int m_nRowHeight;
};

} // namespace UI
