/*
 * Lays out the tables of the clip export flow and the event-type list on a gallery canvas, brings
 * them into a known state with mouse clicks and compares a grab of the canvas with the skin's
 * pictures and colours. Build creates and fills the views, Arrange clicks in them, and Probe
 * expects the state those clicks leave, so the three depend on that order. The probe helpers share
 * the canvas, skin and background colour that Build stores, and translate view cells into canvas
 * coordinates before they read the grab.
 */
#include "CGalleryPage.h"
#include "CKitTestEnvironment.h"
#include "QCommonTblListModel.h"
#include "QEventTypeTblView.h"
#include "QExportTblView.h"
#include "ResultProbes.h"
#include "ResultTblRoles.h"
#include "ResultTestRows.h"

#include <Basis/Common/CSkinEntry.h>

#include <QtTest>

using namespace ResultProbes;

namespace {

// The progress bar's colours are fixed values here and are not looked up in the skin.
const QColor kGroove(6, 15, 22);
const QColor kFill(24, 113, 188);

// The clip export flow's tables and the event-type list: a recorder's channel check list
// with part of it checked, a camera without channels, the task list at 0 %, 45 % and
// finished both ways, and event types under "All Event" with one type unchecked.
class PageResultExport : public CGalleryPage
{
public:
    QString Name() const override { return QStringLiteral("results_export"); }

    void Build(QWidget* canvas, SvContainer*) override
    {
        m_skin = CKitTestEnvironment::Skin();
        m_canvas = canvas;
        SetCanvasColour(canvas, *m_skin->get_skin_color(2));
        m_background = *m_skin->get_skin_color(10);

        m_channels = Show(new QExportTblView(canvas, m_skin, true, QExportTblView::ModeCheckList), QRect(10, 10, 347, 195));
        // The recorder goes into row 0 and its channels 0 to 3 into rows 1 to 4, so channel n
        // stands in row n + 1.
        const TySpDeviceInfo recorder = ResultTestRows::Recorder(QStringLiteral("Recorder"), {0, 1, 2, 3});
        m_channels->InsertItem(-1, recorder);
        for (const TySpDeviceInfo& channel : recorder->GetChildDevices())
            m_channels->InsertItem(-1, channel);
        m_camera = Show(new QExportTblView(canvas, m_skin, true, QExportTblView::ModeCheckList), QRect(370, 10, 347, 80));
        // The last argument inserts the row checked; Probe expects the checked picture although
        // nothing clicks this view.
        m_camera->InsertItem(-1, ResultTestRows::Camera(QStringLiteral("Lobby camera"), 0), true);

        // The view gets the address of m_taskModel. Nothing else in the page assigns that pointer,
        // so the model the probes index later is the one set by this call.
        m_tasks = Show(new QExportTblView(&m_taskModel, canvas, m_skin, true, QExportTblView::ModeTaskList),
                       QRect(10, 220, 993, 351));
        // Tasks 1 to 4 land in rows 0 to 3, and Probe addresses them by those row numbers.
        m_tasks->InsertItem(-1, ResultTestRows::Task(1, 0, ExportTaskInfo::StateWaiting));
        m_tasks->InsertItem(-1, ResultTestRows::Task(2, 45, ExportTaskInfo::StateRunning));
        m_tasks->InsertItem(-1, ResultTestRows::Task(3, 100, ExportTaskInfo::StateCompleted));
        m_tasks->InsertItem(-1, ResultTestRows::Task(4, 100, ExportTaskInfo::StateFailed));

        m_types = Show(new QEventTypeTblView(canvas, m_skin, true, 5), QRect(730, 10, 203, 165));
        // Row 0 is the group row; the three types follow in rows 1 to 3 and carry the codes 1 to
        // 3.
        m_types->InsertItem(-1, ResultTestRows::Entry({QStringLiteral("All Event")}, QEventTypeTblView::kAllEventCode));
        const char* const types[] = {"Motion", "Alarm", "Video loss"};
        for (int code = 0; code < 3; ++code)
            m_types->InsertItem(-1, ResultTestRows::Entry({QLatin1String(types[code])}, code + 1));
    }

    void Arrange() override
    {
        // Recorder row checks every channel; then channel 2 is taken out again.
        ClickIndicator(m_channels, 0);
        ClickIndicator(m_channels, 2);
        // Row 2 is "Alarm". The click lands in the middle of the row and not on its indicator.
        // Probe then expects both this row and "All Event" to be unchecked, with the other two
        // types still checked.
        QTest::mouseClick(m_types->viewport(), Qt::LeftButton, {}, m_types->visualRect(m_types->m_pModel->index(2, 0)).center());
        // The indicator probes compare with the plain background, so the selection left by the
        // clicks has to go before the grab.
        m_channels->clearSelection();
        m_types->clearSelection();
    }

    void Probe(const QImage& grab) override
    {
        GUI_SKIN::BUTTONIMG* off = m_skin->get_button_image(78);
        GUI_SKIN::BUTTONIMG* on = m_skin->get_button_image(79);
        // Unchecking one channel leaves the recorder row itself checked, unlike the "All Event"
        // row of the type list below.
        const bool channelChecked[] = {true, true, false, true, true};
        for (int row = 0; row < 5; ++row)
            ProbeIndicator(grab, m_channels, row, 17, channelChecked[row] ? on->img_normal : off->img_normal);
        // One bit for each checked channel: channels 0, 2 and 3 give 1 + 4 + 8 = 0b1101. The
        // recorder row adds no bit.
        QCOMPARE(m_channels->getCheckListToDevice(), quint64(0b1101));
        ProbeIndicator(grab, m_camera, 0, 17, on->img_normal);
        ProbeCameraLabel(grab, *on->img_normal);
        const bool typeChecked[] = {false, true, false, true};
        // The group row has its indicator 17 pixels in; the types under it are indented to 40.
        for (int row = 0; row < 4; ++row)
            ProbeIndicator(grab, m_types, row, row == 0 ? 17 : 40, typeChecked[row] ? on->img_normal : off->img_normal);

        ProbeBar(grab, 0, 0);
        ProbeBar(grab, 1, 45);
        // Finished tasks show a picture and a text in place of the bar, each outcome with its own
        // pair.
        ProbeFinished(grab, 2, 20, *m_skin->get_skin_text_color(29));
        ProbeFinished(grab, 3, 21, *m_skin->get_skin_text_color(30));
        const QColor action = *m_skin->get_skin_text_color(32);
        for (int row = 0; row < 4; ++row)
            QVERIFY(Contains(grab, CellIn(m_tasks, m_taskModel->index(row, 3), m_canvas), action));
    }

    // The page deletes the task model itself, so it must not be used after this.
    void TearDown() override { delete m_taskModel; }

private:
    // Returns the view with its own type, so Build can create, place and store it in one
    // expression.
    template <typename View>
    View* Show(View* view, const QRect& geometry)
    {
        view->setGeometry(geometry);
        view->show();
        return view;
    }

    // Where the indicator of a check row stands: its picture at the indent from the
    // cell's text start, centred in the row.
    static QPoint IndicatorAt(const QAbstractItemView* view, int row, int indent, const QSize& size)
    {
        const QRect cell = view->visualRect(view->model()->index(row, 0));
        return QPoint(cell.left() + 1 + indent, cell.top() + (cell.height() - size.height()) / 2);
    }

    // Clicks the middle of the indicator in viewport coordinates, which is what QTest expects
    // here. The indent is fixed at 17, so this does not fit the event types that are indented by
    // 40.
    static void ClickIndicator(QAbstractItemView* view, int row)
    {
        const QSize size = CKitTestEnvironment::Skin()->get_button_image(78)->img_normal->size();
        const QPoint at = IndicatorAt(view, row, 17, size) + QPoint(size.width() / 2, size.height() / 2);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    }

    // Checks the picture at its place and then that the indent before it is blank, which catches
    // an indicator drawn twice or too far left.
    void ProbeIndicator(const QImage& grab, QAbstractItemView* view, int row, int indent, const QPixmap* picture)
    {
        const QPoint at = IndicatorAt(view, row, indent, picture->size()) + ViewportIn(view, m_canvas).topLeft();
        QVERIFY2(ShowsPicture(grab, *picture, at, m_background),
                 qPrintable(QStringLiteral("indicator of row %1 at %2, %3").arg(row).arg(at.x()).arg(at.y())));
        // Leaves one column free on either side. With indent 17 the gap covers cell.left() + 2 to
        // + 16, and the picture starts at + 18.
        const QRect gap(at.x() - indent + 1, at.y(), indent - 2, picture->height());
        QCOMPARE(InkColumns(grab, gap, m_background), qMakePair(-1, -1));
    }

    // A camera without channels: its label stands beyond the indicator and 25 pixels more.
    void ProbeCameraLabel(const QImage& grab, const QPixmap& indicator)
    {
        const QRect cell = CellIn(m_camera, m_camera->m_pModel->index(0, 0), m_canvas);
        const int labelStart = cell.left() + 1 + 17 + indicator.width() + 25;
        // The scan starts behind the indicator, so the first ink found belongs to the label. Two
        // lines at the top and bottom are left out.
        const QPair<int, int> ink = InkColumns(grab, QRect(cell.left() + 1 + 17 + indicator.width() + 1, cell.top() + 2,
                                                           cell.width() - 60, cell.height() - 4), m_background);
        // One pixel of play allows for a first letter that does not begin exactly at the text
        // origin. A missing label gives -1 and fails too.
        QVERIFY2(ink.first >= labelStart && ink.first <= labelStart + 1,
                 qPrintable(QStringLiteral("label from %1, expected %2").arg(ink.first).arg(labelStart)));
    }

    QRect ProgressCell(int row) const
    {
        return CellIn(m_tasks, m_taskModel->index(row, 2), m_canvas);
    }

    // The groove 30 pixels in from the sides and 11 from top and bottom; the fill in it.
    void ProbeBar(const QImage& grab, int row, int percent)
    {
        const QRect cell = ProgressCell(row);
        const QRect groove = cell.adjusted(30, 11, -30, -11);
        const QString what = QStringLiteral("bar at %1 %").arg(percent);
        // QRect's bottomRight() is the last pixel inside, so these two corners pin the groove's
        // full extent; the two probes after them show that it does not start earlier.
        GALLERY_EXPECT_PIXEL(grab, groove.topLeft(), kGroove, what);
        GALLERY_EXPECT_PIXEL(grab, groove.bottomRight(), kGroove, what);
        GALLERY_EXPECT_PIXEL(grab, groove.topLeft() - QPoint(1, 0), m_background, what + QStringLiteral(" left"));
        GALLERY_EXPECT_PIXEL(grab, groove.topLeft() - QPoint(0, 1), m_background, what + QStringLiteral(" top"));
        // The fill keeps one pixel of groove around it.
        const QRect inner = groove.adjusted(1, 1, -1, -1);
        // Rounds down: at 45 % an inner width of 201 gives int(90.45) = 90 filled pixels, at
        // offsets 0 to 89, and offset 90 must show the groove again.
        const int fill = int(percent / 100.0 * inner.width());
        const int y = inner.center().y();
        // With nothing filled there is no first or last fill pixel to look at, so the left end
        // must show the groove.
        if (fill == 0) {
            GALLERY_EXPECT_PIXEL(grab, QPoint(inner.left(), y), kGroove, what + QStringLiteral(" empty"));
            return;
        }
        GALLERY_EXPECT_PIXEL(grab, QPoint(inner.left(), y), kFill, what + QStringLiteral(" fill start"));
        GALLERY_EXPECT_PIXEL(grab, QPoint(inner.left() + fill - 1, y), kFill, what + QStringLiteral(" fill end"));
        GALLERY_EXPECT_PIXEL(grab, QPoint(inner.left() + fill, y), kGroove, what + QStringLiteral(" after the fill"));
    }

    // The picture stands where the bar would begin, 30 pixels in and centred in the row, and the
    // text is looked for in the 120 pixels that start 6 beyond it.
    void ProbeFinished(const QImage& grab, int row, quint32 pictureId, const QColor& text)
    {
        const QRect cell = ProgressCell(row);
        const QPixmap& picture = *m_skin->get_pixmap_image(pictureId)->pixmap;
        const QPoint at(cell.left() + 30, cell.top() + (cell.height() - picture.height()) / 2);
        QVERIFY2(ShowsPicture(grab, picture, at, m_background), qPrintable(QStringLiteral("picture %1").arg(pictureId)));
        const QRect label(at.x() + picture.width() + 6, cell.top(), 120, cell.height());
        // Small text is antialiased: its colour shows within a few steps.
        QVERIFY2(Contains(grab, label, text, 24), qPrintable(QStringLiteral("text of row %1").arg(row)));
        // The bar must be gone once the task has finished, even though its progress is 100.
        QVERIFY(!Contains(grab, cell, kFill));
    }

    GUI_SKIN::CSkinEntry* m_skin = nullptr;
    QWidget* m_canvas = nullptr;
    QColor m_background;
    QExportTblView* m_channels = nullptr;
    QExportTblView* m_camera = nullptr;
    QExportTblView* m_tasks = nullptr;
    QCommonTblListModel* m_taskModel = nullptr;
    QEventTypeTblView* m_types = nullptr;
};

const CGalleryPageRegistration<PageResultExport> registration;

} // namespace
