#pragma once

#include <QBoxLayout>
#include <QList>
#include <QWidget>

namespace UI {

class QJvToolBoxItem;
class QJvToolBoxSplitter;

// Sections stacked in a vertical splitter: each opens and closes by its header, the free
// height is shared out among the open ones, and a closed section keeps its header height
// with the handles next to it disabled.
class QJvToolBox : public QWidget
{
    Q_OBJECT

public:
    explicit QJvToolBox(QWidget* parent = nullptr);

    void addToolBoxItem(QJvToolBoxItem* item);
    // Takes the item out of the box (it loses its parent); an item not in the box is ignored.
    void removeTollBoxItem(QJvToolBoxItem* item);
    void setToolBoxDirection(QBoxLayout::Direction direction);
    int getVisibleItemCount() const;
    void adjustSplitterChildWidgetSize(int visibleCount);
    void splitterHandleStatusChange(int index);
    // True when no item from the index on is open (also at the end); false outside.
    bool isOverIndexAllInvisible(int index) const;

public slots:
    void slotItemContentsVisibleChanged();
    void slotSplitterMoved(int pos, int index);

private:
    QList<QJvToolBoxItem*> m_items;
    QVBoxLayout* m_pMainLayout;
    QVBoxLayout* m_pSplitterLayout;
    QWidget* m_pTopArea;
    QWidget* m_pFiller;
    QJvToolBoxSplitter* m_pSplitter;
};

} // namespace UI
