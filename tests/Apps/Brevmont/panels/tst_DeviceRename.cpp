// A renamed device's caption in every live view of every main panel, read back from the
// display surfaces: for the named device only, or for every view from the configuration,
// where a view of a device that left the configuration keeps its caption.
#include "Brevmont.h"
#include "CAppRig.h"
#include "CVistrel.h"
#include "Utility.h"
#include "LivePanel.h"
#include "MainPanel.h"
#include "TabWidget.h"

#include <QCursor>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using SELVANTAV2::LivePanel;

class tst_DeviceRename : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void captionsFollowTheName_data();
    void captionsFollowTheName();

private:
    QTemporaryDir m_home;
    std::unique_ptr<CAppRig> m_rig;
    Brevmont* m_window = nullptr;
};

void tst_DeviceRename::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("XDG_DATA_HOME", m_home.path().toLocal8Bit());
    GUI_SKIN::CSkinEntry* skin = GetSkinLibrary();
    QVERIFY(skin);
    m_rig = std::make_unique<CAppRig>(true);
    QVERIFY(m_rig->IsReady());
    QVERIFY(m_rig->LogIn());
    m_rig->hub.SetSkinLibrary(skin);
    m_rig->engine.mock.SetResult("YVOLIVE_IsStreamOpened", 0);
    m_window = CAppRig::OpenWindow(skin);
    QVERIFY(m_window);
    // The second live panel in a popup main panel.
    SELVANTAV2::MainPanel* embedded = m_window->GetMainPanel(0);
    QVERIFY(embedded->GetTabWidget()->addDisplay(PRIMARY_LIVE_NEXT));
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(2, 2));
    embedded->GetTabWidget()->slotTabDetachRequested(1);
    QCOMPARE(m_window->GetMainPanel().size(), 2);
}

void tst_DeviceRename::cleanupTestCase()
{
    for (SELVANTAV2::MainPanel* panel : m_window->GetMainPanel()) {
        if (panel->IsPopup())
            delete panel;
    }
    delete m_window;
    m_rig.reset();
}

void tst_DeviceRename::captionsFollowTheName_data()
{
    QTest::addColumn<bool>("named");
    QTest::newRow("the renamed device") << true;
    QTest::newRow("every view from the configuration") << false;
}

void tst_DeviceRename::captionsFollowTheName()
{
    QFETCH(bool, named);
    LivePanel* lives[2];
    for (int i = 0; i < 2; ++i) {
        TabWidget* tabs = m_window->GetMainPanel(i)->GetTabWidget();
        lives[i] = qobject_cast<LivePanel*>(tabs->Display(0));
        QVERIFY(lives[i]);
    }
    const TySpDeviceInfo renamed = m_rig->engine.AddCamera();
    const TySpDeviceInfo other = m_rig->engine.AddCamera();
    TySpDeviceInfo removed = m_rig->engine.AddCamera();
    // (panel, view, device): the renamed camera in two views of one panel and one of the other.
    const struct
    {
        int panel;
        int view;
        TySpDeviceInfo device;
    } views[] = {{0, 0, renamed}, {0, 1, renamed}, {1, 0, renamed}, {0, 2, other}, {1, 1, removed}};
    QStringList before;
    for (const auto& each : views) {
        int at = each.view;
        TySpDeviceInfo device = each.device;
        lives[each.panel]->DeviceConnectStream(at, device);
        QCOMPARE(lives[each.panel]->GetDeviceID(each.view), device->GetGuid());
        before << lives[each.panel]->GetVistrel()->GetCaption(each.view);
    }
    for (const TySpDeviceInfo& device : {renamed, other, removed})
        QVERIFY(device->SetDeviceName(device->GetDeviceName() + QStringLiteral(" new")));
    QVERIFY(m_rig->hub.DeleteDevice(removed, false));

    emit m_window->GetMainPanel(1)->signalDeviceRename(named ? renamed : TySpDeviceInfo());

    QStringList expected = before;
    for (int i = 0; i < 3; ++i)
        expected[i] = renamed->GetDeviceName(true);
    if (!named)
        expected[3] = other->GetDeviceName(true);
    QStringList shown;
    for (const auto& each : views)
        shown << lives[each.panel]->GetVistrel()->GetCaption(each.view);
    QCOMPARE(shown, expected);
    QVERIFY(!shown.contains(QString()));
    for (LivePanel* live : lives)
        live->CloseStreamAll();
}

QTEST_MAIN(tst_DeviceRename)
#include "tst_DeviceRename.moc"
