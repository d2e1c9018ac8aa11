/*
 * Shows the skinned combo boxes on one gallery page and checks their pixels. Build lays out the
 * boxes and fills them with records the page owns, Arrange opens two drop-down lists, and Probe
 * compares the lists and the item-style faces with skin colours. The lists are windows of their
 * own, so TearDown has to close them and make the gallery window active again for the next page.
 */
#include "CGalleryPage.h"
#include "CKitTestEnvironment.h"
#include "KitRealPointer.h"
#include "PirelInputFactory.h"
#include "QPirelDropdown.h"
#include "QPirelDroplist.h"

#include <Basis/Common/CSkinEntry.h>

#include <QtTest>

#include <memory>
#include <vector>

namespace {

// The skinned combo boxes: every combo style over a drop-list style, faces of the six
// item styles, and two open lists, one below its box, one above a box near the bottom
// of the screen.
class PageCombos : public CGalleryPage
{
public:
    QString Name() const override { return QStringLiteral("combos"); }

    void Build(QWidget* canvas, SvContainer*) override
    {
        m_skin = CKitTestEnvironment::Skin();
        m_canvas = canvas;
        m_background = *m_skin->get_skin_color(1);
        SetCanvasColour(canvas, m_background);
        // Seven combo styles share five list styles, so styles 5 and 6 reuse list styles 0 and 1.
        // The last box starts at 20 + 6 * 165 = 1010 and ends within the 1200-pixel canvas.
        for (int style = 0; style < 7; ++style) {
            QPirelCombobox* combo = NewCombo(style, style % 5, QRect(20 + style * 165, 20, 150, 28));
            Select(combo, Record(DLIS_Text, QStringLiteral("Style %1 / %2").arg(style).arg(style % 5)));
        }
        BuildFaces();
        m_down = NewCombo(0, 0, QRect(20, 150, 220, 28));
        Fill(m_down, QStringLiteral("Camera 1,Camera 2,Camera 3,Camera 4,Camera 5,Camera 6,Camera 7,Camera 8,Camera 9,"
                                    "Camera 10,Camera 11,Camera 12"));
        m_down->selectIndex(2);
        // At y 850 on a canvas 900 high there is no room for the list below, so it has to open
        // upwards.
        m_up = NewCombo(0, 2, QRect(400, 850, 220, 28));
        Fill(m_up, QStringLiteral("Lobby,Gate,Dock,-,Ramp,Garden,Roof,Hall,-,Office,Stairs,Exit"));
        m_up->selectIndex(0);
    }

    void Arrange() override
    {
        for (QPirelCombobox* combo : {m_down, m_up}) {
            // Called by name through the meta-object, which also reaches slots that are not
            // public.
            QMetaObject::invokeMethod(combo, "openDropList");
            QVERIFY(QTest::qWaitForWindowExposed(combo->dropList()));
        }
        // Opening the second list must not have closed the first, since one grab has to show both.
        QVERIFY(m_down->dropList()->isVisible());
    }

    void Probe(const QImage& grab) override
    {
        const QColor list = *m_skin->get_define_color(4);
        // The edge checks tell list from canvas by colour alone, so equal colours would make them
        // meaningless.
        QVERIFY2(list != m_background, "the list and the canvas share a colour");
        // A failed check in a helper leaves only that helper; the remaining probes still run.
        ProbeList(grab, m_down, 231, false);
        ProbeList(grab, m_up, 224, true);
        ProbeFaces(grab);
    }

    void TearDown() override
    {
        // The list opened last is closed first.
        m_up->dropList()->hide();
        m_down->dropList()->hide();
        m_records.clear();
        // The next page starts on an active window.
        QVERIFY(KitRealPointer::ActivateAfterPopup(m_canvas->window()));
    }

private:
    QPirelCombobox* NewCombo(int style, int dropStyle, const QRect& place)
    {
        QPirelCombobox* combo = CreatePirelComboBox(ePirelType(style), ePirelType(dropStyle), m_canvas);
        combo->setDropdownPm(m_skin->get_button_image(42)->img_normal, m_skin->get_button_image(43)->img_normal);
        combo->setSize(place.width(), place.height());
        combo->move(place.topLeft());
        // The canvas is already visible, so a box created on it needs its own show.
        combo->show();
        return combo;
    }

    QPirelDroplistItemData* Record(DropListItemStyle style, const QString& text)
    {
        // The page owns each record through a unique_ptr, so the raw pointer handed out stays
        // valid when the vector grows, until TearDown clears it.
        m_records.push_back(std::make_unique<QPirelDroplistItemData>(style));
        m_records.back()->text = text;
        m_records.back()->checkImage = m_skin->get_button_image(79)->img_normal;
        return m_records.back().get();
    }

    static void Select(QPirelCombobox* combo, QPirelDroplistItemData* record)
    {
        // The record goes into the box before it is selected there.
        combo->insertitem(record);
        combo->selectItem(record);
    }

    void Fill(QPirelCombobox* combo, const QString& names)
    {
        // A lone "-" becomes a separator: "Dock,-,Ramp" gives three records, the middle one a
        // separator that takes up an index as well.
        for (const QString& name : names.split(QLatin1Char(',')))
            combo->insertitem(Record(name == QLatin1String("-") ? DLIS_Separator : DLIS_Text, name));
    }

    // One face per item style; the check-text face shows the summary of two checked rows.
    void BuildFaces()
    {
        for (int style = 0; style < 6; ++style) {
            QPirelCombobox* combo = NewCombo(0, 0, QRect(20 + style * 195, 80, 180, 28));
            m_faces[style] = combo;
            const QString text = QStringLiteral("Item style %1").arg(style);
            QPirelDroplistItemData* record = Record(DropListItemStyle(style), text);
            // Each record gets a colour, a line style and an image whatever its style, so the face
            // shows which of them that style really draws.
            record->color = Qt::red;
            record->lineStyle = Qt::DashLine;
            record->image = m_skin->get_icon_image(6)->icon->pixmap(16);
            if (style == DLIS_CheckText) {
                combo->insertitem(record);
                QPirelDroplistItemData* second = Record(DLIS_CheckText, QStringLiteral("Gate"));
                combo->insertitem(second);
                // The third row is added but not selected, so the summary has to leave "Dock" out.
                combo->insertitem(Record(DLIS_CheckText, QStringLiteral("Dock")));
                combo->selectItem(record);
                combo->selectItem(second);
                continue;
            }
            Select(combo, record);
        }
    }

    QPoint OnCanvas(const QWidget* widget, const QPoint& point) const
    {
        // The list is a separate top-level window, so the point goes through global coordinates to
        // reach those of the canvas.
        return m_canvas->mapFromGlobal(widget->mapToGlobal(point));
    }

    // The list is 2 pixels narrower than its box and 1 pixel in, height pixels high, below
    // the box or with its bottom on the box's top edge.
    void ProbeList(const QImage& grab, QPirelCombobox* combo, int height, bool above)
    {
        const QColor list = *m_skin->get_define_color(4);
        // The box is a direct child of the canvas, so its geometry is already in the grab's
        // coordinates.
        const QRect box = combo->geometry();
        const QRect shown(OnCanvas(combo->dropList(), QPoint(0, 0)), combo->dropList()->size());
        QCOMPARE(shown.height(), height);
        // QRect's bottom is its last row. The lower box covers rows 150 to 177, so its list starts
        // at 178 and ends at 408; the upper list runs from 850 - 224 = 626 to 849.
        QCOMPARE(shown.top(), above ? box.top() - height : box.bottom() + 1);
        const QString what = QStringLiteral("list of %1").arg(height);
        const int y = shown.top() + 5;
        // For the box at x 20 the list's first column is 21, and column 20 beside it still shows
        // the canvas.
        GALLERY_EXPECT_PIXEL(grab, QPoint(box.left() + 1, y), list, what + QStringLiteral(" left edge"));
        GALLERY_EXPECT_PIXEL(grab, QPoint(box.left(), y), m_background, what + QStringLiteral(" left of it"));
        // The right edge is checked only for the list that opens upwards: with a box from 400 to
        // 619, column 618 is list and 619 is canvas.
        if (above) {
            GALLERY_EXPECT_PIXEL(grab, QPoint(box.right() - 1, y), list, what + QStringLiteral(" right edge"));
            GALLERY_EXPECT_PIXEL(grab, QPoint(box.right(), y), m_background, what + QStringLiteral(" right of it"));
        }
        const int x = box.left() + 5;
        GALLERY_EXPECT_PIXEL(grab, QPoint(x, shown.top()), list, what + QStringLiteral(" top row"));
        GALLERY_EXPECT_PIXEL(grab, QPoint(x, shown.bottom()), list, what + QStringLiteral(" bottom row"));
        // Beyond the end away from the box lies the canvas.
        const int beyond = above ? shown.top() - 1 : shown.bottom() + 1;
        GALLERY_EXPECT_PIXEL(grab, QPoint(x, beyond), m_background, what + QStringLiteral(" beyond its end"));
    }

    void ProbeFaces(const QImage& grab)
    {
        const QColor text = *m_skin->get_define_color(14);
        const QColor face = *m_skin->get_define_color(11);
        // The colour face's 12-pixel swatch at the left margin, centred.
        const QRect colour = m_faces[DLIS_Color]->geometry();
        // In a face 28 pixels high the swatch starts at (28 - 12) / 2 = 8, so it covers rows 8 to
        // 19 and columns 12 to 23. These two probes hit opposite corners, and column 24 is the
        // first one past it.
        GALLERY_EXPECT_PIXEL(grab, QPoint(colour.left() + 12, colour.top() + 8), Qt::red, QStringLiteral("swatch"));
        GALLERY_EXPECT_PIXEL(grab, QPoint(colour.left() + 23, colour.top() + 19), Qt::red, QStringLiteral("swatch"));
        GALLERY_EXPECT_PIXEL(grab, QPoint(colour.left() + 24, colour.top() + 14), face, QStringLiteral("after swatch"));
        // The dashed line of the stroke face starts at the margin, three pixels thick.
        const QRect stroke = m_faces[DLIS_Stroke]->geometry();
        // Rows 13 to 15 carry the line and row 12 is still face. The line is expected in the text
        // colour, although the record's own colour is red.
        for (const int dy : {13, 14, 15})
            GALLERY_EXPECT_PIXEL(grab, QPoint(stroke.left() + 13, stroke.top() + dy), text, QStringLiteral("stroke"));
        GALLERY_EXPECT_PIXEL(grab, QPoint(stroke.left() + 13, stroke.top() + 12), face, QStringLiteral("over stroke"));
        // The separator face shows nothing but its fill and its arrow.
        const QRect separator = m_faces[DLIS_Separator]->geometry();
        // Samples columns 2, 9 and so on up to 93 in the middle row, staying in the left part,
        // away from the arrow.
        for (int x = separator.left() + 2; x < separator.left() + 100; x += 7)
            GALLERY_EXPECT_PIXEL(grab, QPoint(x, separator.top() + 14), face, QStringLiteral("separator face"));
        // Holds only if DLIS_CheckText is 1, as the first record's text carries its style number.
        QCOMPARE(m_faces[DLIS_CheckText]->face()->summaryText(), QStringLiteral("Item style 1, Gate"));
    }

    GUI_SKIN::CSkinEntry* m_skin = nullptr;
    QWidget* m_canvas = nullptr;
    QColor m_background;
    // Indexed by item style, from 0 to 5.
    QPirelCombobox* m_faces[6] = {};
    QPirelCombobox* m_down = nullptr;
    QPirelCombobox* m_up = nullptr;
    std::vector<std::unique_ptr<QPirelDroplistItemData>> m_records;
};

// Constructing this object during static initialisation adds the page to the registry before the
// test lists its rows.
const CGalleryPageRegistration<PageCombos> registration;

} // namespace
