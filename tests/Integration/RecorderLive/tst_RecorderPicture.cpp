/*
 * Plays four channels of a simulated recorder through one engine session into the four views of a
 * live panel, and checks that each view paints a 320x240 picture that later changes. Device
 * records go into the configuration first, and the registry then yields the session by the
 * recorder's manager ID. That session is connected, and each channel's GUID serves as the key that
 * ties its stream to a view. The simulator's first login must finally show selection 0xF, the low
 * four bits set for four channels.
 */
#include "Brevmont.h"
#include "CEngineFixture.h"
#include "CRecorderSimulator.h"
#include "CRecorderTestClips.h"
#include "CVistrel.h"
#include "CYVOManage.h"
#include "CYVOManager.h"
#include "DeviceInfo.h"
#include "LivePanel.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <memory>

namespace {

constexpr int kWaitMs = 20000;
constexpr int kGenericRecorderModel = 7;   // the shipped catalogue's recorder, protocol 2
constexpr int kChannels = 4;
constexpr unsigned long long kVideo = 1;

// False while the view has no picture yet, so callers can poll it; the picture is usable only
// after true.
bool PictureOf(SELVANTAV2::DispPanel& panel, int view, QImage& picture)
{
    QString name;
    return panel.GetVistrel()->GetImage(view, picture, name) && !picture.isNull();
}

} // namespace

// A recorder of the shipped catalogue played through the engine: the engine opens
// libZarrow3 by the catalogue's name, and four channels of the recorder simulator
// paint their pictures into four views.
class tst_RecorderPicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fourChannelsPaintChangingPictures();

private:
    std::unique_ptr<Brevmont> m_window;
};

void tst_RecorderPicture::initTestCase()
{
    // A clip that can't be had in either codec fails here, and Qt Test then skips the test itself.
    QVERIFY(CRecorderTestClips::Get(CRecorderClip::H264, 320, 240));
    QVERIFY(CRecorderTestClips::Get(CRecorderClip::H265, 320, 240));
    m_window = std::make_unique<Brevmont>();
}

void tst_RecorderPicture::fourChannelsPaintChangingPictures()
{
    CRecorderSimulator simulator(CRecorderTestClips::Scenario(kChannels));
    QVERIFY(simulator.Start());

    CYVOManager registry;
    CTestGlobalConfig config(qEnvironmentVariable("BREVMONT_SOURCE_DIR") + "/resources");
    // Configuration and registry refer to each other, so both links are made before any device is
    // created.
    config.SetYVOManager(&registry);
    registry.SetGlobalConfig(&config);
    TySpDeviceInfo recorder(new DEVICE_INFO);
    recorder->SetDeviceType(JV_DEVICE_TYPE_ARDOVA_NVR);
    recorder->SetDeviceName(QStringLiteral("recorder"));
    recorder->SetAddress(QStringLiteral("127.0.0.1"));
    recorder->SetYVOModelID(kGenericRecorderModel);
    recorder->SetDeviceMaxChannel(kChannels);
    recorder->SetGuid(QGlobalConfig::CreateGUID());
    QList<TySpDeviceInfo> channels;
    for (int channel = 0; channel < kChannels; ++channel) {
        TySpDeviceInfo child(new DEVICE_INFO);
        child->SetDeviceType(JV_DEVICE_TYPE_ARDOVA_NVR_CAM);
        child->SetGuid(QGlobalConfig::CreateGUID());
        child->SetParentGuid(recorder->GetGuid());
        child->SetDeviceChannel(channel);
        recorder->GetChildDevices().append(child);
        channels << child;
    }
    config.CreateDevice(recorder, false, true);
    for (TySpDeviceInfo& child : channels) {
        // The manager ID is read from the recorder after its own creation, so the recorder has to
        // be created before its channels.
        child->SetManagerID(recorder->GetManagerID());
        config.CreateDevice(child, false, true);
    }
    CYVOManage* session = registry.Get(recorder->GetManagerID());
    QVERIFY(session);
    QCOMPARE(session->GetProtocolID(), 2);

    SELVANTAV2::LivePanel panel;
    QVERIFY(panel.GetVistrel()->Create(kChannels, QRect(0, 0, 640, 480), false, &panel));
    panel.GetVistrel()->SetViewLayout(2);
    panel.show();

    QVERIFY(session->Connect(QStringLiteral("127.0.0.1"), simulator.GetPorts().command, 80, QStringLiteral("admin"),
                             QStringLiteral("secret")));
    for (int view = 0; view < kChannels; ++view) {
        const QString key = channels.at(view)->GetGuid();
        QVERIFY(session->ConnectRelayStream(key, kVideo));
        QVERIFY(session->SetDisplay(key, &panel, view));
        // As the live panel does: the channel on the first stream, selected at once.
        session->SetChannel(view, true, false, true);
    }

    // The first picture of each view, kept as the baseline for the change check below.
    QImage first[kChannels];
    for (int view = 0; view < kChannels; ++view) {
        QTRY_VERIFY_WITH_TIMEOUT(PictureOf(panel, view, first[view]), kWaitMs);
        QCOMPARE(first[view].size(), QSize(320, 240));
    }
    QTRY_VERIFY_WITH_TIMEOUT(session->IsConnected(), kWaitMs);
    // Every view keeps changing with its channel's moving test pattern.
    QImage grab(640, 480, QImage::Format_RGB32);
    QPainter painter(&grab);
    for (int view = 0; view < kChannels; ++view) {
        QImage later;
        // Comparing with the same view's baseline means one frozen view fails the test, even if
        // the others move.
        QTRY_VERIFY_WITH_TIMEOUT(PictureOf(panel, view, later) && later != first[view], kWaitMs);
        // Tiles the views two to a row: view 3 lands at 320 * 1, 240 * 1, the lower right quarter.
        painter.drawImage(QPoint(320 * (view % 2), 240 * (view / 2)), later);
    }
    // Painting on the image has to end before it is saved.
    painter.end();
    const QString screenshots = qEnvironmentVariable("BREVMONT_BINARY_DIR") + "/screenshots";
    QVERIFY(QDir().mkpath(screenshots));
    QVERIFY(grab.save(screenshots + "/recorder-four-channels.png"));
    // Each channel went to the recorder once, on the first stream connection.
    QCOMPARE(simulator.Logins(100).value(0).selection, 0xFu);
    // The session was given the panel as its display, and the panel is the first of these locals
    // to be destroyed on return, so sessions are released while panel, configuration and simulator
    // still live.
    CEngineFixture::ReleaseSessions(registry);
}

QTEST_MAIN(tst_RecorderPicture)
#include "tst_RecorderPicture.moc"
