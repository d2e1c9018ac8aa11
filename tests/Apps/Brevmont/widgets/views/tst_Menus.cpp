// Mouse events go through the window, as the platform delivers them to a pop-up.
#define QTEST_QPA_MOUSE_HANDLING

#include "CConnectionWarningGuard.h"
#include "CKitTestEnvironment.h"
#include "QGlobalConfig.h"
#include "QJvContextMenu.h"
#include "QJvMenu.h"
#include "QJvStyleProxyContextMenu.h"
#include "QJvStyleProxyMenu.h"

#include <Basis/Common/CSkinEntry.h>

#include <QHelpEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QToolTip>
#include <QtTest>

#include <memory>

namespace {

// A skin that has none of the records a menu asks for.
class CEmptySkin : public GUI_SKIN::CSkinEntry
{
public:
    // It reports itself as loaded while each getter that returns a pointer hands back null. A menu
    // therefore finds a skin present but no record in it, which is a different case from having no
    // skin library at all.
    bool loadGui() override { return true; }
    bool is_loaded() override { return true; }
    void unloadGui() override {}
    float get_float_value() override { return 1; }
    qint64 get_long_value() override { return 0; }
    qint32 get_int_value() override { return 0; }
    qint32 get_coordinate_size(quint16) override { return 0; }
    QFont* get_font(quint16) override { return nullptr; }
    QColor* get_skin_color(quint16) override { return nullptr; }
    QColor* get_skin_text_color(quint16) override { return nullptr; }
    QColor* get_define_color(quint16) override { return nullptr; }
    GUI_SKIN::_STATICIMG* get_static_image(quint16) override { return nullptr; }
    GUI_SKIN::BUTTONIMG* get_button_image(quint32) override { return nullptr; }
    GUI_SKIN::TEXT_BUTTON* get_text_button_info(quint32) override { return nullptr; }
    GUI_SKIN::LINEINFO* get_skin_line_info(quint16) override { return nullptr; }
    GUI_SKIN::ICONIMG* get_icon_image(quint16) override { return nullptr; }
    GUI_SKIN::PIXIMG* get_pixmap_image(quint32) override { return nullptr; }
    GUI_SKIN::GIFIMG* get_gif_image(quint32) override { return nullptr; }
    QString get_wav_path(quint32) override { return QString(); }
    bool load_display_lib_images(CVistrel*) override { return false; }
};

// A base style that records what the menu styles ask it to draw.
class CRecordingStyle : public QProxyStyle
{
public:
    // The base is pinned to Fusion so the results do not depend on the platform's own style.
    // QProxyStyle takes ownership of the style it is given.
    CRecordingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        // The state is stored beside the element because some checks depend on a flag in it, such
        // as State_On for a check mark. The call then goes on to Fusion, so drawing still happens.
        primitives << qMakePair(element, option->state);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    // Only the target box is kept and nothing is drawn, so the picture's contents never matter to
    // a test.
    void drawItemPixmap(QPainter*, const QRect& rect, int, const QPixmap&) const override { pixmaps << rect; }

    // Mutable because the drawing functions that fill these lists are const in QStyle.
    mutable QList<QPair<PrimitiveElement, QStyle::State>> primitives;
    mutable QList<QRect> pixmaps;
};

// Returns the shared base type so that one test body can run against both menu styles. Tests that
// look at drawing calls pass a recorder as the base, while the size test passes none.
std::unique_ptr<QJvStyleProxyMenuBase> NewMenuStyle(bool context, QStyle* base = nullptr)
{
    if (context)
        return std::make_unique<QJvStyleProxyContextMenu>(base);
    return std::make_unique<QJvStyleProxyMenu>(base);
}

// Builds an enabled item by hand, so a style can be tested without a menu or a window. The
// rectangle matches the 200 x 28 images the drawing tests paint on, and the 12 pixel icon width is
// the check column counted in the expected sizes.
QStyleOptionMenuItem MenuItem(QStyleOptionMenuItem::MenuItemType type, const QString& text, bool selected)
{
    QStyleOptionMenuItem item;
    item.menuItemType = type;
    item.text = text;
    item.rect = QRect(0, 0, 200, 28);
    item.maxIconWidth = 12;
    item.state = QStyle::State_Enabled | (selected ? QStyle::State_Selected : QStyle::State_None);
    return item;
}

// Compares only these three properties, since QFont's own equality also covers attributes that are
// of no interest here. Both fonts need a size in pixels, because pixelSize() is -1 for a font
// sized in points.
bool SameFace(const QFont& a, const QFont& b)
{
    return a.family() == b.family() && a.pixelSize() == b.pixelSize() && a.weight() == b.weight();
}

// The menu as its own paint event draws it, with alpha.
QImage Painted(QWidget* widget)
{
    // A new QImage has undefined contents, so it is cleared first; otherwise the alpha read back
    // later would mean nothing.
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Leaving out DrawWindowBackground matters: with it, Qt would fill the background before the
    // paint event, and a translucent menu could come out opaque.
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

class MenusTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once before the first test, and cleanup after each test function
    // and each data row.
    void initTestCase();
    void cleanup();

    // Needs to run while no skin library is set, which it checks at its start. Qt Test runs the
    // slots in the order they are declared, so keep it ahead of the tests that ask for the real
    // skin.
    void missingSkinRecordsLeaveDefaults();
    void skinFontAndBorder();
    void keysDriveTheMenu();
    void mouseTriggersAnItem();
    void toolTipsReachTheMenu();
    void rowsAndSeparatorsHaveFixedHeights();
    void subMenusPaintAtReducedOpacity();
    void invalidBackgroundPaintsTransparent();
    // A slot ending in _data fills the table for the slot of the same name, which then runs once
    // per row.
    void checkMarkState_data();
    void checkMarkState();
    void subMenuArrows();
    void itemSizes_data();
    void itemSizes();
    void contextMenuFontFromTheContainer();

private:
    // Shows a menu holding "Connect", a separator and a checkable "Record", and hands back both
    // actions. The result is null if the window never appears, so callers must check it. The menu
    // stays owned by m_menu, so the pointer is good only until cleanup.
    QJvMenu* OpenMenu(QAction** first, QAction** checked);
    // Moves the mouse onto the action until the menu makes it the active one.
    static bool HoverOver(QMenu* menu, QAction* action);
    std::unique_ptr<QJvMenu> m_menu;
};

void MenusTest::initTestCase()
{
    CConnectionWarningGuard::Install();
}

void MenusTest::cleanup()
{
    // The menu is destroyed before the check, so a connection warning raised during its
    // destruction is covered as well. As cleanup also runs after a failed test, an open pop-up
    // does not linger into the next one.
    m_menu.reset();
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

void MenusTest::missingSkinRecordsLeaveDefaults()
{
    QVERIFY(!QGlobalConfig::GetInstance()->GetSkinLibrary());
    QJvMenu unskinned;
    // QApplication::font() with a widget gives the default for that widget's class, so equality
    // means the menu kept the font it would have had anyway.
    QCOMPARE(unskinned.font(), QApplication::font(&unskinned));

    CEmptySkin empty;
    QGlobalConfig::GetInstance()->SetSkinLibrary(&empty);
    QJvMenu menu;
    // The sub menu makes the later painting go through a sub menu row too, with no records behind
    // it.
    menu.addJvMenu(QStringLiteral("More"))->addAction(QStringLiteral("Inside"));
    QCOMPARE(menu.font(), QApplication::font(&menu));
    QCOMPARE(menu.minimumWidth(), 185);
    QCOMPARE(menu.palette().color(QPalette::ButtonText), QColor(255, 255, 255));
    QCOMPARE(menu.palette().color(QPalette::Highlight), QColor(8, 64, 112));
    // The image itself is valid whenever the menu has a size; what counts is that painting gets
    // through with null records.
    QVERIFY(!Painted(&menu).isNull());
    QGlobalConfig::GetInstance()->SetSkinLibrary(nullptr);
}

void MenusTest::skinFontAndBorder()
{
    GUI_SKIN::CSkinEntry* skin = CKitTestEnvironment::Skin();
    QVERIFY2(skin, "the skin library did not load");
    QJvMenu menu;
    menu.addAction(QStringLiteral("Item"));
    // A menu gets its size when it pops up. This one is never shown, so it must be sized by hand
    // before it is painted or measured.
    menu.resize(menu.sizeHint());
    QVERIFY(SameFace(menu.font(), *skin->get_font(21)));
    const QImage image = Painted(&menu);
    // Samples the outermost pixel at the middle of the left, right and bottom edges, away from the
    // corners.
    QCOMPARE(image.pixelColor(0, menu.height() / 2), skin->get_skin_line_info(2)->color);
    QCOMPARE(image.pixelColor(menu.width() - 1, menu.height() / 2), skin->get_skin_line_info(2)->color);
    QCOMPARE(image.pixelColor(menu.width() / 2, menu.height() - 1), skin->get_skin_line_info(2)->color);
}

QJvMenu* MenusTest::OpenMenu(QAction** first, QAction** checked)
{
    m_menu = std::make_unique<QJvMenu>();
    *first = m_menu->addAction(QStringLiteral("Connect"));
    m_menu->addSeparator();
    *checked = m_menu->addAction(QStringLiteral("Record\tCtrl+R"));
    (*checked)->setCheckable(true);
    // popup() returns at once, whereas exec() would block in its own event loop and leave the test
    // unable to send input.
    m_menu->popup(QPoint(100, 100));
    return QTest::qWaitForWindowExposed(m_menu.get()) ? m_menu.get() : nullptr;
}

bool MenusTest::HoverOver(QMenu* menu, QAction* action)
{
    const QPoint centre = menu->actionGeometry(action).center();
    // A menu takes the first motion after it opened for where the mouse already was.
    QTest::mouseMove(menu, centre - QPoint(3, 0));
    QTest::mouseMove(menu, centre);
    // The active item may change only after further events are processed, so this waits instead of
    // checking once. It gives false on timeout, and callers wrap it in QVERIFY.
    return QTest::qWaitFor([&] { return menu->activeAction() == action; });
}

void MenusTest::keysDriveTheMenu()
{
    QAction* first = nullptr;
    QAction* record = nullptr;
    QJvMenu* menu = OpenMenu(&first, &record);
    QVERIFY(menu);
    // The menu's signal carries the action as its first argument, which is how the test tells
    // which item fired.
    QSignalSpy triggered(menu, &QMenu::triggered);
    QTest::keyClick(menu, Qt::Key_Down);
    QCOMPARE(menu->activeAction(), first);
    QTest::keyClick(menu, Qt::Key_Down);
    QCOMPARE(menu->activeAction(), record);  // the separator is skipped
    QTest::keyClick(menu, Qt::Key_Return);
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(triggered.at(0).at(0).value<QAction*>(), record);
    QVERIFY(record->isChecked());
    // Closing may need the event loop, hence the retrying check.
    QTRY_VERIFY(!menu->isVisible());

    // The same menu is opened again with the same spy still attached. Escape must close it and
    // leave the count at 1.
    menu->popup(QPoint(100, 100));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(triggered.count(), 1);
}

void MenusTest::mouseTriggersAnItem()
{
    QAction* first = nullptr;
    QAction* record = nullptr;
    QJvMenu* menu = OpenMenu(&first, &record);
    QVERIFY(menu);
    QSignalSpy triggered(first, &QAction::triggered);
    QVERIFY(HoverOver(menu, first));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(first).center());
    QCOMPARE(triggered.count(), 1);
    QTRY_VERIFY(!menu->isVisible());
}

void MenusTest::toolTipsReachTheMenu()
{
    QAction* first = nullptr;
    QAction* record = nullptr;
    QJvMenu* menu = OpenMenu(&first, &record);
    QVERIFY(menu);
    // QMenu does not show its actions' tool tips unless this is switched on.
    menu->setToolTipsVisible(true);
    first->setToolTip(QStringLiteral("Connect the camera"));
    QVERIFY(HoverOver(menu, first));
    const QPoint centre = menu->actionGeometry(first).center();
    // The event is sent directly rather than waiting for the hover delay. It needs the position
    // twice: in menu coordinates to find the action, and in screen coordinates to place the tip.
    QHelpEvent help(QEvent::ToolTip, centre, menu->mapToGlobal(centre));
    QApplication::sendEvent(menu, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Connect the camera"));
    // The tip is a separate window that would otherwise outlast this test.
    QToolTip::hideText();
}

void MenusTest::rowsAndSeparatorsHaveFixedHeights()
{
    QJvMenu menu;
    QAction* plain = menu.addAction(QStringLiteral("Plain"));
    QAction* separator = menu.addSeparator();
    // The icon is deliberately taller than a row: 40 pixels against 28. The row must keep its
    // height all the same.
    QAction* withIcon = menu.addAction(QIcon(QPixmap(40, 40)), QStringLiteral("With icon"));
    QAction* sub = menu.addJvMenu(QStringLiteral("More"))->menuAction();
    menu.resize(menu.sizeHint());
    QCOMPARE(menu.actionGeometry(plain), QRect(0, 4, menu.width(), 28));
    QCOMPARE(menu.actionGeometry(separator).height(), 8);
    QCOMPARE(menu.actionGeometry(withIcon).height(), 28);
    QCOMPARE(menu.actionGeometry(sub).height(), 28);
    QVERIFY(menu.width() >= 185);

    // The separator line runs across the item at its mid-height.
    const QRect line = menu.actionGeometry(separator);
    const QImage image = Painted(&menu);
    for (const int x : {line.left(), line.center().x(), line.right()})
        QCOMPARE(image.pixelColor(x, line.top() + 4), QColor(32, 48, 72));
    // Two pixels above the line the menu's background must still show, which proves a thin line
    // and not a filled band.
    QCOMPARE(image.pixelColor(line.center().x(), line.top() + 2), QColor(17, 33, 48));
}

void MenusTest::subMenusPaintAtReducedOpacity()
{
    QJvMenu menu;
    // The three sub menus come from three ways of adding one: a ready-made menu, a title, and an
    // icon with a title. Each has to end up with the reduced opacity.
    auto* added = new QJvMenu(QStringLiteral("Added"), &menu);
    menu.addJvMenu(added);
    QJvMenu* titled = menu.addJvMenu(QStringLiteral("Titled"));
    QJvMenu* withIcon = menu.addJvMenu(QIcon(QPixmap(8, 8)), QStringLiteral("With icon"));
    QVERIFY(!withIcon->icon().isNull());
    for (QJvMenu* each : {&menu, added, titled, withIcon}) {
        each->addAction(QStringLiteral("Item"));
        each->resize(each->sizeHint());
    }
    // Row 2 lies above the first item, which starts at 4, so only the background is sampled.
    QCOMPARE(qAlpha(Painted(&menu).pixel(menu.width() / 2, 2)), 255);
    for (QJvMenu* sub : {added, titled, withIcon})
        QCOMPARE(qAlpha(Painted(sub).pixel(sub->width() / 2, 2)), int(0.9 * 255));
    // Opacity can also be set on a top-level menu. The conversion to int cuts the fraction: 0.5 *
    // 255 = 127.5 gives 127, just as 0.9 * 255 gives 229 for the sub menus.
    menu.SetOpacity(0.5);
    QCOMPARE(qAlpha(Painted(&menu).pixel(menu.width() / 2, 2)), int(0.5 * 255));
}

void MenusTest::invalidBackgroundPaintsTransparent()
{
    QJvContextMenu menu(nullptr, nullptr);
    menu.addAction(QStringLiteral("Item"));
    menu.resize(menu.sizeHint());
    // Checked first to show that the background is normally painted; without this, the zero alpha
    // below could just mean that nothing was drawn.
    QCOMPARE(Painted(&menu).pixelColor(menu.width() / 2, 2), QColor(17, 33, 48));
    menu.setBackGroundColor(QColor());
    QCOMPARE(qAlpha(Painted(&menu).pixel(menu.width() / 2, 2)), 0);
}

void MenusTest::checkMarkState_data()
{
    QTest::addColumn<bool>("context");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("on");
    QTest::newRow("menu") << false << false << true;
    QTest::newRow("menu selected") << false << true << true;
    // The item is checked in all four rows, so a missing State_On is the style's doing. Only the
    // context menu style leaves it out, and only while the item is not selected.
    QTest::newRow("context menu") << true << false << false;
    QTest::newRow("context menu selected") << true << true << true;
}

void MenusTest::checkMarkState()
{
    QFETCH(bool, context);
    QFETCH(bool, selected);
    QFETCH(bool, on);

    auto* recorder = new CRecordingStyle;
    const std::unique_ptr<QJvStyleProxyMenuBase> style = NewMenuStyle(context, recorder);
    QStyleOptionMenuItem item = MenuItem(QStyleOptionMenuItem::Normal, QStringLiteral("Record"), selected);
    item.checkType = QStyleOptionMenuItem::NonExclusive;
    item.checked = true;
    QImage image(200, 28, QImage::Format_ARGB32_Premultiplied);
    // Declared after the image so that it is destroyed first; a painter must not outlive the
    // device it paints on.
    QPainter painter(&image);
    style->drawControl(QStyle::CE_MenuItem, &item, &painter, nullptr);
    // Exactly one primitive is expected, so the style may not ask the base for anything else, such
    // as a panel or a frame.
    QCOMPARE(recorder->primitives.size(), 1);
    QCOMPARE(recorder->primitives.first().first, QStyle::PE_IndicatorMenuCheckMark);
    QCOMPARE(bool(recorder->primitives.first().second & QStyle::State_On), on);
}

void MenusTest::subMenuArrows()
{
    // Both pictures have the same size, so the expected box holds whichever one the style picks.
    // They are declared outside the loop because the styles are given their addresses.
    QPixmap normal(6, 10);
    QPixmap hover(6, 10);
    for (const bool context : {false, true}) {
        auto* recorder = new CRecordingStyle;
        const std::unique_ptr<QJvStyleProxyMenuBase> style = NewMenuStyle(context, recorder);
        style->SetPixArrow(&normal, &hover);
        const QStyleOptionMenuItem item = MenuItem(QStyleOptionMenuItem::SubMenu, QStringLiteral("More"), true);
        QImage image(200, 28, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        style->drawControl(QStyle::CE_MenuItem, &item, &painter, nullptr);
        // The two styles are opposites here. The context menu style ignores the pictures and asks
        // the base for its standard arrow, while the menu style draws a picture and no primitive.
        // Its box starts at 200 - 6 - 12 = 182 and spans the full row height of 28, not the
        // picture's 10.
        if (context) {
            QVERIFY(recorder->pixmaps.isEmpty());
            QCOMPARE(recorder->primitives.size(), 1);
            QCOMPARE(recorder->primitives.first().first, QStyle::PE_IndicatorArrowRight);
        } else {
            // A box as wide as the picture, 12 pixels short of the item's right edge.
            QCOMPARE(recorder->pixmaps, QList<QRect>{QRect(200 - 6 - 12, 0, 6, 28)});
            QVERIFY(recorder->primitives.isEmpty());
        }
    }
}

void MenusTest::itemSizes_data()
{
    // The enum travels as an int because it is not registered as a metatype, which a test column
    // requires. itemSizes casts it back.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<QSize>("size");
    // Given contents 100 x 10, a check column of 12 and 25 pixels more.
    QTest::newRow("plain") << int(QStyleOptionMenuItem::Normal) << "Item" << false << QSize(131, 28);
    // The full sum is 100 + 12 + 25 = 137, which an item with an icon gets. A plain item is 6
    // narrower at 131; from there a shortcut after the tab adds 20 and a sub menu adds 12.
    QTest::newRow("with icon") << int(QStyleOptionMenuItem::Normal) << "Item" << true << QSize(137, 28);
    QTest::newRow("shortcut") << int(QStyleOptionMenuItem::Normal) << "Item\tCtrl+R" << false << QSize(151, 28);
    QTest::newRow("sub menu") << int(QStyleOptionMenuItem::SubMenu) << "More" << false << QSize(143, 28);
    QTest::newRow("separator") << int(QStyleOptionMenuItem::Separator) << "" << false << QSize(137, 8);
}

void MenusTest::itemSizes()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(bool, icon);
    QFETCH(QSize, size);

    // Both styles must give identical sizes, so one table serves the two.
    for (const bool context : {false, true}) {
        const std::unique_ptr<QJvStyleProxyMenuBase> style = NewMenuStyle(context);
        QStyleOptionMenuItem item = MenuItem(QStyleOptionMenuItem::MenuItemType(type), text, false);
        if (icon)
            item.icon = QIcon(QPixmap(8, 8));
        QCOMPARE(style->sizeFromContents(QStyle::CT_MenuItem, &item, QSize(100, 10), nullptr), size);
    }
}

void MenusTest::contextMenuFontFromTheContainer()
{
    GUI_SKIN::CSkinEntry* skin = CKitTestEnvironment::Skin();
    QVERIFY(skin);
    QJvContextMenu withContainer(nullptr, CKitTestEnvironment::Container());
    QVERIFY(SameFace(withContainer.font(), *skin->get_font(10)));
    QJvContextMenu* sub = withContainer.addJvMenu(QStringLiteral("More"));
    // The container's font applies to the menu created with it; a sub menu added by title keeps
    // the default font.
    QCOMPARE(sub->font(), QApplication::font(sub));
    QJvContextMenu without(nullptr, nullptr);
    QCOMPARE(without.font(), QApplication::font(&without));
}

// Creates the QApplication that widgets need, then runs the slots. The moc output is included
// afterwards because a class with Q_OBJECT is declared in this .cpp and not in a header.
QTEST_MAIN(MenusTest)
#include "tst_Menus.moc"
