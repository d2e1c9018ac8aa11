/*
 * Shows one text button class in four rows of different equipment and five columns of states, then
 * measures where image, text, underline and outline land. Make gives the buttons the same skin
 * colours that Probe later expects, so the checks are about which colour slot is used and at which
 * pixel things are drawn, not about the skin's values. Build must run first, because it fills the
 * four arrays and the style pointer that Arrange and Probe read.
 */
#include "CGalleryPage.h"
#include "CKitTestEnvironment.h"
#include "QTextColorButton.h"

#include <Basis/Common/CSkinEntry.h>

#include <QFontMetrics>
#include <QPen>
#include <QtTest>

namespace {

using Button = UI::QTextColorButton;

// The text and colour button in its states, with an image left of the text, an image
// right of a cut text (0x41), an outline and a selection underline, 100 x 30 each.
class PageTextButtons : public CGalleryPage
{
public:
    QString Name() const override { return QStringLiteral("text_buttons"); }

    void Build(QWidget* canvas, SvContainer*) override
    {
        m_skin = CKitTestEnvironment::Skin();
        m_background = *m_skin->get_skin_color(1);
        SetCanvasColour(canvas, m_background);
        m_style = m_skin->get_text_button_info(0);
        // One solid colour fills the image, so any of its pixels gives the expected colour and its
        // corners can be found exactly in the grab.
        m_image = QPixmap(16, 16);
        m_image.fill(*m_skin->get_define_color(13));
        m_lineColour = *m_skin->get_define_color(0);
        m_pressedLine = *m_skin->get_define_color(12);
        // The button is handed the addresses of this pen and of the image. Both are members, so
        // they stay valid after Build returns.
        m_pen.setWidth(1);
        // "Search" is 40 pixels wide in this font.
        m_font = *m_skin->get_font(34);

        for (int state = 0; state < kColumns; ++state) {
            m_plain[state] = Make(canvas, Button::eTCA_Select, 0, state, QStringLiteral("Apply"));
            m_imageLeft[state] = Make(canvas, Button::eTCA_Select | 0x04, 1, state, QStringLiteral("Search"));
            m_imageLeft[state]->setImages(&m_image, &m_image, &m_image, &m_image, &m_image);
            m_imageLeft[state]->SetPen(&m_pen);
            m_imageRight[state] = Make(canvas, 0x41, 2, state, QStringLiteral("Recording search results"));
            m_imageRight[state]->setImages(&m_image, &m_image, &m_image, &m_image, &m_image);
            m_outlined[state] = Make(canvas, Button::eTCA_Select, 3, state, QStringLiteral("Outline"));
            m_outlined[state]->SetLineInfo(1, m_lineColour);
        }
    }

    void Arrange() override
    {
        // The arrays decay to pointers to their first button, so each pass handles one row. The
        // normal column is not passed and stays as built.
        for (auto* row : {m_plain, m_imageLeft, m_imageRight, m_outlined}) {
            ArrangeStates(row[kHover], row[kPressed], row[kDisabled], row[kSelected]);
        }
    }

    void Probe(const QImage& grab) override
    {
        // Translates the page's column order into the skin's state slots by name, so the columns
        // need not follow the numbering of the skin's enum.
        const int slotOf[kColumns] = {GUI_SKIN::StateNormal, GUI_SKIN::StateHover, GUI_SKIN::StatePressed,
                                      GUI_SKIN::StateDisabled, GUI_SKIN::StateSelected};
        for (int column = 0; column < kColumns; ++column) {
            const QColor fill = m_style->bg_colors->color[slotOf[column]];
            const QString what = QStringLiteral("column %1").arg(column);
            GALLERY_EXPECT_PIXEL(grab, m_plain[column]->pos() + QPoint(2, 2), fill, what + QStringLiteral(" plain"));
            ProbeImageLeft(grab, m_imageLeft[column], fill, column, what);
            ProbeImageRight(grab, m_imageRight[column], fill, what);
            // Only the pressed column expects the second line colour, as in the third argument of
            // setLineColors in Make.
            ProbeOutline(grab, m_outlined[column], column == kPressed ? m_pressedLine : m_lineColour, fill, what);
            // A failed check in a helper returns only from the helper. This ends the run at the
            // first bad column.
            if (QTest::currentTestFailed())
                return;
        }
    }

private:
    static constexpr int kColumns = 5;
    static constexpr int kHover = 1;
    static constexpr int kPressed = 2;
    static constexpr int kDisabled = 3;
    static constexpr int kSelected = 4;

    // Creates one button with the shared colours and font and places it by row and column. Column
    // 4 in row 3 starts at (500, 170) and ends at (599, 199).
    Button* Make(QWidget* canvas, unsigned int attributes, int row, int column, const QString& text)
    {
        auto* button = new Button(canvas, attributes, QStringLiteral("text"));
        const QColor* bg = m_style->bg_colors->color;
        const QColor* fg = m_style->text_colors->color;
        using S = GUI_SKIN::ButtonState;
        // The setter is given selected before disabled, while the page's columns have disabled
        // before selected. Picking the colours by state name keeps the two orders from being mixed
        // up.
        button->setBackgroundColors(bg[S::StateNormal], bg[S::StateHover], bg[S::StatePressed], bg[S::StateSelected],
                                    bg[S::StateDisabled]);
        button->setTextColors(fg[S::StateNormal], fg[S::StateHover], fg[S::StatePressed], fg[S::StateSelected],
                              fg[S::StateDisabled]);
        button->setLineColors(m_lineColour, m_lineColour, m_pressedLine, m_lineColour, m_lineColour);
        button->setFont(m_font);
        button->setText(text);
        // Keeps a click or press from moving the focus, which could change the state of a
        // neighbour that is already arranged.
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(20 + column * 120, 20 + row * 50, 100, 30);
        button->show();
        return button;
    }

    void ProbeImageLeft(const QImage& grab, Button* button, const QColor& fill, int column, const QString& what)
    {
        // The positions below depend on this width. The underline spans 64 pixels, x 18 to 81: 16
        // for the image, 40 for the text and 8 for spacing. Centred in 100 pixels, that starts at
        // (100 - 64) / 2 = 18. Another font would shift every point, so the width is checked
        // first.
        QCOMPARE(QFontMetrics(m_font).horizontalAdvance(button->text()), 40);
        const QPoint at = button->pos();
        const QColor image = m_image.toImage().pixelColor(0, 0);
        const QString name = what + QStringLiteral(" image left");
        // The image covers x 18 to 33 and y 7 to 22, as (30 - 16) / 2 = 7. Two opposite corners
        // must show it and the pixels just beside it must show the fill.
        GALLERY_EXPECT_PIXEL(grab, at + QPoint(18, 7), image, name);
        GALLERY_EXPECT_PIXEL(grab, at + QPoint(33, 22), image, name);
        GALLERY_EXPECT_PIXEL(grab, at + QPoint(17, 7), fill, name);
        GALLERY_EXPECT_PIXEL(grab, at + QPoint(34, 7), fill, name);
        // Selected, the underline runs under image and text from (18, 29) to (81, 29); the
        // press that holds the pressed column down also selected it.
        const QColor line = column == kSelected ? m_lineColour : column == kPressed ? m_pressedLine : fill;
        // Row 29 is the last one of the 30-pixel button. The points at 17 and 82 must keep the
        // fill, which fixes both ends of the line.
        GALLERY_EXPECT_PIXEL(grab, at + QPoint(18, 29), line, name + QStringLiteral(" underline"));
        GALLERY_EXPECT_PIXEL(grab, at + QPoint(81, 29), line, name + QStringLiteral(" underline"));
        GALLERY_EXPECT_PIXEL(grab, at + QPoint(17, 29), fill, name + QStringLiteral(" underline"));
        GALLERY_EXPECT_PIXEL(grab, at + QPoint(82, 29), fill, name + QStringLiteral(" underline"));
    }

    void ProbeImageRight(const QImage& grab, Button* button, const QColor& fill, const QString& what)
    {
        const QPoint at = button->pos();
        const QColor image = m_image.toImage().pixelColor(0, 0);
        const QString name = what + QStringLiteral(" image right");
        // Here the image covers x 69 to 84, so 15 pixels of fill remain to the right of it, and
        // the pixels on both sides must already be fill.
        GALLERY_EXPECT_PIXEL(grab, at + QPoint(69, 7), image, name);
        GALLERY_EXPECT_PIXEL(grab, at + QPoint(84, 22), image, name);
        GALLERY_EXPECT_PIXEL(grab, at + QPoint(68, 7), fill, name);
        GALLERY_EXPECT_PIXEL(grab, at + QPoint(85, 7), fill, name);
        // The cut text starts 13 pixels in.
        for (int y = 0; y < 30; ++y)
            GALLERY_EXPECT_PIXEL(grab, at + QPoint(12, y), fill, name + QStringLiteral(" left of the text"));
    }

    void ProbeOutline(const QImage& grab, Button* button, const QColor& line, const QColor& fill, const QString& what)
    {
        // The corners belong to the outline, so it has no gaps there, and the fill at (1, 1) shows
        // that it is one pixel thick.
        const QRect frame = button->geometry();
        const QString name = what + QStringLiteral(" outline");
        for (const QPoint& point : {frame.topLeft(), frame.bottomRight(), QPoint(frame.left(), frame.center().y()),
                                    QPoint(frame.center().x(), frame.bottom())})
            GALLERY_EXPECT_PIXEL(grab, point, line, name);
        GALLERY_EXPECT_PIXEL(grab, frame.topLeft() + QPoint(1, 1), fill, name);
    }

    GUI_SKIN::CSkinEntry* m_skin = nullptr;
    // Belongs to the skin and is only read here.
    const GUI_SKIN::TEXT_BUTTON* m_style = nullptr;
    QColor m_background;
    QColor m_lineColour;
    QColor m_pressedLine;
    QPixmap m_image;
    QPen m_pen;
    QFont m_font;
    Button* m_plain[kColumns] = {};
    Button* m_imageLeft[kColumns] = {};
    Button* m_imageRight[kColumns] = {};
    Button* m_outlined[kColumns] = {};
};

const CGalleryPageRegistration<PageTextButtons> registration;

} // namespace
