/*
 * Builds a grid of factory buttons, styles down and states across, and checks the grabbed canvas
 * against colours and pictures taken from the same skin. Build stores the buttons in m_buttons,
 * Arrange moves the columns into their states, and Probe looks the same buttons up again for their
 * positions, so Build has to run first. The expected background is painted on a scratch image,
 * because it can be a plain colour, a picture or the bare canvas. Borders and centred pictures are
 * probed just for the styles that have them.
 */
#include "CGalleryPage.h"
#include "CKitTestEnvironment.h"
#include "PirelFactory.h"

#include <Basis/Common/CSkinEntry.h>

#include <QPainter>
#include <QtTest>

namespace {

// The button styles 0 to 8 of the factory, one row each, in the states normal, hover,
// pressed, disabled and selected, one column each.
class PagePirelButtons : public CGalleryPage
{
public:
    QString Name() const override { return QStringLiteral("pirel_buttons"); }

    void Build(QWidget* canvas, SvContainer*) override
    {
        m_skin = CKitTestEnvironment::Skin();
        // Kept beyond this method because ExpectedFill starts from this colour and the centred
        // picture is blended over it. It must stay the canvas colour, or the styles without a fill
        // would be compared with the wrong background.
        m_background = *m_skin->get_skin_color(1);
        SetCanvasColour(canvas, m_background);
        for (int style = 0; style < kStyles; ++style) {
            for (int state = 0; state < kColumns; ++state) {
                // The selected column is selectable in every style.
                const auto extra = state == kSelected ? QPirelButton::eBA_Select : QPirelButton::eBA_None;
                QPirelButton* button = CreatePirelButton(ePirelType(style), QSize(kWidth, kHeight),
                                                         QStringLiteral("Apply"), kPicture, eImgType(2), canvas, extra);
                // Columns lie 130 apart and rows 52 apart, which leaves gaps of 20 and 12 around
                // buttons of 110 by 40. The last button starts at (540, 436) and reaches (649,
                // 475), so the canvas must be larger than that.
                button->move(20 + state * 130, 20 + style * 52);
                // A button that takes focus on a press lets go of being down when focus moves on.
                button->setFocusPolicy(Qt::NoFocus);
                button->show();
                m_buttons[style][state] = button;
            }
        }
    }

    void Arrange() override
    {
        for (auto& row : m_buttons) {
            // Column 0 is left out, since the normal state is the one the buttons have after
            // Build.
            ArrangeStates(row[kHover], row[kPressed], row[kDisabled], row[kSelected]);
        }
    }

    void Probe(const QImage& grab) override
    {
        for (int style = 0; style < kStyles; ++style) {
            for (int state = 0; state < kColumns; ++state) {
                const QRect frame = m_buttons[style][state]->geometry();
                const QString what = QStringLiteral("style %1 %2").arg(style).arg(QLatin1String(kStateNames[state]));
                // The point (3, 3) lies inside the one-pixel border of styles 2 and 4, so it shows
                // the fill in every style.
                GALLERY_EXPECT_PIXEL(grab, frame.topLeft() + QPoint(3, 3), ExpectedFill(style, state, QPoint(3, 3)),
                                     what);
                // These two styles have a border of one colour that stays the same in all five
                // states, so the state is not passed on.
                if (style == 2 || style == 4)
                    ProbeBorder(grab, frame, *m_skin->get_define_color(style == 2 ? 9 : 16), what);
                if (style == 8)
                    ProbeCentredPicture(grab, frame, state, what);
                // A check that fails inside a helper leaves only that helper, so the loop asks
                // QtTest and stops at the first failing button.
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }

private:
    static constexpr int kStyles = 9;
    static constexpr int kColumns = 5;
    static constexpr int kHover = 1;
    static constexpr int kPressed = 2;
    static constexpr int kDisabled = 3;
    static constexpr int kSelected = 4;
    static constexpr int kWidth = 110;
    static constexpr int kHeight = 40;
    static constexpr unsigned int kPicture = 79;
    static constexpr const char* kStateNames[kColumns] = {"normal", "hover", "pressed", "disabled", "selected"};
    // Background define colours of each style by column; -1 for none.
    static constexpr int kFills[kStyles][kColumns] = {
        {9, 10, 2, 9, -1},     {11, 10, 2, 11, -1},   {11, 10, 2, 11, -1}, {11, 10, 2, 11, -1}, {10, 9, 2, 10, -1},
        {10, 9, 2, 10, 10},    {11, 10, 2, 11, -1},   {-1, 9, 2, -1, -1},  {-1, -1, -1, -1, -1},
    };

    // Paints the background a button should have and returns one pixel of it. Style 1 pressed has
    // id 2, so the image is covered with define colour 2, while style 7 normal has -1 and keeps
    // the canvas colour.
    QRgb ExpectedFill(int style, int state, const QPoint& at) const
    {
        const int id = kFills[style][state];
        // The image has the button's size because the highlight picture is stretched over the
        // whole rectangle. With another size the pixel at the same point could come from another
        // part of the picture.
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(m_background);
        QPainter painter(&image);
        if (id >= 0)
            painter.fillRect(image.rect(), *m_skin->get_define_color(quint16(id)));
        // Style 0 shows the highlight picture behind a selected button.
        if (style == 0 && state == kSelected)
            painter.drawPixmap(image.rect(), *m_skin->get_button_image(107)->img_selected);
        return image.pixel(at);
    }

    void ProbeBorder(const QImage& grab, const QRect& frame, const QColor& border, const QString& what)
    {
        // QRect counts right and bottom as the last pixels inside. Style 2 normal starts at (20,
        // 124), so its edge points are (20, 143), (74, 124), (129, 143) and (74, 163).
        const QPoint middle = frame.center();
        for (const QPoint& edge : {QPoint(frame.left(), middle.y()), QPoint(middle.x(), frame.top()),
                                   QPoint(frame.right(), middle.y()), QPoint(middle.x(), frame.bottom())})
            GALLERY_EXPECT_PIXEL(grab, edge, border, what + QStringLiteral(" border"));
        // One pixel further in, the fill must already show, which proves the border is one pixel
        // thick. The reference is taken from the grab itself, so no fill colour has to be known
        // here.
        GALLERY_EXPECT_PIXEL(grab, QPoint(frame.left() + 1, middle.y() + 12), grab.pixel(frame.topLeft() + QPoint(3, 3)),
                             what + QStringLiteral(" inside the border"));
    }

    void ProbeCentredPicture(const QImage& grab, const QRect& frame, int state, const QString& what)
    {
        const GUI_SKIN::BUTTONIMG* pictures = m_skin->get_button_image(kPicture);
        // The selected column expects the normal picture, not img_selected.
        const QPixmap* shown[kColumns] = {pictures->img_normal, pictures->img_hover, pictures->img_pressed,
                                          pictures->img_disabled, pictures->img_normal};
        const QPixmap* picture = shown[state];
        // The halves are cut to whole pixels. A picture of 16 by 16 would start at (47, 12) in the
        // button and be probed at (55, 20).
        const QPoint origin = frame.topLeft() + QPoint((kWidth - picture->width()) / 2, (kHeight - picture->height()) / 2);
        const QPoint inPicture(picture->width() / 2, picture->height() / 2);
        // Style 8 has no fill in kFills, so a partly transparent picture pixel is blended over the
        // canvas colour before it is compared.
        GALLERY_EXPECT_PIXEL(grab, origin + inPicture,
                             CKitTestEnvironment::Over(picture->toImage().pixelColor(inPicture), m_background),
                             what + QStringLiteral(" picture"));
    }

    GUI_SKIN::CSkinEntry* m_skin = nullptr;
    QColor m_background;
    QPirelButton* m_buttons[kStyles][kColumns] = {};
};

const CGalleryPageRegistration<PagePirelButtons> registration;

} // namespace
