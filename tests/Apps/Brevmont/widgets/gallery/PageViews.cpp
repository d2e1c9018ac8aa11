/*
 * Fills one page with the larger views of the kit, brings them into a busy state with a filter, a
 * selection, an open editor and open menus, and checks geometry and pixels in a grab. The Build
 * methods create the widgets from small made-up records, Arrange acts on them in an order that
 * matters because open menus take the pointer, and a Probe method for each part reads the result.
 * The tree items, the table and the frame panel refer to data that the page owns, so the members
 * must live as long as the widgets use them. OnCanvas maps a point of any of the widgets, menus
 * included, to the grab.
 */
#include "CGalleryPage.h"
#include "CKitTestEnvironment.h"
#include "KitTestEvents.h"
#include "ColorWidget.h"
#include "DeviceGroupInfo.h"
#include "DeviceInfo.h"
#include "FrameStruct.h"
#include "NavBar.h"
#include "NavBarGroup.h"
#include "NavBarItem.h"
#include "PsButton.h"
#include "QFlatStyle.h"
#include "QJvContextMenu.h"
#include "QJvLabel.h"
#include "QJvMenu.h"
#include "QJvScrollBar.h"
#include "QJvScrollBarStyle.h"
#include "QJvTableView.h"
#include "QJvTableViewHeader.h"
#include "QJvTableViewItemModel.h"
#include "QJvTableViewStyledItemDelegate.h"
#include "QJvToolBox.h"
#include "QJvToolBoxItem.h"
#include "QJvToolBoxSplitter.h"
#include "QJvTreeItemModel.h"
#include "QJvTreeItemProxyModel.h"
#include "QJvTreeView.h"
#include "QJvViewHeader.h"
#include "TFrameItem.h"
#include "TListPanel.h"
#include "eTreeDataType.h"

#include <Basis/Common/CSkinEntry.h>

#include <QGraphicsScene>
#include <QHeaderView>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QSplitterHandle>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

using namespace UI;

namespace {

// The menu background and separator colours are only expected here, never set, so they must match
// what the menu classes paint. The highlight colour is also given to the trees and the table, and
// the header, separation line and line widget colours are set in Build and then looked for.
const QColor kMenuBackground(17, 33, 48);
const QColor kMenuHighlight(8, 64, 112);
const QColor kMenuSeparator(32, 48, 72);
const QColor kSeparationLine(90, 110, 130);
const QColor kHeaderBackground(20, 36, 52);
const QColor kLineWidget(44, 68, 90);

// The side panels, result tables, context menus and pop-up containers of the kit on the real
// skin: a tool box of three sections with view headers over a device tree filtered by a search
// text, a table with the owner-drawn header, the delegate and the skinned scroll bar, a
// navigation bar, a frame list, and open menus.
class PageViews : public CGalleryPage
{
public:
    QString Name() const override { return QStringLiteral("views"); }

    void Build(QWidget* canvas, SvContainer* container) override
    {
        m_skin = CKitTestEnvironment::Skin();
        m_canvas = canvas;
        m_container = container;
        m_background = *m_skin->get_skin_color(1);
        QPalette palette = canvas->palette();
        palette.setColor(QPalette::Window, m_background);
        canvas->setPalette(palette);
        BuildToolBox();
        BuildTable();
        BuildNavBar();
        BuildFrameList();
        m_line = new ColorWidget(canvas, kLineWidget);
        // One pixel high, so Probe wants the colour at y 350 and another one at y 351.
        m_line->setGeometry(330, 350, 480, 1);
        m_line->show();
    }

    void Arrange() override
    {
        // The middle section was closed before the tool box was first shown. The slot is called
        // directly so that the layout takes that into account now.
        m_toolBox->slotItemContentsVisibleChanged();
        // setText also emits textChanged, which runs the filter. Lobby stays for its two cams and
        // Parking for Ramp cam and the recorder's channels, while Warehouse has only Dock door and
        // disappears. The groups are opened through a queued call, so the event loop must run
        // before Probe, which the waits in OpenMenus provide.
        m_search->setText(QStringLiteral("cam"));
        // Scrolls away from the start, so the slider has left its top position and the first
        // visible row is not row 0.
        m_scrollBar->setValue(2);
        KitTestEvents::SendEnter(m_hoveredEntry);
        QTest::mouseClick(m_selectedEntry, Qt::LeftButton);
        // A real click selects frame 2, which ProbeFrames later expects as the current index.
        QTest::mouseClick(m_frames->viewport(), Qt::LeftButton, {}, FramePoint(2, QPointF(45, 30)));
        OpenMenus();
        // The open menus hold the pointer: the editor and the hovered frame come after them.
        m_table->edit(m_tableModel.index(5, 1));
        const QPoint overFrame = FramePoint(1, QPointF(45, 30));
        // The event is built by hand and sent straight to the viewport. It is delivered at once
        // even while the menus hold the pointer, so the hover can be checked right after.
        QMouseEvent move(QEvent::MouseMove, overFrame, m_frames->viewport()->mapToGlobal(overFrame), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(m_frames->viewport(), &move);
        QVERIFY(FramesOf(m_frames)[1]->isHovered());
    }

    void Probe(const QImage& grab) override
    {
        // A failed QVERIFY returns only from the helper it is in, so the later helpers still run
        // and can report failures of their own.
        ProbeToolBox();
        ProbeHeader(grab);
        ProbeItemLines(grab);
        ProbeEditor(grab);
        ProbeScrollBar(grab);
        ProbeNavBar(grab);
        ProbeFrames(grab);
        ProbeMenus(grab);
        const QPoint line = m_line->geometry().center();
        QVERIFY2(grab.pixel(line) == kLineWidget.rgb(), qPrintable(PixelAt(grab, line)));
        QVERIFY2(grab.pixel(line + QPoint(0, 1)) != kLineWidget.rgb(), qPrintable(PixelAt(grab, line + QPoint(0, 1))));
    }

    void TearDown() override
    {
        // Open menus are windows of their own and would stay on the screen over the next page.
        m_contextMenu->close();
        m_menu->close();
        // Deletes the device records. The tree items hold plain pointers to them, so their record
        // role must not be read after this.
        m_records.clear();
    }

private:
    // Tool box: three sections, the middle one closed, each a state label over its contents.
    void BuildToolBox()
    {
        m_toolBox = new QJvToolBox(m_canvas);
        m_toolBox->setGeometry(10, 10, 300, 620);
        QWidget* devices = DevicesContents();
        m_sections << AddSection(QStringLiteral("Devices"), devices);
        auto* groupTree = new QJvTreeView;
        // An empty model, owned by the tree it serves, so both go together.
        groupTree->setModel(new QStandardItemModel(groupTree));
        m_sections << AddSection(QStringLiteral("Groups"), groupTree);
        m_sections << AddSection(QStringLiteral("Favorites"), FavoritesContents());
        // Closed before the box is shown. ProbeToolBox expects this section to shrink to its
        // header.
        m_sections[1]->setContentsVisible(false);
        m_toolBox->show();
    }

    QJvToolBoxItem* AddSection(const QString& title, QWidget* contents)
    {
        auto* header = new QJvLabel(title);
        // The fixed height is also the expected height of a closed section, so both use the same
        // constant.
        header->setFixedHeight(kSectionHeader);
        header->setTextColor(*m_skin->get_skin_text_color(0));
        header->setDrawBackGround(true);
        header->setBackGroundColor(*m_skin->get_skin_color(2));
        header->setIndent(8);
        auto* section = new QJvToolBoxItem(header, contents);
        m_toolBox->addToolBoxItem(section);
        return section;
    }

    // Makes a caption bar with one picture button per pair of name and skin picture id.
    QJvViewHeader* NewViewHeader(const QString& caption, const QList<QPair<QString, quint32>>& buttons)
    {
        auto* header = new QJvViewHeader;
        header->setHeaderLabelText(caption);
        // A style sheet on the label would win over the palette, so it is cleared before the text
        // colour is set on the header, from which the label inherits it.
        header->findChild<QLabel*>()->setStyleSheet(QString());
        QPalette palette = header->palette();
        palette.setColor(QPalette::WindowText, *m_skin->get_skin_text_color(0));
        header->setPalette(palette);
        for (const auto& button : buttons) {
            auto* ps = new PsButton(header, 0, button.first);
            GUI_SKIN::BUTTONIMG* images = m_skin->get_button_image(button.second);
            // The pictures go in as normal, hover, pressed, selected, disabled. Selected comes
            // before disabled here.
            ps->LoadImageEx(images->img_normal, images->img_hover, images->img_pressed, images->img_selected,
                            images->img_disabled, 5);
            header->addButton(button.first, ps);
        }
        return header;
    }

    QWidget* DevicesContents()
    {
        auto* contents = new QWidget;
        auto* layout = new QVBoxLayout(contents);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(2);
        layout->addWidget(NewViewHeader(QStringLiteral("Device list"), {{"Refresh", 81}, {"Add", 22}}));
        // Created without a parent; adding it to the layout hands it to the contents widget.
        m_search = new QLineEdit;
        m_search->setPlaceholderText(QStringLiteral("Search"));
        QPalette searchPalette = m_search->palette();
        searchPalette.setColor(QPalette::Base, m_background.darker(130));
        searchPalette.setColor(QPalette::Text, *m_skin->get_skin_text_color(0));
        m_search->setPalette(searchPalette);
        m_search->setFrame(false);
        layout->addWidget(m_search);
        m_deviceTree = NewTree(DeviceModel());
        // Makes the search field drive the tree's filter, which is how the text set in Arrange
        // reaches the proxy model.
        QObject::connect(m_search, &QLineEdit::textChanged, m_deviceTree, &QJvTreeView::slotKeyboardSearch);
        layout->addWidget(m_deviceTree);
        return contents;
    }

    QWidget* FavoritesContents()
    {
        auto* contents = new QWidget;
        auto* layout = new QVBoxLayout(contents);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(NewViewHeader(QStringLiteral("Favorites"), {{"Add", 22}}));
        // Owned by the contents widget, since NewTree does not take over the model it is given.
        auto* model = new QJvTreeItemModel(contents);
        for (const char* name : {"Night shift", "Entrance watch"})
            model->appendRow(new QStandardItem(*m_skin->get_icon_image(32)->icon, QLatin1String(name)));
        layout->addWidget(NewTree(model));
        return contents;
    }

    // Groups, recorders with their channels and cameras, from device records.
    QJvTreeItemModel* DeviceModel()
    {
        auto* model = new QJvTreeItemModel(m_canvas);
        const QIcon& groupIcon = *m_skin->get_icon_image(14)->icon;
        const QIcon& cameraIcon = *m_skin->get_icon_image(6)->icon;
        const QIcon& recorderIcon = *m_skin->get_icon_image(24)->icon;
        struct Group
        {
            const char* name;
            QList<const char*> cameras;
            const char* recorder;
        };
        // Chosen so that the search in Arrange separates them: two groups have names with cam
        // below them and the third has none. A null recorder means the group has only cameras.
        const QList<Group> groups{{"Lobby", {"Lobby cam 1", "Lobby cam 2", "Reception"}, nullptr},
                                  {"Parking", {"Gate", "Ramp cam"}, "Parking recorder"},
                                  {"Warehouse", {"Dock door"}, nullptr}};
        for (const Group& group : groups) {
            auto record = std::make_shared<_DEVICE_GROUP_INFO>();
            record->device_group_name = QLatin1String(group.name);
            auto* groupItem = NewTreeItem(groupIcon, record->device_group_name, TREE_DEVICE_GROUP,
                                          QVariant::fromValue<LPDEVICE_GROUP_INFO>(record.get()));
            // The item stores only the raw pointer, so the page keeps the shared record. Without
            // this line the record would be deleted at the end of the loop pass.
            m_groups.push_back(record);
            for (const char* camera : group.cameras)
                groupItem->appendRow(DeviceItem(cameraIcon, QLatin1String(camera), JV_DEVICE_TYPE_ONVIF_CAMERA, TREE_DEVICE));
            if (group.recorder) {
                QStandardItem* recorder =
                    DeviceItem(recorderIcon, QLatin1String(group.recorder), JV_DEVICE_TYPE_ARDOVA_NVR, TREE_DEVICE);
                // The channels hang one level deeper, under the recorder, so the filter has to
                // look below the direct children of a group. The names run from Channel cam 1 to
                // Channel cam 4.
                for (int channel = 1; channel <= 4; ++channel)
                    recorder->appendRow(DeviceItem(cameraIcon, QStringLiteral("Channel cam %1").arg(channel),
                                                   JV_DEVICE_TYPE_ARDOVA_NVR_CAM, TREE_CHANNEL));
                groupItem->appendRow(recorder);
            }
            model->appendRow(groupItem);
            model->IncreaseCount();
        }
        return model;
    }

    // Creates a device record and the tree item that points to it. The item does not own the
    // record; m_records does, until TearDown.
    QStandardItem* DeviceItem(const QIcon& icon, const QString& name, JV_DEVICE_TYPE type, int kind)
    {
        auto record = std::make_unique<DEVICE_INFO>();
        record->SetDeviceName(name);
        record->SetDeviceType(type);
        // The pointer is stored as QObject*, and a reader has to ask the variant for that type.
        // Group items store an LPDEVICE_GROUP_INFO instead, so the kind role must be looked at
        // first.
        QStandardItem* item = NewTreeItem(icon, name, kind, QVariant::fromValue<QObject*>(record.get()));
        // Moving the unique_ptr does not move the record, so the pointer already stored in the
        // item stays valid.
        m_records.push_back(std::move(record));
        return item;
    }

    static QStandardItem* NewTreeItem(const QIcon& icon, const QString& text, int kind, const QVariant& record)
    {
        auto* item = new QStandardItem(icon, text);
        item->setData(kind, TREE_KIND_ROLE);
        item->setData(record, TREE_RECORD_ROLE);
        return item;
    }

    // Puts a filtering proxy between the model and the view. The proxy belongs to the tree, but
    // the source model keeps its own parent. The expand signal carries an index of the source
    // model, so it is mapped to the proxy before the view can use it. The queued connection lets
    // the proxy finish filtering before the view opens anything.
    QJvTreeView* NewTree(QStandardItemModel* model)
    {
        auto* tree = new QJvTreeView;
        auto* proxy = new QJvTreeItemProxyModel(tree);
        proxy->setSourceModel(model);
        tree->setModel(proxy);
        tree->setTextColor(*m_skin->get_skin_text_color(0));
        tree->setHilightColor(kMenuHighlight);
        tree->setHilightTextColor(Qt::white);
        tree->setIconSize(QSize(16, 16));
        // As the side-panel trees do: open what the filter announces.
        QObject::connect(
            proxy, &QJvTreeItemProxyModel::signalExpandIndex, tree,
            [tree, proxy](const QModelIndex& index, bool expand) { tree->setExpanded(proxy->mapFromSource(index), expand); },
            Qt::QueuedConnection);
        return tree;
    }

    // Table: owner-drawn header, the delegate with icons, overlay texts and a right margin,
    // a row in edit and the skinned scroll bar.
    void BuildTable()
    {
        m_table = new QJvTableView(m_canvas);
        m_table->setGeometry(330, 10, 480, 330);
        // Rows with thin lines instead of a panel.
        QFlatStyle::InstallOn(m_table);
        // The header is made by the page and installed before the model is set, so it gets its
        // sections from the model like the built-in one.
        m_header = new QJvTableViewHeader(Qt::Horizontal, m_table);
        m_header->setBackGroundColor(kHeaderBackground);
        m_header->setTextColor(*m_skin->get_skin_text_color(0));
        m_header->setDrawSeparationLine(true, kSeparationLine, 1);
        m_header->setIndentation(6);
        m_table->setHorizontalHeader(m_header);
        m_table->verticalHeader()->hide();
        m_table->setIndentation(4);
        m_table->setTextColor(*m_skin->get_skin_text_color(0));
        m_table->setHilightColor(kMenuHighlight);
        m_table->setHilightTextColor(Qt::white);
        m_table->setBackGroundColor(m_background.darker(120), m_background.darker(110), m_background.darker(130));
        // The delegate decides the row height. The vertical header is hidden but still sizes the
        // rows, so it is told to follow their contents.
        auto* delegate = new QJvTableViewStyledItemDelegate(m_table);
        delegate->setRowHeight(28);
        m_table->setItemDelegate(delegate);
        m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        // A minimum of 1 keeps the style's own minimum section size from making rows taller than
        // the delegate asks.
        m_table->verticalHeader()->setMinimumSectionSize(1);
        FillTable();
        m_table->setModel(&m_tableModel);
        m_header->setSectionResizeMode(QHeaderView::Fixed);
        // Columns exist only after setModel, so the widths come last. They add up to 460, which
        // leaves 20 of the table's 480 pixels for the 14-pixel scroll bar.
        const int widths[] = {150, 140, 170};
        for (int column = 0; column < 3; ++column)
            m_table->setColumnWidth(column, widths[column]);

        // QWidget::setStyle does not take ownership, so the page holds the style for as long as
        // the bar uses it.
        m_scrollStyle = std::make_unique<QJvScrollBarStyle>();
        m_scrollBar = new QJvScrollBar(Qt::Vertical, m_table);
        m_scrollBar->setStyle(m_scrollStyle.get());
        const GUI_SKIN::BUTTONIMG* groove = m_skin->get_button_image(34);
        const GUI_SKIN::BUTTONIMG* down = m_skin->get_button_image(30);
        const GUI_SKIN::BUTTONIMG* up = m_skin->get_button_image(31);
        const GUI_SKIN::BUTTONIMG* slider = m_skin->get_button_image(35);
        // The groove looks the same in all three states, while the arrows and the slider have a
        // picture for each.
        m_scrollBar->setPixmapBG(groove->img_normal, groove->img_normal, groove->img_normal);
        m_scrollBar->setPixmapAddLine(down->img_normal, down->img_hover, down->img_pressed);
        m_scrollBar->setPixmapSubLine(up->img_normal, up->img_hover, up->img_pressed);
        m_scrollBar->setPixmapSlider(slider->img_normal, slider->img_hover, slider->img_pressed);
        // Draws the slider picture two pixels in from both sides: of the columns 0 to 13 it covers
        // 2 to 11. ProbeScrollBar repeats the same margins.
        m_scrollBar->setSliderAdjustMargin(QMargins(2, 0, -2, 0));
        // The table takes ownership of the bar and replaces its own, so the page keeps only a
        // plain pointer.
        m_table->setVerticalScrollBar(m_scrollBar);
        m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_table->show();
    }

    void FillTable()
    {
        m_tableModel.setHorizontalHeaderLabels({QStringLiteral("Device"), QStringLiteral("Event"), QStringLiteral("Time")});
        m_tableModel.setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
        const QFont overlayFont = *m_skin->get_font(27);
        const QList<QPair<QString, quint16>> events{{"Motion", 39}, {"Alarm in", 37}, {"Video loss", 43},
                                                    {"Tampering", 41}, {"Audio", 38}, {"Network loss", 40}};
        // Twenty rows are more than the view can show, which gives the scroll bar something to
        // scroll. The events repeat after six rows: row 7 is Alarm in again, with the overlay text
        // 7 % 3 + 1 = 2.
        for (int row = 0; row < 20; ++row) {
            const auto& event = events[row % events.size()];
            auto* device = new QStandardItem(QStringLiteral("Camera %1 at the north entrance").arg(row + 1));
            auto* kind = new QStandardItem(*m_skin->get_icon_image(event.second)->icon, event.first);
            kind->setData(row % 3 + 1, QJvTableViewStyledItemDelegate::OverlayTextRole);
            kind->setData(overlayFont, QJvTableViewStyledItemDelegate::OverlayFontRole);
            auto* time = new QStandardItem(QStringLiteral("2024-03-%1 10:%2:00 and a long tail").arg(row + 1, 2, 10, QLatin1Char('0')).arg(row, 2, 10, QLatin1Char('0')));
            // Keeps 20 pixels free at the right of the time column, whose text is longer than the
            // column is wide.
            time->setData(20, QJvTableViewStyledItemDelegate::RightMarginRole);
            m_tableModel.appendRow({device, kind, time});
        }
    }

    // Navigation bar with one hovered and one selected entry.
    void BuildNavBar()
    {
        m_navBar = new NavBar(m_canvas);
        m_navBar->setGeometry(330, 360, 220, 300);
        NavBarGroup* live = m_navBar->addGroup(QStringLiteral("Live"));
        m_navBar->addItem(live, m_skin->get_icon_image(6)->icon->pixmap(16), QStringLiteral("Cameras"), 1);
        // Only the entries that Arrange hovers and clicks are kept. One is in each group, and
        // ProbeNavBar checks both for the same look.
        m_hoveredEntry = m_navBar->addItem(live, QStringLiteral("Layouts"), 2);
        m_navBar->addItem(live, QStringLiteral("Favorites"), 3);
        NavBarGroup* setup = m_navBar->addGroup(QStringLiteral("Setup"));
        m_selectedEntry = m_navBar->addItem(setup, QStringLiteral("Devices"), 10);
        m_navBar->addItem(setup, QStringLiteral("Users"), 11);
        m_navBar->show();
    }

    // Frame list: four frames, one selected and one under the mouse.
    void BuildFrameList()
    {
        for (const quint32 id : {19u, 2u, 3u, 22u}) {
            // The page owns the records and m_frameList only points to them. Holding them by
            // unique_ptr keeps their addresses fixed while the vector grows.
            auto frame = std::make_unique<FrameStruct>();
            frame->pixmap = m_skin->get_pixmap_image(id)->pixmap;
            m_frameList << frame.get();
            m_frameRecords.push_back(std::move(frame));
        }
        m_frames = new TListPanel(m_canvas);
        m_frames->setGeometry(570, 360, 420, 110);
        m_frames->setBackgroundBrush(m_background.darker(120));
        // The panel is given the address of the member list, so the list must be complete before
        // createItems and stay alive with the panel. The items have to exist before adjustItems
        // can place them.
        m_frames->setList(&m_frameList);
        m_frames->createItems();
        m_frames->adjustItems();
    }

    void OpenMenus()
    {
        // Built first and left open while the second menu opens; both must be visible in the same
        // grab.
        m_contextMenu = std::make_unique<QJvContextMenu>(nullptr, m_container);
        m_contextMenu->addAction(QStringLiteral("Rename"));
        QAction* remove = m_contextMenu->addAction(QStringLiteral("Delete"));
        remove->setEnabled(false);
        m_contextMenu->addSeparator();
        m_contextMenu->addJvMenu(QStringLiteral("Move to group"))->addAction(QStringLiteral("Lobby"));
        QAction* snapshot = m_contextMenu->addAction(QStringLiteral("Snapshot tool tip"));
        snapshot->setCheckable(true);
        snapshot->setChecked(true);
        // Menus are placed in screen coordinates, so a canvas point is mapped first. This keeps
        // them over the canvas wherever the window stands.
        m_contextMenu->popup(m_canvas->mapToGlobal(QPoint(1000, 480)));
        // Waits until the window is really on the screen; a grab or a key sent earlier could miss
        // it.
        QVERIFY(QTest::qWaitForWindowExposed(m_contextMenu.get()));

        m_menu = std::make_unique<QJvMenu>();
        m_menu->addAction(QStringLiteral("Connect"));
        m_menu->addAction(QStringLiteral("Disconnect"));
        m_separator = m_menu->addSeparator();
        m_checked = m_menu->addAction(QStringLiteral("Record\tCtrl+R"));
        m_checked->setCheckable(true);
        m_checked->setChecked(true);
        m_subMenu = m_menu->addJvMenu(QStringLiteral("Layout"));
        for (const char* layout : {"1 x 1", "2 x 2", "3 x 3"})
            m_subMenu->addAction(QLatin1String(layout));
        m_menu->addAction(QStringLiteral("Web page"));
        m_menu->popup(m_canvas->mapToGlobal(QPoint(830, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(m_menu.get()));
        // The sub menu is opened as a user would do it, by making its row active and pressing
        // Right. Opening can take some turns of the event loop, so the last line polls until the
        // menu is visible.
        m_menu->setActiveAction(m_subMenu->menuAction());
        QTest::keyClick(m_menu.get(), Qt::Key_Right);
        QTRY_VERIFY(m_subMenu->isVisible());
    }

    void ProbeToolBox()
    {
        auto* splitter = m_toolBox->findChild<QJvToolBoxSplitter*>();
        QCOMPARE(m_sections[1]->height(), kSectionHeader);
        // In a QSplitter handle i lies before widget i, so handle 2 is the one below the closed
        // middle section, and it must not be draggable.
        QVERIFY(!splitter->handle(2)->isEnabled());
        QVERIFY(m_sections[0]->height() > 300);
        // The search text keeps the groups of matching cameras, opened.
        const QAbstractItemModel* shown = m_deviceTree->model();
        // Two of the three groups are left by the search, and the loop below wants each of them
        // opened.
        QCOMPARE(shown->rowCount(), 2);
        for (int row = 0; row < shown->rowCount(); ++row)
            QVERIFY(m_deviceTree->isExpanded(shown->index(row, 0)));
    }

    // Works through screen coordinates, as the menus are separate windows and have no position
    // relative to the canvas.
    QPoint OnCanvas(const QWidget* widget, const QPoint& point) const
    {
        return m_canvas->mapFromGlobal(widget->mapToGlobal(point));
    }

    void ProbeHeader(const QImage& grab)
    {
        // The fixed points below, with y up to 23 and the first row under the header at 24, are
        // valid only for this height.
        QCOMPARE(m_header->height(), 24);
        const int below = OnCanvas(m_header, QPoint(0, 24)).y();
        const QPoint inHeader = OnCanvas(m_header, QPoint(m_header->sectionViewportPosition(1) + 3, 1));
        QVERIFY2(grab.pixel(inHeader) == kHeaderBackground.rgb(), qPrintable(PixelAt(grab, inHeader)));
        QVERIFY2(grab.pixel(inHeader.x(), below - 1) == kHeaderBackground.rgb(),
                 qPrintable(PixelAt(grab, QPoint(inHeader.x(), below - 1))));
        // The row directly below must have another colour, so the header fills its 24 rows and not
        // one more.
        QVERIFY2(grab.pixel(inHeader.x(), below) != kHeaderBackground.rgb(),
                 qPrintable(PixelAt(grab, QPoint(inHeader.x(), below))));
        for (int section = 0; section < m_header->count(); ++section) {
            // The column just before a section, where the line of the section to its left is
            // drawn. With widths of 150 and 140 that is x 149 and 289. For section 0 it is -1,
            // outside the header, where no line may be found.
            const int x = m_header->sectionViewportPosition(section) - 1;
            for (const int y : {0, 12, 23}) {
                const QPoint at = OnCanvas(m_header, QPoint(x, y));
                const bool line = grab.pixel(at) == kSeparationLine.rgb();
                QVERIFY2(line == (section > 0), qPrintable(QStringLiteral("section %1 at %2,%3: %4")
                                                               .arg(section).arg(at.x()).arg(at.y()).arg(PixelAt(grab, at))));
            }
        }
    }

    // Each row's bottom line and a line atop the row at the top of the view, in the flat
    // style's colour; nothing between them in column 0.
    void ProbeItemLines(const QImage& grab)
    {
        const QColor line(28, 45, 63);
        const QWidget* viewport = m_table->viewport();
        // The top row is asked for instead of being computed from the scroll value. It has to
        // start exactly at 0, otherwise its line atop would not be at the view's edge.
        const int first = m_table->rowAt(0);
        QCOMPARE(m_table->rowViewportPosition(first), 0);
        GALLERY_EXPECT_PIXEL(grab, OnCanvas(viewport, QPoint(5, 0)), line, QStringLiteral("line atop the first row"));
        for (int row = first; row < first + 5; ++row) {
            // The last pixel row of the table row: one that starts at 0 and is 28 high has its
            // line at 27 and is probed inside at 24.
            const int bottom = m_table->rowViewportPosition(row) + m_table->rowHeight(row) - 1;
            const QString what = QStringLiteral("row %1").arg(row);
            GALLERY_EXPECT_PIXEL(grab, OnCanvas(viewport, QPoint(5, bottom)), line, what + QStringLiteral(" bottom"));
            // Matches the first colour given to setBackGroundColor in BuildTable.
            GALLERY_EXPECT_PIXEL(grab, OnCanvas(viewport, QPoint(5, bottom - 3)), m_background.darker(120),
                                 what + QStringLiteral(" inside"));
        }
    }

    // The bar as its pictures make it: the groove over the whole bar and the slider
    // inside x 2 to 11 of the style's 14-pixel slider.
    void ProbeEditor(const QImage& grab)
    {
        auto* editor = m_table->findChild<QLineEdit*>();
        QVERIFY(editor && editor->isVisible());
        // Four pixels from the right end and at half height, away from the start of the text, so
        // the editor's own background is read.
        const QPoint inside = OnCanvas(editor, QPoint(editor->width() - 4, editor->height() / 2));
        QVERIFY2(grab.pixel(inside) == QColor(Qt::darkGray).rgb(), qPrintable(PixelAt(grab, inside)));
    }

    void ProbeScrollBar(const QImage& grab)
    {
        QCOMPARE(m_scrollBar->width(), 14);
        // The bar's own option method is protected, so the option is filled by hand from its
        // public values. The style then computes the slider rectangle just as it does for
        // painting.
        QStyleOptionSlider option;
        option.initFrom(m_scrollBar);
        option.orientation = Qt::Vertical;
        option.minimum = m_scrollBar->minimum();
        option.maximum = m_scrollBar->maximum();
        option.sliderPosition = m_scrollBar->sliderPosition();
        option.sliderValue = m_scrollBar->value();
        option.pageStep = m_scrollBar->pageStep();
        option.singleStep = m_scrollBar->singleStep();
        const QRect slider =
            m_scrollBar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, m_scrollBar);
        QCOMPARE(slider.left(), 0);
        QCOMPARE(slider.right(), 13);

        QImage expected(m_scrollBar->size(), QImage::Format_RGB32);
        // The groove and slider pictures may be partly transparent, so the image starts with the
        // table's background.
        expected.fill(m_background.darker(120));
        {
            // The block ends the painter before the image is read below.
            QPainter painter(&expected);
            painter.drawPixmap(expected.rect(), *m_skin->get_button_image(34)->img_normal);
            painter.drawPixmap(slider.adjusted(2, 0, -2, 0), *m_skin->get_button_image(35)->img_normal);
        }
        const QPoint origin = OnCanvas(m_scrollBar, QPoint(0, 0));
        int differing = 0;
        // Compares only the rows inside the slider, leaving out its two top and three bottom rows.
        // The groove above and below the slider is not compared.
        for (int y = slider.top() + 2; y < slider.bottom() - 2; ++y) {
            for (int x = 0; x < 14; ++x)
                differing += grab.pixel(origin + QPoint(x, y)) != expected.pixel(x, y) ? 1 : 0;
        }
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 scroll bar pixels differ").arg(differing)));
    }

    void ProbeNavBar(const QImage& grab)
    {
        QVERIFY(m_selectedEntry->isSelected());
        // A hovered entry and a selected one must look alike, so both go through the same checks
        // at the left and right edge of the bar.
        for (NavBarItem* entry : {m_hoveredEntry, m_selectedEntry}) {
            const QPoint top = OnCanvas(entry, QPoint(0, 0));
            // One pixel short of the last column, to stay clear of the bar's right edge.
            const int right = OnCanvas(m_navBar, QPoint(m_navBar->width() - 2, 0)).x();
            for (const int x : {OnCanvas(m_navBar, QPoint(0, 0)).x(), right}) {
                QVERIFY2(grab.pixel(x, top.y() - 1) == qRgb(128, 128, 128), qPrintable(PixelAt(grab, QPoint(x, top.y() - 1))));
                // The gradient's first row, a half row into the run from 166 down to 107.
                QVERIFY2(qAbs(qRed(grab.pixel(x, top.y())) - 166) <= 3, qPrintable(PixelAt(grab, QPoint(x, top.y()))));
            }
            // The last row of the entry is near the end of the gradient, so its red must be at
            // least 107 but below 115.
            const QPoint bottom(right, top.y() + entry->height() - 1);
            QVERIFY2(qRed(grab.pixel(bottom)) < 115 && qRed(grab.pixel(bottom)) >= 107, qPrintable(PixelAt(grab, bottom)));
        }
    }

    // Takes a point in the item's own coordinates through the scene to a viewport pixel. The
    // item's scale is included, so it also works for the enlarged hovered frame.
    QPoint FramePoint(int frame, const QPointF& inFrame) const
    {
        const TFrameItem* item = FramesOf(m_frames)[frame];
        return m_frames->mapFromScene(item->mapToScene(inFrame));
    }

    static QList<TFrameItem*> FramesOf(const TListPanel* panel)
    {
        QList<TFrameItem*> frames;
        // Every item in the scene is taken to be a TFrameItem. Another kind of item in the scene
        // would make this cast invalid.
        for (QGraphicsItem* item : panel->scene()->items())
            frames << static_cast<TFrameItem*>(item);
        // The scene returns its items by stacking order, which can differ from the layout. Sorted
        // by x, index i is the i-th frame from the left.
        std::sort(frames.begin(), frames.end(), [](TFrameItem* a, TFrameItem* b) { return a->x() < b->x(); });
        return frames;
    }

    void ProbeFrames(const QImage& grab)
    {
        const QList<TFrameItem*> frames = FramesOf(m_frames);
        QCOMPARE(m_frames->getCurrentIndex(), 2);
        for (int i = 0; i < frames.size(); ++i) {
            // A step of 96 for a width of 90 leaves a gap of 6. The fourth frame starts at 288 and
            // ends within the panel's 420 pixels.
            QCOMPARE(frames[i]->pos(), QPointF(96 * i, 10));
            QCOMPARE(frames[i]->boundingRect().size(), QSizeF(90, 60));
        }
        // The white card's edge beside the picture, and the selected frame's blue tint.
        const QColor card(250, 250, 250);
        // An alpha of 100 out of 255 lowers red from 250 to about 152 and leaves blue at 250, so
        // it is red that tells the selected frame from the others.
        const QColor tinted = QColor::fromRgb(CKitTestEnvironment::Over(QColor(0, 0, 250, 100), card));
        // Frame 1 is left out because hovering enlarges it and moves its edge; its scale is
        // checked instead. The tolerance of 4 allows for smoothing at the edge of the card.
        for (const int i : {0, 2, 3}) {
            const QPoint edge = OnCanvas(m_frames->viewport(), FramePoint(i, QPointF(5.5, 30)));
            const QColor expected = i == 2 ? tinted : card;
            QVERIFY2(qAbs(QColor(grab.pixel(edge)).blue() - expected.blue()) <= 4
                         && qAbs(QColor(grab.pixel(edge)).red() - expected.red()) <= 4,
                     qPrintable(QStringLiteral("frame %1 at %2,%3: %4").arg(i).arg(edge.x()).arg(edge.y()).arg(PixelAt(grab, edge))));
        }
        QCOMPARE(frames[1]->scale(), 1.1);
    }

    void ProbeMenus(const QImage& grab)
    {
        // The open sub menu's row is selected: exactly 28 pixels of highlight.
        const QRect row = m_menu->actionGeometry(m_subMenu->menuAction());
        QCOMPARE(row.height(), 28);
        // The same column is used for the separator below, so it has to be free of text in both
        // rows.
        const int x = OnCanvas(m_menu.get(), QPoint(row.left() + 150, 0)).x();
        const int top = OnCanvas(m_menu.get(), row.topLeft()).y();
        // The rows just outside must have the background colour again, so the highlight is neither
        // shorter nor longer than 28 pixels.
        const QList<QPair<int, QColor>> rows{
            {top - 1, kMenuBackground}, {top, kMenuHighlight}, {top + 27, kMenuHighlight}, {top + 28, kMenuBackground}};
        for (const auto& probe : rows)
            QVERIFY2(grab.pixel(x, probe.first) == probe.second.rgb(), qPrintable(PixelAt(grab, QPoint(x, probe.first))));

        const QRect separator = m_menu->actionGeometry(m_separator);
        QCOMPARE(separator.height(), 8);
        // The separator takes 8 pixels but its line is only one, at offset 4. The neighbours at 3
        // and 5 must show the background.
        const int line = OnCanvas(m_menu.get(), separator.topLeft()).y() + 4;
        for (const auto& probe : QList<QPair<int, QColor>>{
                 {line - 1, kMenuBackground}, {line, kMenuSeparator}, {line + 1, kMenuBackground}}) {
            QVERIFY2(grab.pixel(x, probe.first) == probe.second.rgb(), qPrintable(PixelAt(grab, QPoint(x, probe.first))));
        }
        QCOMPARE(m_menu->actionGeometry(m_checked).height(), 28);
        // Three pixels from the right edge and two from the top, which is clear of the entries'
        // text.
        const QPoint context = OnCanvas(m_contextMenu.get(), QPoint(m_contextMenu->width() - 3, 2));
        QVERIFY2(grab.pixel(context) == kMenuBackground.rgb(), qPrintable(PixelAt(grab, context)));
    }

    static constexpr int kSectionHeader = 30;

    GUI_SKIN::CSkinEntry* m_skin = nullptr;
    QWidget* m_canvas = nullptr;
    SvContainer* m_container = nullptr;
    QColor m_background;
    QJvToolBox* m_toolBox = nullptr;
    QList<QJvToolBoxItem*> m_sections;
    QLineEdit* m_search = nullptr;
    QJvTreeView* m_deviceTree = nullptr;
    QJvTableView* m_table = nullptr;
    QJvTableViewHeader* m_header = nullptr;
    // Held by value, as the table view does not own its model. It has to outlive the table's use
    // of it.
    QJvTableViewItemModel m_tableModel;
    std::unique_ptr<QJvScrollBarStyle> m_scrollStyle;
    QJvScrollBar* m_scrollBar = nullptr;
    NavBar* m_navBar = nullptr;
    NavBarItem* m_hoveredEntry = nullptr;
    NavBarItem* m_selectedEntry = nullptr;
    TListPanel* m_frames = nullptr;
    // Points into m_frameRecords below, which does the owning. Both have to be kept in the same
    // order and changed together.
    QList<FrameStruct*> m_frameList;
    std::vector<std::unique_ptr<FrameStruct>> m_frameRecords;
    ColorWidget* m_line = nullptr;
    std::unique_ptr<QJvContextMenu> m_contextMenu;
    std::unique_ptr<QJvMenu> m_menu;
    QJvMenu* m_subMenu = nullptr;
    QAction* m_separator = nullptr;
    QAction* m_checked = nullptr;
    // Keeps the group records alive for the raw pointers in the tree items. Unlike m_records it is
    // not cleared in TearDown, so it lasts until the page is destroyed.
    std::vector<std::shared_ptr<_DEVICE_GROUP_INFO>> m_groups;
    std::vector<std::unique_ptr<DEVICE_INFO>> m_records;
};

const CGalleryPageRegistration<PageViews> registration;

} // namespace
