// The layout picker and the save-layout dialog on the real skin, over the layouts stored
// in the hub's database: rows, grid buttons, the choices and their signals, hiding on
// real window activation, and the name checks of saving.
#include "CConnectionWarningGuard.h"
#include "CDialogTestHub.h"
#include "QColorMessageBox.h"
#include "DialogScreenshot.h"
#include "DialogButtons.h"
#include "KitRealPointer.h"
#include "ModalDriver.h"
#include "QGlobalConfig.h"
#include "QJvTableView.h"
#include "QPirelButton.h"
#include "QSaveLayoutDialog.h"
#include "QSelecteLayoutDialog.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Works the two layout dialogs with clicks and keys and judges them by their signals, results and
// visibility. initTestCase stores two layouts through the hub and loads them back into m_layouts;
// init then builds a new picker from that set for each test. Picker tests first call ShowPicker,
// because the picker hides when another window is activated, and then use PressRow or a button.
// Slots connected directly copy the signalled item into a SeenItem. The save tests run exec()
// while ModalDriver acts inside its loop.
Q_DECLARE_METATYPE(CLayoutItem*)

namespace {

// Builds the layout on the 2x2 grid, so a stored layout has four views whatever its viewLayout
// number. Returns null when the hub does not take the row.
QSharedPointer<tagLayoutStruct> StoreLayout(const QString& name, int viewLayout)
{
    CLayoutItem item(CCustomLayout::BuiltInGrid(2));
    item.strName = name;
    item.nViewLayout = viewLayout;
    auto row = QSharedPointer<tagLayoutStruct>::create();
    row->strLayoutName = name;
    row->nViewLayout = viewLayout;
    // Made after the name and number are set on the item, so that the text and the row's own
    // fields agree.
    row->strLayoutXml = item.Layout2Xml();
    return QGlobalConfig::GetInstance()->CreateLayout(row) ? row : QSharedPointer<tagLayoutStruct>();
}

// What a receiver of a picker signal saw of the item during the call.
struct SeenItem
{
    // Zero means that the signal did not come; the other fields then still hold their defaults.
    int calls = 0;
    int viewLayout = 0;
    quint64 views = 0;
    int rectangles = 0;
    QString name;
    QString key;

    // Copies values and keeps no pointer, so the item need not outlive the signal call.
    void Read(CLayoutItem* item)
    {
        ++calls;
        viewLayout = item->nViewLayout;
        views = item->nNumberOfView;
        rectangles = item->mapViews.size();
        name = item->strName;
        key = item->strKey;
    }
};

} // namespace

// The tests leave m_layouts unchanged; the one that needs a smaller set works on a copy.
class tst_LayoutDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void pickerListsCustomLayoutsInIdOrder();
    void gridButtonsEmitTheirGridAndHide_data();
    void gridButtonsEmitTheirGridAndHide();
    void rowChoices_data();
    void rowChoices();
    void deleteStaysUntilAnotherWindowIsActivated();
    void escapeOnlySignalsAndDraggingDoesNotMove();

    void saveLayoutNameChecks_data();
    void saveLayoutNameChecks();
    void saveLayoutKeysAndCancelKeepTheName();

private:
    // Looks the table up at each call, because init replaces the picker.
    UI::QJvTableView* Table() const { return m_picker->findChild<UI::QJvTableView*>(); }
    QModelIndex Row(int row) const { return Table()->model()->index(row, 0); }
    void PressRow(int row, bool doubleClick = false);
    void ShowPicker();

    CDialogTestHub m_hub;
    // The rows as handed to the hub; their strGuid must come back as the key of the signalled
    // items.
    QSharedPointer<tagLayoutStruct> m_twelve;
    QSharedPointer<tagLayoutStruct> m_nine;
    // The built-in grids together with the two stored layouts, keyed by layout number.
    CCustomLayout m_layouts;
    std::unique_ptr<UI::QSelecteLayoutDialog> m_picker;
};

void tst_LayoutDialogs::initTestCase()
{
    QVERIFY(m_hub.Start());
    // QSignalSpy keeps arguments as variants, so the pointer type has to be registered under the
    // name that the signals use.
    qRegisterMetaType<CLayoutItem*>("CLayoutItem*");
    // Stored with the higher number first, so the picker's order by number cannot be confused with
    // the order of insertion.
    m_twelve = StoreLayout(QStringLiteral("Twelve"), 12);
    m_nine = StoreLayout(QStringLiteral("Nine"), 9);
    QVERIFY(m_twelve && m_nine);
    QCOMPARE(m_twelve->nViewLayout, 12);
    QCOMPARE(m_nine->nViewLayout, 9);
    m_layouts.SetCustomLayout(QGlobalConfig::GetInstance()->GetAllLayout());
    // 1 to 8 are the built-in layouts; 9 and 12 are the two stored above.
    QCOMPARE(m_layouts.mapLayouts.keys(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 12}));
}

void tst_LayoutDialogs::cleanupTestCase()
{
    m_hub.Stop();
}

void tst_LayoutDialogs::init()
{
    m_picker = std::make_unique<UI::QSelecteLayoutDialog>(nullptr);
    // The unique_ptr owns the picker; with this attribute Qt would delete it on close as well.
    m_picker->setAttribute(Qt::WA_DeleteOnClose, false);
    // With true the rows are filled from the set. rowChoices passes false to change the set and
    // leave the rows.
    m_picker->SetCustomLayout(m_layouts, true);
}

void tst_LayoutDialogs::cleanup()
{
    // Destroyed before the check, so warnings raised while the picker goes away count against this
    // test too.
    m_picker.reset();
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

// Focus is waited for because the window system grants activation with a delay.
void tst_LayoutDialogs::ShowPicker()
{
    QVERIFY(KitRealPointer::ShowActive(m_picker.get()));
    m_picker->setFocus();
    QTRY_VERIFY(m_picker->hasFocus());
}

// Clicks go to the viewport, which receives the mouse in an item view and whose coordinates
// visualRect uses. A double click is sent after a plain click, as a user's would be.
void tst_LayoutDialogs::PressRow(int row, bool doubleClick)
{
    const QPoint centre = Table()->visualRect(Row(row)).center();
    QTest::mouseClick(Table()->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    if (doubleClick)
        QTest::mouseDClick(Table()->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

void tst_LayoutDialogs::pickerListsCustomLayoutsInIdOrder()
{
    ShowPicker();
    QCOMPARE(m_picker->size(), QSize(410, 283));
    QAbstractItemModel* model = Table()->model();
    // Two rows out of ten layouts: the built-in ones are left out.
    QCOMPARE(model->rowCount(), 2);
    // The cell text carries a leading blank; the tooltip has the plain name.
    QCOMPARE(model->data(Row(0)).toString(), QStringLiteral(" Nine"));
    QCOMPARE(model->data(Row(1)).toString(), QStringLiteral(" Twelve"));
    QCOMPARE(model->data(Row(0), Qt::ToolTipRole).toString(), QStringLiteral("Nine"));
    QCOMPARE(model->data(Row(1), Qt::ToolTipRole).toString(), QStringLiteral("Twelve"));
    // This role gives 4, the number of views in the 2x2 grid of StoreLayout, and not the layout
    // number 12.
    QCOMPARE(model->data(Row(1), Qt::UserRole + 2).toULongLong(), quint64(4));
    QVERIFY(DialogScreenshot::Save(m_picker.get(), QStringLiteral("live_layout_picker.png")));

    // The current layout shows as the current row; Modify and Delete wait for a press.
    CLayoutItem twelve;
    QVERIFY(m_layouts.GetLayout(12, twelve));
    m_picker->SetCurLayoutItem(twelve);
    // Row 1, because 12 sorts after 9.
    QCOMPARE(Table()->currentIndex().row(), 1);
    QVERIFY(!DialogButtons::ByText(m_picker.get(), QStringLiteral("Modify"))->isEnabled());
    QVERIFY(!DialogButtons::ByText(m_picker.get(), QStringLiteral("Delete"))->isEnabled());
    PressRow(0);
    QVERIFY(DialogButtons::ByText(m_picker.get(), QStringLiteral("Modify"))->isEnabled());
    QVERIFY(DialogButtons::ByText(m_picker.get(), QStringLiteral("Delete"))->isEnabled());

    // Only the built-in grids: no rows.
    CCustomLayout grids;
    grids.Initialize();
    m_picker->SetCustomLayout(grids, true);
    QCOMPARE(model->rowCount(), 0);
}

// One row per grid button, from 2x2 to 8x8.
void tst_LayoutDialogs::gridButtonsEmitTheirGridAndHide_data()
{
    QTest::addColumn<int>("grid");
    for (int grid = 2; grid <= 8; ++grid)
        QTest::addRow("%dx%d", grid, grid) << grid;
}

void tst_LayoutDialogs::gridButtonsEmitTheirGridAndHide()
{
    QFETCH(int, grid);
    ShowPicker();
    // A direct receiver reads the whole item during the call.
    SeenItem seen;
    connect(m_picker.get(), &UI::QSelecteLayoutDialog::signalChangeLayout, this,
            [&seen](CLayoutItem* item) { seen.Read(item); }, Qt::DirectConnection);
    QList<QPirelButton*> buttons;
    for (QPirelButton* button : m_picker->findChildren<QPirelButton*>()) {
        // The grid buttons are told apart from the picker's other buttons by their size, so a
        // change to that size must be made here too.
        if (button->size() == QSize(36, 43))
            buttons.append(button);
    }
    QCOMPARE(buttons.size(), 7);
    // Relies on findChildren returning the buttons from the smallest grid up: 2x2 is at 0 and 8x8
    // at 6.
    QTest::mouseClick(buttons.at(grid - 2), Qt::LeftButton);
    QCOMPARE(seen.calls, 1);
    QCOMPARE(seen.viewLayout, grid);
    // For grid 3 this means 9 views, 9 rectangles and the name "VIEW 3X3", since arg() replaces
    // both %1 marks.
    QCOMPARE(seen.views, quint64(grid * grid));
    QCOMPARE(seen.rectangles, grid * grid);
    QCOMPARE(seen.name, QStringLiteral("VIEW %1X%1").arg(grid));
    QVERIFY(!m_picker->isVisible());
}

// In the "key gone" cases the pressed row has no layout behind it any more. No signal may come
// then, but a double click and Modify still hide the picker, while Delete leaves it open.
void tst_LayoutDialogs::rowChoices_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("keyGone");
    QTest::addColumn<int>("changes");
    QTest::addColumn<int>("modifies");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("double click") << "double click" << false << 1 << 0 << true;
    QTest::newRow("modify") << "Modify" << false << 0 << 1 << true;
    QTest::newRow("double click, key gone") << "double click" << true << 0 << 0 << true;
    QTest::newRow("modify, key gone") << "Modify" << true << 0 << 0 << true;
    QTest::newRow("delete, key gone") << "Delete" << true << 0 << 0 << false;
}

void tst_LayoutDialogs::rowChoices()
{
    QFETCH(QString, action);
    QFETCH(bool, keyGone);
    QFETCH(int, changes);
    QFETCH(int, modifies);
    QFETCH(bool, hidden);
    if (keyGone) {
        // The rows stay as they were; the set no longer holds "Twelve".
        CCustomLayout without = m_layouts;
        // Works on a copy, because the other tests share m_layouts.
        without.DeleteLayout(12);
        m_picker->SetCustomLayout(without, false);
    }
    ShowPicker();
    SeenItem changed;
    SeenItem modified;
    connect(m_picker.get(), &UI::QSelecteLayoutDialog::signalChangeLayout, this,
            [&changed](CLayoutItem* item) { changed.Read(item); }, Qt::DirectConnection);
    connect(m_picker.get(), &UI::QSelecteLayoutDialog::signalModifyLayout, this,
            [&modified](CLayoutItem* item) { modified.Read(item); }, Qt::DirectConnection);
    QSignalSpy deletes(m_picker.get(), &UI::QSelecteLayoutDialog::signalDeleteLayout);
    // Row 1 is "Twelve". The press also enables Modify and Delete, which are disabled until then.
    PressRow(1, action == QLatin1String("double click"));
    if (action != QLatin1String("double click"))
        QTest::mouseClick(DialogButtons::ByText(m_picker.get(), action), Qt::LeftButton);
    QCOMPARE(changed.calls, changes);
    QCOMPARE(modified.calls, modifies);
    // Holds for all the cases, since the single Delete case has its key gone.
    QCOMPARE(deletes.count(), 0);
    for (const SeenItem* seen : {&changed, &modified}) {
        // An item is compared only if its signal came; the cases with no signal have nothing to
        // look at.
        if (seen->calls) {
            QCOMPARE(seen->key, m_twelve->strGuid);
            QCOMPARE(seen->viewLayout, 12);
            QCOMPARE(seen->name, QStringLiteral("Twelve"));
        }
    }
    QCOMPARE(!m_picker->isVisible(), hidden);
}

// A delete is signalled at once but does not hide the picker; losing activation to another window
// does.
void tst_LayoutDialogs::deleteStaysUntilAnotherWindowIsActivated()
{
    ShowPicker();
    SeenItem deleted;
    connect(m_picker.get(), &UI::QSelecteLayoutDialog::signalDeleteLayout, this,
            [&deleted](CLayoutItem* item) { deleted.Read(item); }, Qt::DirectConnection);
    PressRow(0);
    QTest::mouseClick(DialogButtons::ByText(m_picker.get(), QStringLiteral("Delete")), Qt::LeftButton);
    QCOMPARE(deleted.calls, 1);
    QCOMPARE(deleted.key, m_nine->strGuid);
    // Gives a delayed hide time to happen. A QTRY check would pass at once and miss it.
    QTest::qWait(200);
    QVERIFY(m_picker->isVisible());
    QVERIFY(m_picker->hasFocus());

    QWidget other;
    other.resize(200, 100);
    other.move(600, 400);
    // Takes the activation through the window system, which is what the picker reacts to.
    QVERIFY(KitRealPointer::ShowActive(&other));
    QTRY_VERIFY(!m_picker->isVisible());
}

void tst_LayoutDialogs::escapeOnlySignalsAndDraggingDoesNotMove()
{
    ShowPicker();
    m_picker->move(100, 100);
    // Waits for the move to settle, because the last check compares against this position.
    QTRY_COMPARE(m_picker->pos(), QPoint(100, 100));
    QSignalSpy escapes(m_picker.get(), &UI::QBaseDialog::signalKeyPressEsc);
    QTest::keyClick(m_picker.get(), Qt::Key_Escape);
    QCOMPARE(escapes.count(), 1);
    QVERIFY(m_picker->isVisible());

    // A press in the top band, where other dialogs start a drag, and a move.
    const QPoint press(5, 5);
    const QPoint start = m_picker->mapToGlobal(press);
    // The events are built by hand so that local and global positions go together. The pointer
    // goes from (5, 5) to (45, 35), which would take a dialog that can be dragged from (100, 100)
    // to (140, 130).
    QMouseEvent down(QEvent::MouseButtonPress, press, start, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_picker.get(), &down);
    // A move event names no button of its own; the held left button is passed as state, as in a
    // real drag.
    QMouseEvent move(QEvent::MouseMove, press + QPoint(40, 30), start + QPoint(40, 30), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(m_picker.get(), &move);
    QTest::qWait(100);
    QCOMPARE(m_picker->pos(), QPoint(100, 100));
}

// An empty refusal means that the name is accepted. The comparison is case-sensitive, so "VIEW
// 2X2" is taken and "view 2x2" is free, and a name of three blanks does not count as empty.
void tst_LayoutDialogs::saveLayoutNameChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("editTwelve");
    QTest::addColumn<QString>("refusal");
    const QString empty = QStringLiteral("Please input name");
    const QString taken = QStringLiteral("The inputed name already exists. Please re-input name");
    QTest::newRow("empty") << "" << false << empty;
    QTest::newRow("built-in grid name") << "VIEW 2X2" << false << taken;
    QTest::newRow("another stored name") << "Nine" << true << taken;
    QTest::newRow("a new layout under a stored name") << "Twelve" << false << taken;
    // The same name as in the row above is accepted here, because the layout being edited does not
    // clash with itself.
    QTest::newRow("own name while editing it") << "Twelve" << true << "";
    QTest::newRow("case variant") << "view 2x2" << false << "";
    QTest::newRow("blanks") << "   " << false << "";
}

void tst_LayoutDialogs::saveLayoutNameChecks()
{
    QFETCH(QString, name);
    QFETCH(bool, editTwelve);
    QFETCH(QString, refusal);
    CLayoutItem twelve;
    QVERIFY(m_layouts.GetLayout(12, twelve));
    // The third argument is the layout being edited; null stands for a new one.
    UI::QSaveLayoutDialog dialog(nullptr, QStringLiteral("Before"), editTwelve ? &twelve : nullptr);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    QStringList warnings;
    bool stillOpen = false;
    ModalDriver::WhenModal<UI::QSaveLayoutDialog>([&](UI::QSaveLayoutDialog* shown) {
        shown->findChild<QLineEdit*>()->setText(name);
        // The answer to the message is armed before Save is clicked, because the click is what
        // raises it.
        if (!refusal.isEmpty()) {
            ModalDriver::WhenModal<QColorMessageBox>([&](QColorMessageBox* box) {
                warnings << box->windowTitle() + QLatin1Char(':') + DialogButtons::AnswerMessage(box);
                // The dialog stays with the typed text, then Cancel ends it.
                stillOpen = shown->isVisible() && shown->findChild<QLineEdit*>()->text() == name;
                DialogButtons::Click(shown, QStringLiteral("Cancel"));
            });
        }
        DialogButtons::Click(shown, QStringLiteral("Save"));
    });
    const int result = dialog.exec();
    if (refusal.isEmpty()) {
        QCOMPARE(result, int(QDialog::Accepted));
        // The name comes back exactly as typed, blanks included.
        QCOMPARE(dialog.GetName(), name);
        QVERIFY(warnings.isEmpty());
    } else {
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(warnings, QStringList(QStringLiteral("warning:") + refusal));
        QVERIFY(stillOpen);
        // After a refusal and Cancel the dialog still gives the name it was built with, not the
        // typed one.
        QCOMPARE(dialog.GetName(), QStringLiteral("Before"));
    }
}

// Return, Enter and Escape in the field must not close this dialog; it takes one of its buttons.
// Cancel then drops the typed "After".
void tst_LayoutDialogs::saveLayoutKeysAndCancelKeepTheName()
{
    UI::QSaveLayoutDialog dialog(nullptr, QStringLiteral("Before"), nullptr);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    bool stillOpen = false;
    ModalDriver::WhenModal<UI::QSaveLayoutDialog>([&](UI::QSaveLayoutDialog* shown) {
        auto* field = shown->findChild<QLineEdit*>();
        QCOMPARE(field->text(), QStringLiteral("Before"));
        field->setText(QStringLiteral("After"));
        field->setFocus();
        QVERIFY(DialogScreenshot::Save(shown, QStringLiteral("live_save_layout.png")));
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(field, key);
        // Read after all three keys, so one that closed the dialog would show here.
        stillOpen = shown->isVisible();
        DialogButtons::Click(shown, QStringLiteral("Cancel"));
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(stillOpen);
    QCOMPARE(dialog.GetName(), QStringLiteral("Before"));
}

// Supplies main() for the test class. The moc output is included after it because the class is
// declared in a source file and not in a header.
QTEST_MAIN(tst_LayoutDialogs)
#include "tst_LayoutDialogs.moc"
