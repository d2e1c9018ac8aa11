#pragma once

#include <QList>
#include <QModelIndex>
#include <QPoint>
#include <QStringList>
#include <Qt>

class QAbstractItemView;
class QMimeData;
class QWidget;
class QWindow;

// Drags rows of a tree as the operator does: a left press on the first row (the others
// held with Ctrl; rows selected before the press may be given), moves with the button held until the tree starts its drag, then, while
// that drag runs, the pointer's moves over the target and the drop there. What the target
// did is read from its events.
class CTreeDrag
{
public:
    struct Result
    {
        bool started = false;    // the source started a drag
        bool accepted = false;   // the last move over the target was accepted
        bool dropped = false;    // the drop was accepted
        Qt::DropAction action = Qt::IgnoreAction;
        QStringList dragged;     // texts of the rows in the drag data, in its order
    };

    // Rows are view (proxy) indexes of the source; the point is in the target's viewport.
    static Result Run(QAbstractItemView* source, const QList<QModelIndex>& rows, QAbstractItemView* target,
                      const QPoint& point, const QList<QModelIndex>& selectedBefore = {});
    // One row dragged with the mouse onto a window (a live view's surface): press and moves
    // with the button held start the tree's drag, inside which the pointer moves to the
    // point (the window's coordinates) and is released there. False when the drag did not run.
    static bool ToWindow(QAbstractItemView* source, const QModelIndex& row, QWindow* target, const QPoint& point);
    // Several rows: each clicked with Ctrl first, then the first pressed and dragged.
    static bool ToWindow(QAbstractItemView* source, const QList<QModelIndex>& rows, QWindow* target,
                         const QPoint& point);
    // A drag that no widget of this program started: only the events reach the target.
    static Result Foreign(QMimeData* data, QAbstractItemView* target, const QPoint& point);

    // A point inside a row of the view: its middle, its bottom pixel row, its top.
    static QPoint Middle(const QAbstractItemView* view, const QModelIndex& row);
    static QPoint Bottom(const QAbstractItemView* view, const QModelIndex& row);
    static QPoint Top(const QAbstractItemView* view, const QModelIndex& row);

private:
    static Result Deliver(QMimeData* data, Qt::DropActions actions, QWidget* viewport, const QPoint& point);
};
