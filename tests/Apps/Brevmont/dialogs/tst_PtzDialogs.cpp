// The PTZ dialogs on the real skin, run modally as the live panel runs them: the preset
// and tour number dialogs, and the "Manage" dialog with its two pages, its buttons and
// the check-box delegate of its lists.
#include "CConnectionWarningGuard.h"
#include "CDialogTestHub.h"
#include "DialogScreenshot.h"
#include "DialogButtons.h"
#include "ModalDriver.h"
#include "QColorComboBox.h"
#include "QCommonTblListModel.h"
#include "QGlobalConfig.h"
#include "QGoPresetDialog.h"
#include "QGoTourDialog.h"
#include "QPirelButton.h"
#include "QPtzManageDialog.h"
#include "QPtzManageTblDelegate.h"
#include "QPtzManageTblView.h"
#include "ResultTblRoles.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Returns each dialog through the QSavePresetDialog base, so one test body can drive all three.
// Any kind other than the two tested here, a misspelt one included, yields the save dialog.
std::unique_ptr<UI::QSavePresetDialog> MakeNumberDialog(const QString& kind)
{
    if (kind == QLatin1String("go preset"))
        return std::make_unique<UI::QGoPresetDialog>(nullptr);
    if (kind == QLatin1String("go tour"))
        return std::make_unique<UI::QGoTourDialog>(nullptr);
    return std::make_unique<UI::QSavePresetDialog>(nullptr);
}

// Runs a dialog as the live panel does; the action works the shown dialog.
template <class Dialog> int Run(Dialog& dialog, const std::function<void(Dialog*)>& action)
{
    // The flag goes in before exec() because setWindowFlags hides a window that is already shown.
    dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
    // The caller owns the dialog, on the stack or in a unique_ptr, and reads it after exec().
    // Deleting it on close would leave that read dangling and destroy the object twice.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    // The action has to be registered first: exec() does not return until the dialog has ended, so
    // it is the action that must press a button which ends it.
    ModalDriver::WhenModal<Dialog>(action);
    return dialog.exec();
}

// The preset, tour and tour-step lists, in that order.
QList<UI::QPtzManageTblView*> Tables(QWidget* dialog)
{
    QList<UI::QPtzManageTblView*> tables = dialog->findChildren<UI::QPtzManageTblView*>();
    // Sorting by mode makes the order independent of the order in which the dialog creates its
    // tables. Hidden tables are found too, so the indexes stay the same on both pages.
    std::sort(tables.begin(), tables.end(), [](auto* a, auto* b) { return a->Mode() < b->Mode(); });
    return tables;
}

// Every cell text of a table, row by row.
QStringList Cells(UI::QPtzManageTblView* table)
{
    // One string per row, with the cells joined by a bar: a row showing 1 and Gate becomes
    // "1|Gate". Whole tables can then be compared in a single QCOMPARE.
    QStringList cells;
    const QAbstractItemModel* model = table->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < model->columnCount(); ++column)
            texts << model->index(row, column).data().toString();
        cells << texts.join(QLatin1Char('|'));
    }
    return cells;
}

// The expected content of a fresh list: ten rows whose cells all show the row number. With three
// columns it runs from "1|1|1" to "10|10|10".
QStringList NumberedRows(int columns)
{
    QStringList rows;
    for (int n = 1; n <= 10; ++n) {
        QStringList cells;
        for (int column = 0; column < columns; ++column)
            cells << QString::number(n);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// The create and delete buttons, shown ones first, each group from left to right.
QList<QPirelButton*> ToolButtons(QWidget* dialog)
{
    QList<QPirelButton*> buttons;
    // The buttons are picked out by their exact size of 38 x 34, so a change of that size in the
    // dialog empties this list and the index-based tests fail.
    for (QPirelButton* button : dialog->findChildren<QPirelButton*>()) {
        if (button->size() == QSize(38, 34))
            buttons << button;
    }
    // Visibility outranks position, so an index depends on the current page. On the preset page
    // the two shown preset buttons come first; on the tour page all four are shown and the tour
    // pair, lying further left, takes 0 and 1.
    std::sort(buttons.begin(), buttons.end(), [dialog](QPirelButton* a, QPirelButton* b) {
        if (a->isVisible() != b->isVisible())
            return a->isVisible();
        return a->mapTo(dialog, QPoint()).x() < b->mapTo(dialog, QPoint()).x();
    });
    return buttons;
}

} // namespace

class tst_PtzDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void numberDialogs_data();
    void numberDialogs();
    void manageOpensOnThePresetPage();
    void manageSwitchesPages();
    void manageButtonsOnlyLog_data();
    void manageButtonsOnlyLog();
    void manageEndings_data();
    void manageEndings();
    void delegateFlipsTheCheckOnRelease();

private:
    // Shared by all the tests: started once before the first and stopped once after the last.
    CDialogTestHub m_hub;
};

void tst_PtzDialogs::initTestCase()
{
    QVERIFY(m_hub.Start());
}

void tst_PtzDialogs::cleanupTestCase()
{
    m_hub.Stop();
}

void tst_PtzDialogs::cleanup()
{
    // Runs after every test function and every data row, so a failure here points at the row that
    // has just finished.
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

void tst_PtzDialogs::numberDialogs_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("accept");
    QTest::addColumn<QString>("choice");
    // The text GetNumber() must return after the dialog has ended. An empty string also marks the
    // rows in which the dialog is dismissed.
    QTest::addColumn<QString>("number");
    const struct
    {
        const char* kind;
        const char* title;
        const char* accept;
    } kinds[] = {{"save preset", "Save Preset", "Save"}, {"go preset", "Go Preset", "Go"}, {"go tour", "Go Tour", "Go"}};
    // Three kinds with four choices each give twelve rows. Only the title and the accept button's
    // text vary by kind; the numbers are the same for all.
    for (const auto& kind : kinds) {
        QTest::addRow("%s, untouched", kind.kind) << kind.kind << kind.title << kind.accept << "untouched" << "1";
        QTest::addRow("%s, last item", kind.kind) << kind.kind << kind.title << kind.accept << "last" << "256";
        QTest::addRow("%s, cancel", kind.kind) << kind.kind << kind.title << kind.accept << "cancel" << "";
        QTest::addRow("%s, close", kind.kind) << kind.kind << kind.title << kind.accept << "close" << "";
    }
}

void tst_PtzDialogs::numberDialogs()
{
    QFETCH(QString, kind);
    QFETCH(QString, title);
    QFETCH(QString, accept);
    QFETCH(QString, choice);
    QFETCH(QString, number);
    std::unique_ptr<UI::QSavePresetDialog> dialog = MakeNumberDialog(kind);
    // Collected while the dialog is shown and compared after it has ended, since a failing
    // QCOMPARE inside the lambda would leave only the lambda, not the test.
    QStringList labels;
    int items = 0;
    const int result = Run<UI::QSavePresetDialog>(*dialog, [&](UI::QSavePresetDialog* shown) {
        for (const QLabel* label : shown->findChildren<QLabel*>())
            labels << label->text();
        auto* combo = shown->findChild<UI::QColorComboBox*>();
        items = combo->count();
        // One picture per kind is enough, so only the untouched row takes it, before anything is
        // clicked. The kind "go preset" gives live_go_preset.png.
        if (choice == QLatin1String("untouched")) {
            const QString file = QStringLiteral("live_%1.png").arg(QString(kind).replace(QLatin1Char(' '), QLatin1Char('_')));
            QVERIFY(DialogScreenshot::Save(shown, file));
        }
        // With 256 items this selects index 255, whose number is 256: the numbers start at 1 while
        // the indexes start at 0.
        if (choice == QLatin1String("last"))
            combo->setCurrentIndex(combo->count() - 1);
        if (choice == QLatin1String("cancel"))
            DialogButtons::Click(shown, QStringLiteral("Cancel"));
        else if (choice == QLatin1String("close"))
            QTest::mouseClick(DialogButtons::Close(shown), Qt::LeftButton);
        else
            DialogButtons::Click(shown, accept);
    });
    // 1 is QDialog::Accepted and 0 is Rejected. Cancel and the title's close button must both
    // reject and leave the number empty.
    QCOMPARE(result, number.isEmpty() ? 0 : 1);
    QCOMPARE(dialog->GetNumber(), number);
    // Checks the order as well as the texts, the title being found before the field's caption. The
    // outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(labels, (QStringList{title, QStringLiteral("No.")}));
    QCOMPARE(items, 256);
}

void tst_PtzDialogs::manageOpensOnThePresetPage()
{
    UI::QPtzManageDialog dialog(nullptr);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QList<UI::QPtzManageTblView*> tables = Tables(&dialog);
    QCOMPARE(tables.size(), 3);
    UI::QPtzManageTblView* presets = tables.at(0);
    // The cast gives both sides the same type, which QCOMPARE requires.
    QCOMPARE(presets->Mode(), int(TBL_TYPE_PTZ_PRESET));
    QVERIFY(presets->isVisible());
    QVERIFY(!tables.at(1)->isVisible() && !tables.at(2)->isVisible());
    QCOMPARE(presets->size(), QSize(318, 281));
    QCOMPARE(presets->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("NO"));
    QCOMPARE(presets->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("PRESET NAME"));
    QCOMPARE(Cells(presets), NumberedRows(2));
    const QList<QPirelButton*> tools = ToolButtons(&dialog);
    // All four buttons exist from the start and the page only decides which are visible, so the
    // hidden pair is found as well and sorted behind the shown one.
    QCOMPARE(tools.size(), 4);
    QVERIFY(tools.at(0)->isVisible() && tools.at(1)->isVisible());
    QVERIFY(!tools.at(2)->isVisible() && !tools.at(3)->isVisible());
}

void tst_PtzDialogs::manageSwitchesPages()
{
    UI::QPtzManageDialog dialog(nullptr);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    // Placed before it is shown, so that the position check after the page switch can tell whether
    // the resize moved the window.
    dialog.move(50, 60);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* selector = dialog.findChild<UI::QColorComboBox*>();
    QCOMPARE(selector->itemText(0), QStringLiteral("Preset"));
    QCOMPARE(selector->itemText(1), QStringLiteral("Tour"));
    const QList<UI::QPtzManageTblView*> tables = Tables(&dialog);
    UI::QPtzManageTblView* tours = tables.at(1);
    UI::QPtzManageTblView* steps = tables.at(2);

    // Must be announced before the switch that prints it. It is also a check: QtTest fails the
    // test when an announced message never arrives.
    QTest::ignoreMessage(QtDebugMsg, "CurIndex = 1");
    selector->setCurrentIndex(1);
    // The tour page has two lists side by side and is wider than the preset page, 696 against 358,
    // at the same height. The retrying compare allows for a resize that takes effect later.
    QTRY_COMPARE(dialog.size(), QSize(696, 429));
    QCOMPARE(dialog.pos(), QPoint(50, 60));
    QVERIFY(tours->isVisible() && steps->isVisible() && !tables.at(0)->isVisible());
    QVERIFY(tours->mapTo(&dialog, QPoint()).x() < steps->mapTo(&dialog, QPoint()).x());
    QCOMPARE(Cells(tours), NumberedRows(2));
    QCOMPARE(Cells(steps), NumberedRows(3));
    QCOMPARE(steps->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("DURATION(S)"));
    // Tour buttons over the left list, preset buttons over the right one.
    const QList<QPirelButton*> tools = ToolButtons(&dialog);
    for (int i = 0; i < 4; ++i)
        QVERIFY(tools.at(i)->isVisible());
    const auto left = [&dialog](QWidget* widget) { return widget->mapTo(&dialog, QPoint()).x(); };
    // 38 is the button width, so the second tour button has to end at or before the left edge of
    // the step list.
    QVERIFY(left(tools.at(1)) + 38 <= left(steps));
    QVERIFY(left(tools.at(2)) >= left(steps));
    // Delivers pending layout requests now, so that the picture shows the final arrangement.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QVERIFY(DialogScreenshot::Save(&dialog, QStringLiteral("live_ptz_manage_tour.png")));

    QTest::ignoreMessage(QtDebugMsg, "CurIndex = 0");
    selector->setCurrentIndex(0);
    QTRY_COMPARE(dialog.size(), QSize(358, 429));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QVERIFY(DialogScreenshot::Save(&dialog, QStringLiteral("live_ptz_manage_preset.png")));
    QVERIFY(tables.at(0)->isVisible() && !tours->isVisible() && !steps->isVisible());
    // These are the pointers taken on the tour page, not a fresh sorted list: 0 and 1 are still
    // the tour buttons and must be hidden, while 2 and 3 are the preset buttons and stay.
    QVERIFY(!tools.at(0)->isVisible() && !tools.at(1)->isVisible());
    QVERIFY(tools.at(2)->isVisible() && tools.at(3)->isVisible());
}

void tst_PtzDialogs::manageButtonsOnlyLog_data()
{
    // An index into ToolButtons() on the tour page, where all four buttons are visible and sorted
    // purely from left to right.
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("line");
    QTest::newRow("tour create") << 0 << "Tour Create";
    QTest::newRow("tour delete") << 1 << "Tour Delete";
    QTest::newRow("preset create") << 2 << "Preset Create";
    QTest::newRow("preset delete") << 3 << "Preset Delete";
}

void tst_PtzDialogs::manageButtonsOnlyLog()
{
    QFETCH(int, button);
    QFETCH(QString, line);
    UI::QPtzManageDialog dialog(nullptr);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::ignoreMessage(QtDebugMsg, "CurIndex = 1");
    // The row indexes hold only after this switch. On the preset page index 0 would be a preset
    // button, and the tour buttons could not be clicked.
    dialog.findChild<UI::QColorComboBox*>()->setCurrentIndex(1);
    QList<QStringList> before;
    for (UI::QPtzManageTblView* table : Tables(&dialog))
        before << Cells(table);
    // The expected line is the proof that the click reached the right button, since nothing else
    // about the dialog may change.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(line));
    QTest::mouseClick(ToolButtons(&dialog).at(button), Qt::LeftButton);
    QList<QStringList> after;
    for (UI::QPtzManageTblView* table : Tables(&dialog))
        after << Cells(table);
    // Covers all three lists, so a button that altered a list other than its own would be noticed
    // too.
    QCOMPARE(after, before);
    QVERIFY(dialog.isVisible());
}

void tst_PtzDialogs::manageEndings_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("save") << "Save" << 1;
    QTest::newRow("close") << "Close" << 0;
    // An empty name stands for the close button in the title, which is found by
    // DialogButtons::Close() and not by its text.
    QTest::newRow("title close button") << "" << 0;
}

void tst_PtzDialogs::manageEndings()
{
    QFETCH(QString, button);
    QFETCH(int, result);
    UI::QPtzManageDialog dialog(nullptr);
    QCOMPARE(Run<UI::QPtzManageDialog>(dialog, [&button](UI::QPtzManageDialog* shown) {
                 if (button.isEmpty())
                     QTest::mouseClick(DialogButtons::Close(shown), Qt::LeftButton);
                 else
                     DialogButtons::Click(shown, button);
             }),
             result);
}

void tst_PtzDialogs::delegateFlipsTheCheckOnRelease()
{
    QWidget window;
    window.resize(360, 320);
    GUI_SKIN::CSkinEntry* skin = QGlobalConfig::GetInstance()->GetSkinLibrary();
    auto* table = new UI::QPtzManageTblView(&window, skin, TBL_TYPE_PTZ_PRESET);
    // The same size as the preset list has in the dialog, so the cell geometry matches real use.
    table->setGeometry(10, 10, 318, 281);
    table->changeViewMode(TBL_TYPE_PTZ_PRESET, new QCommonTblListModel(table, 2, TBL_TYPE_PTZ_PRESET, skin));
    commonIndexData entry;
    entry.listNames = QStringList{QStringLiteral("1"), QStringLiteral("Gate")};
    entry.nNumber = 1;
    table->InsertItem(0, entry);
    auto* delegate = new UI::QPtzManageTblDelegate(table, 0, skin);
    // The check box is off by default; without switching it on below, the clicks would not be
    // tested against a box at all.
    QVERIFY(!delegate->m_bCheckBox);
    delegate->m_bCheckBox = true;
    table->setItemDelegate(delegate);
    window.show();
    // Wait for the window before asking for cell rectangles, so that the table has its final
    // layout.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy checks(delegate, &UI::QPtzManageTblDelegate::signalCheckClicked);

    const QModelIndex first = table->model()->index(0, 0);
    const QRect cell = table->visualRect(first);
    // The indicator sits 17 pixels into the cell; a release far right of it does nothing.
    const QPoint indicator(cell.left() + 17 + 6, cell.center().y());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(cell.right() - 4, cell.center().y()));
    QCOMPARE(checks.count(), 0);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, indicator);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, indicator);
    QCOMPARE(checks.count(), 2);
    // Two clicks on the same spot must report on and then off, each with 0 as the first argument.
    // Clicking only once would not show that the state is flipped and not merely set.
    QCOMPARE(checks.at(0), (QList<QVariant>{0, true}));
    QCOMPARE(checks.at(1), (QList<QVariant>{0, false}));
    // The model agrees with the last signal: after an even number of flips the stored state is off
    // again.
    QCOMPARE(first.data(ROLE_CHECK_STATE).toInt(), int(CHECK_STATE_OFF));
}

QTEST_MAIN(tst_PtzDialogs)
#include "tst_PtzDialogs.moc"
