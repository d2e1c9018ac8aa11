#include "CTestMediaClip.h"
#include "CVistrel.h"

#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <type_traits>

extern "C" {
void* DECODER_Create();
void DECODER_Release(void** instance);
int DECODER_SetVideoOutput(void* instance, int format);
bool DECODER_Decode(void* instance, _MEDIA_BUFFER_T* buffer, _MEDIA_INFO_T* info, _DISP_FILTER_OPTION* filter);
}
static_assert(std::is_same_v<decltype(&DECODER_Decode), PFN_DECODER_Decode>);

namespace {
const QColor kColours[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255), QColor(255, 255, 0)};

bool IsNear(QRgb pixel, const QColor& colour)
{
    return qAbs(qRed(pixel) - colour.red()) < 48 && qAbs(qGreen(pixel) - colour.green()) < 48
        && qAbs(qBlue(pixel) - colour.blue()) < 48;
}
} // namespace

class VistrelWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void twoByTwoShowsFourDecodedStreams();
};

// Four H.264 streams of one colour each, decoded to their views' size as the
// engine does it and drawn into the quadrants of a 2x2 layout.
void VistrelWindowTest::twoByTwoShowsFourDecodedStreams()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CVistrel vistrel;
    QVERIFY(vistrel.Create(64, QRect(40, 40, 480, 360), false, nullptr));
    QVERIFY(vistrel.SetViewLayout(2));
    CVistrelSurface* surface = vistrel.GetSurface();
    QVERIFY(surface);
    surface->show();
    QVERIFY(QTest::qWaitForWindowExposed(surface));
    vistrel.ShowChannelName(false);

    for (int view = 0; view < 4; ++view) {
        const QString path = dir.filePath(QStringLiteral("view%1.h264").arg(view));
        const QString source = QStringLiteral("color=c=%1:s=320x240:d=1").arg(kColours[view].name());
        QVERIFY(CTestMediaClip::Make({"-f", "lavfi", "-i", source, "-frames:v", "3", "-pix_fmt", "yuv420p",
                                      "-c:v", "libx264", "-bf", "0", "-f", "h264"},
                                     path));
        const QVector<QByteArray> units = CTestMediaClip::Packets(path);
        QVERIFY(!units.isEmpty());

        QRect rect;
        QVERIFY(vistrel.GetRect(view, rect));
        void* decoder = DECODER_Create();
        DECODER_SetVideoOutput(decoder, DISP_VIDEO_I420);
        int shown = 0;
        for (const QByteArray& unit : units) {
            _MEDIA_BUFFER_T buffer{};
            buffer.nMediaKind = MEDIA_KIND_VIDEO;
            buffer.nCodec = AVCODEC_TYPE_H264;
            buffer.pData = reinterpret_cast<const uint8_t*>(unit.constData());
            buffer.nLength = uint32_t(unit.size());
            _MEDIA_INFO_T info{};
            info.nOutWidth = uint32_t(rect.width() & ~3);
            info.nOutHeight = uint32_t(rect.height() & ~3);
            _DISP_FILTER_OPTION filter{0, ""};
            if (!DECODER_Decode(decoder, &buffer, &info, &filter))
                continue;
            info.nChannel = view;
            info.nMediaKind = AVCODEC_TYPE_H264;
            shown += vistrel.MediaRender(&info, false) ? 1 : 0;
        }
        DECODER_Release(&decoder);
        QVERIFY2(shown > 0, qPrintable(QStringLiteral("view %1").arg(view)));
    }

    auto quadrantsShowTheirStreams = [&] {
        const QImage grab = surface->screen()->grabWindow(surface->winId()).toImage();
        if (grab.size() != surface->size() * surface->devicePixelRatio())
            return false;
        const int halfWidth = grab.width() / 2, halfHeight = grab.height() / 2;
        for (int view = 0; view < 4; ++view) {
            const QPoint centre((view % 2) * halfWidth + halfWidth / 2, (view / 2) * halfHeight + halfHeight / 2);
            if (!IsNear(grab.pixel(centre), kColours[view]))
                return false;
        }
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(quadrantsShowTheirStreams(), 10000);
}

QTEST_MAIN(VistrelWindowTest)
#include "VistrelWindowTest.moc"
