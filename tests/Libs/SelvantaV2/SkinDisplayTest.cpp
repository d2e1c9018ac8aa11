/*
 * Loads a skin through the test library, hands its pictures to a CVistrel display and checks what
 * the display holds against the picture files. Qt Test runs the private slots in the order of
 * their declaration: initTestCase loads the skin and fills m_display, the next tests read that
 * state, and cleanupTestCase unloads the skin. Held turns a row of the hand-over table into a call
 * of the display's getter. The last test fills a display of its own and compares a grab of the
 * screen with an image it paints itself.
 */
#include "CTestSkinLibrary.h"
#include "CVistrel.h"
#include "DisplayImageTable.h"

#include <QFont>
#include <QPainter>
#include <QScreen>
#include <QtTest>

using GUI_SKIN::Tables::DisplayImageCall;
using GUI_SKIN::Tables::DisplayTarget;
using Picture = Vistrel::CSkinImages::Picture;

namespace {

// What the surface holds for the target of one hand-over call.
QImage Held(const CVistrel& display, const DisplayImageCall& call)
{
    // There is no default label, so a compiler that checks enum switches can report a new target;
    // at run time such a value would reach the null image below.
    switch (call.target) {
    case DisplayTarget::Button: return display.GetSkinButtonImage(call.element, call.state);
    case DisplayTarget::Background: return display.GetSkinPicture(Picture::Background);
    case DisplayTarget::RotationInfoBackground: return display.GetSkinPicture(Picture::RotationInfoBackground);
    case DisplayTarget::PtzBackground: return display.GetSkinPicture(Picture::PtzBackground);
    case DisplayTarget::PtzCenterArrow: return display.GetSkinPicture(Picture::PtzCenterArrow);
    case DisplayTarget::HandleOver: return display.GetSkinPicture(Picture::HandleOver);
    case DisplayTarget::HandleClick: return display.GetSkinPicture(Picture::HandleClick);
    case DisplayTarget::FingerOver: return display.GetSkinPicture(Picture::FingerOver);
    case DisplayTarget::FingerClick: return display.GetSkinPicture(Picture::FingerClick);
    case DisplayTarget::StallMark: return display.GetSkinPicture(Picture::StallMark);
    }
    return QImage();
}

// Gives the largest rectangle with the picture's proportions that fits the area, centred in it. A
// 200 by 100 picture in a 100 by 100 area at the origin becomes 100 by 50 at (0, 25). The sizes
// stay floating point, so fractions are not cut off.
QRectF Fitted(const QSizeF& picture, const QRectF& area)
{
    const QSizeF size = picture.scaled(area.size(), Qt::KeepAspectRatio);
    return QRectF(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

// Allows each channel to be off by 2, which absorbs small rounding differences from scaling: 100
// and 102 match, 100 and 103 do not. Alpha is ignored.
bool Near(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) <= 2 && qAbs(qGreen(a) - qGreen(b)) <= 2 && qAbs(qBlue(a) - qBlue(b)) <= 2;
}

} // namespace

class SkinDisplayTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void handsEveryPictureOverPixelExact();
    void namedPicturesReachTheirPlaces_data();
    void namedPicturesReachTheirPlaces();
    void twoByTwoSurfaceShowsTheLogoInEveryView();
    void cleanupTestCase();

private:
    CTestSkinLibrary m_library;
    GUI_SKIN::CSkinEntry* m_skin = nullptr;
    CVistrel m_display;
};

void SkinDisplayTest::initTestCase()
{
    QVERIFY2(m_library.IsLoaded(), qPrintable(m_library.ErrorString()));
    m_skin = m_library.Create();
    QVERIFY(m_skin);
    // Must be registered before loadGui prints the message; Qt Test also fails the function if the
    // message never comes.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^load gui : \\d+$")));
    QVERIFY(m_skin->loadGui());
    QVERIFY(m_skin->load_display_lib_images(&m_display));
}

void SkinDisplayTest::handsEveryPictureOverPixelExact()
{
    const std::vector<DisplayImageCall> calls = GUI_SKIN::Tables::DisplayImageCalls();
    // 138 button pictures and 9 others, as many as Held has cases besides Button.
    QCOMPARE(int(calls.size()), 147);
    QCOMPARE(std::count_if(calls.begin(), calls.end(),
                           [](const DisplayImageCall& call) { return call.target == DisplayTarget::Button; }),
             138L);

    QList<QImage> first;
    for (const DisplayImageCall& call : calls) {
        const QImage file = CTestSkinLibrary::FileImage(call.name);
        const QImage held = Held(m_display, call);
        // One name of the table has no file. Comparing the two truth values tests both directions:
        // this place must be empty, and no other may be.
        const bool emptyOnPurpose = call.name == QLatin1String("rotation_ic_back_dis");
        QVERIFY2(file.isNull() == emptyOnPurpose, qPrintable(call.name));
        QVERIFY2(held.isNull() == emptyOnPurpose, qPrintable(call.name));
        QVERIFY2(emptyOnPurpose || CTestSkinLibrary::SameImage(held, file), qPrintable(call.name));
        first.append(held);
    }
    // The loop takes both sides from the table's name, so a wrong name in the table would pass
    // there. These checks do not use the table.
    QCOMPARE(m_display.GetSkinButtonImage(DISP_BTN_PTZ_PAD_CENTER, VISTREL_BTN_PRESSED),
             m_display.GetSkinButtonImage(DISP_BTN_PTZ_PAD_CENTER, VISTREL_BTN_NORMAL));
    QVERIFY(m_display.GetSkinButtonImage(DISP_BTN_ROTATION_BACK, VISTREL_BTN_DISABLED).isNull());

    const QFont overlay = m_display.GetSkinFont();
    QCOMPARE(overlay, *m_skin->get_font(27));
    QCOMPARE(overlay.pixelSize(), 12);
    QCOMPARE(overlay.weight(), int(QFont::Bold));

    // A second hand-over leaves the same state.
    QVERIFY(m_skin->load_display_lib_images(&m_display));
    // Two null images compare equal, so the place left empty on purpose passes too.
    for (size_t index = 0; index < calls.size(); ++index)
        QVERIFY2(Held(m_display, calls[index]) == first[int(index)], qPrintable(calls[index].name));
    QCOMPARE(m_display.GetSkinFont(), overlay);
}

// An element of -1 marks a row for GetSkinPicture; its state column then holds a Picture value
// instead of a button state. The enums travel as int, and QFETCH must ask for the same types.
void SkinDisplayTest::namedPicturesReachTheirPlaces_data()
{
    QTest::addColumn<int>("element");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("picture");
    QTest::newRow("audio, on face") << int(DISP_BTN_AUDIO) << int(VISTREL_BTN_ON_NORMAL)
                                    << "btn_screen_control_volume_nor";
    QTest::newRow("microphone, off face, hover") << int(DISP_BTN_MIC) << int(VISTREL_BTN_HOVER)
                                                 << "btn_screen_control_mic_off_over";
    QTest::newRow("play, pause face, hover") << int(DISP_BTN_PLAY) << int(VISTREL_BTN_ON_HOVER)
                                             << "instant_playback_pause_over";
    QTest::newRow("auto focus, on face, pressed") << int(DISP_BTN_PTZ_AUTO_FOCUS) << int(VISTREL_BTN_ON_PRESSED)
                                                  << "btn_ptz_auto_focus_on_press";
    QTest::newRow("PTZ pad centre, hover") << int(DISP_BTN_PTZ_PAD_CENTER) << int(VISTREL_BTN_HOVER)
                                           << "ptz_center_point_bg_press";
    QTest::newRow("rotation handle, disabled") << int(DISP_BTN_ROTATION_HANDLE) << int(VISTREL_BTN_DISABLED)
                                               << "rotation_handle_dis";
    QTest::newRow("PTZ pad iris open") << int(DISP_BTN_PTZ_PAD_IRIS_OPEN) << int(VISTREL_BTN_PRESSED)
                                       << "ptz_default_open_press";
    QTest::newRow("status: emergency recording") << int(DISP_BTN_STATUS_ERECORD) << int(VISTREL_BTN_NORMAL)
                                                 << "ic_status_e_record";
    QTest::newRow("third play handle") << int(DISP_BTN_PLAY_HANDLE_3) << int(VISTREL_BTN_NORMAL)
                                       << "timeline_play_handle";
    QTest::newRow("background") << -1 << int(Picture::Background) << "logo";
    QTest::newRow("PTZ pad background") << -1 << int(Picture::PtzBackground) << "ptz_default_bg";
    QTest::newRow("pointing hand, pressed") << -1 << int(Picture::FingerClick) << "mouse_cursor_fingure_click";
}

// A few places checked against the names they must hold, whatever the table says.
void SkinDisplayTest::namedPicturesReachTheirPlaces()
{
    QFETCH(int, element);
    QFETCH(int, state);
    QFETCH(QString, picture);
    const QImage held = element < 0 ? m_display.GetSkinPicture(Picture(state))
                                    : m_display.GetSkinButtonImage(DisplayButtonType(element), VistrelBtnState(state));
    QVERIFY(!held.isNull());
    QVERIFY(CTestSkinLibrary::SameImage(held, CTestSkinLibrary::FileImage(picture)));
}

// A surface without video shows the skin's background in each view.
void SkinDisplayTest::twoByTwoSurfaceShowsTheLogoInEveryView()
{
    CVistrel display;
    QVERIFY(display.Create(64, QRect(40, 40, 480, 360), false, nullptr));
    QVERIFY(display.SetViewLayout(2));
    // Channel names would add text that the expected image lacks.
    display.ShowChannelName(false);
    QVERIFY(m_skin->load_display_lib_images(&display));
    CVistrelSurface* surface = display.GetSurface();
    QVERIFY(surface);
    surface->show();
    QVERIFY(QTest::qWaitForWindowExposed(surface));

    const QImage logo = CTestSkinLibrary::FileImage(QStringLiteral("logo"));
    QVERIFY(!logo.isNull());
    // The views' insides as the surface paints a picture: fitted, centred, on black.
    QImage expected(surface->size(), QImage::Format_RGB32);
    // A new QImage has undefined contents, and the bars beside a fitted logo must be black.
    expected.fill(Qt::black);
    QList<QRect> insides;
    {
        QPainter painter(&expected);
        for (int view = 0; view < 4; ++view) {
            QRect rect;
            QVERIFY(display.GetRect(view, rect));
            // Keeps soft edges of a fractional rectangle from spilling into the neighbouring view.
            painter.setClipRect(rect);
            painter.drawImage(Fitted(logo.size(), rect), logo);
            insides.append(rect.adjusted(3, 3, -3, -3)); // clear of selection borders
        }
    }

    // Lives outside the lambda so that the last grab can still be saved when the wait runs out.
    QImage grab;
    auto showsLogos = [&] {
        grab = surface->screen()->grabWindow(surface->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        // Besides rejecting a wrong size, this keeps pixel() below within the grab.
        if (grab.size() != expected.size())
            return false;
        for (const QRect& inside : insides) {
            int differing = 0, lit = 0;
            for (int y = inside.top(); y <= inside.bottom(); ++y) {
                for (int x = inside.left(); x <= inside.right(); ++x) {
                    differing += Near(grab.pixel(x, y), expected.pixel(x, y)) ? 0 : 1;
                    // Counted in the expected image: without enough lit pixels, a black surface
                    // could pass as a match for a mostly black expectation.
                    lit += qGray(expected.pixel(x, y)) > 16 ? 1 : 0;
                }
            }
            const int area = inside.width() * inside.height();
            // Allows at most 0.5 % differing pixels and asks for at least 5 % lit ones. For an
            // inside of 234 by 174, or 40716 pixels, that is up to 203 differing and at least 2036
            // lit.
            if (differing * 200 > area || lit * 20 < area)
                return false;
        }
        return true;
    };
    // The result is checked only after the grab is saved, so a failure leaves a picture to look
    // at.
    const bool shown = QTest::qWaitFor(showsLogos, 10000);
    QVERIFY(CTestSkinLibrary::SaveForReview(grab, QStringLiteral("skin_display_2x2.png")));
    QVERIFY(shown);
}

// Qt Test calls this even when initTestCase failed, so m_skin may still be null.
void SkinDisplayTest::cleanupTestCase()
{
    if (m_skin)
        m_skin->unloadGui();
}

QTEST_MAIN(SkinDisplayTest)
#include "SkinDisplayTest.moc"
