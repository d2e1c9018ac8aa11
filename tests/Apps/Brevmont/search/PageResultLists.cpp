/*
 * Shows the search table in its text-input, PTZ and activity log modes and checks in a grab where
 * buttons and texts stand. Build makes one view for each mode through NewView and fills it with a
 * few fixed rows; Probe then reads the grab without any clicks in between. ProbePtz and
 * ProbeCentred carry the layout rules, which differ between the PTZ modes 6 to 8 and the others,
 * so the mode given to NewView decides what is expected.
 */
#include "CGalleryPage.h"
#include "CKitTestEnvironment.h"
#include "QCommonTblHeaderView.h"
#include "QCommonTblListModel.h"
#include "QSearchTblView.h"
#include "ResultProbes.h"
#include "ResultTestRows.h"

#include <Basis/Common/CSkinEntry.h>

#include <QtTest>

using namespace ResultProbes;

namespace {

// Alignments are held as int because the entries store them as plain numbers next to their texts.
constexpr int kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kCentre = Qt::AlignCenter;

// The other modes of the search table: text-input hits, the PTZ preset, tour and
// preset-with-duration lists and the activity log with its five columns.
class PageResultLists : public CGalleryPage
{
public:
    QString Name() const override { return QStringLiteral("results_lists"); }

    void Build(QWidget* canvas, SvContainer*) override
    {
        m_skin = CKitTestEnvironment::Skin();
        m_canvas = canvas;
        SetCanvasColour(canvas, *m_skin->get_skin_color(2));
        m_background = *m_skin->get_skin_color(10);
        m_pos = NewView(4, 3, QRect(10, 10, 700, 180));
        for (int n = 0; n < 3; ++n)
            m_pos->InsertItem(-1, ResultTestRows::TextInput(n));
        m_presets = NewView(6, 2, QRect(720, 10, 318, 180));
        m_tours = NewView(7, 2, QRect(10, 200, 318, 180));
        m_durations = NewView(8, 3, QRect(340, 200, 420, 180));
        // The same three names serve the preset and the duration list; the loop counts from 1, so
        // entry n takes names[n - 1].
        const QStringList names{"Gate", "Parking", "Loading bay"};
        for (int n = 1; n <= 3; ++n) {
            const QString number = QString::number(n);
            m_presets->InsertItem(-1, Entry({number, names[n - 1]}));
            m_tours->InsertItem(-1, Entry({number, QStringLiteral("Tour %1").arg(n)}));
            // Durations are 10, 20 and 30 for the three rows.
            m_durations->InsertItem(-1, Entry({number, names[n - 1], QString::number(10 * n)}));
        }
        m_log = NewView(9, 5, QRect(10, 390, 1100, 220));
        const char* const kinds[] = {"Login", "Live view", "Playback", "Export"};
        // Each record has its own nSeq, 500 to 503, and the log rows are inserted at explicit
        // positions instead of with -1.
        for (int n = 0; n < 4; ++n) {
            ActiveTblLogData log;
            log.dtTime = ResultTestRows::HitTime(n);
            log.strName = QStringLiteral("Recorder %1").arg(n + 1);
            log.strUser = QStringLiteral("operator");
            log.strLog = QLatin1String(kinds[n]);
            log.strAbout = QStringLiteral("CH%1").arg(n + 1);
            log.nDeviceIndex = -1;
            log.nSeq = 500 + n;
            m_log->InsertItem(n, log);
        }
    }

    void Probe(const QImage& grab) override
    {
        const QFont font = *m_skin->get_font(19);
        // No button is pressed on this page, so the icon is expected in its Disabled look in all
        // three rows.
        const QPixmap icon = m_skin->get_icon_image(50)->icon->pixmap(QSize(22, 22), QIcon::Disabled);
        for (int row = 0; row < 3; ++row) {
            // PlayButtonRect answers in viewport coordinates and has to be moved to the canvas
            // before the grab is read. The icon is 22 pixels high in a 30 pixel button, so it
            // starts (30 - 22) / 2 = 4 lines down.
            const QRect button = PlayButtonRect(m_pos, row, font).translated(ViewportIn(m_pos, m_canvas).topLeft());
            QVERIFY2(ShowsPicture(grab, icon, button.topLeft() + QPoint(0, 4), m_background),
                     qPrintable(QStringLiteral("text-input row %1 has its play button").arg(row)));
        }
        for (QSearchTblView* ptz : {m_presets, m_tours, m_durations})
            ProbePtz(grab, ptz);
        QCOMPARE(m_log->Header()->count(), 5);
        for (int column = 0; column < 5; ++column) {
            // Five equal columns; a pixel of difference is accepted because the division may leave
            // a remainder.
            QVERIFY(qAbs(m_log->columnWidth(column) - m_log->viewport()->width() / 5) <= 1);
            ProbeCentred(grab, m_log, m_log->m_pModel->index(0, column));
        }
    }

private:
    // Takes the entry's number from its first text, so that text must be numeric: "2" gives 2,
    // while toLongLong() would turn other text into 0. Two-column lists pass the third alignment
    // along as well.
    commonIndexData Entry(const QStringList& names) const
    {
        commonIndexData entry = ResultTestRows::Entry(names, names.first().toLongLong());
        entry.listAlignments = {kCentre, kLeft, kCentre};
        return entry;
    }

    // The mode is needed three times, by the view, by the model and by changeViewMode, and must be
    // the same in each. Formats are set before the model is attached and before rows come in.
    QSearchTblView* NewView(int mode, int columns, const QRect& geometry)
    {
        auto* view = new QSearchTblView(m_canvas, m_skin, false, mode);
        auto* model = new QCommonTblListModel(view, columns, mode, m_skin);
        view->setDatetimeAppStringFormat(DATE_FORMAT_DMY, TIME_FORMAT_12H);
        view->changeViewMode(mode, model);
        view->setGeometry(geometry);
        view->show();
        return view;
    }

    // No play button: the number is the only ink of the first cell, centred, and the
    // name starts 10 pixels into its cell.
    void ProbePtz(const QImage& grab, QSearchTblView* view)
    {
        for (int row = 0; row < view->getRowCount(); ++row) {
            ProbeCentred(grab, view, view->m_pModel->index(row, 0));
            // Trims the top line and the two bottom lines, so the rule under a row is not taken
            // for ink.
            const QRect name = CellIn(view, view->m_pModel->index(row, 1), m_canvas).adjusted(0, 1, 0, -2);
            const int inkStart = InkColumns(grab, name, m_background).first;
            QVERIFY2(inkStart >= name.left() + 10 && inkStart <= name.left() + 11,
                     qPrintable(QStringLiteral("mode %1 row %2: name from %3, cell from %4")
                                    .arg(view->Mode()).arg(row).arg(inkStart).arg(name.left())));
        }
    }

    // Compares the middle of the ink with the middle of the space the text is centred in. A
    // picture left of the text would widen the ink and shift its middle, so this also shows that a
    // cell holds nothing but its text.
    void ProbeCentred(const QImage& grab, QSearchTblView* view, const QModelIndex& index)
    {
        const QRect cell = CellIn(view, index, m_canvas).adjusted(0, 1, 0, -2);
        const QPair<int, int> ink = InkColumns(grab, cell.adjusted(1, 0, 0, 0), m_background);
        // Texts of the other modes start 30 pixels in, the first column's one more.
        const bool ptz = view->Mode() >= 6 && view->Mode() <= 8;
        // In a 220 pixel column, column 1 has its centre at 30 + 190 / 2 = 125 and column 0 at 31
        // + 189 / 2 = 125, while a PTZ cell of that width has it at 110.
        const int inset = ptz ? 0 : (index.column() == 0 ? 31 : 30);
        const int centre = cell.left() + inset + (cell.width() - inset) / 2;
        // A blank cell gives -1 for the first ink and fails; 3 pixels of play cover uneven letter
        // edges and rounding.
        QVERIFY2(ink.first > 0 && qAbs((ink.first + ink.second) / 2 - centre) <= 3,
                 qPrintable(QStringLiteral("mode %1 cell %2,%3: ink %4-%5, centre %6")
                                .arg(view->Mode()).arg(index.row()).arg(index.column())
                                .arg(ink.first).arg(ink.second).arg(centre)));
    }

    GUI_SKIN::CSkinEntry* m_skin = nullptr;
    QWidget* m_canvas = nullptr;
    QColor m_background;
    QSearchTblView* m_pos = nullptr;
    QSearchTblView* m_presets = nullptr;
    QSearchTblView* m_tours = nullptr;
    QSearchTblView* m_durations = nullptr;
    QSearchTblView* m_log = nullptr;
};

const CGalleryPageRegistration<PageResultLists> registration;

} // namespace
