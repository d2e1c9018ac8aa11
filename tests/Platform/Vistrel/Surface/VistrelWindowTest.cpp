#include "CTestMediaClip.h"
#include "CTestPicture.h"
#include "CVistrel.h"

#include <QDir>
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

// An I420 picture of one-pixel black and white columns, its chroma lines rounded up as
// FFmpeg lays out odd sizes.
struct StripedPicture {
    StripedPicture(int width, int height)
        : chromaWidth((width + 1) / 2), chromaHeight((height + 1) / 2),
          bytes(size_t(width) * size_t(height) + 2 * size_t(chromaWidth) * size_t(chromaHeight), 128)
    {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                bytes[size_t(y) * size_t(width) + size_t(x)] = x % 2 ? 235 : 16;
        }
        const size_t luma = size_t(width) * size_t(height);
        info.nMediaKind = AVCODEC_TYPE_H264;
        info.picture.pPlane0 = bytes.data();
        info.picture.pPlane1 = bytes.data() + luma;
        info.picture.pPlane2 = bytes.data() + luma + size_t(chromaWidth) * size_t(chromaHeight);
        info.picture.nStride0 = uint32_t(width);
        info.picture.nStride12 = uint32_t(chromaWidth);
        info.picture.nWidth = uint32_t(width);
        info.picture.nHeight = uint32_t(height);
        info.picture.nBytes = uint32_t(bytes.size());
        info.pFormat = &format;
        info.nPictureWidth = 1920;
        info.nPictureHeight = 1080;
    }

    int chromaWidth;
    int chromaHeight;
    std::vector<uint8_t> bytes;
    uint32_t format = DISP_VIDEO_I420;
    // The record is packed; the display reads its picture in place, at the engine's alignment.
    alignas(8) _MEDIA_INFO_T info{};
};

QImage Grab(CVistrelSurface* surface)
{
    return surface->screen()->grabWindow(surface->winId()).toImage();
}

// A surface of 64 views in the given layout, on screen, without channel names; null when
// any step fails.
CVistrelSurface* ShowSurface(CVistrel& vistrel, const QRect& geometry, int layout)
{
    if (!vistrel.Create(64, geometry, false, nullptr) || !vistrel.SetViewLayout(layout))
        return nullptr;
    CVistrelSurface* surface = vistrel.GetSurface();
    if (!surface)
        return nullptr;
    surface->show();
    if (!QTest::qWaitForWindowExposed(surface))
        return nullptr;
    vistrel.ShowChannelName(false);
    return surface;
}

bool IsNear(QRgb pixel, const QColor& colour, int tolerance = 48)
{
    return qAbs(qRed(pixel) - colour.red()) < tolerance && qAbs(qGreen(pixel) - colour.green()) < tolerance
        && qAbs(qBlue(pixel) - colour.blue()) < tolerance;
}
// Decodes one H.264 access unit at the given size and hands the picture to the view.
bool DecodeAndRender(CVistrel& vistrel, void* decoder, int view, const QByteArray& unit, const QSize& size)
{
    _MEDIA_BUFFER_T buffer{};
    buffer.nMediaKind = MEDIA_KIND_VIDEO;
    buffer.nCodec = AVCODEC_TYPE_H264;
    buffer.pData = reinterpret_cast<const uint8_t*>(unit.constData());
    buffer.nLength = uint32_t(unit.size());
    alignas(8) _MEDIA_INFO_T info{};
    info.nOutWidth = uint32_t(size.width());
    info.nOutHeight = uint32_t(size.height());
    _DISP_FILTER_OPTION filter{0, ""};
    if (!DECODER_Decode(decoder, &buffer, &info, &filter))
        return false;
    info.nChannel = view;
    info.nMediaKind = AVCODEC_TYPE_H264;
    return vistrel.MediaRender(&info, false);
}

} // namespace

class VistrelWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void twoByTwoShowsFourDecodedStreams();
    void newPicturesRepaintTheirViewOncePerFrame_data();
    void newPicturesRepaintTheirViewOncePerFrame();
    void stallChecksRunWhileAViewIsWatched();
    void pictureOfTheViewsSizeIsDrawnAsItIs();
    void keptAspectRatioIsTheFramesShape();
    void colourBarsReachTheScreenInPlace_data();
    void colourBarsReachTheScreenInPlace();
};

// Four H.264 streams of one colour each, decoded to their views' size as the
// engine does it and drawn into the quadrants of a 2x2 layout.
void VistrelWindowTest::twoByTwoShowsFourDecodedStreams()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CVistrel vistrel;
    CVistrelSurface* surface = ShowSurface(vistrel, QRect(40, 40, 480, 360), 2);
    QVERIFY(surface);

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
        for (const QByteArray& unit : units)
            shown += DecodeAndRender(vistrel, decoder, view, unit, QSize(rect.width() & ~3, rect.height() & ~3)) ? 1 : 0;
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

// Pictures redraw only their own view, once per display frame. Two that arrive within one
// frame are both drawn, in order, on two frames; a third before either was drawn leaves
// only itself to draw, so a view never holds more than two.
void VistrelWindowTest::newPicturesRepaintTheirViewOncePerFrame_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("drawn");
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("two on two frames") << 2 << 2;
    QTest::newRow("a third: the newest alone") << 3 << 1;
    QTest::newRow("a burst") << 5 << 1;
}

void VistrelWindowTest::newPicturesRepaintTheirViewOncePerFrame()
{
    QFETCH(int, stored);
    QFETCH(int, drawn);
    CVistrel vistrel;
    CVistrelSurface* surface = ShowSurface(vistrel, QRect(40, 40, 480, 360), 2);
    QVERIFY(surface);
    CTestPicture grey(240, 180, 120);
    for (int view = 0; view < 4; ++view) {
        _MEDIA_INFO_T record = grey.RenderRecord(view);
        QVERIFY(vistrel.MediaRender(&record, false));
    }
    const auto counts = [&vistrel] {
        QList<int> listCounts;
        for (int view = 0; view < 4; ++view)
            listCounts << vistrel.GetPaintCount(view);
        return listCounts;
    };
    QTRY_VERIFY(!counts().contains(0));
    // Settled: no paint without a new picture.
    QList<int> listBefore;
    do {
        listBefore = counts();
        QTest::qWait(300);
    } while (counts() != listBefore);
    const quint64 drawnBefore = vistrel.GetDrawnPictures(2);

    // All within one frame: the window paints only when the event loop runs.
    CTestPicture white(240, 180, 235);
    for (int picture = 1; picture <= stored; ++picture) {
        _MEDIA_INFO_T record = (picture == stored ? white : grey).RenderRecord(2);
        QVERIFY(vistrel.MediaRender(&record, false));
    }
    QTRY_COMPARE(vistrel.GetDrawnPictures(2), drawnBefore + drawn);
    QTest::qWait(300);
    QList<int> listExpected = listBefore;
    listExpected[2] += drawn;
    QCOMPARE(counts(), listExpected);
    QCOMPARE(vistrel.GetDrawnPictures(2), drawnBefore + drawn);
    QRect rect;
    QVERIFY(vistrel.GetRect(2, rect));
    // The last stored is the last drawn.
    QTRY_COMPARE(qGray(Grab(surface).pixel(rect.center())), CTestPicture::GreyOf(235));

    // The next picture is another frame's paint.
    _MEDIA_INFO_T record = grey.RenderRecord(2);
    QVERIFY(vistrel.MediaRender(&record, false));
    QTRY_COMPARE(vistrel.GetPaintCount(2), listExpected[2] + 1);
    QCOMPARE(vistrel.GetDrawnPictures(2), drawnBefore + drawn + 1);
}

// The views are checked for a stalled stream only while one is bound to a live stream
// outside instant playback; a view that stops getting pictures is shown as stalled.
void VistrelWindowTest::stallChecksRunWhileAViewIsWatched()
{
    CVistrel vistrel;
    CVistrelSurface* surface = ShowSurface(vistrel, QRect(40, 40, 480, 360), 2);
    QVERIFY(surface);
    QVERIFY(!vistrel.IsCheckingStalls());
    CTestPicture white(240, 180, 235);
    _MEDIA_INFO_T record = white.RenderRecord(1);
    QVERIFY(vistrel.MediaRender(&record, false));
    QTest::qWait(100);
    QVERIFY(!vistrel.IsCheckingStalls());

    // The decoder is only a handle to the surface.
    char stream = 0;
    auto* decoder = reinterpret_cast<CDecoderInterface*>(&stream);
    vistrel.SetDecoder(1, decoder);
    QVERIFY(vistrel.IsCheckingStalls());
    QVERIFY(!vistrel.IsStalled(1));
    QRect rect;
    QVERIFY(vistrel.GetRect(1, rect));
    const QPoint corner = rect.topLeft() + QPoint(12, 12);
    QTRY_VERIFY_WITH_TIMEOUT(vistrel.IsStalled(1), 3 * Vistrel::CStallWatch::kStallMs);
    QTRY_VERIFY(qGray(Grab(surface).pixel(corner)) < CTestPicture::GreyOf(235) / 2);

    vistrel.SetEnableInstPlay(1, true);
    QVERIFY(!vistrel.IsCheckingStalls());
    QVERIFY(!vistrel.IsStalled(1));
    QTRY_COMPARE(qGray(Grab(surface).pixel(corner)), CTestPicture::GreyOf(235));
    vistrel.SetEnableInstPlay(1, false);
    QVERIFY(vistrel.IsCheckingStalls());
    vistrel.SetDecoder(1, nullptr);
    QVERIFY(!vistrel.IsCheckingStalls());
}

// A picture decoded at its view's own size, odd sides too, reaches the screen pixel for
// pixel: one-pixel columns stay one pixel wide, none lost or doubled.
void VistrelWindowTest::pictureOfTheViewsSizeIsDrawnAsItIs()
{
    CVistrel vistrel;
    CVistrelSurface* surface = ShowSurface(vistrel, QRect(40, 40, 483, 271), 1);
    QVERIFY(surface);
    QRect rect;
    QVERIFY(vistrel.GetRect(0, rect));
    QVERIFY(rect.width() % 2 || rect.height() % 2);
    StripedPicture picture(rect.width(), rect.height());
    picture.info.nChannel = 0;
    QVERIFY(vistrel.MediaRender(&picture.info, false));
    QTRY_VERIFY(vistrel.GetDrawnPictures(0) > 0);
    QImage grab;
    const auto columnsAlternate = [&] {
        grab = Grab(surface).copy(rect);
        // Off the selection border and the view's buttons.
        for (int y : {rect.height() / 2 - 1, rect.height() / 2, rect.height() / 2 + 1}) {
            for (int x = 3; x < rect.width() - 3; ++x) {
                if ((qGray(grab.pixel(x, y)) > 128) != bool(x % 2))
                    return false;
            }
        }
        return true;
    };
    QTRY_VERIFY(columnsAlternate());
    const QString folder = qEnvironmentVariable("BREVMONT_BINARY_DIR") + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    grab.save(folder + QStringLiteral("/vistrel_view_size_picture.png"));
}

// A 16:9 frame decoded at a 4:3 view's size is drawn in the frame's shape once the view
// keeps the aspect ratio: black bands above and below, the picture between.
void VistrelWindowTest::keptAspectRatioIsTheFramesShape()
{
    CVistrel vistrel;
    CVistrelSurface* surface = ShowSurface(vistrel, QRect(40, 40, 480, 360), 1);
    QVERIFY(surface);
    QRect rect;
    QVERIFY(vistrel.GetRect(0, rect));
    vistrel.SetEnableAspectRatio(0, true, DISP_ASPECT_RATIO_SOURCE);
    CTestPicture white(rect.width(), rect.height(), 235);
    _MEDIA_INFO_T record = white.RenderRecord(0);
    record.nPictureWidth = 1920;
    record.nPictureHeight = 1080;
    QVERIFY(vistrel.MediaRender(&record, false));
    const int band = (rect.height() - rect.width() * 9 / 16) / 2;
    QVERIFY(band > 10);
    const auto bands = [&] {
        const QImage grab = Grab(surface).copy(rect);
        const int x = grab.width() / 2;
        return qGray(grab.pixel(x, band / 2)) < 40 && qGray(grab.pixel(x, grab.height() - band / 2)) < 40
            && qGray(grab.pixel(x, grab.height() / 2)) > 200;
    };
    QTRY_VERIFY(bands());
}

void VistrelWindowTest::colourBarsReachTheScreenInPlace_data()
{
    // A 1080p camera into one view of an odd size and into the first of 2x2, 4x4 and 8x8
    // views: scaled straight, and after block means of two, four and eight.
    QTest::addColumn<int>("layout");
    for (int layout : {1, 2, 4, 8})
        QTest::addRow("%dx%d", layout, layout) << layout;
}

// Colour bars decoded at the view's size as the engine asks for them, with the decoder's own
// output format: the view holds a picture the window draws as it is (RGB32 of the view's
// size), and each bar shows on the screen where it lies in the frame, in its colour.
void VistrelWindowTest::colourBarsReachTheScreenInPlace()
{
    QFETCH(int, layout);
    constexpr int kBars = 7;
    // Per colour channel, between the screen and FFmpeg's own conversion of the frame.
    constexpr int kTolerance = 12;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("bars.h264"));
    QVERIFY(CTestMediaClip::Make({"-f", "lavfi", "-i", "smptebars=s=1920x1080", "-frames:v", "1", "-pix_fmt", "yuv420p",
                                  "-c:v", "libx264", "-qp", "0", "-f", "h264"},
                                 path));
    const QByteArray rgb = CTestMediaClip::Decode(path, {}, {"-f", "rawvideo", "-pix_fmt", "rgb24"});
    QCOMPARE(rgb.size(), 1920 * 1080 * 3);
    // The middle of each bar a third of the way down, where the upper bars are.
    const auto barColour = [&rgb](int bar) {
        const int at = (1080 / 3 * 1920 + (2 * bar + 1) * 1920 / (2 * kBars)) * 3;
        return QColor(uchar(rgb[at]), uchar(rgb[at + 1]), uchar(rgb[at + 2]));
    };

    CVistrel vistrel;
    CVistrelSurface* surface = ShowSurface(vistrel, QRect(40, 40, 1221, 687), layout);
    QVERIFY(surface);
    QRect rect;
    QVERIFY(vistrel.GetRect(0, rect));
    void* decoder = DECODER_Create();
    const bool rendered = DecodeAndRender(vistrel, decoder, 0, CTestMediaClip::Packets(path).value(0), rect.size());
    DECODER_Release(&decoder);
    QVERIFY(rendered);
    QImage held;
    QString name;
    QVERIFY(vistrel.GetImage(0, held, name));
    QCOMPARE(held.format(), QImage::Format_RGB32);
    QCOMPARE(held.size(), rect.size());

    QString wrong;
    const auto barsInPlace = [&] {
        const QImage grab = Grab(surface).copy(rect);
        wrong.clear();
        for (int bar = 0; bar < kBars; ++bar) {
            const QPoint at((2 * bar + 1) * rect.width() / (2 * kBars), rect.height() / 3);
            if (!IsNear(grab.pixel(at), barColour(bar), kTolerance))
                wrong += QStringLiteral("bar %1 at %2,%3 shows %4, expected %5; ")
                             .arg(bar)
                             .arg(at.x())
                             .arg(at.y())
                             .arg(QColor(grab.pixel(at)).name(), barColour(bar).name());
        }
        return wrong.isEmpty();
    };
    QTRY_VERIFY2(barsInPlace(), qPrintable(wrong));
    const QString folder = qEnvironmentVariable("BREVMONT_BINARY_DIR") + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    Grab(surface).save(folder + QStringLiteral("/vistrel_colour_bars_%1x%1.png").arg(layout));
}

QTEST_MAIN(VistrelWindowTest)
#include "VistrelWindowTest.moc"
