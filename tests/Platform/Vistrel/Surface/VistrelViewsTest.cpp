/*
 * These Qt Test cases drive a CVistrel surface through its public calls and simulated mouse input,
 * and check what it answers or signals. They cover paging, view rectangles, custom layouts and
 * their XML, context menus, selection by mouse, and which pictures and sound are accepted. Each
 * test builds its own surface with MakeSurface, so no state passes from one test to the next.
 * Tests that click ask for a shown window, while the others query the surface without showing it.
 * The slots ending in _data fill the tables whose rows the slot of the same name fetches.
 */
#include "CTestPicture.h"
#include "CVistrel.h"
#include "LayoutStruct.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

const QString kDeclaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>");

// Each rect string reads column, row, column span, row span, counted in cells. In a 2x2 grid "0,
// 0, 2, 1" is a view across the whole top row. A view's index is its position in the list, and
// rows or columns may be passed as 0 to leave the grid size to the reader.
QString GridXml(int rows, int columns, const QStringList& rects)
{
    // The arg calls bind tighter than the plus, so they fill only the Layout element and leave the
    // declaration alone.
    QString xml = kDeclaration
        + QStringLiteral("<Layout Name = \"T\" ViewLayout = \"9\" NumberOfView = \"%1\" RowCount = \"%2\" "
                         "ColCount = \"%3\">")
              .arg(rects.size())
              .arg(rows)
              .arg(columns);
    for (int view = 0; view < rects.size(); ++view)
        xml += QStringLiteral("<View Index = \"%1\" Rect = \"%2\"/>").arg(view).arg(rects[view]);
    return xml + QStringLiteral("</Layout>");
}

// A surface of that many views on a window of that size, shown so it takes clicks.
std::unique_ptr<CVistrel> MakeSurface(int views = 64, QSize size = QSize(640, 480), bool show = false)
{
    auto vistrel = std::make_unique<CVistrel>();
    vistrel->Create(views, QRect(QPoint(0, 0), size), false, nullptr);
    if (show && vistrel->GetSurface()) {
        vistrel->GetSurface()->show();
        // QVERIFY cannot be used here because it returns without a value, so an unexposed window
        // only warns and the test goes on to its own checks.
        if (!QTest::qWaitForWindowExposed(vistrel->GetSurface()))
            qWarning("surface not exposed");
    }
    return vistrel;
}

// The view must be on the current page, otherwise GetRect fails. QVERIFY then records the failure
// but leaves only this helper, and the calling test carries on.
void Click(CVistrel& vistrel, int view, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QRect rect;
    QVERIFY(vistrel.GetRect(view, rect));
    QTest::mouseClick(vistrel.GetSurface(), Qt::LeftButton, modifiers, rect.center());
}

// Edits the layout in force: selects views first to last and merges or splits them.
void EditRange(CVistrel& vistrel, int first, int last, bool merge)
{
    // Editing has to be on before SetMerge, which is refused outside it. It is left on so that the
    // caller can still call SaveLayout.
    vistrel.SetEnableCustomLayout(true);
    Click(vistrel, first);
    // The shift click stretches the selection to the block between both views, not to a run of
    // indices: in a 3x3 grid, 0 to 4 takes views 0, 1, 3 and 4. A single view needs just the plain
    // click.
    if (last != first)
        Click(vistrel, last, Qt::ShiftModifier);
    QVERIFY(vistrel.SetMerge(merge));
}

// The values double as indices into kContextMenus, so both lists must keep the same order. Ptz is
// 2 and belongs to the third signal there.
enum Mode { Normal, InstantPlay, Ptz, DigitalZoom, Rotation, CustomLayout };

// These are normalized signatures looked up at run time. A renamed signal still compiles here, but
// its spy becomes invalid and counts nothing.
const char* const kContextMenus[] = {
    "signalContextMenu(QMouseEvent*)",        "signalInstPlayContextMenu(QMouseEvent*)",
    "signalPtzContextMenu(QMouseEvent*)",     "signalDigitalZoomContextMenu(QMouseEvent*)",
    "signalRotContextMenu(QMouseEvent*)",     "signalCustomLayoutContextMenu(QMouseEvent*)"};

// Each value names the one field renderRejectsBadPictures spoils. The data table carries them as
// int, which needs no metatype registration.
enum Fault { None, ViewTooHigh, ViewNegative, ViewHidden, UnknownFormat, ZeroWidth, ShortStride, NoChroma, ShortBytes, UnknownKind };

} // namespace

// Together with the registration in initTestCase this lets QSignalSpy store the QMouseEvent*
// argument of the context menu signals.
Q_DECLARE_METATYPE(QMouseEvent*)

class VistrelViewsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<QMouseEvent*>(); }
    void pages_data();
    void pages();
    void rects_data();
    void rects();
    void refusesUnknownLayoutsAndViews();
    void customLayoutSavedAndReadBackThroughXml();
    void savingAUserLayoutKeepsItsNumberAndKey();
    void cancelDeleteAndReplacedSets();
    void contextMenuFollowsTheViewMode_data();
    void contextMenuFollowsTheViewMode();
    void mouseSelectsAndExchangesViews();
    void renderRejectsBadPictures_data();
    void renderRejectsBadPictures();
    void renderedPictureAndName();
    void audioPlaysOnlyForViewsWithAudioOn();
};

// Pages count from 1 and views from 0. A selected value of -1 means that nothing is selected
// before the layout is set.
void VistrelViewsTest::pages_data()
{
    QTest::addColumn<int>("views");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<int>("startPage");
    QTest::addColumn<int>("lastPage");
    QTest::addColumn<int>("lastPageFirst");
    QTest::addColumn<int>("lastPageLast");

    QTest::newRow("4x4 of 64") << 64 << 4 << -1 << 16 << 1 << 4 << 48 << 63;
    // Seven full pages of 9 hold views 0 to 62, which leaves view 63 alone on page 8.
    QTest::newRow("3x3 leaves one view on the last page") << 64 << 3 << -1 << 9 << 1 << 8 << 63 << 63;
    // 37 / 16 is 2 in whole numbers, so the view lies on the third page. The last page starts at 3
    // * 16 = 48.
    QTest::newRow("selected view picks the page") << 64 << 4 << 37 << 16 << 3 << 4 << 48 << 63;
    // Page 3 would run from 50 to 74, but the views end at 63.
    QTest::newRow("5x5 with the selection on the last page") << 64 << 5 << 60 << 25 << 3 << 3 << 50 << 63;
    QTest::newRow("1x1 of 16 views") << 16 << 1 << 5 << 1 << 6 << 16 << 15 << 15;
    QTest::newRow("8x8 is one page") << 64 << 8 << 10 << 64 << 1 << 1 << 0 << 63;
}

void VistrelViewsTest::pages()
{
    QFETCH(int, views);
    QFETCH(int, layout);
    QFETCH(int, selected);
    QFETCH(int, perPage);
    QFETCH(int, startPage);
    QFETCH(int, lastPage);
    QFETCH(int, lastPageFirst);
    QFETCH(int, lastPageLast);

    auto vistrel = MakeSurface(views);
    // The selection must come first, because setting the layout is what picks the page that shows
    // the selected view.
    if (selected >= 0)
        QVERIFY(vistrel->SetSelect(selected));
    QVERIFY(vistrel->SetViewLayout(layout));
    QCOMPARE(vistrel->GetViewLayout(), layout);
    QCOMPARE(vistrel->GetViewCount(layout), perPage);
    QCOMPARE(vistrel->GetCurPage(), startPage);
    // Page 0 and the page after the last are refused, not clamped to the nearest valid page.
    QVERIFY(!vistrel->SetCurPage(0));
    QVERIFY(!vistrel->SetCurPage(lastPage + 1));
    QVERIFY(vistrel->SetCurPage(lastPage));
    QCOMPARE(vistrel->GetCurPage(), lastPage);
    QVERIFY(vistrel->IsShowChannel(lastPageFirst));
    QVERIFY(vistrel->IsShowChannel(lastPageLast));
    // With 8x8 these two ask for views -1 and 64, so the call must also answer false outside the
    // range of views.
    QVERIFY(!vistrel->IsShowChannel(lastPageFirst - 1));
    QVERIFY(!vistrel->IsShowChannel(lastPageLast + 1));
}

void VistrelViewsTest::rects_data()
{
    QTest::addColumn<QString>("xml");     // empty: the built-in grid
    QTest::addColumn<int>("layout");
    QTest::addColumn<QSize>("surface");
    QTest::addColumn<int>("view");
    QTest::addColumn<QRect>("expected");  // null: no rectangle

    const QSize vga(640, 480);
    QTest::newRow("2x2 first") << QString() << 2 << vga << 0 << QRect(0, 0, 320, 240);
    QTest::newRow("2x2 last") << QString() << 2 << vga << 3 << QRect(320, 240, 320, 240);
    // View 4 sits in column 1, row 1. A third of 100 is 33.3, and both its offset and its size are
    // expected as 33.
    QTest::newRow("3x3 centre of an uneven size") << QString() << 3 << QSize(100, 100) << 4 << QRect(33, 33, 33, 33);
    // A 2x2 page holds views 0 to 3, so view 4 is on page 2 while page 1 is showing.
    QTest::newRow("view on another page") << QString() << 2 << vga << 4 << QRect();
    QTest::newRow("merged view")
        << GridXml(2, 2, {"0, 0, 2, 1", "0, 1, 1, 1", "1, 1, 1, 1"}) << 9 << vga << 0 << QRect(0, 0, 640, 240);
    // Column 1 plus a span of 2 reaches column 3 of a grid that has two.
    QTest::newRow("cell outside the grid") << GridXml(2, 2, {"1, 1, 2, 1"}) << 9 << vga << 0 << QRect();
    QTest::newRow("negative cell") << GridXml(2, 2, {"-1, 0, 1, 1"}) << 9 << vga << 0 << QRect();
    // With 0 rows and columns the grid takes its extent from the views: two cells side by side
    // make 2 columns and 1 row, hence 320 by 480 each.
    QTest::newRow("grid size from the views")
        << GridXml(0, 0, {"0, 0, 1, 1", "1, 0, 1, 1"}) << 9 << vga << 1 << QRect(320, 0, 320, 480);
}

void VistrelViewsTest::rects()
{
    QFETCH(QString, xml);
    QFETCH(int, layout);
    QFETCH(QSize, surface);
    QFETCH(int, view);
    QFETCH(QRect, expected);

    auto vistrel = MakeSurface(64, surface);
    if (!xml.isEmpty()) {
        CLayoutItem item(xml);
        vistrel->UpdateLayout(layout, item);
    }
    // Layouts with a bad cell are still accepted here. Only GetRect refuses the view concerned.
    QVERIFY(vistrel->SetViewLayout(layout));
    // A recognisable starting value shows that a failed GetRect leaves the caller's rectangle
    // untouched.
    QRect rect(1, 2, 3, 4);
    QCOMPARE(vistrel->GetRect(view, rect), !expected.isNull());
    QCOMPARE(rect, expected.isNull() ? QRect(1, 2, 3, 4) : expected);
}

void VistrelViewsTest::refusesUnknownLayoutsAndViews()
{
    auto vistrel = MakeSurface(16);
    QCOMPARE(vistrel->GetViewLayout(), 4);
    QVERIFY(!vistrel->SetViewLayout(99));
    CLayoutItem empty;
    // An item without views does not become a usable layout, so selecting number 10 fails and the
    // 4x4 grid stays in force.
    vistrel->UpdateLayout(10, empty);
    QVERIFY(!vistrel->SetViewLayout(10));
    QCOMPARE(vistrel->GetViewLayout(), 4);
    // Built-in grids cannot be deleted, and 3x3 keeps its 9 views.
    QVERIFY(!vistrel->DeleteLayout(3));
    QCOMPARE(vistrel->GetViewCount(3), 9);

    QCOMPARE(vistrel->GetSelect(), -1);
    QVERIFY(vistrel->SetSelect(3));
    // With 16 views the highest index is 15. Refused selections leave view 3 selected.
    QVERIFY(!vistrel->SetSelect(16));
    QVERIFY(!vistrel->SetSelect(-1));
    QCOMPARE(vistrel->GetSelect(), 3);
    QVERIFY(!vistrel->IsShowChannel(64));
    QVERIFY(!vistrel->SetMerge(true)); // not editing

    // Setters given a view out of range must do nothing, and the angle of such a view reads as 0.
    vistrel->SetCaption(64, QStringLiteral("ignored"));
    vistrel->SetEnableRotation(-1, true, 90.0f);
    QCOMPARE(vistrel->GetRotationAngle(-1), 0.0f);
    // 64 views is the upper limit, so one more makes Create fail.
    QVERIFY(!CVistrel().Create(65, QRect(0, 0, 10, 10), false, nullptr));
}

void VistrelViewsTest::customLayoutSavedAndReadBackThroughXml()
{
    auto vistrel = MakeSurface(64, QSize(300, 300), true);
    QVERIFY(vistrel->SetViewLayout(3));
    // The spy starts after the switch to 3x3, so the one signal counted below comes from saving
    // the edited layout, not from that switch.
    QSignalSpy pages(vistrel->GetSurface(), &CVistrelSurface::signalUpdatePage);
    EditRange(*vistrel, 0, 4, true);
    // The name holds characters that XML reserves, so it survives only if it is escaped on writing
    // and unescaped on reading.
    const QString name = QStringLiteral("Lobby & \"Gate\" <2>");
    QVERIFY(vistrel->SaveLayout(3, name, true));
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages[0], (QVariantList{9, 1, true}));
    // Saving an edited built-in grid creates a new layout under the first free number, 9, since 1
    // to 8 are the built-in grids.
    QCOMPARE(vistrel->GetViewLayout(), 9);
    QCOMPARE(vistrel->GetViewCount(3), 9); // the built-in grid stays as it was

    QString xml;
    QVERIFY(vistrel->GetLayoutXml(9, xml));
    CLayoutItem saved;
    QVERIFY(saved.Xml2Layout(xml));
    QCOMPARE(saved.strName, name);
    QCOMPARE(saved.nViewLayout, 9);
    // Merging 4 of the 9 cells into one leaves 9 - 4 + 1 = 6 views.
    QCOMPARE(saved.nNumberOfView, quint64(6));
    QCOMPARE(saved.mapViews.size(), 6);
    QCOMPARE(saved.mapViews.value(0), QRectF(0, 0, 2, 2));
    // The views are renumbered row by row after the merge: view 1 is now the cell right of the
    // merged block, and view 5 the bottom right cell.
    QCOMPARE(saved.mapViews.value(1), QRectF(2, 0, 1, 1));
    QCOMPARE(saved.mapViews.value(5), QRectF(2, 2, 1, 1));
    QRect merged;
    QVERIFY(vistrel->GetRect(0, merged));
    // Each cell is 300 / 3 = 100 pixels wide and high, so the 2x2 block measures 200.
    QCOMPARE(merged, QRect(0, 0, 200, 200));

    // A panel hands the stored rows to another surface.
    QSharedPointer<tagLayoutStruct> row(new tagLayoutStruct);
    row->nViewLayout = 9;
    row->strGuid = QStringLiteral("{k}");
    row->strLayoutXml = xml;
    CCustomLayout stored(QList<QSharedPointer<tagLayoutStruct>>{row});
    auto other = MakeSurface();
    other->SetCustomLayout(stored);
    CLayoutItem readBack;
    QVERIFY(other->GetLayout(9, readBack));
    QCOMPARE(readBack.mapViews, saved.mapViews);
    // The row's strGuid comes back as the layout's key.
    QCOMPARE(readBack.strKey, QStringLiteral("{k}"));
    QCOMPARE(other->GetViewCount(4), 16);
    QVERIFY(other->SetViewLayout(9));
    QCOMPARE(other->GetViewCount(9), 6);

    // Splitting the merged view gives the single cells back under the same number.
    EditRange(*vistrel, 0, 0, false);
    // Number 9 is already a user layout, so saving replaces it in place and 10 stays unused.
    QVERIFY(vistrel->SaveLayout(9, name, true));
    QCOMPARE(vistrel->GetViewLayout(), 9);
    QCOMPARE(vistrel->GetViewCount(9), 9);
    QVERIFY(!vistrel->GetLayout(10, readBack));
}

void VistrelViewsTest::savingAUserLayoutKeepsItsNumberAndKey()
{
    auto vistrel = MakeSurface(64, QSize(400, 400), true);
    // A copy of the 2x2 grid stored under a number of its own counts as a user layout. The key and
    // index set next are what saving must preserve.
    CLayoutItem item(CCustomLayout::BuiltInGrid(2));
    item.strKey = QStringLiteral("{key}");
    item.nLayoutIndex = 7;
    vistrel->UpdateLayout(12, item);
    vistrel->SetEnableCustomLayout(true);
    QVERIFY(vistrel->SetViewLayout(12));
    Click(*vistrel, 0);
    Click(*vistrel, 1, Qt::ShiftModifier);
    QVERIFY(vistrel->SetMerge(true));
    QVERIFY(vistrel->SaveLayout(12, QStringLiteral("Renamed"), true));

    CLayoutItem saved;
    QVERIFY(vistrel->GetLayout(12, saved));
    QCOMPARE(saved.strName, QStringLiteral("Renamed"));
    QCOMPARE(saved.strKey, QStringLiteral("{key}"));
    QCOMPARE(saved.nLayoutIndex, 7);
    // Two of the four cells were merged, which leaves 4 - 2 + 1 = 3 views.
    QCOMPARE(saved.mapViews.size(), 3);
    QVERIFY(!vistrel->GetLayout(9, saved));
}

void VistrelViewsTest::cancelDeleteAndReplacedSets()
{
    auto vistrel = MakeSurface(64, QSize(400, 400), true);
    QVERIFY(vistrel->SetViewLayout(2));
    EditRange(*vistrel, 0, 3, true);
    // The merge lives only in the edit until it is saved, so the stored 2x2 grid still counts 4
    // views.
    QCOMPARE(vistrel->GetViewCount(2), 4);
    // A last argument of false discards the edit. The call still succeeds, and no layout 9
    // appears.
    QVERIFY(vistrel->SaveLayout(0, QString(), false));
    vistrel->SetEnableCustomLayout(false);
    QVERIFY(!vistrel->IsEnableCustomLayout());
    QCOMPARE(vistrel->GetViewLayout(), 2);
    CLayoutItem item;
    QVERIFY(!vistrel->GetLayout(9, item));
    QVERIFY(!vistrel->SaveLayout(2, QStringLiteral("x"), true)); // not editing

    QSignalSpy pages(vistrel->GetSurface(), &CVistrelSurface::signalUpdatePage);
    item = CLayoutItem(CCustomLayout::BuiltInGrid(1));
    vistrel->UpdateLayout(12, item);
    QVERIFY(vistrel->SetViewLayout(12));
    QVERIFY(vistrel->DeleteLayout(12));
    QCOMPARE(vistrel->GetViewLayout(), 4);
    // SetViewLayout sends no page signal of its own here. The single one comes from deleting the
    // layout in force, and it reports the fallback to 4x4, page 1.
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages[0], (QVariantList{4, 1, true}));

    // A set without the layout in force falls back to the 4x4 grid; built-in grids are always there.
    vistrel->UpdateLayout(11, item);
    QVERIFY(vistrel->SetViewLayout(11));
    CCustomLayout empty;
    vistrel->SetCustomLayout(empty);
    QCOMPARE(vistrel->GetViewLayout(), 4);
    QCOMPARE(pages.size(), 2);
    CCustomLayout all;
    vistrel->GetCustomLayout(all);
    QCOMPARE(all.mapLayouts.keys(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

void VistrelViewsTest::contextMenuFollowsTheViewMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("normal view") << int(Normal);
    QTest::newRow("instant playback") << int(InstantPlay);
    QTest::newRow("PTZ") << int(Ptz);
    QTest::newRow("digital zoom") << int(DigitalZoom);
    QTest::newRow("rotation") << int(Rotation);
    QTest::newRow("custom layout editing") << int(CustomLayout);
}

void VistrelViewsTest::contextMenuFollowsTheViewMode()
{
    QFETCH(int, mode);
    auto vistrel = MakeSurface(64, QSize(400, 400), true);
    // The other modes are set on view 0 alone, the one clicked below, while layout editing applies
    // to the whole surface.
    switch (Mode(mode)) {
    case InstantPlay: vistrel->SetEnableInstPlay(0, true); break;
    case Ptz: vistrel->SetEnablePTZ(0, true); break;
    case DigitalZoom: vistrel->SetEnableDigitalZoom(0, true); break;
    case Rotation: vistrel->SetEnableRotation(0, true, 90.0f); break;
    case CustomLayout: vistrel->SetEnableCustomLayout(true); break;
    case Normal: break;
    }
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    // The "2" put before each signature is the prefix that the SIGNAL macro adds, which QSignalSpy
    // expects in a signal given as text.
    for (const char* signal : kContextMenus)
        spies.push_back(std::make_unique<QSignalSpy>(vistrel->GetSurface(), QByteArray("2") + signal));
    QRect rect;
    QVERIFY(vistrel->GetRect(0, rect));
    QTest::mouseClick(vistrel->GetSurface(), Qt::RightButton, Qt::NoModifier, rect.center());
    // Exactly one menu signal may fire, the one whose index equals the mode. The others must stay
    // silent.
    for (int menu = 0; menu < int(spies.size()); ++menu)
        QCOMPARE(spies[size_t(menu)]->size(), menu == mode ? 1 : 0);
    // The right click selects the view as well as asking for its menu.
    QCOMPARE(vistrel->GetSelect(), 0);
}

void VistrelViewsTest::mouseSelectsAndExchangesViews()
{
    auto vistrel = MakeSurface(64, QSize(400, 400), true);
    QVERIFY(vistrel->SetViewLayout(2));
    CVistrelSurface* surface = vistrel->GetSurface();
    QSignalSpy selected(vistrel.get(), &CVistrel::signalChannelSelect);
    QSignalSpy exchanged(surface, &CVistrelSurface::signalExchangeChannel);
    QRect first, last;
    QVERIFY(vistrel->GetRect(0, first));
    QVERIFY(vistrel->GetRect(3, last));

    // Pressing on one view and releasing on another exchanges the two. The press alone selects, so
    // only view 0 is reported as selected, and the exchange signal gives the pressed view first.
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, first.center());
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, last.center());
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected[0][0].toInt(), 0);
    QCOMPARE(exchanged.size(), 1);
    QCOMPARE(exchanged[0], (QVariantList{0, 3}));

    // While locked, a click neither moves the selection nor sends a signal.
    vistrel->SetLock(true);
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, last.center());
    QCOMPARE(vistrel->GetSelect(), 0);
    QCOMPARE(selected.size(), 1);
}

void VistrelViewsTest::renderRejectsBadPictures_data()
{
    QTest::addColumn<int>("fault");
    QTest::newRow("view 64") << int(ViewTooHigh);
    QTest::newRow("negative view") << int(ViewNegative);
    // The default 4x4 layout shows views 0 to 15, so view 20 is valid but hidden.
    QTest::newRow("view not on the page") << int(ViewHidden);
    QTest::newRow("unknown picture format") << int(UnknownFormat);
    QTest::newRow("zero width") << int(ZeroWidth);
    QTest::newRow("stride shorter than a line") << int(ShortStride);
    QTest::newRow("missing chroma plane") << int(NoChroma);
    QTest::newRow("byte count too small") << int(ShortBytes);
    QTest::newRow("unknown media kind") << int(UnknownKind);
}

void VistrelViewsTest::renderRejectsBadPictures()
{
    QFETCH(int, fault);
    auto vistrel = MakeSurface();
    CTestPicture picture(64, 48, 100);
    // The record starts out whole and aimed at view 1, so each refusal below is due to the single
    // field its case changes.
    _MEDIA_INFO_T info = picture.RenderRecord(1);
    // It is declared outside the switch because the record keeps only a pointer to it, which must
    // stay valid until MediaRender runs.
    uint32_t unknownFormat = 99;
    switch (Fault(fault)) {
    case ViewTooHigh: info.nChannel = 64; break;
    case ViewNegative: info.nChannel = -1; break;
    case ViewHidden: info.nChannel = 20; break;
    case UnknownFormat: info.pFormat = &unknownFormat; break;
    case ZeroWidth: info.picture.nWidth = 0; break;
    case ShortStride: info.picture.nStride0 = 10; break;
    case NoChroma: info.picture.pPlane2 = nullptr; break;
    // 64 * 48 bytes cover the luma plane and leave nothing for the chroma planes.
    case ShortBytes: info.picture.nBytes = 64 * 48; break;
    case UnknownKind: info.nMediaKind = 42; break;
    case None: break;
    }
    QVERIFY(!vistrel->MediaRender(&info, false));
    QVERIFY(!vistrel->MediaRender(nullptr, false));
    QImage image;
    QString name;
    // A refused picture must not be kept: neither the view it was meant for nor the hidden one may
    // return an image.
    for (int view : {1, 20})
        QVERIFY(!vistrel->GetImage(view, image, name));
}

void VistrelViewsTest::renderedPictureAndName()
{
    auto vistrel = MakeSurface();
    CTestPicture picture(64, 48, 180);
    _MEDIA_INFO_T info = picture.RenderRecord(5);
    uint32_t yv12 = DISP_VIDEO_YV12;
    info.pFormat = &yv12; // neutral chroma reads the same either way round
    QVERIFY(vistrel->MediaRender(&info, false));
    vistrel->SetCaption(5, QStringLiteral("Gate/../1.cam"));
    QImage image;
    QString name;
    QVERIFY(vistrel->GetImage(5, image, name));
    // The image has the size of the picture, not that of its view, which is 160 by 120 in this 4x4
    // layout.
    QCOMPARE(image.size(), QSize(64, 48));
    // The small tolerance allows for rounding in the conversion from YUV to RGB.
    QVERIFY(qAbs(qGray(image.pixel(32, 24)) - CTestPicture::GreyOf(180)) <= 3);
    // Slashes and dots turn into underscores one for one, so "/../" gives four of them. Letters
    // and digits stay.
    QCOMPARE(name, QStringLiteral("Gate____1_cam"));
    vistrel->ClearVideo(5);
    QVERIFY(!vistrel->GetImage(5, image, name));
}

void VistrelViewsTest::audioPlaysOnlyForViewsWithAudioOn()
{
    auto vistrel = MakeSurface();
    QByteArray pcm(320, '\0');
    _MEDIA_INFO_T info{};
    info.nChannel = 2;
    info.nMediaKind = AVCODEC_TYPE_G711U;
    // Sound travels in the picture fields: pPlane0 points at the samples, and nStride0 and nBytes
    // both give their length of 320 bytes. The record does not own the buffer, so pcm has to
    // outlive it.
    info.picture.pPlane0 = reinterpret_cast<const uint8_t*>(pcm.constData());
    info.picture.nStride0 = info.picture.nBytes = uint32_t(pcm.size());
    info.picture.nStride12 = 1;
    info.picture.nWidth = 160;
    info.picture.nHeight = 8000;
    info.nAudio1 = 16;
    info.nAudio2 = 8000;

    // The record is complete, so only the view's audio being off can refuse it.
    QVERIFY(!vistrel->MediaRender(&info, false));
    vistrel->SetEnableAudio(2, true);
    QVERIFY(vistrel->IsEnableAudio(2));
    // Played, or queued when the machine has no audio device.
    QVERIFY(vistrel->MediaRender(&info, false));
    // A zero in this field is refused even with audio on. It is set back to 1 afterwards, so that
    // the last refusal comes from switching audio off.
    info.picture.nStride12 = 0;
    QVERIFY(!vistrel->MediaRender(&info, false));
    info.picture.nStride12 = 1;
    vistrel->SetEnableAudio(2, false);
    QVERIFY(!vistrel->MediaRender(&info, false));
}

// The macro supplies main with an application object. The moc output is included after it because
// the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(VistrelViewsTest)
#include "VistrelViewsTest.moc"
