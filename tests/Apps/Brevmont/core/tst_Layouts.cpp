/*
 * Tests view layouts: CLayoutItem, which holds one grid of numbered view rectangles and converts
 * it to and from XML, and CCustomLayout, which keeps such items in a map by layout number. The
 * cases follow a layout from the built-in grids through Layout2Xml and Xml2Layout, then through
 * the lookup, numbering and deletion calls of the collection. Rows of tagLayoutStruct carry the
 * same XML and are turned into items by SetCustomLayout. The final case fixes the field order in
 * which such a row is streamed.
 */
#include "CustomLayout.h"
#include "LayoutItem.h"
#include "LayoutStruct.h"
#include "RecordMetaTypes.h"

#include <QtTest>

namespace {
const QString kDeclaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>");

// The header claims two views whatever the children are; reading goes by the children and not by
// that number. The children are inserted unescaped, so they must be well-formed XML.
QString LayoutXml(const QString& strChildren)
{
    return kDeclaration
           + QStringLiteral("<Layout Name = \"L\" ViewLayout = \"9\" NumberOfView = \"2\" RowCount = \"1\" "
                            "ColCount = \"2\">")
           + strChildren + QStringLiteral("</Layout>");
}

QSharedPointer<tagLayoutStruct> MakeRow(int nViewLayout, const QString& strGuid, const QString& strXml,
                                        qint64 nIndex = 0)
{
    QSharedPointer<tagLayoutStruct> spRow(new tagLayoutStruct);
    spRow->nViewLayout = nViewLayout;
    spRow->strGuid = strGuid;
    spRow->strLayoutXml = strXml;
    spRow->nLayoutIndex = nIndex;
    return spRow;
}

CLayoutItem ItemWithKey(const QString& strKey)
{
    CLayoutItem item;
    item.strKey = strKey;
    return item;
}
} // namespace

// The typedef is needed because the comma in QMap<int, QRectF> would split the macro argument.
// Registering the type lets the map serve as a test data column.
typedef QMap<int, QRectF> ViewMap;
Q_DECLARE_METATYPE(ViewMap)

class tst_Layouts : public QObject
{
    Q_OBJECT

private slots:
    void newItem();
    void builtInGrids_data();
    void builtInGrids();
    void builtInGridXml();
    void xmlRoundTrip_data();
    void xmlRoundTrip();
    void xmlRejected_data();
    void xmlRejected();
    void viewsNumberedByPosition_data();
    void viewsNumberedByPosition();
    void coordinatesTruncated();
    void reorderIndex();
    void addAndFindViewLayout();
    void lookups();
    void setCustomLayoutFromRows();
    void assignment();
    void layoutStructStreamForm();
};

void tst_Layouts::newItem()
{
    const CLayoutItem item;
    QVERIFY(item.strName.isEmpty());
    // A new item starts with number 8 although it has no views; the rejected XML rows use 8 to
    // show that the field was not touched.
    QCOMPARE(item.nViewLayout, 8);
    QCOMPARE(item.nNumberOfView, 0u);
    QCOMPARE(item.nRowCount, 0);
    QCOMPARE(item.nColCount, 0);
    QCOMPARE(item.nLayoutIndex, 0);
    QVERIFY(item.mapViews.isEmpty());
    // The built-in grids appear only after Initialize.
    QVERIFY(CCustomLayout().mapLayouts.isEmpty());
}

void tst_Layouts::builtInGrids_data()
{
    QTest::addColumn<int>("grid");
    for (int nGrid = 1; nGrid <= CCustomLayout::BuiltInCount; ++nGrid)
        QTest::addRow("%dx%d", nGrid, nGrid) << nGrid;
}

void tst_Layouts::builtInGrids()
{
    QFETCH(int, grid);
    CCustomLayout layouts;
    layouts.Initialize();
    CLayoutItem item;
    QVERIFY(layouts.GetLayout(grid, item));
    QCOMPARE(item.strName, QStringLiteral("VIEW %1X%1").arg(grid));
    QCOMPARE(item.nViewLayout, grid);
    QCOMPARE(item.nNumberOfView, quint64(grid * grid));
    QCOMPARE(item.nRowCount, grid);
    QCOMPARE(item.nColCount, grid);
    QCOMPARE(item.mapViews.size(), grid * grid);
    QCOMPARE(CCustomLayout::BuiltInGrid(grid).nCellBytes, 4 * grid * grid);
    // Views are numbered row by row from 0: in the 3x3 grid view 5 lies in column 5 % 3 = 2 and
    // row 5 / 3 = 1.
    for (int nView = 0; nView < grid * grid; ++nView)
        QCOMPARE(item.mapViews.value(nView), QRectF(nView % grid, nView / grid, 1, 1));
    QVERIFY(!layouts.GetLayout(CCustomLayout::BuiltInCount + 1, item));
}

// The text is compared character by character, so the blanks around the equals signs and the order
// of the attributes are part of the format.
void tst_Layouts::builtInGridXml()
{
    CCustomLayout layouts;
    layouts.Initialize();
    QString strXml;
    QVERIFY(layouts.GetLayoutXml(2, strXml));
    QCOMPARE(strXml, QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                                    "<Layout Name = \"VIEW 2X2\" ViewLayout = \"2\" NumberOfView = \"4\" "
                                    "RowCount = \"2\" ColCount = \"2\">"
                                    "<View Index = \"0\" Rect = \"0, 0, 1, 1\"/>"
                                    "<View Index = \"1\" Rect = \"1, 0, 1, 1\"/>"
                                    "<View Index = \"2\" Rect = \"0, 1, 1, 1\"/>"
                                    "<View Index = \"3\" Rect = \"1, 1, 1, 1\"/>"
                                    "</Layout>"));
    QVERIFY(layouts.GetLayoutXml(3, strXml));
    QVERIFY(strXml.contains(QLatin1String("<View Index = \"4\" Rect = \"1, 1, 1, 1\"/>")));

    // A failed lookup returns false and must not write to the output string.
    strXml = QStringLiteral("untouched");
    QVERIFY(!layouts.GetLayoutXml(9, strXml));
    QCOMPARE(strXml, QStringLiteral("untouched"));
}

void tst_Layouts::xmlRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<ViewMap>("views");
    // A 2x2 view with two single cells stacked to its right, filling the 2 rows and 3 columns set
    // in the test.
    ViewMap mapSpan;
    mapSpan.insert(0, QRectF(0, 0, 2, 2));
    mapSpan.insert(1, QRectF(2, 0, 1, 1));
    mapSpan.insert(2, QRectF(2, 1, 1, 1));
    QTest::newRow("spanning view") << "Lobby" << mapSpan;
    QTest::newRow("special characters") << "A & B <\"x\"> 'y'" << mapSpan;
    // Such markers would be replaced if the name went in through QString::arg and further arg
    // calls followed.
    QTest::newRow("arg markers") << "%1 %2%5" << mapSpan;
    // The literal is split because a hex escape takes every hex digit after it, and "d" is one.
    QTest::newRow("unicode") << QString::fromUtf8("Eingang S\xc3\xbc" "d") << mapSpan;
    QTest::newRow("no views") << "Empty" << ViewMap();
}

void tst_Layouts::xmlRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(ViewMap, views);
    CLayoutItem item;
    item.strName = name;
    item.nViewLayout = 12;
    item.nNumberOfView = 3;
    item.nRowCount = 2;
    item.nColCount = 3;
    item.mapViews = views;
    const QString strXml = item.Layout2Xml();
    QVERIFY(!strXml.contains(QLatin1Char('\n')));

    CLayoutItem back;
    // Without views the Layout element has no children, and Xml2Layout then returns false. The
    // attributes are read all the same, so the checks below hold for that row too.
    QCOMPARE(back.Xml2Layout(strXml), !views.isEmpty());
    QCOMPARE(back.strName, name);
    QCOMPARE(back.nViewLayout, 12);
    QCOMPARE(back.nNumberOfView, 3u);
    QCOMPARE(back.nRowCount, 2);
    QCOMPARE(back.nColCount, 3);
    QCOMPARE(back.mapViews, views);
}

// The expected number shows how far reading got. A wrong root name or a parse error stops it
// before any attribute is taken, so 8 remains; a Layout without children fails only after its
// attributes are read, so 3 is stored.
void tst_Layouts::xmlRejected_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<int>("viewLayout");  // what the fields hold afterwards; the item starts at 8
    QTest::newRow("lower-case root") << "<layout ViewLayout = \"3\"><View Rect = \"0, 0, 1, 1\"/></layout>" << 8;
    QTest::newRow("no children") << "<Layout Name = \"N\" ViewLayout = \"3\"/>" << 3;
    QTest::newRow("not XML") << "<Layout ViewLayout = \"3\"><View" << 8;
    QTest::newRow("empty") << "" << 8;
    // Well-formed XML, refused because of its 400 nested elements below the root.
    QTest::newRow("too deep") << QStringLiteral("<Layout>") + QString(QStringLiteral("<a>")).repeated(400)
                                     + QString(QStringLiteral("</a>")).repeated(400) + QStringLiteral("</Layout>")
                              << 8;
}

void tst_Layouts::xmlRejected()
{
    QFETCH(QString, xml);
    QFETCH(int, viewLayout);
    CLayoutItem item;
    // The view put in beforehand shows that a failed read also empties the map and leaves no old
    // views behind.
    item.mapViews.insert(0, QRectF(0, 0, 1, 1));
    QVERIFY(!item.Xml2Layout(xml));
    QVERIFY(item.mapViews.isEmpty());
    QCOMPARE(item.nViewLayout, viewLayout);

    // The constructor cannot return the result of the read, so the empty map is what shows the
    // failure here.
    const CLayoutItem constructed(xml);
    QVERIFY(constructed.mapViews.isEmpty());
}

// A view's number is its position among all child nodes of Layout. Comments, other elements and
// views with an unusable Rect use up a number without being stored, so the map can have gaps. The
// Index attribute is not consulted.
void tst_Layouts::viewsNumberedByPosition_data()
{
    QTest::addColumn<QString>("children");
    QTest::addColumn<ViewMap>("views");
    ViewMap mapCommentFirst;
    // The comment is node 0, so the two views become 1 and 2 in spite of their Index values.
    mapCommentFirst.insert(1, QRectF(0, 0, 1, 1));
    mapCommentFirst.insert(2, QRectF(1, 0, 1, 1));
    QTest::newRow("comment first") << "<!-- c --><View Index = \"0\" Rect = \"0, 0, 1, 1\"/>"
                                      "<View Index = \"1\" Rect = \"1, 0, 1, 1\"/>"
                                   << mapCommentFirst;
    ViewMap mapSkipped;
    mapSkipped.insert(1, QRectF(1, 0, 1, 1));
    QTest::newRow("three-part rect skipped") << "<View Rect = \"0, 0, 1\"/><View Rect = \"1, 0, 1, 1\"/>"
                                             << mapSkipped;
    ViewMap mapIndexIgnored;
    mapIndexIgnored.insert(0, QRectF(4, 4, 1, 1));
    mapIndexIgnored.insert(1, QRectF(0, 0, 1, 1));
    QTest::newRow("index ignored") << "<View Index = \"5\" Rect = \"4, 4, 1, 1\"/>"
                                      "<View Index = \"0\" Rect = \"0, 0, 1, 1\"/>"
                                   << mapIndexIgnored;
    ViewMap mapLoose;
    // The four parts are trimmed, and one that is no number counts as 0: "x" gives width 0, and
    // the view is still stored.
    mapLoose.insert(0, QRectF(0, 2, 0, 1));
    QTest::newRow("blanks and junk") << "<View Rect = \" 0 ,2,x, 1 \"/>" << mapLoose;
    ViewMap mapOther;
    mapOther.insert(1, QRectF(1, 1, 1, 1));
    QTest::newRow("other element counts") << "<Cell Rect = \"0, 0, 1, 1\"/><View Rect = \"1, 1, 1, 1\"/>"
                                          << mapOther;
    // Neither view has a usable Rect, yet the read succeeds because Layout has children; an empty
    // map alone does not mean failure.
    QTest::newRow("empty rect") << "<View Rect = \"\"/><View/>" << ViewMap();
}

void tst_Layouts::viewsNumberedByPosition()
{
    QFETCH(QString, children);
    QFETCH(ViewMap, views);
    CLayoutItem item;
    QVERIFY(item.Xml2Layout(LayoutXml(children)));
    QCOMPARE(item.mapViews, views);
}

void tst_Layouts::coordinatesTruncated()
{
    CLayoutItem item;
    // Coordinates are cut toward zero, not rounded: -1.5 becomes -1 where rounding down would give
    // -2, and 3.99 becomes 3. A width of 0.5 is therefore lost as 0 in the text.
    item.mapViews.insert(0, QRectF(2.7, -1.5, 0.5, 3.99));
    QVERIFY(item.Layout2Xml().contains(QLatin1String("Rect = \"2, -1, 0, 3\"")));
}

// ReorderIndex closes gaps but keeps the ascending order of the old numbers: -2, 3 and 7 become 0,
// 1 and 2, whatever the order of insertion.
void tst_Layouts::reorderIndex()
{
    CLayoutItem item;
    item.mapViews.insert(7, QRectF(0, 0, 1, 1));
    item.mapViews.insert(-2, QRectF(1, 1, 1, 1));
    item.mapViews.insert(3, QRectF(2, 2, 1, 1));
    item.ReorderIndex();
    ViewMap expected;
    expected.insert(0, QRectF(1, 1, 1, 1));
    expected.insert(1, QRectF(2, 2, 1, 1));
    expected.insert(2, QRectF(0, 0, 1, 1));
    QCOMPARE(item.mapViews, expected);

    // Text written from other numbers reads back as ReorderIndex numbers them.
    CLayoutItem unordered;
    unordered.mapViews.insert(7, QRectF(0, 0, 1, 1));
    unordered.mapViews.insert(-2, QRectF(1, 1, 1, 1));
    unordered.mapViews.insert(3, QRectF(2, 2, 1, 1));
    CLayoutItem back(unordered.Layout2Xml());
    QCOMPARE(back.mapViews, expected);
}

void tst_Layouts::addAndFindViewLayout()
{
    CCustomLayout layouts;
    // FindViewLayout gives the lowest free number, counting from 1.
    QCOMPARE(layouts.FindViewLayout(), 1);
    layouts.Initialize();
    QCOMPARE(layouts.FindViewLayout(), 9);

    // With 10 taken beforehand, adding at 9 must make the next free number jump to 11.
    CLayoutItem tenth;
    layouts.SetLayout(10, tenth);
    CLayoutItem item;
    item.strName = QStringLiteral("mine");
    // AddLayout picks the free number itself and writes it into the caller's item as well as the
    // stored copy.
    QCOMPARE(layouts.AddLayout(item), 9);
    QCOMPARE(item.nViewLayout, 9);
    QCOMPARE(layouts.FindViewLayout(), 11);

    CLayoutItem stored;
    QVERIFY(layouts.GetLayout(9, stored));
    QCOMPARE(stored.strName, QStringLiteral("mine"));
    QCOMPARE(stored.nViewLayout, 9);

    // Deleting 4 opens a gap that is offered before 11; deleting 40, which does not exist, changes
    // nothing.
    layouts.DeleteLayout(4);
    layouts.DeleteLayout(40);
    QCOMPARE(layouts.FindViewLayout(), 4);

    // Initialize replaces the built-in numbers and keeps the others.
    CLayoutItem replaced;
    replaced.strName = QStringLiteral("replaced");
    layouts.SetLayout(2, replaced);
    layouts.Initialize();
    QVERIFY(layouts.GetLayout(2, stored));
    QCOMPARE(stored.strName, QStringLiteral("VIEW 2X2"));
    QVERIFY(layouts.GetLayout(9, stored));
    QCOMPARE(stored.strName, QStringLiteral("mine"));

    layouts.Release();
    QVERIFY(layouts.mapLayouts.isEmpty());
}

void tst_Layouts::lookups()
{
    CCustomLayout layouts;
    CLayoutItem first = ItemWithKey(QStringLiteral("{k}"));
    first.strName = QStringLiteral("lower");
    CLayoutItem second = ItemWithKey(QStringLiteral("{k}"));
    second.strName = QStringLiteral("higher");
    // The higher number goes in first, so finding "lower" below proves that for a shared key the
    // lowest number wins, not the earliest insertion.
    layouts.SetLayout(20, second);
    layouts.SetLayout(12, first);
    QCOMPARE(first.nViewLayout, 8);  // SetLayout leaves the item's own number

    CLayoutItem found;
    QVERIFY(layouts.GetLayout(QStringLiteral("{k}"), found));
    QCOMPARE(found.strName, QStringLiteral("lower"));

    found.strName = QStringLiteral("untouched");
    // Keys are compared with case, and a miss by key or by number leaves the output item
    // unchanged.
    QVERIFY(!layouts.GetLayout(QStringLiteral("{K}"), found));
    QVERIFY(!layouts.GetLayout(13, found));
    QCOMPARE(found.strName, QStringLiteral("untouched"));
}

void tst_Layouts::setCustomLayoutFromRows()
{
    CLayoutItem grid(CCustomLayout::BuiltInGrid(2));
    const QString strXml = grid.Layout2Xml();
    QList<QSharedPointer<tagLayoutStruct>> listRows;
    // The rows cover a number used twice, where the later row wins, a null pointer, which is
    // skipped, and unreadable XML, which still gets an entry with its key but no views.
    listRows << MakeRow(2, QStringLiteral("{early}"), strXml, 1);
    listRows << QSharedPointer<tagLayoutStruct>();
    listRows << MakeRow(15, QStringLiteral("{broken}"), QStringLiteral("<nonsense"), 2);
    listRows << MakeRow(2, QStringLiteral("{late}"), strXml, 0x100000003LL);

    CCustomLayout layouts;
    layouts.Initialize();
    layouts.SetCustomLayout(listRows);
    // SetCustomLayout replaces the whole collection: the built-in grids loaded before are gone,
    // and only the row numbers remain.
    QCOMPARE(layouts.mapLayouts.keys(), QList<int>({2, 15}));

    CLayoutItem item;
    QVERIFY(layouts.GetLayout(2, item));
    QCOMPARE(item.strKey, QStringLiteral("{late}"));
    // The 64-bit row index is narrowed to int: 0x100000003 keeps its low 32 bits, which are 3.
    QCOMPARE(item.nLayoutIndex, 3);
    QCOMPARE(item.mapViews.size(), 4);
    QVERIFY(layouts.GetLayout(15, item));
    QCOMPARE(item.strKey, QStringLiteral("{broken}"));
    QVERIFY(item.mapViews.isEmpty());

    // The number stored under comes from the row; the item keeps its XML's number.
    listRows = {MakeRow(30, QStringLiteral("{moved}"), strXml)};
    const CCustomLayout fromRows(listRows);
    QVERIFY(fromRows.GetLayout(30, item));
    QCOMPARE(item.nViewLayout, 2);
}

void tst_Layouts::assignment()
{
    CCustomLayout layouts;
    layouts.Initialize();
    // Going through the reference makes the object its own source, so an assignment that cleared
    // the map before copying would lose the grids.
    CCustomLayout& alias = layouts;
    layouts = alias;
    QCOMPARE(layouts.mapLayouts.size(), CCustomLayout::BuiltInCount);

    CCustomLayout copy;
    copy = layouts;
    // Emptying the source must not reach the copy, which has its own map.
    layouts.Release();
    QCOMPARE(copy.mapLayouts.size(), CCustomLayout::BuiltInCount);
}

void tst_Layouts::layoutStructStreamForm()
{
    // Must run before the lookup by name below, since QMetaType::type finds only registered names
    // and save needs a valid type.
    RegisterRecordMetaTypes();
    tagLayoutStruct layout;
    layout.strUniqueKey = QStringLiteral("{unique}");
    layout.strGuid = QStringLiteral("{guid}");
    // Larger than 32 bits, so a stream that narrowed the index would fail the comparison.
    layout.nLayoutIndex = 0x123456789LL;
    layout.nViewLayout = 11;
    layout.strLayoutName = QStringLiteral("name");
    layout.strLayoutXml = QStringLiteral("<Layout/>");

    QByteArray data;
    {
        QDataStream out(&data, QIODevice::WriteOnly);
        QVERIFY(QMetaType::save(out, QMetaType::type("LAYOUT_STRUCT"), &layout));
    }
    // Reading field by field pins the order: GUID, index, name, XML. The atEnd check shows that
    // nothing else is written, so strUniqueKey and nViewLayout do not survive streaming.
    QDataStream in(data);
    QString strGuid, strName, strXml;
    qint64 nIndex = 0;
    in >> strGuid >> nIndex >> strName >> strXml;
    QCOMPARE(strGuid, layout.strGuid);
    QCOMPARE(nIndex, layout.nLayoutIndex);
    QCOMPARE(strName, layout.strLayoutName);
    QCOMPARE(strXml, layout.strLayoutXml);
    QVERIFY(in.atEnd());

    QDataStream again(data);
    tagLayoutStruct back;
    again >> back;
    QCOMPARE(back.strGuid, layout.strGuid);
    QCOMPARE(back.nLayoutIndex, layout.nLayoutIndex);
    QCOMPARE(back.strLayoutXml, layout.strLayoutXml);
    QVERIFY(back.strUniqueKey.isEmpty());
}

QTEST_GUILESS_MAIN(tst_Layouts)
#include "tst_Layouts.moc"
