#include "CHeapPeak.h"
#include "CTestPicture.h"
#include "CVistrel.h"

#include <QDir>
#include <QScreen>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

namespace {
constexpr int kViews = 16;
constexpr int kFrames = 40;
constexpr int kDark = 70;
constexpr int kBright = 200;

// The bounds of the dark pixels of the area, and whether bright ones lie within them.
QRect DarkBounds(const QImage& image, const QRect& area, bool* brightInside)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < kDark)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    *brightInside = false;
    for (int y = bounds.top(); y <= bounds.bottom() && !bounds.isEmpty(); ++y) {
        for (int x = bounds.left(); x <= bounds.right(); ++x)
            *brightInside |= qGray(image.pixel(x, y)) > kBright;
    }
    return bounds;
}

uint8_t LumaOf(int view)
{
    return uint8_t(24 + 12 * view);
}
} // namespace

class VistrelRenderTest : public QObject
{
    Q_OBJECT

private slots:
    void sixteenViewsFedFromSixteenThreads();
    void textsReadOnABrightPicture_data();
    void textsReadOnABrightPicture();
    void messagesKeepOnlyTheirText();
};

// Each thread feeds its own view as a decode worker does: asks whether the view is
// shown and how large it is, then renders a picture of that size. The GUI thread
// draws and changes the surface meanwhile.
void VistrelRenderTest::sixteenViewsFedFromSixteenThreads()
{
    CVistrel vistrel;
    QVERIFY(vistrel.Create(64, QRect(0, 0, 640, 480), false, nullptr));
    CVistrelSurface* surface = vistrel.GetSurface();
    QVERIFY(surface);
    surface->show();
    QVERIFY(QTest::qWaitForWindowExposed(surface));
    QVERIFY(vistrel.SetViewLayout(4));

    std::atomic<int> rendered{0};
    std::atomic<int> finished{0};
    std::vector<std::thread> workers;
    for (int view = 0; view < kViews; ++view) {
        workers.emplace_back([&, view] {
            for (int frame = 0; frame < kFrames; ++frame) {
                QRect rect(0, 0, -1, -1);
                if (!vistrel.IsShowChannel(view) || !vistrel.GetRect(view, rect))
                    continue;
                CTestPicture picture(rect.width() & ~3, rect.height() & ~3, LumaOf(view));
                _MEDIA_INFO_T info = picture.RenderRecord(view);
                if (vistrel.MediaRender(&info, false))
                    ++rendered;
            }
            ++finished;
        });
    }
    for (int round = 0; finished < kViews; ++round) {
        vistrel.SetSelect(round % kViews);
        vistrel.SetCaption(round % kViews, QString::number(round));
        vistrel.SetViewLayout(4);
        QCoreApplication::processEvents();
    }
    for (std::thread& worker : workers)
        worker.join();
    QCOMPARE(rendered.load(), kViews * kFrames);

    for (int view = 0; view < kViews; ++view) {
        QImage image;
        QString name;
        QRect rect;
        QVERIFY(vistrel.GetImage(view, image, name));
        QVERIFY(vistrel.GetRect(view, rect));
        QCOMPARE(image.size(), QSize(rect.width() & ~3, rect.height() & ~3));
        QVERIFY2(qAbs(qGray(image.pixel(image.width() / 2, image.height() / 2)) - CTestPicture::GreyOf(LumaOf(view))) <= 3,
                 qPrintable(QStringLiteral("view %1").arg(view)));
    }

    // The window shows each picture in its own view.
    vistrel.ShowChannelName(false);
    auto shows = [&] {
        const QImage grab = surface->screen()->grabWindow(surface->winId()).toImage();
        for (int view = 0; view < kViews; ++view) {
            QRect rect;
            vistrel.GetRect(view, rect);
            if (grab.isNull() || qAbs(qGray(grab.pixel(rect.center())) - CTestPicture::GreyOf(LumaOf(view))) > 3)
                return false;
        }
        return true;
    };
    QTRY_VERIFY(shows());
}

void VistrelRenderTest::textsReadOnABrightPicture_data()
{
    QTest::addColumn<int>("layout");
    QTest::newRow("one view") << 1;
    QTest::newRow("4 x 4") << 4;
}

// Caption (on a light caption colour) and frame time over a white picture: each is drawn with
// dark pixels around bright text, and the time fits inside the view.
void VistrelRenderTest::textsReadOnABrightPicture()
{
    QFETCH(int, layout);
    CVistrel vistrel;
    QVERIFY(vistrel.Create(16, QRect(0, 0, 640, 360), false, nullptr));
    CVistrelSurface* surface = vistrel.GetSurface();
    surface->show();
    QVERIFY(QTest::qWaitForWindowExposed(surface));
    QVERIFY(vistrel.SetViewLayout(layout));
    QRect rect;
    QVERIFY(vistrel.GetRect(0, rect));
    vistrel.SetCaption(0, QStringLiteral("Loading bay north"));
    vistrel.SetCaptionBgColor(0, QColor(255, 255, 230, 160));
    CTestPicture white(rect.width() & ~3, rect.height() & ~3, 235);
    _MEDIA_INFO_T info = white.RenderRecord(0, 1700000000);
    QVERIFY(vistrel.MediaRender(&info, false));

    QImage grab;
    QTRY_VERIFY((grab = surface->screen()->grabWindow(surface->winId()).toImage(),
                 !grab.isNull() && qGray(grab.pixel(rect.center())) > kBright));
    const QString screenshots = qEnvironmentVariable("BREVMONT_BINARY_DIR") + QStringLiteral("/screenshots");
    QDir().mkpath(screenshots);
    grab.save(screenshots + QStringLiteral("/vistrel-texts-layout%1.png").arg(layout));

    const int band = rect.height() / 3;
    bool bright = false;
    const QRect caption = DarkBounds(grab, QRect(rect.topLeft(), QSize(rect.width(), band)), &bright);
    QVERIFY2(!caption.isEmpty() && bright, "caption");
    const QRect time = DarkBounds(grab, QRect(rect.left(), rect.bottom() - band + 1, rect.width(), band), &bright);
    QVERIFY2(!time.isEmpty() && bright, "time");
    // The time's backing starts inside the view: nothing of it is cut off.
    QVERIFY2(time.left() > rect.left() + 2, qPrintable(QStringLiteral("time from x %1").arg(time.left())));
    QVERIFY(qGray(grab.pixel(rect.left() + 1, time.center().y())) > kBright);
}

// A disconnected view's message drawn at many window sizes, as resizes and layout changes
// draw it: what the painter keeps of it is the size of the text, not of the view.
void VistrelRenderTest::messagesKeepOnlyTheirText()
{
    constexpr int kSizes = 12;
    CVistrel vistrel;
    QVERIFY(vistrel.Create(1, QRect(0, 0, 1000, 600), false, nullptr));
    QVERIFY(vistrel.SetViewLayout(1));
    CVistrelSurface* surface = vistrel.GetSurface();
    vistrel.SetDisconnectMsg(QStringLiteral("Disconnected"));
    vistrel.SetDrawDisconnect(0, true);
    surface->show();
    QVERIFY(QTest::qWaitForWindowExposed(surface));
    // Drawn at a size: the grab has that size and the white message across its middle line.
    auto drawnAt = [surface](const QSize& size) {
        const QImage grab = surface->screen()->grabWindow(surface->winId()).toImage();
        if (grab.size() != size)
            return false;
        for (int x = 0; x < grab.width(); ++x) {
            if (qGray(grab.pixel(x, grab.height() / 2)) > kBright)
                return true;
        }
        return false;
    };
    QTRY_VERIFY(drawnAt(QSize(1000, 600)));
    const qint64 before = CHeapPeak::AllocatedBytes();
    for (int i = 0; i < kSizes; ++i) {
        const QSize size(1600 - 10 * i, 900 - 10 * i);
        surface->resize(size);
        QTRY_VERIFY(drawnAt(size));
    }
    const qint64 kept = CHeapPeak::AllocatedBytes() - before;
    // A picture of the whole view would be about 5.5 MB each.
    QVERIFY2(kept < 4 << 20, qPrintable(QStringLiteral("%1 bytes kept").arg(kept)));
}

QTEST_MAIN(VistrelRenderTest)
#include "VistrelRenderTest.moc"
