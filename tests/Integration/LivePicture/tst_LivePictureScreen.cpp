#include "Brevmont.h"
#include "CLiveCameraRig.h"
#include "CTestMediaClip.h"
#include "CVistrel.h"
#include "CVistrelSurface.h"
#include "LivePanel.h"
#include "LiveTestTimeouts.h"
#include "OnvifTestDevice.h"
#include "RtspTestServer.h"

#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
// Largest difference per colour channel between the screen and the clip's own decode.
constexpr int kTolerance = 12;

bool Near(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) <= kTolerance && qAbs(qGreen(a) - qGreen(b)) <= kTolerance
           && qAbs(qBlue(a) - qBlue(b)) <= kTolerance;
}

} // namespace

// The live picture as the X server shows it: the display library's window with the RTSP
// server's clip in a view, read back from the screen.
class tst_LivePictureScreen : public QObject
{
    Q_OBJECT

private slots:
    void viewShowsTheLiveClip();

private:
    QTemporaryDir m_dir;
};

void tst_LivePictureScreen::viewShowsTheLiveClip()
{
    // A flat colour, so the comparison does not depend on which frame is on screen.
    const QString clip = m_dir.filePath("flat.h264.mkv");
    QVERIFY(CTestMediaClip::Make({"-f", "lavfi", "-i", QString("color=c=0x3070c0:size=%1x%2:rate=25").arg(kWidth).arg(kHeight),
                                  "-t", "30", "-c:v", "libx264", "-bf", "0", "-g", "25", "-pix_fmt", "yuv420p"},
                                 clip));
    const QByteArray rgb = CTestMediaClip::Decode(clip, {}, {"-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "rgb24"});
    QCOMPARE(rgb.size(), kWidth * kHeight * 3);
    const int centre = ((kHeight / 2) * kWidth + kWidth / 2) * 3;
    const QRgb expected = qRgb(uchar(rgb[centre]), uchar(rgb[centre + 1]), uchar(rgb[centre + 2]));

    Brevmont window;
    OnvifFixture::OnvifTestDevice device;
    QVERIFY(device.start());
    RtspTestServer server;
    QVERIFY(server.Start(clip));
    SELVANTAV2::LivePanel panel;
    CLiveCameraRig rig;
    QVERIFY(panel.GetVistrel()->Create(1, QRect(0, 0, kWidth, kHeight), false, &panel));
    panel.GetVistrel()->SetViewLayout(1);
    panel.show();
    CVistrelSurface* surface = panel.GetVistrel()->GetSurface();
    QVERIFY(surface);
    surface->show();
    QVERIFY(QTest::qWaitForWindowExposed(surface));
    const TySpDeviceInfo camera = rig.AddCamera(server.Port());
    QVERIFY(rig.Show(camera, device.port(), server.Port(), QString(), QString(), &panel, 0));

    const QPoint middle(surface->width() / 2, surface->height() / 2);
    QTRY_VERIFY_WITH_TIMEOUT(CLiveCameraRig::HasPicture(panel, 0), kConnectTimeoutMs);
    QRgb shown = 0;
    QTRY_VERIFY2_WITH_TIMEOUT(
        (shown = surface->screen()->grabWindow(surface->winId()).toImage().pixel(middle), Near(shown, expected)),
        qPrintable(QStringLiteral("shown %1, expected %2").arg(shown, 6, 16).arg(expected, 6, 16)), kConnectTimeoutMs);
}

QTEST_MAIN(tst_LivePictureScreen)
#include "tst_LivePictureScreen.moc"
