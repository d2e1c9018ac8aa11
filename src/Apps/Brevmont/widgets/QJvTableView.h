#pragma once

#include "QJvSkinnedView.h"

#include <QTableView>

namespace UI {

// The skinned table: no grid or frame, a state colour and picture behind the rows,
// multi-selected whole rows that can be dragged, and mouse signals after the view's own
// handling.
class QJvTableView : public QJvSkinnedView<QTableView>
{
    Q_OBJECT

public:
    explicit QJvTableView(QWidget* parent = nullptr);

    void setDrawOpacity(double opacity);
    void setBackGroundColor(const QColor& normal, const QColor& hover, const QColor& active);
    QColor getCurrentBackgroundColor() const { return m_background.CurrentColor(); }

    // Left inset of the cells, read by the table's item delegate.
    int getIndentation() const { return m_nIndentation; }
    void setIndentation(int indentation) { m_nIndentation = indentation; }
    QSize getHorizontalHeaderSizeHint() const;
    void columnWidthResize(const QSize& size);

signals:
    void signalShowContextMenu(QPoint point, QModelIndex index);
    void signalMousePressEvent();
    void signalMouseDblClickEvent();

public slots:
    void slotlEditBtnSelChange(bool bSelect);
    // Filters a QJvTableViewItemProxyModel by the text, literally and ignoring case.
    void slotKeyboardSearch(const QString& search);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int m_nIndentation = 0;
};

} // namespace UI
