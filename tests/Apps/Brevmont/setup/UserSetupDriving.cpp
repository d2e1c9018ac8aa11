/*
 * Works the user setup views through what they draw and the events they take, not through their
 * layout code. ClickBox finds a row by its text, asks BoxOf where the check box is drawn and
 * clicks its centre. BoxOf learns the place by grabbing the viewport with the row unchecked and
 * then checked, and puts the old value back before the click.
 */
#include "UserSetupDriving.h"

#include "SetupGrab.h"
#include "SetupRoles.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>

namespace UserSetupDriving {

QImage GrabViewport(QAbstractItemView* view)
{
    view->viewport()->repaint();
    return view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRect BoxOf(QAbstractItemView* view, const QModelIndex& index)
{
    QAbstractItemModel* model = view->model();
    // Kept because the two grabs need both values in the model, and the click must toggle the
    // row's real state.
    const QVariant before = index.data(SETUP_ROLE_CHECK);
    model->setData(index, SETUP_UNCHECKED, SETUP_ROLE_CHECK);
    const QImage off = GrabViewport(view);
    model->setData(index, SETUP_CHECKED, SETUP_ROLE_CHECK);
    const QImage on = GrabViewport(view);
    model->setData(index, before, SETUP_ROLE_CHECK);
    // Only changes within the row's own rectangle count; a row that is not laid out has an empty
    // one.
    return SetupGrab::Changed(off, on, view->visualRect(index));
}

bool ClickBox(QAbstractItemView* view, const QString& text, int textColumn)
{
    QAbstractItemModel* model = view->model();
    // One hit is asked for, from the first row down through all levels; an exact match keeps "A"
    // from finding a longer name.
    const QModelIndexList found = model->match(model->index(0, textColumn), Qt::DisplayRole, text, 1,
                                               Qt::MatchExactly | Qt::MatchRecursive);
    const QRect box = found.isEmpty() ? QRect() : BoxOf(view, found.first().siblingAtColumn(0));
    // Covers both a text not found and a box not drawn.
    if (box.isEmpty())
        return false;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box.center());
    return true;
}

QStringList Rows(const QAbstractItemView* view, bool checkedOnly)
{
    QStringList rows;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QModelIndex index = view->model()->index(row, 0);
        if (!checkedOnly || index.data(SETUP_ROLE_CHECK).toInt() == SETUP_CHECKED)
            rows << index.data().toString();
    }
    return rows;
}

void TypeInto(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

QStringList DeviceNames(const QMap<QString, TySpDeviceInfo>& devices)
{
    QStringList names;
    for (const TySpDeviceInfo& device : devices)
        names << device->GetDeviceName(true);
    // The map is ordered by its keys, so the names need a sort of their own to compare with a
    // fixed list.
    names.sort();
    return names;
}

} // namespace UserSetupDriving
