/*
 * Plays drags from item views for tests, in two ways. Run lets the source view start a real QDrag,
 * then hands that drag's data to the target as enter, move and drop events it sends itself, and
 * cancels the drag. ToWindow instead leaves the drag running and moves and releases the mouse over
 * a target window. Foreign needs no source and delivers data supplied by the caller. Since a drag
 * blocks in its own event loop, the later steps are queued on a timer before the drag begins.
 */
#include "CTreeDrag.h"
#include "QJvTreeDragReader.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QStandardItem>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Reports the left button as held, since an item view does not begin a drag from a move without a
// button.
void Move(QWidget* viewport, const QPoint& point)
{
    QMouseEvent move(QEvent::MouseMove, point, viewport->mapToGlobal(point), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
}

} // namespace

// The drop is sent even if the move was refused, so accepted tells the answer to the move and
// dropped the answer to the drop.
CTreeDrag::Result CTreeDrag::Deliver(QMimeData* data, Qt::DropActions actions, QWidget* viewport, const QPoint& point)
{
    Result result;
    QDragEnterEvent enter(point, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(point, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    result.accepted = move.isAccepted();
    QDropEvent drop(point, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    result.dropped = drop.isAccepted();
    result.action = drop.dropAction();
    return result;
}

CTreeDrag::Result CTreeDrag::Run(QAbstractItemView* source, const QList<QModelIndex>& rows, QAbstractItemView* target,
                                 const QPoint& point, const QList<QModelIndex>& selectedBefore)
{
    // Shared with the timer's lambda, so the result stays valid whenever that runs.
    auto result = std::make_shared<Result>();
    if (rows.isEmpty())
        return *result;
    // A drag object of an earlier drag goes first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    source->clearSelection();
    for (const QModelIndex& row : selectedBefore)
        source->selectionModel()->select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QWidget* viewport = source->viewport();
    const QPoint press = Middle(source, rows.first());
    // The other rows are selected after the press, because a plain press can reduce the selection
    // to the pressed row.
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, press);
    for (int i = 1; i < rows.size(); ++i)
        source->selectionModel()->select(rows.at(i), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Inside the drag's own event loop: the moves and the drop, then the drag ends.
    QTimer::singleShot(0, [result, source, target, point] {
        // The view is the parent of the drag it starts. An older drag still waiting for deletion
        // could be found here instead, which is why those are flushed first.
        auto* drag = source->findChild<QDrag*>();
        if (drag) {
            *result = Deliver(drag->mimeData(), drag->supportedActions(), target->viewport(), point);
            // Set after Deliver, whose return value overwrites the whole result.
            result->started = true;
            for (const QStandardItem* item :
                 UI::QJvTreeDragReader::Items(drag->mimeData(), UI::QJvTreeDragReader::ItemModel(source->model())))
                result->dragged << item->text();
        }
        // Ends the drag's event loop, so that the move which started it can return.
        QDrag::cancel();
    });
    const int distance = QApplication::startDragDistance() + 4;
    // The first move puts the view into its dragging state; the second goes beyond the start
    // distance and starts the drag. With a start distance of 10 it lands 14 pixels away in both
    // directions.
    Move(viewport, press + QPoint(1, 1));
    Move(viewport, press + QPoint(distance, distance));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, press);
    // Without a drag the timer runs here.
    QTest::qWait(0);
    return *result;
}

// True means the release was sent to the window, not that a drag took place: without one, the
// timer fires during the final wait.
bool CTreeDrag::ToWindow(QAbstractItemView* source, const QModelIndex& row, QWindow* target, const QPoint& point)
{
    QWidget* viewport = source->viewport();
    const QRect rowRect = source->visualRect(row);
    const QPoint from(rowRect.left() + qMin(60, rowRect.width() / 2), rowRect.center().y());
    bool released = false;
    // Runs inside the drag loop that the tree's drag starts.
    QTimer::singleShot(300, target, [&] {
        QTest::mouseMove(target, point - QPoint(4, 4));
        QTest::mouseMove(target, point);
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, point);
        released = true;
    });
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    // Moves go 8 pixels at a time. With a start distance of 10, the first only enters the dragging
    // state and the second, at 16, starts the drag. That call returns after the release, and the
    // flag then stops further moves.
    for (int step = 1; step <= 4 && !released; ++step) {
        // A move with the button held, as the window system sends it.
        const QPoint at = from + QPoint(step * 8, 0);
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }
    return QTest::qWaitFor([&released] { return released; });
}

bool CTreeDrag::ToWindow(QAbstractItemView* source, const QList<QModelIndex>& rows, QWindow* target,
                         const QPoint& point)
{
    if (rows.isEmpty())
        return false;
    // Control-clicks toggle rows, so the selection must start out empty, and a row listed twice
    // would end up unselected.
    source->clearSelection();
    for (const QModelIndex& row : rows)
        QTest::mouseClick(source->viewport(), Qt::LeftButton, Qt::ControlModifier, Middle(source, row));
    // The press that starts the drag must not make a double click of the last click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    return ToWindow(source, rows.first(), target, point);
}

CTreeDrag::Result CTreeDrag::Foreign(QMimeData* data, QAbstractItemView* target, const QPoint& point)
{
    // Both actions are offered, so the target decides between copy and move.
    return Deliver(data, Qt::CopyAction | Qt::MoveAction, target->viewport(), point);
}

// The point lies at most 60 pixels from the row's left edge: a row 200 wide gives 60, one 80 wide
// gives 40.
QPoint CTreeDrag::Middle(const QAbstractItemView* view, const QModelIndex& row)
{
    const QRect rect = view->visualRect(row);
    return QPoint(rect.left() + qMin(60, rect.width() / 2), rect.center().y());
}

// QRect's bottom is the last pixel line inside the row: a top of 20 and a height of 20 give 39,
// not 40.
QPoint CTreeDrag::Bottom(const QAbstractItemView* view, const QModelIndex& row)
{
    const QRect rect = view->visualRect(row);
    return QPoint(rect.left() + qMin(60, rect.width() / 2), rect.bottom());
}

QPoint CTreeDrag::Top(const QAbstractItemView* view, const QModelIndex& row)
{
    const QRect rect = view->visualRect(row);
    return QPoint(rect.left() + qMin(60, rect.width() / 2), rect.top());
}
