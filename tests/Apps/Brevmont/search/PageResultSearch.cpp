/*
 * Draws search result tables on the real skin and checks their rules, header, column widths and
 * play buttons in a grab. Build creates an empty view, one with event hits and one with bookmarks;
 * Arrange presses a play button and leaves the mouse down, so the grab shows the pressed look, and
 * TearDown lets it go. The probes locate things from the views' own geometry and compare them with
 * the background and grid colours that Build took from the skin.
 */
#include "CGalleryPage.h"
#include "CKitTestEnvironment.h"
#include "QCommonTblHeaderView.h"
#include "QCommonTblListModel.h"
#include "QSearchTblView.h"
#include "ResultProbes.h"
#include "ResultTblRoles.h"
#include "ResultTestRows.h"

#include <Basis/Common/CSkinEntry.h>

#include <QScrollBar>
#include <QtTest>

using namespace ResultProbes;

namespace {

constexpr int kRowHeight = 33;

// Search results on the real skin: an empty ruled table, a page of event hits with play
// buttons (one pressed) after ten inserts, and a page of bookmarks taller than the view.
class PageResultSearch : public CGalleryPage
{
public:
    QString Name() const override { return QStringLiteral("results_search"); }

    void Build(QWidget* canvas, SvContainer*) override
    {
        m_skin = CKitTestEnvironment::Skin();
        m_canvas = canvas;
        SetCanvasColour(canvas, *m_skin->get_skin_color(2));
        m_background = *m_skin->get_skin_color(10);
        m_grid = m_skin->get_skin_line_info(1)->color;
        m_empty = NewView(3, QRect(10, 10, 400, 250));
        // Room for the 44 pixel header and nine rows: 44 + 9 * 33 = 341.
        m_events = NewView(3, QRect(10, 270, 1000, 44 + 9 * kRowHeight));
        // Ten hits are inserted although nine fit; Probe expects the table to hold nine rows
        // afterwards.
        for (int n = 0; n < 10; ++n)
            m_events->InsertItem(-1, ResultTestRows::Event(n));
        m_bookmarks = NewView(2, QRect(10, 630, 1000, 200));
        // Nine rows and the header need 341 pixels and the view has 200, which brings up the
        // vertical scroll bar.
        for (int n = 0; n < 9; ++n)
            m_bookmarks->InsertItem(-1, ResultTestRows::Bookmark(n));
    }

    // Needs the rows from Build, since the button's place is worked out from the time text of row
    // 1.
    void Arrange() override
    {
        // The second row's play button is held down and shows its normal look.
        QTest::mousePress(m_events->viewport(), Qt::LeftButton, {}, PlayButton(1).center());
    }

    void Probe(const QImage& grab) override
    {
        QCOMPARE(m_events->getRowCount(), 9);
        ProbeRules(grab, m_empty);
        ProbeRules(grab, m_events);
        ProbeHeader(grab, m_events);
        // The columns take 28, 22 and 50 % of the 1000 pixels.
        ProbeWidths(grab, m_events, {280, 220, 500});
        QVERIFY(m_bookmarks->verticalScrollBar()->isVisible());
        QCOMPARE(m_bookmarks->verticalScrollBar()->width(), 14);
        // The scroll bar takes 14 of the 1000 pixels. Of the remaining 986, 28 % is 276.08, 22 %
        // is 216.92 and 50 % is 493, each rounded down.
        ProbeWidths(grab, m_bookmarks, {276, 216, 493});
        for (int row = 0; row < m_events->getRowCount(); ++row)
            ProbePlayButton(grab, row, row == 1 ? QIcon::Normal : QIcon::Disabled);
    }

    void TearDown() override
    {
        // Ends the press begun in Arrange. The point lies in row 0, away from the pressed button
        // in row 1.
        QTest::mouseRelease(m_events->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    }

private:
    // View and model must be given the same mode. The model is attached through changeViewMode
    // after the date and time formats are set, and rows are inserted only once this has returned.
    QSearchTblView* NewView(int mode, const QRect& geometry)
    {
        auto* view = new QSearchTblView(m_canvas, m_skin, false, mode);
        auto* model = new QCommonTblListModel(view, 3, mode, m_skin);
        view->setDatetimeAppStringFormat(DATE_FORMAT_YMD, TIME_FORMAT_24H);
        view->changeViewMode(mode, model);
        view->setGeometry(geometry);
        view->show();
        return view;
    }

    // A rule under every full row height down to the bottom, cells or not; the bottom
    // line itself is the background's.
    void ProbeRules(const QImage& grab, QSearchTblView* view)
    {
        const QRect viewport = ViewportIn(view, m_canvas);
        // A column 40 pixels in from the right edge, in the last table column and away from its
        // centred text.
        const int x = viewport.left() + viewport.width() - 40;
        GALLERY_EXPECT_PIXEL(grab, QPoint(x, viewport.bottom()), m_background, "bottom line");
        for (int i = 1; i * kRowHeight - 1 < viewport.height() - 1; ++i) {
            const int y = viewport.top() + i * kRowHeight - 1;
            const QString what = QStringLiteral("rule %1").arg(i);
            GALLERY_EXPECT_PIXEL(grab, QPoint(x, y), m_grid, what);
            // The neighbours need only differ from the grid colour. They are not compared with the
            // background, because a row may be selected.
            QVERIFY2(grab.pixel(x, y - 1) != m_grid.rgb() && grab.pixel(x, y + 1) != m_grid.rgb(),
                     qPrintable(what + QStringLiteral(" is one pixel high")));
        }
    }

    // 44 pixels of header background, bold labels centred in their sections, and a
    // separator at the left edge of every section but the first.
    void ProbeHeader(const QImage& grab, QSearchTblView* view)
    {
        QCommonTblHeaderView* header = view->Header();
        QCOMPARE(header->height(), 44);
        QCOMPARE(header->font().weight(), int(QFont::Bold));
        const QColor background = *m_skin->get_skin_color(13);
        const QPoint origin = header->viewport()->mapTo(m_canvas, QPoint(0, 0));
        GALLERY_EXPECT_PIXEL(grab, origin + QPoint(5, 43), background, "header bottom");
        GALLERY_EXPECT_PIXEL(grab, origin + QPoint(5, 44), m_background, "below the header");
        const QColor text = *m_skin->get_skin_text_color(25);
        for (int section = 0; section < header->count(); ++section) {
            const int left = origin.x() + header->sectionPosition(section);
            // Two pixels are left out at each side, which keeps the separators out of the ink that
            // is measured.
            const QRect inside(left + 2, origin.y() + 4, header->sectionSize(section) - 4, 36);
            QVERIFY2(Contains(grab, inside, text), qPrintable(QStringLiteral("label %1").arg(section)));
            const QPair<int, int> ink = InkColumns(grab, inside, background);
            // Adds 1 because the last ink column is included: ink from 100 to 139 has its centre
            // at 120.
            const int inkCentre = (ink.first + ink.second + 1) / 2;
            const int sectionCentre = left + header->sectionSize(section) / 2;
            QVERIFY2(qAbs(inkCentre - sectionCentre) <= 2,
                     qPrintable(QStringLiteral("label %1 centred at %2, section at %3").arg(section).arg(inkCentre).arg(sectionCentre)));
            if (section > 0) {
                // Probed near the top and near the bottom, to show that the line runs over the
                // header's height; the pixel beside it shows that it is one pixel wide.
                GALLERY_EXPECT_PIXEL(grab, QPoint(left, origin.y() + 2), m_grid, "separator");
                GALLERY_EXPECT_PIXEL(grab, QPoint(left, origin.y() + 42), m_grid, "separator");
                GALLERY_EXPECT_PIXEL(grab, QPoint(left + 1, origin.y() + 2), background, "beside the separator");
            }
        }
    }

    // The weighted widths; the header stretches the last section over what integer
    // division left of the viewport.
    void ProbeWidths(const QImage& grab, QSearchTblView* view, const QList<int>& widths)
    {
        const QPoint origin = view->Header()->viewport()->mapTo(m_canvas, QPoint(0, 0));
        int left = 0;
        for (int column = 0; column < widths.size(); ++column) {
            if (column > 0)
                GALLERY_EXPECT_PIXEL(grab, QPoint(origin.x() + left, origin.y() + 2), m_grid, "section edge");
            // Columns before the last must match exactly. For the bookmarks the last one gets 986
            // - 276 - 216 = 494, one more than its weighted 493.
            if (column + 1 < widths.size())
                QCOMPARE(view->columnWidth(column), widths[column]);
            else
                QCOMPARE(view->columnWidth(column), view->viewport()->width() - left);
            left += widths[column];
        }
        // At this point left is the sum of the weighted widths, so this limits what rounding may
        // leave over to one pixel: 986 - 985 = 1.
        QVERIFY(view->viewport()->width() - left <= 1);
    }

    // In viewport coordinates, ready for mouse events; add the viewport's place on the canvas
    // before reading a grab. The font must be the one the cells are drawn with, as the text's
    // width decides the button's place.
    QRect PlayButton(int row) const { return PlayButtonRect(m_events, row, *m_skin->get_font(19)); }

    void ProbePlayButton(const QImage& grab, int row, QIcon::Mode mode)
    {
        // Pressing the button may also select its row. The icon and the empty space are then seen
        // on the selection colour, so the background is chosen for each row.
        const bool selected = m_events->selectionModel()->isRowSelected(row, QModelIndex());
        const QColor background = *m_skin->get_skin_color(selected ? 11 : 10);
        const QPoint offset = ViewportIn(m_events, m_canvas).topLeft();
        const QRect button = PlayButton(row).translated(offset);
        const QPixmap icon = m_skin->get_icon_image(50)->icon->pixmap(QSize(22, 22), mode);
        const QString what = QStringLiteral("play button of row %1").arg(row);
        QVERIFY2(ShowsPicture(grab, icon, button.topLeft() + QPoint(0, 4), background), qPrintable(what));
        // Nothing else between the cell's start and the time text, which starts 9 pixels on.
        const QRect cell = CellIn(m_events, m_events->m_pModel->index(row, 0), m_canvas);
        // Runs from the cell's second column to the one before the button. The height of 33 - 3
        // keeps the rule below the row out.
        const QRect before(cell.left() + 1, cell.top() + 1, button.left() - cell.left() - 1, kRowHeight - 3);
        QCOMPARE(InkColumns(grab, before, background), qMakePair(-1, -1));
        const QRect text(button.right() + 1, cell.top() + 1, 60, kRowHeight - 3);
        const QPair<int, int> ink = InkColumns(grab, text, background);
        // The button's right edge is 9 pixels before the text start; up to two more allow for the
        // blank edge of the first digit.
        QVERIFY2(ink.first >= button.right() + 9 && ink.first <= button.right() + 11,
                 qPrintable(QStringLiteral("%1: time text from %2, button ends at %3").arg(what).arg(ink.first).arg(button.right())));
    }

    GUI_SKIN::CSkinEntry* m_skin = nullptr;
    QWidget* m_canvas = nullptr;
    QColor m_background;
    QColor m_grid;
    QSearchTblView* m_empty = nullptr;
    QSearchTblView* m_events = nullptr;
    QSearchTblView* m_bookmarks = nullptr;
};

const CGalleryPageRegistration<PageResultSearch> registration;

} // namespace
