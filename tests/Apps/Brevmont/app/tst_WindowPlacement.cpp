// Windows on a screen narrower than the program's own size (1280x800): the main window in
// normal size and popup main panels, handed over or dragged out of the tab bar, all lie
// inside the screen's available area with their close buttons on it.
#include "Brevmont.h"
#include "CBuiltInLogin.h"
#include "CProgramRig.h"
#include "CTabDrag.h"
#include "DispPanel.h"
#include "MainPanel.h"
#include "QGlobalConfig.h"
#include "TabBar.h"
#include "TabWidget.h"
#include "TitlebarEx.h"

#include <QCursor>
#include <QScreen>
#include <QTest>

#include <cstdint>

// Starts the program once inside the test process and checks where its windows land on a 1280x800
// screen. Both tests use the same main window, which initTestCase creates after the rig has been
// applied and cleanupTestCase closes before the instance is deleted. They compare window geometry
// with the available area, which leaves out space reserved by panels. Each popup row closes its
// panel again, so the next one starts with the main panel alone.
class tst_WindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void normalSizeMainWindowFits();
    void popupFits_data();
    void popupFits();

private:
    QRect Area() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

    CProgramRig m_rig;
    Brevmont* m_window = nullptr;
};

void tst_WindowPlacement::initTestCase()
{
    m_rig.ApplyToThisProcess();
    QCoreApplication::setOrganizationName(QStringLiteral("ArDOVA SYSTEMS INC"));
    QCoreApplication::setApplicationName(QStringLiteral("DIZu2"));
    m_window = CBuiltInLogin::StartProgram();
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The checks rest on this size: on a wider screen the 1366 pixels asked for later would fit
    // without any correction.
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1280, 800));
}

void tst_WindowPlacement::cleanupTestCase()
{
    m_window->closeWindowEx();
    Brevmont::DeleteInstance();
}

void tst_WindowPlacement::normalSizeMainWindowFits()
{
    m_window->setWindowMode(0);
    // Wider than the screen on purpose. The change to mode 2 and back makes the window take up its
    // normal size again, which is when it has to be fitted.
    m_window->resize(1366, 768);
    m_window->setWindowMode(2);
    m_window->setWindowMode(0);
    QTRY_VERIFY(Area().contains(m_window->geometry()));
    QCOMPARE(m_window->width(), Area().width());
    // The top right corner of the title bar stands for the close button's place.
    QVERIFY(Area().contains(m_window->GetTitleBar()->mapToGlobal(m_window->GetTitleBar()->rect().topRight())));
}

void tst_WindowPlacement::popupFits_data()
{
    QTest::addColumn<bool>("dragged");
    QTest::newRow("handed over") << false;
    QTest::newRow("tab dragged out") << true;
}

void tst_WindowPlacement::popupFits()
{
    QFETCH(bool, dragged);
    m_window->setWindowMode(2);
    TabWidget* tabs = m_window->GetMainPanel(0)->GetTabWidget();
    // 60 pixels in from the bottom right corner, so a popup opened at the pointer would hang over
    // the edge if it were not moved. With all of 1280x800 available this is the point 1219,739.
    const QPoint away = Area().bottomRight() - QPoint(60, 60);
    QCursor::setPos(away);
    // The window system moves the pointer on its own time, so the test waits until it has arrived.
    QTRY_COMPARE(QCursor::pos(), away);
    if (dragged) {
        // A second display is added first, so that one tab remains in the bar when tab 0 is
        // dragged out.
        QVERIFY(tabs->addDisplay(PRIMARY_LIVE_NEXT));
        TabBar* bar = tabs->GetTabBar();
        QTRY_VERIFY(bar->isVisible() && bar->count() > 1);
        QVERIFY(CTabDrag::Out(bar, 0, away));
    } else {
        auto* panel = new SELVANTAV2::DispPanel();
        panel->setClassification(PRIMARY_LIVE_3);
        // COMMAND takes numbers, so the panel's address travels as one; std::intptr_t is wide
        // enough to hold it without loss.
        m_window->COMMAND(0, 0, static_cast<long long>(reinterpret_cast<std::intptr_t>(panel)));
    }
    QTRY_COMPARE(m_window->GetMainPanel().size(), 2);
    SELVANTAV2::MainPanel* popup = m_window->GetMainPanel(1);
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QVERIFY2(Area().contains(popup->geometry()),
             qPrintable(QStringLiteral("popup at %1,%2 size %3x%4").arg(popup->x()).arg(popup->y())
                            .arg(popup->width()).arg(popup->height())));
    popup->closeWindow();
    QTRY_COMPARE(m_window->GetMainPanel().size(), 1);
}

QTEST_MAIN(tst_WindowPlacement)
#include "tst_WindowPlacement.moc"
