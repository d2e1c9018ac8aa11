// Mouse events go through the window, as the platform delivers them: presses that a
// widget leaves ignored reach its parents, and a right press asks for a context menu.
#define QTEST_QPA_MOUSE_HANDLING

#include "CConnectionWarningGuard.h"
#include "QJvScrollBar.h"
#include "QJvScrollBarStyle.h"
#include "QJvTableView.h"
#include "QJvTableViewHeader.h"
#include "QJvTableViewItemModel.h"
#include "QJvTableViewItemProxyModel.h"
#include "QJvTableViewStyledItemDelegate.h"
#include "QJvTreeItemModel.h"
#include "QJvTreeItemProxyModel.h"
#include "QJvTreeView.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace UI;

// Lets QMargins travel through a test data column in scrollBarSliderInsideItsMargins. The macro
// has to stand outside any namespace and before that use.
Q_DECLARE_METATYPE(QMargins)

namespace {

// Counts the mouse presses a widget receives, also those its children left ignored.
class CPressCounter : public QObject
{
public:
    int presses = 0;

protected:
    // Returning false passes every event on, so counting does not alter what the watched widget
    // does.
    bool eventFilter(QObject*, QEvent* event) override
    {
        presses += event->type() == QEvent::MouseButtonPress ? 1 : 0;
        return false;
    }
};

// Display texts of every row the view's model shows, depth first.
QStringList ShownTexts(const QAbstractItemModel* model, const QModelIndex& parent = QModelIndex())
{
    // Reads column 0 only. The recursion ends at rows without children, where rowCount is 0 and
    // the list stays empty.
    QStringList texts;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        texts << index.data().toString() << ShownTexts(model, index);
    }
    return texts;
}

// The x range of the grab's columns in row y that differ from the top-left pixel.
QPair<int, int> PaintedColumns(const QImage& image, int y)
{
    // Both ends are inclusive, and -1 for both means that nothing was painted. The corner pixel
    // must be background: a 14 pixel wide bar with its slider drawn 2 pixels in from each side
    // gives 2 and 11. Gaps between the ends go unnoticed.
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) != image.pixel(0, 0)) {
            first = first < 0 ? x : first;
            last = x;
        }
    }
    return {first, last};
}

// The slider rectangle the bar's style gives for its present value.
QRect SliderRect(const QScrollBar& bar)
{
    // Filled by hand because QScrollBar::initStyleOption is protected. A field left out here would
    // make the computed rectangle drift from the one the bar paints.
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    // The position places the slider; it can differ from the value while the slider is dragged
    // with tracking off.
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.pageStep = bar.pageStep();
    option.singleStep = bar.singleStep();
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar);
}

// A single colour lets one pixel tell which picture was drawn.
QPixmap Filled(const QColor& colour, const QSize& size = QSize(8, 8))
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

} // namespace

class ItemViewsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typingFiltersTheTreeLiterally_data();
    void typingFiltersTheTreeLiterally();
    void emptySearchShowsEveryRow();
    void tableSearchKeepsParentsOfMatches();
    void contextSignalOnlyOverRows();
    void focusOutKeepsSelectionOnlyForPopups();
    void columnsKeepTheirProportions_data();
    void columnsKeepTheirProportions();
    void tablePressSignalFollowsTheSelection();
    void tableModelFlags();
    void headerHeightAndWidth();
    void delegateRowsAndEditor();
    void delegateIconOverlayAndMargin();
    void scrollBarPressReachesTheParentView();
    void scrollBarSliderInsideItsMargins_data();
    void scrollBarSliderInsideItsMargins();
    void scrollBarKeepsPressedSliderUntilRelease();

private:
    void BuildTree();
    QModelIndex ProxyIndexOf(const QString& text) const;

    // Owns, directly or through its layout, the objects the four pointers below refer to, so these
    // are valid only between init and cleanup.
    std::unique_ptr<QWidget> m_window;
    QJvTreeItemModel* m_model = nullptr;
    QJvTreeItemProxyModel* m_proxy = nullptr;
    QJvTreeView* m_tree = nullptr;
    QLineEdit* m_search = nullptr;
};

void ItemViewsTest::initTestCase()
{
    CConnectionWarningGuard::Install();
}

void ItemViewsTest::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(400, 400);
    auto* layout = new QVBoxLayout(m_window.get());
    // Made without a parent; the layout hands it and the tree over to the window.
    m_search = new QLineEdit;
    m_tree = new QJvTreeView;
    layout->addWidget(m_search);
    layout->addWidget(m_tree);
    // Needs the search field and the tree to exist already, because it connects both.
    BuildTree();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void ItemViewsTest::cleanup()
{
    m_window.reset();
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

// Builds four groups of different shape, puts the filter proxy between them and the tree, and
// wires the search field to the tree. The announced expansions are queued: they carry source
// indexes, are mapped to the proxy when delivered, and so take effect only once the event loop has
// run.
void ItemViewsTest::BuildTree()
{
    m_model = new QJvTreeItemModel(m_window.get());
    const QList<QPair<QString, QStringList>> groups{
        {QStringLiteral("Lobby"), {QStringLiteral("Cam (2)"), QStringLiteral("cam 10")}},
        {QStringLiteral("Yard"), {QStringLiteral("[A] door"), QStringLiteral("Gate")}},
        {QStringLiteral("Server room"), {QStringLiteral("NVR")}},
        {QStringLiteral("Empty"), {}},
    };
    for (const auto& group : groups) {
        auto* item = new QStandardItem(group.first);
        for (const QString& device : group.second)
            item->appendRow(new QStandardItem(device));
        m_model->appendRow(item);
    }
    // Gives "Server room" a third level, so that a match there has two ancestors to keep.
    m_model->item(2)->child(0)->appendRow(new QStandardItem(QStringLiteral("NVR ch 1")));

    m_proxy = new QJvTreeItemProxyModel(m_window.get());
    m_proxy->setSourceModel(m_model);
    m_tree->setModel(m_proxy);
    // As the side-panel trees do: expand what the filter announces.
    connect(
        m_proxy, &QJvTreeItemProxyModel::signalExpandIndex, m_tree,
        [this](const QModelIndex& index, bool expand) { m_tree->setExpanded(m_proxy->mapFromSource(index), expand); },
        Qt::QueuedConnection);
    // Filters on every change of the text, so typing "[a]" runs the filter for "[", "[a" and
    // "[a]".
    connect(m_search, &QLineEdit::textChanged, m_tree, &QJvTreeView::slotKeyboardSearch);
}

// Searches all levels from the first top-level row and stops at the first hit. That is enough
// because the texts in the tree are unique; the comparison is exact, unlike the filter's.
QModelIndex ItemViewsTest::ProxyIndexOf(const QString& text) const
{
    const QModelIndexList found =
        m_proxy->match(m_proxy->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly | Qt::MatchRecursive);
    // value(0) gives an invalid index for an empty list, where first() would not be allowed.
    return found.value(0);
}

void ItemViewsTest::typingFiltersTheTreeLiterally_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("brackets and parentheses are text")
        << "cam (2)" << QStringList{"Lobby", "Cam (2)"};
    // Read as a character class this would match any text with an "a", such as "Cam (2)".
    QTest::newRow("square brackets") << "[a]" << QStringList{"Yard", "[A] door"};
    QTest::newRow("case ignored") << "CAM" << QStringList{"Lobby", "Cam (2)", "cam 10"};
    // No text holds a dot, so a literal search empties the tree, while a pattern would match every
    // row.
    QTest::newRow("dot is no wildcard") << "." << QStringList{};
    // As a pattern it would accept a lone "c", as in "cam 10"; literally no text contains the
    // star.
    QTest::newRow("star is no repetition") << "Ca*" << QStringList{};
    // Only the deepest row matches; "NVR" and "Server room" stay as the path to it.
    QTest::newRow("match two levels down") << "ch 1" << QStringList{"Server room", "NVR", "NVR ch 1"};
    // A matching parent does not bring its children along: neither "[A] door" nor "Gate" contains
    // "yard".
    QTest::newRow("parent alone") << "yard" << QStringList{"Yard"};
}

void ItemViewsTest::typingFiltersTheTreeLiterally()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);

    // Made before typing, so it collects the announcements of every intermediate text as well as
    // the final one.
    QSignalSpy announced(m_proxy, &QJvTreeItemProxyModel::signalExpandIndex);
    m_search->setFocus();
    // Each key reaches the filter directly, so the rows can be compared without waiting; only the
    // expansion is queued.
    QTest::keyClicks(m_search, typed);
    QCOMPARE(ShownTexts(m_proxy), shown);

    // Every kept parent that did not match itself was announced, and the tree opened it.
    QCoreApplication::processEvents();
    for (const QString& text : shown) {
        const QModelIndex index = ProxyIndexOf(text);
        // Leaves need no opening, and parents that match by themselves are not required to open.
        // For "ch 1" this leaves "Server room" and "NVR" to check.
        if (!m_proxy->hasChildren(index) || text.contains(typed, Qt::CaseInsensitive))
            continue;
        QVERIFY2(m_tree->isExpanded(index), qPrintable(text));
        // Announcements name source rows. The source model does not change while typing, so these
        // indexes stay comparable, while proxy indexes may go stale with each new filter.
        const QModelIndex source = m_proxy->mapToSource(index);
        const bool wasAnnounced = std::any_of(announced.begin(), announced.end(), [&](const QList<QVariant>& args) {
            return args.at(0).toModelIndex() == source && args.at(1).toBool();
        });
        QVERIFY2(wasAnnounced, qPrintable(text));
    }
}

void ItemViewsTest::emptySearchShowsEveryRow()
{
    // Taken from the source model, so the proxy is measured against the full tree and not against
    // its own earlier state.
    const QStringList all = ShownTexts(m_model);
    m_tree->slotKeyboardSearch(QStringLiteral("gate"));
    QCOMPARE(ShownTexts(m_proxy), (QStringList{"Yard", "Gate"}));
    // Filtering for "gate" first matters: without it, a slot that ignored empty text would pass as
    // well.
    m_tree->slotKeyboardSearch(QString());
    QCOMPARE(ShownTexts(m_proxy), all);
}

void ItemViewsTest::tableSearchKeepsParentsOfMatches()
{
    // Model, proxy and table are destroyed in reverse order, so the table goes first and never
    // outlives what it shows.
    QJvTableViewItemModel model;
    auto* parent = new QStandardItem(QStringLiteral("Motion"));
    // A table displays only top-level rows, yet the filter has to look into this child to decide
    // whether "Motion" stays.
    parent->appendRow(new QStandardItem(QStringLiteral("Cam (2) 10:00")));
    model.appendRow(parent);
    model.appendRow(new QStandardItem(QStringLiteral("Alarm [1]")));
    model.appendRow(new QStandardItem(QStringLiteral("Video loss")));
    QJvTableViewItemProxyModel proxy;
    proxy.setSourceModel(&model);
    QJvTableView table;
    table.setModel(&proxy);

    table.slotKeyboardSearch(QStringLiteral("cam (2)"));
    QCOMPARE(ShownTexts(&proxy), (QStringList{"Motion", "Cam (2) 10:00"}));
    // As a character class "[1]" would also find the 1 in "Cam (2) 10:00" and keep "Motion".
    table.slotKeyboardSearch(QStringLiteral("[1]"));
    QCOMPARE(ShownTexts(&proxy), QStringList{"Alarm [1]"});
}

void ItemViewsTest::contextSignalOnlyOverRows()
{
    // Goes away at the end of the function, while the table lives in the window until cleanup.
    // QAbstractItemView lets go of a model that is destroyed.
    QJvTableViewItemModel tableModel;
    tableModel.appendRow(new QStandardItem(QStringLiteral("event")));
    auto* table = new QJvTableView;
    table->setModel(&tableModel);
    m_window->layout()->addWidget(table);
    // Gives the layout time to place the new table; before that, row rectangles and viewport
    // heights would be out of date.
    QTest::qWait(20);

    QSignalSpy treeSpy(m_tree, &QJvTreeView::signalShowContextMenu);
    QSignalSpy tableSpy(table, &QJvTableView::signalShowContextMenu);
    const QRect row = m_tree->visualRect(m_proxy->index(1, 0));
    // Three pixels above the lower edge lies below the few rows of each view, so these presses hit
    // empty space.
    QTest::mouseClick(m_tree->viewport(), Qt::RightButton, {}, QPoint(5, m_tree->viewport()->height() - 3));
    QTest::mouseClick(table->viewport(), Qt::RightButton, {}, QPoint(5, table->viewport()->height() - 3));
    QCOMPARE(treeSpy.count(), 0);
    QCOMPARE(tableSpy.count(), 0);

    // The spies have just been checked to be empty, so the single signal expected from each can
    // only come from this pair of clicks.
    QTest::mouseClick(m_tree->viewport(), Qt::RightButton, {}, row.center());
    QTest::mouseClick(table->viewport(), Qt::RightButton, {}, table->visualRect(tableModel.index(0, 0)).center());
    QCOMPARE(treeSpy.count(), 1);
    // The second argument is the index in the view's own model, here the proxy; the first is the
    // position in global coordinates, ready for opening a menu.
    QCOMPARE(treeSpy.at(0).at(1).toModelIndex(), m_proxy->index(1, 0));
    QCOMPARE(treeSpy.at(0).at(0).toPoint(), m_tree->viewport()->mapToGlobal(row.center()));
    QCOMPARE(tableSpy.count(), 1);
    QCOMPARE(tableSpy.at(0).at(1).toModelIndex(), tableModel.index(0, 0));
}

void ItemViewsTest::focusOutKeepsSelectionOnlyForPopups()
{
    QJvTableViewItemModel tableModel;
    for (const char* text : {"one", "two", "three"})
        tableModel.appendRow(new QStandardItem(QLatin1String(text)));
    auto* table = new QJvTableView;
    table->setModel(&tableModel);
    m_window->layout()->addWidget(table);
    // Only a widget in the active window can get the focus, on which the whole test rests.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

    // The casts give both list elements one type, without which the list's element type cannot be
    // deduced.
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(m_tree), static_cast<QAbstractItemView*>(table)}) {
        view->setFocus();
        QTRY_VERIFY(view->hasFocus());
        // Select without clearing adds to the selection, so rows 0 and 2 are both selected after
        // the second call.
        view->selectionModel()->select(view->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        view->selectionModel()->select(view->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);

        // A context menu opened on the selection.
        QMenu menu;
        menu.addAction(QStringLiteral("Connect"));
        // popup returns at once, where exec would block the test until the menu closed.
        menu.popup(view->mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QCOMPARE(view->selectionModel()->selectedRows().size(), 2);
        menu.close();
        // The menu has to be gone before the focus moves, so that the loss is not put down to a
        // popup.
        QTRY_VERIFY(!menu.isVisible());

        // The focus going elsewhere drops it.
        m_search->setFocus();
        // Waits for the focus to arrive; the selection must already be empty by then, as it is
        // dropped when the view loses the focus.
        QTRY_VERIFY(m_search->hasFocus());
        QVERIFY(view->selectionModel()->selectedRows().isEmpty());
    }
}

void ItemViewsTest::columnsKeepTheirProportions_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("300") << 300 << 200 << 100;
    // Scaling from 150 to 200 gives 100 * 200 / 150 = 133.3 and 50 * 200 / 150 = 66.7. Both are
    // rounded down, so one pixel stays unused.
    QTest::newRow("200") << 200 << 133 << 66;
}

void ItemViewsTest::columnsKeepTheirProportions()
{
    QFETCH(int, width);
    QFETCH(int, first);
    QFETCH(int, second);

    QStandardItemModel model(2, 2);
    QJvTreeView tree;
    tree.setModel(&model);
    // Otherwise the header would stretch the second column over all the remaining width and hide
    // the proportion.
    tree.header()->setStretchLastSection(false);
    // Equals the sum of the two column widths set below, so the scale is the same whether taken
    // from the view or from its columns.
    tree.resize(150, 100);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    // Set after the window is exposed, so that no resize during showing can scale the starting
    // widths.
    tree.setColumnWidth(0, 100);
    tree.setColumnWidth(1, 50);
    tree.resize(width, 100);
    QTRY_COMPARE(tree.width(), width);
    // The tree follows its own resize; the table is told the size.
    QJvTableView table;
    table.setModel(&model);
    table.setColumnWidth(0, 100);
    table.setColumnWidth(1, 50);
    // This table is never shown, so no resize event is relied on and the size is passed by hand.
    table.columnWidthResize(QSize(width, 100));

    // Both views must arrive at the same numbers, although one is resized and the other is called
    // directly.
    for (const auto& widths : {qMakePair(tree.columnWidth(0), tree.columnWidth(1)),
                               qMakePair(table.columnWidth(0), table.columnWidth(1))}) {
        QCOMPARE(widths.first, first);
        QCOMPARE(widths.second, second);
    }
}

void ItemViewsTest::tablePressSignalFollowsTheSelection()
{
    QJvTableViewItemModel model;
    for (const char* text : {"one", "two", "three"})
        model.appendRow(new QStandardItem(QLatin1String(text)));
    auto* table = new QJvTableView;
    table->setModel(&model);
    m_window->layout()->addWidget(table);
    // Being a local, it is destroyed before the window; Qt removes an event filter when the filter
    // object dies.
    CPressCounter parentPresses;
    m_window->installEventFilter(&parentPresses);
    QTest::qWait(20);

    QList<int> selectedAtSignal;
    // Looks at the selection while the signal is being sent. A signal sent too early would record
    // the previous row, or -1 when not exactly one row is selected.
    connect(table, &QJvTableView::signalMousePressEvent, this, [&] {
        const QModelIndexList rows = table->selectionModel()->selectedRows();
        selectedAtSignal << (rows.size() == 1 ? rows.first().row() : -1);
    });
    QSignalSpy doubleClicks(table, &QJvTableView::signalMouseDblClickEvent);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(model.index(2, 0)).center());
    QCOMPARE(selectedAtSignal, QList<int>{2});
    // The press is also seen by the window, which means the table leaves it ignored after handling
    // it.
    QCOMPARE(parentPresses.presses, 1);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(model.index(1, 0)).center());
    QCOMPARE(selectedAtSignal, (QList<int>{2, 1}));
    // Two single clicks on different rows must not be taken for a double click.
    QCOMPARE(doubleClicks.count(), 0);
}

void ItemViewsTest::tableModelFlags()
{
    QJvTableViewItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("cell")));
    // The invalid index stands for the space outside the cells: something may be dropped there,
    // but there is nothing to drag.
    const Qt::ItemFlags root = model.flags(QModelIndex());
    QVERIFY(root & Qt::ItemIsDropEnabled);
    QVERIFY(!(root & Qt::ItemIsDragEnabled));
    const Qt::ItemFlags cell = model.flags(model.index(0, 0));
    QVERIFY((cell & Qt::ItemIsDragEnabled) && (cell & Qt::ItemIsDropEnabled));
    // Move alone, so that dragging a row cannot leave a copy behind.
    QCOMPARE(model.supportedDragActions(), Qt::MoveAction);
    QCOMPARE(model.supportedDropActions(), Qt::MoveAction);
}

void ItemViewsTest::headerHeightAndWidth()
{
    QStandardItemModel model(1, 3);
    QJvTableView table;
    table.setModel(&model);
    auto* header = new QJvTableViewHeader(Qt::Horizontal, &table);
    table.setHorizontalHeader(header);
    // Height 24 applies until one is set. The qualified call bypasses the override to get the
    // plain QHeaderView width.
    QCOMPARE(header->sizeHint(), QSize(header->QHeaderView::sizeHint().width(), 24));
    header->setFixedWidth(300);
    header->setFixedHeight(30);
    // Once set, the fixed width and height replace both parts of the hint.
    QCOMPARE(header->sizeHint(), QSize(300, 30));
}

void ItemViewsTest::delegateRowsAndEditor()
{
    QJvTableViewItemModel model;
    for (const char* text : {"one", "two"})
        model.appendRow(new QStandardItem(QLatin1String(text)));
    QJvTableViewItemProxyModel proxy;
    proxy.setSourceModel(&model);
    auto* table = new QJvTableView;
    table->setModel(&proxy);
    auto* delegate = new QJvTableViewStyledItemDelegate(table);
    table->setItemDelegate(delegate);
    QFont large = table->font();
    // Far taller than the expected 23 pixels, so a height derived from the font would be noticed.
    large.setPixelSize(40);
    // Set on the source item; the delegate meets it through the proxy.
    model.item(0)->setFont(large);
    m_window->layout()->addWidget(table);
    QTest::qWait(20);
    // Rows keep the delegate's height whatever the font.
    const QAbstractItemView* view = table;
    // sizeHintForRow is public in QAbstractItemView but protected in QTableView, hence the call
    // through a base pointer.
    QCOMPARE(view->sizeHintForRow(0), 23);
    delegate->setRowHeight(30);
    QCOMPARE(view->sizeHintForRow(0), 30);

    table->edit(proxy.index(1, 0));
    // The search is limited to the table's children, so the window's own search field cannot be
    // found by mistake.
    auto* editor = table->findChild<QLineEdit*>();
    QVERIFY(editor);
    QCOMPARE(editor->palette().color(editor->backgroundRole()), QColor(Qt::darkGray));
    // Opening the editor is expected to take the editable flag off the source item behind the
    // proxy index. Row 0, which was not edited, keeps the flag a QStandardItem starts with.
    QVERIFY(!(model.item(1)->flags() & Qt::ItemIsEditable));
    QVERIFY(model.item(0)->flags() & Qt::ItemIsEditable);
}

void ItemViewsTest::delegateIconOverlayAndMargin()
{
    QJvTableViewItemModel model;
    QPixmap square(16, 16);
    square.fill(Qt::green);
    // Column 0 gets an overlay, column 2 a right margin and column 1 neither, so each effect can
    // be measured apart.
    for (int column = 0; column < 3; ++column) {
        // The text is made too long for a 120 pixel column, so it would run into the right margin
        // if nothing held it back.
        model.setItem(0, column, new QStandardItem(QIcon(square), QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWW")));
    }
    model.item(0, 0)->setData(QStringLiteral("8"), QJvTableViewStyledItemDelegate::OverlayTextRole);
    model.item(0, 2)->setData(20, QJvTableViewStyledItemDelegate::RightMarginRole);
    QFont overlay = QApplication::font();
    overlay.setPixelSize(12);
    model.item(0, 0)->setData(overlay, QJvTableViewStyledItemDelegate::OverlayFontRole);
    QJvTableView table;
    table.setModel(&model);
    table.setItemDelegate(new QJvTableViewStyledItemDelegate(&table));
    // With both headers hidden the cells start at the viewport's corner: columns at x = 0, 120 and
    // 240, the row at y = 0 to 39.
    table.horizontalHeader()->hide();
    table.verticalHeader()->hide();
    table.setIndentation(3);
    // White behind black text makes the grey threshold used below reliable.
    QPalette palette = table.palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    table.setPalette(palette);
    for (int column = 0; column < 3; ++column)
        table.setColumnWidth(column, 120);
    table.setRowHeight(0, 40);
    table.resize(400, 60);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    const QImage image = table.viewport()->grab().toImage();
    // Counts dark pixels, both edges of the area included. The pure green icon has a grey value of
    // 127 and the background 255, so below 100 only text counts.
    const auto darkIn = [&image](const QRect& area) {
        int dark = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
        }
        return dark;
    };
    // Walks from left to right through the middle of the row, y = 10 to 29, and returns -1 if no
    // text is met.
    const auto firstDarkColumn = [&image](int from, int to) {
        for (int x = from; x <= to; ++x) {
            for (int y = 10; y < 30; ++y) {
                if (qGray(image.pixel(x, y)) < 100)
                    return x;
            }
        }
        return -1;
    };
    // The icon at the indented left edge, vertically centred in the row.
    QCOMPARE(image.pixelColor(3 + 8, 20), QColor(Qt::green));
    // The overlay from 12 right of and 15 below the icon rectangle's corner, nothing above.
    QVERIFY(darkIn(QRect(QPoint(3 + 12, 15), QPoint(3 + 15 + 8, 39))) > 0);
    // x = 15 to 26 above the icon, which fills y = 12 to 27 of the 40 pixel row.
    QCOMPARE(darkIn(QRect(QPoint(3 + 12, 0), QPoint(3 + 15 + 8, 11))), 0);
    // Text 8 pixels after the icon's last column in column 1, right after it elsewhere.
    const int column1 = firstDarkColumn(123 + 16, 200);
    // The icon covers 123 to 138, as 120 + 3 is its left edge. Eight free pixels put the text at
    // 147, and two more are allowed for the blank edge of the glyph.
    QVERIFY2(column1 >= 123 + 15 + 9 && column1 <= 123 + 15 + 9 + 2, qPrintable(QString::number(column1)));
    const int column2 = firstDarkColumn(243 + 16, 300);
    // The icon covers 243 to 258 and the text follows without a gap at 259, with the same
    // allowance of two.
    QVERIFY2(column2 >= 243 + 15 + 1 && column2 <= 243 + 15 + 1 + 2, qPrintable(QString::number(column2)));
    // The right margin of column 2 stays empty.
    QCOMPARE(darkIn(QRect(QPoint(360 - 20, 0), QPoint(359, 39))), 0);
    // The 20 pixels before the margin, 320 to 339, must hold text. This shows that the strip after
    // them is empty because of the margin and not because the text was short.
    QVERIFY(darkIn(QRect(QPoint(360 - 40, 10), QPoint(360 - 21, 30))) > 0);
}

void ItemViewsTest::scrollBarPressReachesTheParentView()
{
    QJvTableViewItemModel model;
    // Far more rows than fit, as the bar must be visible and have room to move.
    for (int i = 0; i < 100; ++i)
        model.appendRow(new QStandardItem(QString::number(i)));
    auto* table = new QJvTableView;
    table->setModel(&model);
    auto* bar = new QJvScrollBar(Qt::Vertical, table);
    table->setVerticalScrollBar(bar);
    m_window->layout()->addWidget(table);
    CPressCounter viewPresses;
    // Installed on the table itself, so it sees a press only if the bar lets it through.
    table->installEventFilter(&viewPresses);
    QTest::qWait(20);

    QVERIFY(bar->isVisible());
    QCOMPARE(bar->value(), 0);
    // At value 0 the slider sits at the top, so a point 20 pixels above the lower end lies well
    // beyond it and should scroll down.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 20));
    QVERIFY(bar->value() > 0);
    // The bar both scrolls and leaves the press ignored; accepting it would keep the count at 0.
    QCOMPARE(viewPresses.presses, 1);
}

void ItemViewsTest::scrollBarSliderInsideItsMargins_data()
{
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // The margins shift the edges of the slider as in QRect::adjusted. A 14 pixel bar has columns
    // 0 to 13, so 2 and -2 give 2 and 11, and 3 and -3 give 3 and 10.
    QTest::newRow("default") << QMargins(2, 0, -2, 0) << 2 << 11;
    QTest::newRow("3 each side") << QMargins(3, 0, -3, 0) << 3 << 10;
}

void ItemViewsTest::scrollBarSliderInsideItsMargins()
{
    QFETCH(QMargins, margins);
    QFETCH(int, first);
    QFETCH(int, last);

    // Declared before the bar, so it outlives it: QWidget::setStyle does not take ownership.
    const std::unique_ptr<QJvScrollBarStyle> style(new QJvScrollBarStyle(QStyleFactory::create("Fusion")));
    QCOMPARE(style->pixelMetric(QStyle::PM_ScrollBarExtent), 14);
    QJvScrollBar bar(Qt::Vertical);
    bar.setStyle(style.get());
    bar.setRange(0, 10);
    bar.setPageStep(10);
    bar.resize(style->pixelMetric(QStyle::PM_ScrollBarExtent), 200);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QPixmap slider = Filled(Qt::red);
    // The same picture for all three states, so it does not matter where the pointer happens to
    // be.
    bar.setPixmapSlider(&slider, &slider, &slider);
    bar.setSliderAdjustMargin(margins);
    const QRect sliderRect = SliderRect(bar);
    // The style still reports the full width. The margins take effect only in painting, which is
    // why the pixels are examined.
    QCOMPARE(sliderRect.width(), 14);
    QImage grab = bar.grab().toImage();
    QCOMPARE(PaintedColumns(grab, sliderRect.center().y()), qMakePair(first, last));
    // Without pictures the bar draws nothing.
    bar.setPixmapSlider(nullptr, nullptr, nullptr);
    grab = bar.grab().toImage();
    QCOMPARE(PaintedColumns(grab, sliderRect.center().y()), qMakePair(-1, -1));
    // Detaches the bar from the local style before either of them is destroyed.
    bar.setStyle(nullptr);
}

void ItemViewsTest::scrollBarKeepsPressedSliderUntilRelease()
{
    QJvScrollBar bar(Qt::Vertical);
    bar.setRange(0, 100);
    bar.setPageStep(20);
    bar.resize(14, 300);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QPixmap normal = Filled(Qt::blue);
    QPixmap hover = Filled(Qt::green);
    QPixmap pressed = Filled(Qt::red);
    bar.setPixmapSlider(&normal, &hover, &pressed);
    // Works the rectangle out anew on each call, since the slider moves during the test.
    const auto sliderCentre = [&bar] { return SliderRect(bar).center(); };
    const QPoint start = sliderCentre();
    QTest::mousePress(&bar, Qt::LeftButton, {}, start);
    // Moves the pointer to 5 pixels above the lower end, so the slider travels with it and its
    // centre has to be asked for again.
    QTest::mouseMove(&bar, QPoint(start.x(), bar.height() - 5));
    const QPoint slider = sliderCentre();
    QCOMPARE(bar.grab().toImage().pixelColor(slider), QColor(Qt::red));
    // Far off the slider, still held.
    QTest::mouseMove(&bar, QPoint(start.x(), 2));
    QCOMPARE(bar.grab().toImage().pixelColor(sliderCentre()), QColor(Qt::red));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(start.x(), 2));
    // Only the pressed picture is ruled out: the pointer may rest on the slider after the release,
    // so either the normal or the hover picture can appear.
    QVERIFY(bar.grab().toImage().pixelColor(sliderCentre()) != QColor(Qt::red));
}

QTEST_MAIN(ItemViewsTest)
#include "tst_ItemViews.moc"
