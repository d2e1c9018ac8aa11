#include "SelectableTextBrowser.h"

#include <QMouseEvent>
#include <QTextTable>

SelectableTextBrowser::SelectableTextBrowser(QWidget* parent) : QTextBrowser(parent)
{
}

bool SelectableTextBrowser::containCell(QPoint point) const
{
    return cursorForPosition(point).currentTable() != nullptr;
}

QTextTableCell SelectableTextBrowser::findCell(QPoint point) const
{
    const QTextCursor cursor = cursorForPosition(point);
    QTextTable* table = cursor.currentTable();
    return table ? table->cellAt(cursor) : QTextTableCell();
}

void SelectableTextBrowser::mousePressEvent(QMouseEvent* event)
{
    const QTextTableCell cell = findCell(event->pos());
    if (cell.isValid())
        emit clickedCell(cell.row(), cell.column());
}

void SelectableTextBrowser::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QTextTableCell cell = findCell(event->pos());
    if (cell.isValid())
        emit doubleClickedCell(cell.row(), cell.column());
}
