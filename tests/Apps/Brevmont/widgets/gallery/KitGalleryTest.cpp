/*
 * Runs each registered gallery page as one data row of a single test, with one window shared by
 * the rows. For each row a page is built on a fresh canvas, arranged, repainted, saved as a
 * screenshot and probed.
 */
#include "CConnectionWarningGuard.h"
#include "CGalleryPage.h"
#include "CKitGalleryWindow.h"
#include "CKitTestEnvironment.h"

#include <QApplication>
#include <QtTest>

class KitGalleryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pages_data();
    void pages();
    void cleanup();
    void cleanupTestCase();

private:
    CKitGalleryWindow* m_pWindow = nullptr;
};

void KitGalleryTest::initTestCase()
{
    // Installed before the window exists, so that bad connections made in its constructor are
    // caught as well.
    CConnectionWarningGuard::Install();
    QVERIFY2(CKitTestEnvironment::Skin(), "the skin library did not load");
    m_pWindow = new CKitGalleryWindow(CKitTestEnvironment::Container());
    m_pWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow));
    m_pWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_pWindow));
}

void KitGalleryTest::pages_data()
{
    QTest::addColumn<int>("index");
    const QList<CGalleryPage::Factory>& pages = CGalleryPage::Registry();
    // A page is created here just for its name; the row carries the index, from which the test
    // creates its own page.
    for (int i = 0; i < pages.size(); ++i)
        QTest::newRow(qPrintable(pages[i]()->Name())) << i;
}

void KitGalleryTest::pages()
{
    QFETCH(int, index);
    const std::unique_ptr<CGalleryPage> page = CGalleryPage::Registry()[index]();
    m_pWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_pWindow));
    QWidget* canvas = m_pWindow->NewCanvas();
    page->Build(canvas, CKitTestEnvironment::Container());
    // Runs the event loop so that the new widgets are on show before Arrange sends them events.
    QTest::qWait(50);
    page->Arrange();
    RepaintAll(canvas);
    // Let every repaint reach the screen before it is grabbed.
    QTest::qWait(200);
    const QImage window = m_pWindow->GrabWindow();
    QVERIFY(CKitTestEnvironment::SaveScreenshot(window, QStringLiteral("kit_gallery_%1.png").arg(page->Name())));
    // A failing check inside Probe returns from Probe alone, so TearDown still closes the page's
    // pop-ups.
    page->Probe(m_pWindow->GrabCanvas());
    page->TearDown();
}

void KitGalleryTest::cleanup()
{
    // Runs after each row and empties the store, so a warning counts against the row that raised
    // it.
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

void KitGalleryTest::cleanupTestCase()
{
    delete m_pWindow;
}

QTEST_MAIN(KitGalleryTest)
#include "KitGalleryTest.moc"
