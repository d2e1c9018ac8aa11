// Mouse events go through the window, as the platform delivers them.
#define QTEST_QPA_MOUSE_HANDLING

#include "CConnectionWarningGuard.h"
#include "FrameStruct.h"
#include "NavBar.h"
#include "NavBarGroup.h"
#include "NavBarItem.h"
#include "PsButton.h"
#include "QJvLabel.h"
#include "QJvToolBox.h"
#include "QJvToolBoxItem.h"
#include "QJvToolBoxSplitter.h"
#include "QJvViewHeader.h"
#include "TFrameItem.h"
#include "TFrameStruct.h"
#include "TListPanel.h"

#include <QGraphicsScene>
#include <QLabel>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QSplitterHandle>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace UI;

namespace {

// A section as the side panels build them: a clickable header over contents.
QJvToolBoxItem* NewSection(const QString& title)
{
    // Builds the button and label without parents and hands both to the new item. The title ends
    // up as the text of the button, which tests later find with findChild to click.
    auto* header = new QPushButton(title);
    // The fixed height gives the tests a known size for a closed section: header only, 24 pixels.
    header->setFixedHeight(24);
    auto* contents = new QLabel(title + QStringLiteral(" contents"));
    // Makes an open section clearly taller than its 24-pixel header, so open and closed can be
    // told apart by height.
    contents->setMinimumHeight(40);
    return new QJvToolBoxItem(header, contents);
}

// Frames of a list panel, left to right.
QList<TFrameItem*> FramesOf(const TListPanel& panel)
{
    // QGraphicsScene::items() returns items in stacking order, which says nothing about their
    // place in the row, hence the sort by x. The panel must have run adjustItems() first, or the x
    // values do not give the order yet. The static_cast relies on the scene holding nothing but
    // TFrameItem objects.
    QList<TFrameItem*> frames;
    for (QGraphicsItem* item : panel.scene()->items())
        frames << static_cast<TFrameItem*>(item);
    std::sort(frames.begin(), frames.end(), [](TFrameItem* a, TFrameItem* b) { return a->x() < b->x(); });
    return frames;
}

// Answers 7 for the default frame width and passes other metrics on to the base style. The value
// serves as a marker: a view that reports a frame width of 7 has taken this style over.
class CFrameWidthStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        return metric == PM_DefaultFrameWidth ? 7 : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

// QtTest runs the private slots in the order of their declaration and calls a slot once for each
// row that its _data function adds. The tests share no widgets: each one builds its own and drops
// them at the end.
class SidePanelContainersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void toolBoxSharesTheFreeHeight_data();
    void toolBoxSharesTheFreeHeight();
    void toolBoxWithEverySectionClosed();
    void toolBoxHeaderClickTogglesAndKeepsClosedHeight();
    void toolBoxEdges();
    void labelColoursFollowTheState_data();
    void labelColoursFollowTheState();
    void labelClickedOnEveryRelease();
    void viewHeaderReportsButtonNames();
    void navBarReportsChoicesAndClosing();
    void navBarGroupLayout();
    void navBarIconHeight_data();
    void navBarIconHeight();
    void frameListLayoutAndSelection();
    void frameListHover();
    void frameListDeletesAndKeepsCallerLists();
    void frameListEvents();

private:
    // The window owns the box through the parent link, so box, splitter and items are valid only
    // while this struct keeps the window alive. An item taken out of the box again belongs to the
    // caller.
    struct ToolBox
    {
        std::unique_ptr<QWidget> window;
        QJvToolBox* box = nullptr;
        QJvToolBoxSplitter* splitter = nullptr;
        QList<QJvToolBoxItem*> items;
    };
    static ToolBox NewToolBox(const QList<bool>& open);
};

void SidePanelContainersTest::initTestCase()
{
    CConnectionWarningGuard::Install();
}

void SidePanelContainersTest::cleanup()
{
    // Runs after each test function and after each data row, so a warning is reported against the
    // test that caused it.
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

// Builds a shown tool box with one section per flag, open where the flag is true. Callers still
// have to wait for the window to be exposed before they rely on sizes.
SidePanelContainersTest::ToolBox SidePanelContainersTest::NewToolBox(const QList<bool>& open)
{
    ToolBox tool;
    tool.window = std::make_unique<QWidget>();
    tool.box = new QJvToolBox(tool.window.get());
    // The splitter is looked up among the children of the box, so it must exist once the box is
    // constructed.
    tool.splitter = tool.box->findChild<QJvToolBoxSplitter*>();
    for (int i = 0; i < open.size(); ++i) {
        QJvToolBoxItem* item = NewSection(QStringLiteral("Section %1").arg(i));
        tool.box->addToolBoxItem(item);
        item->setContentsVisible(open[i]);
        tool.items << item;
    }
    // No layout is set on the window, so its size does not reach the box, and both are resized.
    tool.window->resize(200, 400);
    tool.box->resize(200, 400);
    tool.window->show();
    // As the side panels do once their sections are set.
    tool.box->slotItemContentsVisibleChanged();
    return tool;
}

void SidePanelContainersTest::toolBoxSharesTheFreeHeight_data()
{
    QTest::addColumn<int>("extra");
    QTest::addColumn<QList<int>>("added");  // per section, over its size hint
    // With 300 spare pixels, the two open sections get 150 each and the closed one gets none. With
    // 301, the odd pixel goes to the last open section: 150 and 151.
    QTest::newRow("300") << 300 << QList<int>{150, 0, 150};
    QTest::newRow("301") << 301 << QList<int>{150, 0, 151};
}

void SidePanelContainersTest::toolBoxSharesTheFreeHeight()
{
    QFETCH(int, extra);
    QFETCH(QList<int>, added);

    ToolBox tool = NewToolBox({true, false, true});
    QVERIFY(QTest::qWaitForWindowExposed(tool.window.get()));
    // Free height beyond the sections' hints and the two one-pixel handles.
    tool.box->resize(200, tool.splitter->sizeHint().height() + 2 + extra);
    // Lets pending layout events run before the space is shared out, and once more afterwards
    // before the sizes are read.
    QCoreApplication::processEvents();
    tool.box->slotItemContentsVisibleChanged();
    QCoreApplication::processEvents();

    const QList<int> sizes = tool.splitter->sizes();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(sizes[i], tool.items[i]->sizeHint().height() + added[i]);
    // The handles next to the closed middle section: above it open, below it closed.
    QVERIFY(tool.splitter->handle(1)->isEnabled());
    // QSplitter numbers a handle after the widget that follows it, so handle 2 lies between the
    // closed section 1 and the open section 2.
    QVERIFY(!tool.splitter->handle(2)->isEnabled());
}

void SidePanelContainersTest::toolBoxWithEverySectionClosed()
{
    ToolBox tool = NewToolBox({false, false, false});
    QVERIFY(QTest::qWaitForWindowExposed(tool.window.get()));
    tool.box->slotItemContentsVisibleChanged();
    QCoreApplication::processEvents();
    for (int i = 0; i < 3; ++i) {
        // A closed section keeps just its header height. Handle 0 is left out of the next check
        // because QSplitter never shows it.
        QCOMPARE(tool.items[i]->height(), 24);
        if (i > 0)
            QVERIFY(!tool.splitter->handle(i)->isEnabled());
    }
    // The filler below takes the rest.
    QCOMPARE(tool.splitter->height(), 3 * 24 + 2);
    // The splitter shrinks to three headers and two handles, 3 * 24 + 2 = 74 pixels, although the
    // box is 400 high.
    QCOMPARE(tool.box->getVisibleItemCount(), 0);

    // Opening one section gives it all the free height; the others stay headers.
    QTest::mouseClick(tool.items[1]->findChild<QPushButton*>(), Qt::LeftButton);
    // Two closed headers take 48 pixels and the handles 2, which leaves 400 - 48 - 2 = 350 for the
    // open section. The test does not call the slot here, so the click alone must lead to the new
    // distribution.
    QCOMPARE(tool.splitter->sizes(), (QList<int>{24, 400 - 2 * 24 - 2, 24}));
}

void SidePanelContainersTest::toolBoxHeaderClickTogglesAndKeepsClosedHeight()
{
    ToolBox tool = NewToolBox({true, true, true});
    QVERIFY(QTest::qWaitForWindowExposed(tool.window.get()));
    auto* header = tool.items[1]->findChild<QPushButton*>();
    // The spy sits on the item, not on the box: one click must toggle once, and the box must have
    // counted the change by the time the click returns.
    QSignalSpy toggled(tool.items[1], &QJvToolBoxItem::signalToggleContents);
    QTest::mouseClick(header, Qt::LeftButton);
    QCOMPARE(toggled.count(), 1);
    QVERIFY(!tool.items[1]->getContentsVisible());
    QCOMPARE(tool.box->getVisibleItemCount(), 2);
    QCoreApplication::processEvents();
    QCOMPARE(tool.splitter->sizes().at(1), 24);
    QVERIFY(!tool.splitter->handle(2)->isEnabled());

    // Dragging the handle above the closed section takes the next handle along.
    const int pos = tool.splitter->handle(1)->y() - 30;
    // Moving handle 1 up by 30 on its own would stretch the closed section from 24 towards 54
    // pixels. The height can stay at 24 only if handle 2 moves up as well and section 2 takes the
    // gain.
    tool.splitter->moveSplitterEx(pos, 1);
    QCoreApplication::processEvents();
    QCOMPARE(tool.splitter->sizes().at(1), 24);

    // Reopening must undo what closing did, including the disabled handle below the section.
    QTest::mouseClick(header, Qt::LeftButton);
    QVERIFY(tool.items[1]->getContentsVisible());
    QVERIFY(tool.splitter->handle(2)->isEnabled());
}

void SidePanelContainersTest::toolBoxEdges()
{
    ToolBox tool = NewToolBox({true, false, false});
    // The question covers the sections from the given index to the end. With open, closed, closed,
    // index 0 fails because of section 0, while index 1 sees two closed ones. Index 3, one past
    // the last section, holds because nothing is left to be open. Indexes outside 0 to 3 give
    // false.
    QVERIFY(!tool.box->isOverIndexAllInvisible(-1));
    QVERIFY(!tool.box->isOverIndexAllInvisible(0));
    QVERIFY(tool.box->isOverIndexAllInvisible(1));
    QVERIFY(tool.box->isOverIndexAllInvisible(3));
    QVERIFY(!tool.box->isOverIndexAllInvisible(4));

    // This section was never added. Removing it must leave the splitter's count alone, and the
    // unique_ptr frees it.
    std::unique_ptr<QJvToolBoxItem> stranger(NewSection(QStringLiteral("stranger")));
    tool.box->removeTollBoxItem(stranger.get());
    QCOMPARE(tool.splitter->count(), 3);
    tool.box->removeTollBoxItem(tool.items[2]);
    QCOMPARE(tool.splitter->count(), 2);
    // Removal takes the item out of the parent chain, so nothing else deletes it and the test has
    // to.
    QVERIFY(!tool.items[2]->parent());
    delete tool.items[2];

    // Opening a section alone does not share the space out again.
    const QList<int> before = tool.splitter->sizes();
    // This is why NewToolBox calls the box's slot itself after setting the sections. A click on a
    // header does lead to a new distribution.
    tool.items[1]->setContentsVisible(true);
    QCOMPARE(tool.splitter->sizes(), before);
}

void SidePanelContainersTest::labelColoursFollowTheState_data()
{
    QTest::addColumn<bool>("onlyNormal");
    QTest::addColumn<QString>("events");  // e enter, p press, f focus in, o focus out
    QTest::addColumn<QColor>("text");
    const QColor red(Qt::red);
    const QColor green(Qt::green);
    const QColor blue(Qt::blue);
    QTest::newRow("one colour, hovered") << false << "e" << red;
    QTest::newRow("one colour, pressed") << false << "p" << red;
    // No hover colour is set in this case, so hovering falls back to the normal colour. The next
    // row shows that selection outranks hovering: focus in selects, and the enter event that
    // follows leaves the text blue.
    QTest::newRow("normal only, hovered") << true << "e" << green;
    QTest::newRow("selected, then entered") << true << "fe" << blue;
    QTest::newRow("selected, then focus out") << true << "feo" << green;
}

void SidePanelContainersTest::labelColoursFollowTheState()
{
    QFETCH(bool, onlyNormal);
    QFETCH(QString, events);
    QFETCH(QColor, text);

    QJvLabel label(QStringLiteral("Devices"));
    if (onlyNormal) {
        label.setNormalTextColor(Qt::green);
        label.setSelectedTextColor(Qt::blue);
    } else {
        label.setTextColor(Qt::red);
    }
    label.resize(100, 20);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    for (const QChar event : events) {
        // Enter and focus events are sent straight to the label, so the result depends neither on
        // the real cursor nor on which window is active.
        if (event == 'e') {
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), label.mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(&label, &enter);
        } else if (event == 'p') {
            QTest::mousePress(&label, Qt::LeftButton);
        } else {
            QFocusEvent focus(event == 'f' ? QEvent::FocusIn : QEvent::FocusOut);
            QApplication::sendEvent(&label, &focus);
        }
    }
    // grab() forces a paint, so the palette is read after the label has painted itself in its last
    // state.
    label.grab();
    QCOMPARE(label.palette().color(QPalette::WindowText), text);
}

void SidePanelContainersTest::labelClickedOnEveryRelease()
{
    QWidget window;
    auto* label = new QJvLabel(QStringLiteral("Devices"), &window);
    label->setGeometry(10, 10, 100, 20);
    label->setDrawBackGround(true);
    // Only the fourth colour differs, so a gray background further down can come from no other
    // state.
    label->setBackGroundColor(Qt::white, Qt::white, Qt::white, Qt::gray);
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(label, &QJvLabel::clicked);
    QTest::mouseClick(label, Qt::LeftButton);
    QTest::mouseClick(label, Qt::RightButton);
    // Pressed on the label, released outside it.
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
    // The point is relative to the label, which is 100 by 20, so it lies outside the label but
    // still inside the window, at 160, 70. The press made the label the mouse grabber, so the
    // release is delivered to it anyway. With the left and the right click before, that makes
    // three signals.
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(150, 60));
    QCOMPARE(clicked.count(), 3);

    label->setEnabled(false);
    // Selected and disabled at once: the disabled colour must win.
    label->setSelect(true);
    label->grab();
    QCOMPARE(label->GetCurrentBackGroundColor(), QColor(Qt::gray));
    QCOMPARE(label->palette().color(label->backgroundRole()), QColor(Qt::gray));
}

void SidePanelContainersTest::viewHeaderReportsButtonNames()
{
    QJvViewHeader header;
    QCOMPARE(header.sizeHint().height(), 25);
    // The header is the parent of both buttons and frees them, also after removeButton().
    auto* refresh = new PsButton(&header, 0, QStringLiteral("Refresh"));
    auto* add = new PsButton(&header, 0, QStringLiteral("Add"));
    QVERIFY(header.addButton(QStringLiteral("Refresh"), refresh));
    // A name can be used once. The refusal must not affect the button itself, which is accepted
    // under its own name right after.
    QVERIFY(!header.addButton(QStringLiteral("Refresh"), add));
    QVERIFY(header.addButton(QStringLiteral("Add"), add));
    header.setHeaderLabelText(QStringLiteral("Devices"));
    header.resize(300, 25);
    header.show();
    QVERIFY(QTest::qWaitForWindowExposed(&header));
    QCOMPARE(header.sizeHint().height(), 25);

    QSignalSpy clicked(&header, &QJvViewHeader::clicked);
    refresh->click();
    add->click();
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.at(0).at(0).toString(), QStringLiteral("Refresh"));
    QCOMPARE(clicked.at(1).at(0).toString(), QStringLiteral("Add"));

    QVERIFY(header.removeButton(QStringLiteral("Add")));
    QVERIFY(!header.removeButton(QStringLiteral("Add")));
    // Removal ends the reporting but neither hides nor deletes the button: a further click adds no
    // signal.
    add->click();
    QCOMPARE(clicked.count(), 2);
    QVERIFY(add->isVisible());
}

void SidePanelContainersTest::navBarReportsChoicesAndClosing()
{
    NavBar bar;
    NavBarGroup* group = bar.addGroup(QStringLiteral("View"));
    // The last argument is the number that menu_click later carries for this entry.
    NavBarItem* first = bar.addItem(group, QStringLiteral("Live"), 3);
    NavBarItem* second = bar.addItem(group, QStringLiteral("Playback"), 4);
    bar.resize(160, 200);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // The bar has to be the active window first, or activating another window later would take
    // nothing away from it.
    bar.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&bar));

    QSignalSpy chosen(&bar, &NavBar::menu_click);
    QTest::mouseClick(first, Qt::LeftButton);
    QTest::mouseClick(second, Qt::LeftButton);
    QCOMPARE(chosen.count(), 2);
    QCOMPARE(chosen.at(0).at(0).toUInt(), 3u);
    QCOMPARE(chosen.at(1).at(0).toUInt(), 4u);
    // One entry at a time is selected: choosing the second one released the first.
    QVERIFY(!first->isSelected());
    // A second click on the chosen entry only unselects it.
    QTest::mouseClick(second, Qt::LeftButton);
    QCOMPARE(chosen.count(), 2);
    QVERIFY(!second->isSelected());

    QWidget other;
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    other.activateWindow();
    // Losing activation is reported through the same signal, with 999 in place of an entry's
    // number, so an entry numbered 999 could not be told apart from closing. Activation comes from
    // the platform with a delay, hence the retrying compare.
    QTRY_COMPARE(chosen.count(), 3);
    QCOMPARE(chosen.at(2).at(0).toUInt(), 999u);
}

void SidePanelContainersTest::navBarGroupLayout()
{
    NavBar bar;
    NavBarGroup* group = bar.addGroup(QStringLiteral("Setup"));
    QVERIFY(bar.containsGroup(group));
    NavBarItem* devices = group->addItem(QStringLiteral("Devices"), 1);
    NavBarItem* users = group->addItem(QStringLiteral("Users"), 2);
    // Added last, yet the y() checks below expect it directly under the title, above the two
    // earlier entries.
    NavBarItem* first = group->addItem(QPixmap(), QStringLiteral("Overview"), 0, 7);
    bar.resize(160, 300);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // Searching direct children only keeps a label nested inside an entry from being taken for the
    // title.
    auto* title = group->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(title && title->isVisible());
    QCOMPARE(title->text(), QStringLiteral("Setup"));
    QVERIFY(title->y() < first->y());
    QVERIFY(first->y() < devices->y());
    QVERIFY(devices->y() < users->y());

    QSignalSpy expanded(group, &NavBarGroup::expanded);
    // The group starts expanded, so this call changes nothing and must not emit. The click that
    // follows collapses it and emits once.
    group->expand(true);
    QCOMPARE(expanded.count(), 0);
    QTest::mouseClick(title, Qt::LeftButton);
    QCOMPARE(expanded.count(), 1);
    QVERIFY(!group->isExpanded());
    QVERIFY(!devices->isVisible());
    // The title has to stay visible, or a collapsed group could not be opened by a click again.
    QVERIFY(title->isVisible());
    group->expand(true);
    QVERIFY(devices->isVisible());
    QVERIFY(first->y() < devices->y());
}

void SidePanelContainersTest::navBarIconHeight_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("shown");
    // Icons are shrunk to a height of 20 but never enlarged: 40 becomes 20, while 20 and 12 stay
    // as they are.
    QTest::newRow("40 scaled") << 40 << 20;
    QTest::newRow("20 kept") << 20 << 20;
    QTest::newRow("12 kept") << 12 << 12;
}

void SidePanelContainersTest::navBarIconHeight()
{
    QFETCH(int, height);
    QFETCH(int, shown);
    QPixmap icon(height, height);
    icon.fill(Qt::red);
    NavBarItem item(icon, QStringLiteral("Live"), nullptr, 1);
    QCOMPARE(item.icon().height(), shown);
}

void SidePanelContainersTest::frameListLayoutAndSelection()
{
    QPixmap picture(120, 80);
    picture.fill(Qt::darkCyan);
    QList<FrameStruct*> frames;
    // Declared before the panel and therefore destroyed after it, so the pointers the panel was
    // given stay valid for its whole life.
    FrameStruct records[3];
    for (FrameStruct& record : records) {
        record.pixmap = &picture;
        frames << &record;
    }
    TListPanel panel;
    panel.setList(&frames);
    panel.createItems();
    panel.adjustItems();
    panel.resize(400, 100);
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(panel.count(), 3);

    const QList<TFrameItem*> items = FramesOf(panel);
    for (int i = 0; i < items.size(); ++i) {
        // Frames are 90 wide and start 96 apart, which leaves a gap of 6: x is 0, 96 and 192. The
        // 120 by 80 picture has the same proportions as the 90 by 60 frame.
        QCOMPARE(items[i]->pos(), QPointF(96 * i, 10));
        QCOMPARE(items[i]->boundingRect(), QRectF(0, 0, 90, 60));
    }
    QSignalSpy changed(&panel, &TListPanel::changeItem);
    const auto click = [&panel](TFrameItem* item) {
        // Clicks the centre of the frame. A graphics view receives mouse events on its viewport,
        // and mapFromScene() returns viewport coordinates.
        QTest::mouseClick(panel.viewport(), Qt::LeftButton, {}, panel.mapFromScene(item->mapToScene(45, 30)));
    };
    click(items[1]);
    click(items[2]);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).toInt(), 2);
    QCOMPARE(panel.getCurrentIndex(), 2);
    QVERIFY(!items[1]->isSelected());
    QVERIFY(items[2]->isSelected());
}

void SidePanelContainersTest::frameListHover()
{
    QList<FrameStruct*> frames;
    FrameStruct record;
    frames << &record;
    TListPanel panel;
    panel.setList(&frames);
    panel.createItems();
    panel.adjustItems();
    panel.resize(300, 100);
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    TFrameItem* frame = FramesOf(panel).first();
    const QPoint inside = panel.mapFromScene(frame->mapToScene(45, 30));
    QTest::mouseMove(panel.viewport(), inside);
    // The second point differs by one pixel, so it counts as a real move within the frame.
    QTest::mouseMove(panel.viewport(), inside + QPoint(1, 0));
    QTRY_VERIFY(frame->isHovered());
    QCOMPARE(frame->scale(), 1.1);
    QCOMPARE(frame->opacity(), 0.5);
    // This point lies outside the frame even when hovering has enlarged it from 90 by 60 to 99 by
    // 66.
    QTest::mouseMove(panel.viewport(), QPoint(290, 90));
    QTRY_VERIFY(!frame->isHovered());
    QCOMPARE(frame->scale(), 1.0);
    QCOMPARE(frame->opacity(), 1.0);
}

void SidePanelContainersTest::frameListDeletesAndKeepsCallerLists()
{
    // Held by pointer so that the test can free the list while the panel still exists.
    auto frames = std::make_unique<QList<FrameStruct*>>();
    FrameStruct records[3];
    for (FrameStruct& record : records)
        *frames << &record;
    TListPanel panel;
    panel.setList(frames.get());
    panel.createItems();
    panel.adjustItems();
    // A QPointer turns null when its object is deleted, which shows whether the panel really
    // destroyed a frame or merely took it out of the scene.
    QList<QPointer<TFrameItem>> items;
    for (TFrameItem* item : FramesOf(panel))
        items << item;

    panel.deleteItem(0);
    QVERIFY(items[0].isNull());
    QCOMPARE(panel.count(), 2);
    // The frames left over close the gap: the second moves from 96 to 0, the third from 192 to 96.
    QCOMPARE(items[1]->pos(), QPointF(0, 10));
    QCOMPARE(items[2]->pos(), QPointF(96, 10));
    // Two frames are left, so index 7 is out of range and must change neither the count nor the
    // current index.
    panel.deleteItem(7);
    QCOMPARE(panel.count(), 2);
    QCOMPARE(panel.getCurrentIndex(), 0);

    panel.removeAll();
    QCOMPARE(panel.count(), 0);
    QVERIFY(items[1].isNull() && items[2].isNull());
    // The caller's list and records are untouched, and the caller frees them.
    QCOMPARE(frames->size(), 3);
    // The panel outlives the list from here on, so it must not read it any more, not even in its
    // destructor.
    frames.reset();

    TFrameStruct files;
    files.addItem(QStringLiteral("/nonexistent/a.png"));
    // With one entry, -1 and 1 lie just outside the range on either side and are ignored. Entry 0
    // is still there, but its file cannot be loaded, so its picture is null, just as for index 5.
    files.removeItem(-1);
    files.removeItem(1);
    QVERIFY(files.getItem(0).isNull());
    QVERIFY(files.getItem(5).isNull());
}

void SidePanelContainersTest::frameListEvents()
{
    TListPanel panel;
    // The test never calls show(), so the wait below succeeds only if the panel has shown itself.
    panel.resize(200, 100);
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&panel));
    // A style change reaches the frame of the view.
    CFrameWidthStyle style;
    panel.setStyle(&style);
    QCOMPARE(panel.frameWidth(), 7);
    // setStyle() does not take ownership, and the style is declared after the panel, so it is
    // destroyed first. Without this reset the panel would be left with a dangling style.
    panel.setStyle(nullptr);

    // Attached once the panel is active, so the count covers just the one deactivation caused by
    // the other window.
    QSignalSpy deactivated(&panel, &TListPanel::onDeActiveWindow);
    QWidget other;
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    other.activateWindow();
    QTRY_COMPARE(deactivated.count(), 1);
}

// Supplies main() with a QApplication. The moc file is included below because the class with
// Q_OBJECT is defined in this source file.
QTEST_MAIN(SidePanelContainersTest)
#include "tst_SidePanelContainers.moc"
