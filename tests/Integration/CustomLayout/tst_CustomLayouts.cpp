// Layouts of the operator's own, end to end. The program runs twice in child processes of
// this test, on one user's folders. The first run merges four views of a 4x4 grid with
// the mouse, saves the result by name and finds it in the layout picker of a Live tab of
// another window; a name the database refuses is not saved. The second run finds the
// layout again, shows it in two windows and deletes it from the picker, which returns
// both panels to the 4x4 grid.
#include "Brevmont.h"
#include "CProgramRig.h"
#include "CQuestionAnswerer.h"
#include "CVistrel.h"
#include "CVistrelSurface.h"
#include "FavoriteTesting.h"
#include "LivePanel.h"
#include "MainPanel.h"
#include "QGlobalConfig.h"
#include "QJvMenu.h"
#include "QJvTableView.h"
#include "QPirelButton.h"
#include "QSaveLayoutDialog.h"
#include "QSelecteLayoutDialog.h"
#include "QTextColorButton.h"
#include "SqlFile.h"
#include "TabBar.h"
#include "TabWidget.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <QtTest>

using namespace FavoriteTesting;

namespace {

const char kPhase[] = "BREVMONT_LAYOUT_PHASE";
const char kMerged[] = "Merged Four";
const char kRefused[] = "Refused Name";
const char kSplit[] = "Split Again";
constexpr int kFirstUserLayout = 9;
constexpr int kGrid4x4 = 4;
const QPoint kPopupPosition(900, 700);

void SaveScreen(const QString& name)
{
    QTest::qWait(300);
    GrabScreen().save(ScreenshotPath(name));
}

QString DatabasePath()
{
    return qEnvironmentVariable("BREVMONT_LAYOUT_DB");
}

// Index, key, name, number and view count of every stored user layout.
QStringList StoredUserLayouts(const QString& database)
{
    QStringList rows;
    for (const QString& row : SqlFile(database).Column(QStringLiteral(
             "SELECT layout_index || '|' || unique_key || '|' || layout_name || '|' || view_layout || '|' || "
             "layout_xml FROM tbl_layouts WHERE view_layout > 8"))) {
        rows << row.section('|', 0, 3) + QLatin1Char('|') +
                QString::number(CLayoutItem(row.section('|', 4)).mapViews.size());
    }
    return rows;
}

// The tab bar of the main panel that holds the panel.
TabBar* BarOf(SELVANTAV2::DispPanel* panel)
{
    return panel->GetMainPanel()->GetTabWidget()->GetTabBar();
}

// Which of the bar's four layout buttons show.
QList<bool> LayoutButtonsShown(TabBar* bar)
{
    QList<bool> shown;
    for (int i = 0; i < 4; ++i)
        shown << (bar->LayoutButton(i) && bar->LayoutButton(i)->isVisible());
    return shown;
}

const QList<bool> kAllShown{true, true, true, true};
const QList<bool> kNoneShown{false, false, false, false};

// The centre of the view on the surface's window.
QPoint ViewCentre(SELVANTAV2::DispPanel* panel, int view)
{
    QRect rect;
    panel->GetVistrel()->GetRect(view, rect);
    return rect.center();
}

void ClickView(SELVANTAV2::DispPanel* panel, int view, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mouseClick(panel->GetVistrel()->GetSurface(), button, modifiers, ViewCentre(panel, view));
}

QAbstractButton* ButtonWithText(QWidget* parent, const QString& text)
{
    for (QAbstractButton* button : parent->findChildren<QAbstractButton*>()) {
        if (button->text() == text && button->isVisible())
            return button;
    }
    return nullptr;
}

void ClosePicker(SELVANTAV2::LivePanel* live)
{
    QTest::keyClick(live->GetSelectLayoutView(), Qt::Key_Escape);
    QTRY_VERIFY(!live->GetSelectLayoutView());
}

// The panel's picker, opened with the control bar's Layout button (one still shown, as
// the window system may leave it after a question, is closed first).
UI::QSelecteLayoutDialog* OpenPicker(SELVANTAV2::LivePanel* live)
{
    if (live->GetSelectLayoutView() && live->GetSelectLayoutView()->isVisible())
        ClosePicker(live);
    QTest::mouseClick(live->GetBarButton(SELVANTAV2::LivePanel::Layout), Qt::LeftButton);
    UI::QSelecteLayoutDialog* picker = live->GetSelectLayoutView();
    return picker && QTest::qWaitForWindowExposed(picker) ? picker : nullptr;
}

// The names the picker's table lists, in row order.
QStringList PickerNames(UI::QSelecteLayoutDialog* picker)
{
    QStringList names;
    const QAbstractItemModel* model = picker->findChild<UI::QJvTableView*>()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data(Qt::ToolTipRole).toString();
    return names;
}

// The panel's picker with its first row clicked; null when it did not open.
UI::QSelecteLayoutDialog* PickFirstRow(SELVANTAV2::LivePanel* live, QPoint* rowCentre = nullptr)
{
    UI::QSelecteLayoutDialog* picker = OpenPicker(live);
    if (!picker)
        return nullptr;
    UI::QJvTableView* table = picker->findChild<UI::QJvTableView*>();
    const QPoint row = table->visualRect(table->model()->index(0, 0)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, row);
    if (rowCentre)
        *rowCentre = row;
    return picker;
}

// The names of the user layouts the panel's surface knows.
QStringList SurfaceLayoutNames(SELVANTAV2::DispPanel* panel)
{
    CCustomLayout layouts;
    panel->GetVistrel()->GetCustomLayout(layouts);
    QStringList names;
    for (auto it = layouts.mapLayouts.cbegin(); it != layouts.mapLayouts.cend(); ++it) {
        if (it.key() >= kFirstUserLayout)
            names << it.value().strName;
    }
    return names;
}

// Types the name into every "Save Layout" dialog that runs and saves.
class CSaveAnswerer : public QObject
{
public:
    explicit CSaveAnswerer(const QString& name)
    {
        connect(&m_timer, &QTimer::timeout, this, [name] {
            auto* dialog = qobject_cast<UI::QSaveLayoutDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            dialog->findChild<QLineEdit*>()->setText(name);
            if (QAbstractButton* save = ButtonWithText(dialog, QStringLiteral("Save")))
                QTest::mouseClick(save, Qt::LeftButton);
        });
        m_timer.start(20);
    }

private:
    QTimer m_timer;
};

// Adds a Live tab to the embedded panel and drags it out into a popup; its live panel.
SELVANTAV2::LivePanel* LiveInPopup(Brevmont* window)
{
    SELVANTAV2::MainPanel* base = window->GetMainPanel(0);
    if (!base->GetTabWidget()->addDisplay(PRIMARY_LIVE_NEXT))
        return nullptr;
    DragTabOut(base, 1);
    if (!QTest::qWaitFor([window] { return Popups(window).size() == 1; }))
        return nullptr;
    // Aside, so that the screenshots show the embedded panel's views.
    Popups(window).first()->move(kPopupPosition);
    return Live(window, PRIMARY_LIVE_2);
}

// The started program with a Live tab in its main window and one in a popup.
struct TwoWindows
{
    Brevmont* window = nullptr;
    SELVANTAV2::LivePanel* live = nullptr;
    SELVANTAV2::LivePanel* other = nullptr; // null when something failed
};

TwoWindows StartTwoWindows()
{
    TwoWindows started;
    started.window = StartProgram();
    started.live = started.window ? Live(started.window) : nullptr;
    if (started.live)
        started.other = LiveInPopup(started.window);
    return started;
}

// Starts editing a new layout from the panel's picker.
bool AddLayout(SELVANTAV2::LivePanel* live)
{
    UI::QSelecteLayoutDialog* picker = OpenPicker(live);
    QAbstractButton* add = picker ? ButtonWithText(picker, QStringLiteral("Add Layout")) : nullptr;
    if (!add)
        return false;
    QTest::mouseClick(add, Qt::LeftButton);
    // The closed picker leaves the focus to no window (no window manager here), and Qt makes
    // the program inactive a moment later, closing any menu then open: the operator's
    // window takes the focus back first.
    live->activateWindow();
    return QTest::qWaitForWindowActive(live->window()) && live->GetVistrel()->IsEnableCustomLayout();
}

} // namespace

// One run of the program, chosen by the phase's name.
class LayoutPhase : public QObject
{
    Q_OBJECT

private slots:
    void save();
    void restart();
    // A run that failed half-way still shuts the program down.
    void cleanup();
};

void LayoutPhase::cleanup()
{
    CloseProgramLeftRunning();
}

void LayoutPhase::save()
{
    const TwoWindows started = StartTwoWindows();
    QVERIFY(started.other);
    Brevmont* window = started.window;
    SELVANTAV2::LivePanel* live = started.live;
    SELVANTAV2::LivePanel* other = started.other;
    QCOMPARE(live->GetViewLayout(), kGrid4x4);

    // The picker sits on the monitor's bottom-right corner; a second click closes it.
    UI::QSelecteLayoutDialog* picker = OpenPicker(live);
    QVERIFY(picker);
    const QWidget* monitor = nullptr;
    for (QWidget* child : live->findChildren<QWidget*>()) {
        if (child->inherits("QWindowContainer"))
            monitor = child->parentWidget();
    }
    QVERIFY(monitor);
    QCOMPARE(picker->mapToGlobal(QPoint(picker->width() - 1, picker->height() - 1)),
             monitor->mapToGlobal(QPoint(monitor->width() - 1, monitor->height() - 1)));
    QTest::mouseClick(live->GetBarButton(SELVANTAV2::LivePanel::Layout), Qt::LeftButton);
    QVERIFY(!live->GetSelectLayoutView());

    // Editing: only the editing window's bar shows the buttons; every Layout button is off.
    QVERIFY(AddLayout(live));
    TabBar* bar = BarOf(live);
    QTRY_COMPARE(LayoutButtonsShown(bar), kAllShown);
    QCOMPARE(LayoutButtonsShown(BarOf(other)), kNoneShown);
    QVERIFY(!live->GetBarButton(SELVANTAV2::LivePanel::Layout)->isEnabled());
    QVERIFY(!other->GetBarButton(SELVANTAV2::LivePanel::Layout)->isEnabled());
    // Another tab in front hides the buttons; the edited one in front shows them again.
    TabWidget* tabs = live->GetMainPanel()->GetTabWidget();
    QVERIFY(tabs->addDisplay(PRIMARY_LIVE_NEXT));
    tabs->setCurrentIndex(tabs->count() - 1);
    QTRY_COMPARE(LayoutButtonsShown(bar), kNoneShown);
    tabs->setCurrentIndex(tabs->indexOf(live));
    QTRY_COMPARE(LayoutButtonsShown(bar), kAllShown);

    // Views 0, 1, 4 and 5 selected with the mouse and merged from the context menu.
    const int cell = ViewCentre(live, 1).x() - ViewCentre(live, 0).x();
    ClickView(live, 0);
    ClickView(live, 5, Qt::LeftButton, Qt::ShiftModifier);
    ClickView(live, 5, Qt::RightButton);
    QJvMenu* menu = live->GetCustomLayoutMenu();
    QTRY_VERIFY(menu->isVisible());
    QStringList entries;
    for (const QAction* action : menu->actions())
        entries << action->text();
    QCOMPARE(entries, (QStringList{"Merge", "Unmerge", "Save Layout", "Cancel Layout"}));
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(menu->actions().at(0)).center());
    QTRY_VERIFY(live->GetVistrel()->IsShowChannel(12) && !live->GetVistrel()->IsShowChannel(13));
    QRect merged;
    QVERIFY(live->GetVistrel()->GetRect(0, merged));
    QVERIFY2(qAbs(merged.width() - 2 * cell) <= 2, qPrintable(QString::number(merged.width())));
    SaveScreen(QStringLiteral("custom_layout_editing.png"));

    // Saved by name through the bar's button: stored, shown, known to the other window.
    {
        CSaveAnswerer answer(kMerged);
        QTest::mouseClick(bar->LayoutButton(2), Qt::LeftButton);
    }
    QVERIFY(!live->GetVistrel()->IsEnableCustomLayout());
    QCOMPARE(LayoutButtonsShown(bar), kNoneShown);
    QVERIFY(live->GetBarButton(SELVANTAV2::LivePanel::Layout)->isEnabled());
    QVERIFY(other->GetBarButton(SELVANTAV2::LivePanel::Layout)->isEnabled());
    QCOMPARE(live->GetViewLayout(), kFirstUserLayout);
    QCOMPARE(live->GetCurrentLayoutItem().strName, QString(kMerged));
    QVERIFY(!live->GetCurrentLayoutItem().strKey.isEmpty());
    QCOMPARE(SurfaceLayoutNames(other), QStringList{kMerged});
    SaveScreen(QStringLiteral("custom_layout_saved.png"));
    picker = OpenPicker(other);
    QVERIFY(picker);
    QCOMPARE(PickerNames(picker), QStringList{kMerged});
    ClosePicker(other);

    // A name the database refuses: reported, not saved anywhere, editing goes on.
    QVERIFY(SqlFile(DatabasePath()).RefuseInserts(QStringLiteral("tbl_layouts"), QStringLiteral("layout_name"),
                                                  kRefused));
    live->ChangeLayout(kGrid4x4);
    QVERIFY(AddLayout(live));
    ClickView(live, 0);
    ClickView(live, 1, Qt::LeftButton, Qt::ShiftModifier);
    QTest::mouseClick(bar->LayoutButton(0), Qt::LeftButton);
    QTRY_VERIFY(!live->GetVistrel()->IsShowChannel(15));
    {
        CQuestionAnswerer done(QStringLiteral("Done"));
        CSaveAnswerer answer(kRefused);
        QTest::mouseClick(bar->LayoutButton(2), Qt::LeftButton);
        QCOMPARE(done.Questions().size(), 1);
        QVERIFY(done.Questions().first().contains(QStringLiteral("The layout could not be saved.")));
    }
    QVERIFY(live->GetVistrel()->IsEnableCustomLayout());
    QCOMPARE(LayoutButtonsShown(bar), kAllShown);
    QCOMPARE(live->GetViewLayout(), kGrid4x4);
    QCOMPARE(SurfaceLayoutNames(live), QStringList{kMerged});
    QCOMPARE(SurfaceLayoutNames(other), QStringList{kMerged});
    QTest::mouseClick(bar->LayoutButton(3), Qt::LeftButton);
    QVERIFY(!live->GetVistrel()->IsEnableCustomLayout());
    QCOMPARE(LayoutButtonsShown(bar), kNoneShown);
    window->closeWindowEx();
}

void LayoutPhase::restart()
{
    const TwoWindows started = StartTwoWindows();
    QVERIFY(started.other);
    Brevmont* window = started.window;
    SELVANTAV2::LivePanel* live = started.live;
    SELVANTAV2::LivePanel* other = started.other;

    // Chosen in the picker with a double click here, and shown in the other window too.
    QVERIFY(OpenPicker(live));
    QCOMPARE(PickerNames(live->GetSelectLayoutView()), QStringList{kMerged});
    SaveScreen(QStringLiteral("custom_layout_picker_after_restart.png"));
    ClosePicker(live);
    QPoint row;
    UI::QSelecteLayoutDialog* picker = PickFirstRow(live, &row);
    QVERIFY(picker);
    QTest::mouseDClick(picker->findChild<UI::QJvTableView*>()->viewport(), Qt::LeftButton, Qt::NoModifier, row);
    QTRY_COMPARE(live->GetViewLayout(), kFirstUserLayout);
    QVERIFY(!live->GetVistrel()->IsShowChannel(13));
    other->ChangeLayout(kFirstUserLayout);
    QCOMPARE(other->GetViewLayout(), kFirstUserLayout);

    // Modified: the merged view split again. A rewrite the database refuses changes
    // nothing; the next one keeps the row's index and key.
    const QStringList before = StoredUserLayouts(DatabasePath());
    QCOMPARE(before.size(), 1);
    picker = PickFirstRow(live);
    QVERIFY(picker);
    QTest::mouseClick(ButtonWithText(picker, QStringLiteral("Modify")), Qt::LeftButton);
    QVERIFY(live->GetVistrel()->IsEnableCustomLayout());
    TabBar* bar = BarOf(live);
    ClickView(live, 0);
    QTest::mouseClick(bar->LayoutButton(1), Qt::LeftButton);
    QTRY_VERIFY(live->GetVistrel()->IsShowChannel(15));
    QVERIFY(SqlFile(DatabasePath()).RefuseUpdates(QStringLiteral("tbl_layouts"), QStringLiteral("layout_name"),
                                                  kRefused));
    {
        CQuestionAnswerer done(QStringLiteral("Done"));
        CSaveAnswerer answer(kRefused);
        QTest::mouseClick(bar->LayoutButton(2), Qt::LeftButton);
        QCOMPARE(done.Questions().size(), 1);
    }
    QVERIFY(live->GetVistrel()->IsEnableCustomLayout());
    QCOMPARE(StoredUserLayouts(DatabasePath()), before);
    QCOMPARE(SurfaceLayoutNames(other), QStringList{kMerged});
    QVERIFY(!other->GetVistrel()->IsShowChannel(13));
    QCOMPARE(QGlobalConfig::GetInstance()->GetLayout(before.first().section('|', 0, 0).toInt())->strLayoutName,
             QString(kMerged));
    {
        CSaveAnswerer answer(kSplit);
        QTest::mouseClick(bar->LayoutButton(2), Qt::LeftButton);
    }
    QVERIFY(!live->GetVistrel()->IsEnableCustomLayout());
    QCOMPARE(StoredUserLayouts(DatabasePath()),
             QStringList{before.first().section('|', 0, 1) + QStringLiteral("|%1|9|16").arg(kSplit)});
    QCOMPARE(SurfaceLayoutNames(other), QStringList{kSplit});
    QTRY_VERIFY(other->GetVistrel()->IsShowChannel(15));

    // A delete the database refuses is reported and changes nothing.
    QVERIFY(SqlFile(DatabasePath()).RefuseDeletes(QStringLiteral("tbl_layouts"), QStringLiteral("layout_name"),
                                                  kSplit));
    picker = PickFirstRow(live);
    QVERIFY(picker);
    {
        CQuestionAnswerer ok(QStringLiteral("OK"));
        CQuestionAnswerer done(QStringLiteral("Done"));
        QTest::mouseClick(ButtonWithText(picker, QStringLiteral("Delete")), Qt::LeftButton);
        QCOMPARE(done.Questions(), QStringList{"The layout could not be deleted."});
    }
    for (SELVANTAV2::LivePanel* panel : {live, other}) {
        QCOMPARE(panel->GetViewLayout(), kFirstUserLayout);
        QCOMPARE(SurfaceLayoutNames(panel), QStringList{kSplit});
    }
    QCOMPARE(StoredUserLayouts(DatabasePath()).size(), 1);
    QVERIFY(SqlFile(DatabasePath()).Exec(QStringLiteral("DROP TRIGGER refuse_DELETE_tbl_layouts")));

    // Deleted from the picker: asked naming the layout, then both panels show 4x4.
    picker = PickFirstRow(live);
    QVERIFY(picker);
    {
        CQuestionAnswerer ok(QStringLiteral("OK"));
        QTest::mouseClick(ButtonWithText(picker, QStringLiteral("Delete")), Qt::LeftButton);
        QCOMPARE(ok.Questions().size(), 1);
        QVERIFY2(ok.Questions().first().contains(QStringLiteral("You are using %1 Layout currently.").arg(kSplit)),
                 qPrintable(ok.Questions().first()));
    }
    for (SELVANTAV2::LivePanel* panel : {live, other}) {
        QCOMPARE(panel->GetViewLayout(), kGrid4x4);
        QCOMPARE(panel->GetVistrel()->GetViewLayout(), kGrid4x4);
        QVERIFY(panel->GetVistrel()->IsShowChannel(15));
        QCOMPARE(SurfaceLayoutNames(panel), QStringList());
    }
    window->closeWindowEx();
}

class tst_CustomLayouts : public QObject
{
    Q_OBJECT

private slots:
    void mergedLayoutIsStoredKeptAndDeleted();

private:
    // Runs the program in a child process through the phase; true when it passed.
    bool Run(const QString& phase);
    QString Database() const { return DataFolder(m_rig.Root()) + QStringLiteral("/configDatabase.db3"); }

    CProgramRig m_rig;
};

bool tst_CustomLayouts::Run(const QString& phase)
{
    QProcessEnvironment environment = m_rig.Environment();
    environment.insert(kPhase, phase);
    environment.insert("BREVMONT_LAYOUT_DB", Database());
    return RunChild(environment);
}

void tst_CustomLayouts::mergedLayoutIsStoredKeptAndDeleted()
{
    QVERIFY(m_rig.IsValid());
    QVERIFY(Run(QStringLiteral("save")));
    const QStringList stored = StoredUserLayouts(Database());
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().section('|', 2), QStringLiteral("%1|9|13").arg(kMerged));
    QVERIFY(!stored.first().section('|', 1, 1).isEmpty());
    QVERIFY(Run(QStringLiteral("restart")));
    QCOMPARE(StoredUserLayouts(Database()), QStringList());
}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    return RunPhaseOrTest<LayoutPhase, tst_CustomLayouts>(argc, argv, kPhase);
}

#include "tst_CustomLayouts.moc"
