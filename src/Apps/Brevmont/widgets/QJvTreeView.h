#pragma once

#include "QJvSkinnedView.h"

#include <QTreeView>

namespace UI {

// Base of the side-panel trees: a headerless tree over a state picture of the skin, with
// multi-selection and dragging, a context-menu signal, a search slot that filters the
// tree's proxy, and columns that keep their proportions on resize.
class QJvTreeView : public QJvSkinnedView<QTreeView>
{
    Q_OBJECT

public:
    explicit QJvTreeView(QWidget* parent = nullptr);

    virtual void setDrawOpacity(double opacity);

    QModelIndexList selectedIndexes() const override;
    static int GetModelDepth(QAbstractItemModel* model, const QModelIndex& index);
    QSize getHeaderSizeHint() const;
    void columnWidthResize(const QSize& size);

signals:
    void signalShowContextMenu(QPoint point, QModelIndex index);

public slots:
    void slotlEditBtnSelChange(bool bSelect);
    // Filters a QJvTreeItemProxyModel by the text, literally and ignoring case.
    void slotKeyboardSearch(const QString& search);

protected slots:
    void slotExpanded(const QModelIndex& index);
    void slotCollapsed(const QModelIndex& index);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
};

} // namespace UI
