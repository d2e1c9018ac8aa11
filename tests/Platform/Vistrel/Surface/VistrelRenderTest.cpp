#include "CTestPicture.h"
#include "CVistrel.h"

#include <QScreen>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

namespace {
constexpr int kViews = 16;
constexpr int kFrames = 40;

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

QTEST_MAIN(VistrelRenderTest)
#include "VistrelRenderTest.moc"
