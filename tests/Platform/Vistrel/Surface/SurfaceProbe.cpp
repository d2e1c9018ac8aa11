/*
 * Paints a surface in colours that can be computed again, then reads the screen back to see what
 * was drawn. GiveSolidSkin and SolidColour share one formula, so a test can name the pixel it
 * expects for an element and state. Grab takes a single image, SettledGrab repeats it until two
 * agree, and Near and DrawnAt compare the pixels.
 */
#include "SurfaceProbe.h"

#include "CVistrel.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <algorithm>

namespace SurfaceProbe {

namespace {
constexpr int kFewestOpaquePixels = 8;
constexpr int kSettleMs = 150; // a few repaint periods
constexpr int kSettleTries = 40;
const int kStates[] = {VISTREL_BTN_NORMAL,    VISTREL_BTN_HOVER,         VISTREL_BTN_PRESSED,
                       VISTREL_BTN_ON_NORMAL, VISTREL_BTN_ON_HOVER,      VISTREL_BTN_ON_PRESSED};

QImage Solid(const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}
} // namespace

QColor SolidColour(int element, int state)
{
    // The place in kStates sets the brightness, 70 for the first state up to 220 for the sixth, so
    // the order of that array matters. The element sets the hue: element 10 gives 370 % 360 = 10.
    const int index = int(std::find(std::begin(kStates), std::end(kStates), state) - std::begin(kStates));
    return QColor::fromHsv(element * 37 % 360, 220, 70 + 30 * index);
}

void GiveSolidSkin(CVistrel& display)
{
    for (int element = DISP_BTN_STATUS_RECORD; element <= DISP_BTN_PLAY_HANDLE_3; ++element) {
        for (int state : kStates) {
            QImage image = Solid(QSize(24, 24), SolidColour(element, state));
            display.SetButtonImage(DisplayButtonType(element), VistrelBtnState(state), image);
        }
    }
    QImage pad = Solid(QSize(120, 120), QColor(30, 30, 30, 200));
    display.SetPtzBgImage(pad);
    QImage box = Solid(QSize(160, 44), QColor(20, 20, 60, 220));
    display.SetRotInfoBgImage(box);
    QImage arrow = Solid(QSize(20, 12), Qt::white);
    display.SetPtzCenterArrowImage(arrow);
}

QImage Grab(QWindow* window)
{
    // One fixed format lets SettledGrab compare whole images with ==.
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage SettledGrab(QWindow* window)
{
    QImage last = Grab(window);
    for (int tries = 0; tries < kSettleTries; ++tries) {
        QTest::qWait(kSettleMs);
        QImage grab = Grab(window);
        // Two equal grabs 150 ms apart count as settled. A window that keeps changing ends the
        // loop after 40 tries, about 6 seconds, and the last grab is returned all the same.
        if (grab == last)
            return grab;
        last = grab;
    }
    return last;
}

std::unique_ptr<CTestPicture> Picture(const QSize& view, const QColor& colour)
{
    // Limited-range BT.601, as the decoders hand it over.
    const double r = colour.redF(), g = colour.greenF(), b = colour.blueF();
    const auto byte = [](double value) { return uint8_t(qBound(0.0, value + 0.5, 255.0)); };
    // The mask rounds each side down to a multiple of 4, so 239 becomes 236 and the halved chroma
    // planes come out whole. Pure red gives Y 81, U 90, V 240.
    return std::make_unique<CTestPicture>(view.width() & ~3, view.height() & ~3,
                                          byte(16 + 65.481 * r + 128.553 * g + 24.966 * b),
                                          byte(128 - 37.797 * r - 74.203 * g + 112.0 * b),
                                          byte(128 + 112.0 * r - 93.786 * g - 18.214 * b));
}

bool Near(QRgb a, QRgb b, int tolerance)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
        && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

QString DrawnAt(const QImage& grab, const QRect& rect, const QImage& picture)
{
    if (picture.isNull())
        return QStringLiteral("no picture to compare");
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    const QPoint origin = rect.topLeft() + QPoint((rect.width() - source.width()) / 2, (rect.height() - source.height()) / 2);
    int opaque = 0;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QRgb expected = source.pixel(x, y);
            // Translucent pixels mix with what lies below them, so only opaque ones have a known
            // result.
            if (qAlpha(expected) != 255)
                continue;
            ++opaque;
            const QPoint at = origin + QPoint(x, y);
            // The bounds test must come first, as pixel() needs a point inside the image.
            if (!grab.rect().contains(at) || !Near(grab.pixel(at), expected, 1))
                return QStringLiteral("pixel (%1, %2) of the picture differs").arg(x).arg(y);
        }
    }
    return opaque >= kFewestOpaquePixels ? QString() : QStringLiteral("picture has too few opaque pixels");
}

void SendMouse(QWindow* window, QEvent::Type type, const QPoint& at, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers)
{
    // A move names no button of its own but still reports the held one; a release reports none
    // held.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, window->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      modifiers);
    QCoreApplication::sendEvent(window, &event);
}

} // namespace SurfaceProbe
