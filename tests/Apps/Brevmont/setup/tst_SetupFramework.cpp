// The setup page framework on the real skin: the shared context before any window, the
// menu bar's items and selection, hosts with one and with two pages driven by clicks,
// what the hosts hand on to their pages, and Escape on a page.
#include "CConnectionWarningGuard.h"
#include "CDialogTestHub.h"
#include "CKitTestEnvironment.h"
#include "CSetupTestPage.h"
#include "QDeviceDlg.h"
#include "QEventDlg.h"
#include "QMenuWidget.h"
#include "QTabDialog.h"
#include "QTextColorButton.h"
#include "SvSetupContainer.h"

#include <QFontMetrics>
#include <QTest>

namespace {

// Adds nothing to QMenuDialog, so whatever the tests see on such a page is the behaviour of the
// base class.
class CPlainPage : public QMenuDialog
{
public:
    CPlainPage(QWidget* parent, Qt::WindowFlags flags)
        : QMenuDialog(parent, flags)
    {
    }
};

// A host with two pages and its menu bar shown, as the user dialogs have.
class CTwoPageHost : public QTabDialog
{
public:
    CTwoPageHost()
        : QTabDialog(nullptr, {})
    {
        // Both pages are given the same setup value and differ in their label alone. The order of
        // these calls fixes the indexes: First is page and menu item 0, Second is 1.
        InitMenu<CPlainPage>(eSetupUsers, nullptr, QStringLiteral("First"));
        InitMenu<CPlainPage>(eSetupUsers, nullptr, QStringLiteral("Second"));
        m_pMenu->show();
        // The slot takes an item id, which starts at 1, and not an index. Id 1 therefore selects
        // item 0 and brings up the first page.
        m_pMenu->slotClickedMenuButton(1);
    }
};

// Keeps the reported indexes in order of arrival, so a test can tell a repeated report from a
// missing one.
struct CRecordingCallback : QMenuWidget::Callback
{
    void OnMenuWigetSelChanged(QMenuWidget*, int index) override { reports.append(index); }
    QList<int> reports;
};

} // namespace

class tst_SetupFramework : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void menuBarItems();
    void menuBarSelection_data();
    void menuBarSelection();
    void singlePageHostShowsItsPageWithoutMenu();
    void twoPageHostSwitchesByMenuClicks();
    void hostHandsOnToItsPage();
    void pageKeepsItsShownState();

private:
    // Started in initTestCase after the check of the empty context and stopped in cleanupTestCase,
    // so the tests in between share it.
    CDialogTestHub m_hub;
};

void tst_SetupFramework::initTestCase()
{
    // A page made before any setup window finds an empty context.
    QVERIFY(!SvSetupContainer::sSvsetupContainer);
    {
        CPlainPage page(nullptr, {});
        SvSetupContainer* context = SvSetupContainer::sSvsetupContainer;
        QVERIFY(context);
        // This has to be checked before the lines below fill in the skin and the container, or the
        // pointers would no longer be null.
        QVERIFY(!context->mainContainer && !context->skinEntry && !context->windowCallback && !context->setupConfig);
        QCOMPARE(context->m_nTempDeviceIndex, 0);
    }
    QVERIFY(m_hub.Start());
    SvSetupContainer::Get()->skinEntry = CKitTestEnvironment::Skin();
    SvSetupContainer::Get()->mainContainer = CKitTestEnvironment::Container();
}

void tst_SetupFramework::cleanupTestCase()
{
    m_hub.Stop();
}

void tst_SetupFramework::cleanup()
{
    // QtTest calls this after every test function, also after those that never called Install, so
    // Remove has to work without it.
    SetupTestPages::Remove();
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

void tst_SetupFramework::menuBarItems()
{
    // Declared before the menu bar so that it is destroyed after it; the menu is given a plain
    // pointer to it.
    CRecordingCallback callback;
    QMenuWidget menu(nullptr, &callback);
    QFont font = menu.font();
    font.setPixelSize(15);
    menu.SetMenuFont(&font, Qt::white, Qt::white, Qt::white, Qt::gray, Qt::yellow);
    // The height of 30 is taken over, but the width of 10 is too small for the text and the
    // buttons come out wider.
    menu.SetButtonSize(QSize(10, 30));
    QCOMPARE(menu.AddMenu(QStringLiteral("Event")), 0);
    QCOMPARE(menu.AddMenu(QString()), 1);
    QCOMPARE(menu.AddMenu(QStringLiteral("Map")), 2);
    // The expected width is the text's advance in the menu font plus 32 pixels: a text of 40
    // pixels gives a button of 72. The item without a text is expected to be as wide as this one.
    const int eventWidth = QFontMetrics(font).horizontalAdvance(QStringLiteral("Event")) + 32;
    QCOMPARE(menu.GetItem(0)->button->size(), QSize(eventWidth, 30));
    QCOMPARE(menu.GetItem(1)->button->size(), QSize(eventWidth, 30));
    QCOMPARE(menu.GetItem(0)->id, 1);
    QCOMPARE(menu.GetItem(2)->id, 3);

    menu.SetItemData(2, 77);
    QCOMPARE(menu.FindItemData(77), 2);
    // The count is one past the last index. Reading there yields 0, and selecting there leaves no
    // selection and reports nothing to the callback.
    QCOMPARE(menu.GetItemData(menu.GetCount()), quint64(0));
    menu.SetCurSel(menu.GetCount());
    QCOMPARE(menu.GetCurSel(), -1);
    QVERIFY(callback.reports.isEmpty());

    // Taking item 0 out moves the others down; they keep their ids and data.
    UI::QTextColorButton* taken = menu.GetItem(0)->button;
    // The button's pointer is fetched before this call because afterwards the item can no longer
    // be reached through the menu.
    menu.DeleteMenu(0);
    QCOMPARE(menu.GetCount(), 2);
    // From here on an id is no longer the index plus one: the item at index 0 has id 2.
    QCOMPARE(menu.GetItem(0)->id, 2);
    QCOMPARE(menu.FindItemData(77), 1);
    QCOMPARE(taken->parent(), &menu);
    // DeleteMenu leaves the button alive as a child of the menu. Deleting it here is allowed
    // because a QObject takes itself off its parent's list, so the menu does not delete it again.
    delete taken;
}

void tst_SetupFramework::menuBarSelection_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QList<bool>>("buttons");
    QTest::newRow("first item") << 1 << 0 << QList<bool>{true, false};
    QTest::newRow("second item") << 2 << 1 << QList<bool>{false, true};
    // An unknown id still unselects both buttons, while the current selection stays at 0 and is
    // reported once more.
    QTest::newRow("no item has the id") << 9 << 0 << QList<bool>{false, false};
}

void tst_SetupFramework::menuBarSelection()
{
    QFETCH(int, id);
    QFETCH(int, selected);
    QFETCH(QList<bool>, buttons);
    CRecordingCallback callback;
    QMenuWidget menu(nullptr, &callback);
    menu.AddMenu(QStringLiteral("First"));
    menu.AddMenu(QStringLiteral("Second"));
    // Gives every data row the same start: item 0 is selected and the first report is 0.
    menu.slotClickedMenuButton(1);
    menu.slotClickedMenuButton(id);
    QCOMPARE(menu.GetCurSel(), selected);
    // The second click is reported even when it changes nothing, so the row with id 1 expects 0
    // and 0.
    QCOMPARE(callback.reports, (QList<int>{0, selected}));
    for (int i = 0; i < buttons.size(); ++i)
        QCOMPARE(menu.GetItem(i)->button->IsSelected(), buttons.at(i));
}

void tst_SetupFramework::singlePageHostShowsItsPageWithoutMenu()
{
    QEventDlg host(nullptr, {});
    host.resize(600, 400);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QMenuWidget* menu = host.GetMenu();
    QVERIFY(menu);
    // With a single page the item exists and is selected, but the bar itself stays hidden.
    QVERIFY(!menu->isVisible());
    QCOMPARE(menu->GetCount(), 1);
    QCOMPARE(menu->GetItem(0)->id, 1);
    QCOMPARE(menu->GetCurSel(), 0);
    QMenuDialog* page = host.GetPage(0);
    QVERIFY(page && page->isVisible() && page->IsShow());
    // Comparing the class name through the meta object avoids the need for the page's own header.
    QCOMPARE(page->metaObject()->className(), "QEventRegisterDlg");
    QCOMPARE(menu->GetItem(0)->button->text(), QStringLiteral("Event"));

    // Escape on the page closes nothing.
    page->setFocus();
    QTest::keyClick(page, Qt::Key_Escape);
    // Gives a close that was posted to the event loop time to take effect before the check.
    QTest::qWait(20);
    QVERIFY(page->isVisible() && host.isVisible());
}

void tst_SetupFramework::twoPageHostSwitchesByMenuClicks()
{
    CTwoPageHost host;
    host.resize(600, 400);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QMenuWidget* menu = host.GetMenu();
    QVERIFY(menu->isVisible());
    QMenuDialog* first = host.GetPage(0);
    QMenuDialog* second = host.GetPage(1);
    QVERIFY(first->isVisible() && !second->isVisible());
    // The first page is showing at the start, so every click in this sequence switches, and the
    // second page is also reached a second time.
    for (int index : {1, 0, 1}) {
        QTest::mouseClick(menu->GetItem(index)->button, Qt::LeftButton);
        QCOMPARE(menu->GetCurSel(), index);
        QCOMPARE(first->isVisible(), index == 0);
        QCOMPARE(second->isVisible(), index == 1);
        QVERIFY(menu->GetItem(index)->button->IsSelected());
    }
}

void tst_SetupFramework::hostHandsOnToItsPage()
{
    // Has to come before the host is made, because the host already has its page when its
    // constructor returns.
    SetupTestPages::Install();
    QDeviceDlg host(nullptr, {});
    auto* page = qobject_cast<CSetupTestPage*>(host.GetPage(0));
    QVERIFY(page);
    host.LoadToDlgItems(nullptr);
    QVERIFY(!page->m_pLoaded);
    page->m_nPending = 3;
    // The host returns the page's pending count. The first save also uses it up, so 3 is followed
    // by 0.
    QCOMPARE(host.SaveToDlgItems(nullptr, true), qint64(3));
    QCOMPARE(host.SaveToDlgItems(nullptr, true), qint64(0));
    host.UpdateData(false);
    host.UpdateData(true);
    QCOMPARE(page->m_updates, (QList<bool>{false, true}));
}

void tst_SetupFramework::pageKeepsItsShownState()
{
    CPlainPage page(nullptr, {});
    // Hiding a page that was never shown is the one call here that returns false. Hiding it after
    // it was shown, as the last call does, returns true.
    QCOMPARE(page.ShowWindow(false), false);
    QVERIFY(page.IsHide());
    QCOMPARE(page.ShowWindow(true), true);
    QVERIFY(page.isVisible());
    QCOMPARE(page.ShowWindow(true), true);
    QCOMPARE(page.ShowWindow(false), true);
    QVERIFY(!page.isVisible() && page.IsHide());
}

QTEST_MAIN(tst_SetupFramework)
#include "tst_SetupFramework.moc"
