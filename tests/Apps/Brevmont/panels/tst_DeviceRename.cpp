// A renamed device's caption in every live view of every main panel, read back from the
// display surfaces: for the named device only, or for every view from the configuration,
// where a view of a device that left the configuration keeps its caption.
#include "Brevmont.h"
#include "CTwoLivePanels.h"
#include "CVistrel.h"
#include "LivePanel.h"
#include "MainPanel.h"

#include <QTest>


using SELVANTAV2::LivePanel;

class tst_DeviceRename : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void captionsFollowTheName_data();
    void captionsFollowTheName();

private:
    CTwoLivePanels m_panels;
};

void tst_DeviceRename::initTestCase()
{
    QVERIFY(m_panels.Start());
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
    LivePanel* const* lives = m_panels.lives;
    const TySpDeviceInfo renamed = m_panels.rig->engine.AddCamera();
    const TySpDeviceInfo other = m_panels.rig->engine.AddCamera();
    TySpDeviceInfo removed = m_panels.rig->engine.AddCamera();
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
    QVERIFY(m_panels.rig->hub.DeleteDevice(removed, false));

    emit m_panels.window->GetMainPanel(1)->signalDeviceRename(named ? renamed : TySpDeviceInfo());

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
    for (LivePanel* live : m_panels.lives)
        live->CloseStreamAll();
}

QTEST_MAIN(tst_DeviceRename)
#include "tst_DeviceRename.moc"
