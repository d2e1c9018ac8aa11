#include "SetupEventDriving.h"

#include "CKitTestEnvironment.h"
#include "EventTblRoles.h"
#include "QColorComboBox.h"
#include "QEventTblDelegate.h"
#include "QEventTblModel.h"
#include "QEventTblProxyModel.h"
#include "QEventTblView.h"
#include "QPirelButton.h"
#include "QSetupDeviceTreeListModel.h"
#include "QSetupDeviceTreeListProxyModel.h"
#include "QSetupDeviceTreeView.h"

#include <Basis/Common/CSkinEntry.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

namespace SetupEventDriving {

namespace {

constexpr int kWaitMs = 15000;

// Where the selector's add-more button lies: its picture 26 pixels in from the right.
QPoint AddMoreButton(const UI::QColorComboBox* box)
{
    const QPixmap* picture = CKitTestEnvironment::Skin()->get_pixmap_image(31)->pixmap;
    return QPoint(box->width() - 1 - 26 - picture->width() / 2, box->height() / 2);
}

} // namespace

bool ChooseInCombo(QComboBox* combo, int row)
{
    QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(10, combo->height() / 2));
    QAbstractItemView* list = combo->view();
    if (!QTest::qWaitFor([list] { return list->isVisible(); }, kWaitMs))
        return false;
    const QModelIndex index = list->model()->index(row, combo->modelColumn());
    list->scrollTo(index);
    // The list ignores a release until a timer a double-click long after its opening has
    // fired. The wait may end without the event loop running after that timer was due (a
    // loaded machine); one more pass of the loop delivers it.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QCoreApplication::processEvents();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    return QTest::qWaitFor([combo, row] { return combo->currentIndex() == row; }, kWaitMs);
}

bool ClickDevice(QSetupDeviceTreeView* tree, const TySpDeviceInfo& device)
{
    QStandardItem* item = device ? tree->GetSelectModel()->findItem(device) : nullptr;
    if (!item)
        return false;
    const QModelIndex shown = tree->Proxy()->mapFromSource(item->index());
    tree->scrollTo(shown);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(shown).center());
    return true;
}

bool ClickOk(QDialog* dialog)
{
    for (QPirelButton* button : dialog->findChildren<QPirelButton*>()) {
        if (button->text().compare(QLatin1String("OK"), Qt::CaseInsensitive) == 0) {
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
    }
    return false;
}

void PressAddMore(QEventTblView* table, int row, int column)
{
    QModelIndex cell = table->ItemModel()->index(row, column);
    if (UI::QColorComboBox* box = column == EVENT_COL_IN ? table->ItemModel()->GetComboPtrFromIndex(cell) : nullptr) {
        QTest::mouseClick(box, Qt::LeftButton, {}, AddMoreButton(box));
        return;
    }
    auto* delegate = static_cast<QEventTblDelegate*>(table->itemDelegate());
    const QRect shown = table->visualRect(table->Proxy()->mapFromSource(cell));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, delegate->AddMoreRect(shown).center());
}

} // namespace SetupEventDriving
