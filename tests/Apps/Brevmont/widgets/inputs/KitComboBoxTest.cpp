/*
 * Exercises a skinned combo box from its factory down to its painting, mostly through real pointer
 * clicks on an X display. A helper window builds the box, feeds it records and owns them, while
 * the box is handed only raw pointers to them. Clicks on the face open the list, clicks on rows
 * change the selection, and the results are read back from the face, the rows, the records and the
 * itemChange signal. The skin and the connection-warning guard must be set up before the first
 * test, so both are handled once at the start.
 */
#include "CConnectionWarningGuard.h"
#include "CKitTestEnvironment.h"
#include "KitRealPointer.h"
#include "PirelInputFactory.h"
#include "QPirelDropdown.h"
#include "QPirelDroplist.h"
#include "QPirelDroplistItem.h"

#include <Basis/Common/CSkinEntry.h>

#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// A top-level window at a fixed place holding one combo box 200 x 28 at (20, 16).
struct ComboWindow
{
    // Both styles must be ones the factory accepts, 0 to 6 and 0 to 4, because the pointer it
    // returns is used at once without a null check. The skin is likewise used unchecked:
    // initTestCase has verified it, and Qt Test runs no test function when that fails.
    explicit ComboWindow(const QPoint& at, int comboStyle = 0, int dropStyle = 0)
    {
        window.setGeometry(QRect(at, QSize(400, 60)));
        combo = CreatePirelComboBox(ePirelType(comboStyle), ePirelType(dropStyle), &window);
        GUI_SKIN::CSkinEntry* skin = CKitTestEnvironment::Skin();
        combo->setDropdownPm(skin->get_button_image(42)->img_normal, skin->get_button_image(43)->img_normal);
        combo->setSize(200, 28);
        combo->move(20, 16);
    }

    // Records by a layout of comma-separated names: "*name" stands for all items, "-" is
    // a separator; every other name a row of the given style.
    void Fill(const QString& layout, DropListItemStyle style)
    {
        for (const QString& name : layout.split(QLatin1Char(','))) {
            auto record = std::make_unique<QPirelDroplistItemData>(name == QLatin1String("-") ? DLIS_Separator : style);
            record->allItems = name.startsWith(QLatin1Char('*'));
            record->text = record->allItems ? name.mid(1) : name;
            // Values count from 1 and separators use one up too, so a value is the row index plus
            // 1: "a,b,c" gets 1, 2 and 3. programmaticSelection relies on this when it selects by
            // value.
            record->value = records.size() + 1;
            combo->insertitem(record.get());
            // The combo box was given the bare address. Holding each record through a unique_ptr
            // keeps that address valid when the vector grows and moves its elements.
            records.push_back(std::move(record));
        }
    }

    QPirelDroplist* List() const { return combo->dropList(); }
    QPirelDroplistItem* Row(int index) const { return List()->items().at(index); }

    QWidget window;
    QPirelCombobox* combo = nullptr;
    // Members are destroyed in reverse order, so the records go before the window and the combo
    // box it owns. Nothing run during the combo box's destruction may read a record.
    std::vector<std::unique_ptr<QPirelDroplistItemData>> records;
};

// Call this only while the list is closed, since a click on the face of an open box closes it. The
// click reaches the widget through the event loop, hence the wait of up to two seconds; false
// means the list did not appear.
bool OpenByClick(ComboWindow& box)
{
    KitRealPointer::Click(box.combo->face(), box.combo->face()->rect().center());
    return QTest::qWaitFor([&] { return box.List()->isVisible(); }, 2000);
}

// The list must be open, as the click goes to the row's place on screen. The index counts
// separators as well: in "*All,-,A,B" row 2 is A.
void ClickRow(ComboWindow& box, int index)
{
    QPirelDroplistItem* row = box.Row(index);
    KitRealPointer::Click(row, row->rect().center());
}

} // namespace

// Qt Test runs the private slots in the order of declaration, and a slot ending in _data supplies
// the rows for the slot of the same name without that ending. initTestCase and cleanup are names
// it treats specially.
class KitComboBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void factoryStyles_data();
    void factoryStyles();
    void palettes_data();
    void palettes();
    void records();
    void usableTextWidth_data();
    void usableTextWidth();

    void listGeometry_data();
    void listGeometry();
    void singleChoiceClick();
    void multipleChoice_data();
    void multipleChoice();
    void pressOutsideOrOnFaceCloses();
    void programmaticSelection();
    void removedRowsAndFreedRecords();
    void insertedAndUpdatedRowsReact();
    void undressedFacePaints();
};

void KitComboBoxTest::initTestCase()
{
    CConnectionWarningGuard::Install();
    QVERIFY2(CKitTestEnvironment::Skin(), "the skin library did not load");
    QVERIFY2(KitRealPointer::Available(), "no X display with XTest");
}

// Runs after every test function and again after every data row, so a connection warning is
// reported against the row that caused it.
void KitComboBoxTest::cleanup()
{
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

// The accepted pairs are the two corners of the valid range. Each refused row breaks one limit and
// keeps the other style at 0, so a failure shows which check is missing.
void KitComboBoxTest::factoryStyles_data()
{
    QTest::addColumn<int>("comboStyle");
    QTest::addColumn<int>("dropStyle");
    QTest::addColumn<bool>("made");
    QTest::newRow("first") << 0 << 0 << true;
    QTest::newRow("last") << 6 << 4 << true;
    QTest::newRow("combo style 7") << 7 << 0 << false;
    QTest::newRow("drop style 5") << 0 << 5 << false;
    QTest::newRow("negative") << -1 << 0 << false;
}

void KitComboBoxTest::factoryStyles()
{
    QFETCH(int, comboStyle);
    QFETCH(int, dropStyle);
    QFETCH(bool, made);
    QWidget parent;
    QPirelCombobox* combo = CreatePirelComboBox(ePirelType(comboStyle), ePirelType(dropStyle), &parent);
    QCOMPARE(combo != nullptr, made);
    // A refused style must not leave a half-made child behind in the parent, which a null result
    // alone would not reveal.
    QCOMPARE(parent.findChildren<QPirelCombobox*>().size(), made ? 1 : 0);
    if (!made)
        return;
    // The list scrolls with the skin's 14-pixel bar.
    auto* bar = combo->dropList()->findChild<QScrollBar*>();
    QVERIFY(bar);
    QCOMPARE(bar->style()->pixelMetric(QStyle::PM_ScrollBarExtent), 14);
}

// Background and border are colour ids of the skin, with -1 for a face whose palette stays unset.
// The last column is how many of the list palette's 15 colours differ from its base colours: 3 for
// drop styles 1 and 4, otherwise 4.
void KitComboBoxTest::palettes_data()
{
    QTest::addColumn<int>("comboStyle");
    QTest::addColumn<int>("dropStyle");
    QTest::addColumn<int>("background");
    QTest::addColumn<int>("border");
    QTest::addColumn<int>("listChanges");
    QTest::newRow("0/0") << 0 << 0 << 11 << 11 << 4;
    QTest::newRow("1/1") << 1 << 1 << 10 << 16 << 3;
    QTest::newRow("2/2") << 2 << 2 << -1 << -1 << 4;
    QTest::newRow("3/3") << 3 << 3 << 9 << 16 << 4;
    QTest::newRow("4/4") << 4 << 4 << 11 << 11 << 3;
    QTest::newRow("5/0") << 5 << 0 << 9 << 9 << 4;
    QTest::newRow("6/1") << 6 << 1 << 9 << 16 << 3;
}

// Colours of a palette that differ from what setColor(background, border, text) gives.
static int Changes(const PaletteData& palette, const QColor& background, const QColor& border, const QColor& text)
{
    // Three colours in each of five entries give a result from 0 to 15, where 0 means an exact
    // match with setColor.
    int changes = 0;
    for (int i = 0; i < 5; ++i) {
        changes += palette.backgroundColors[i] != background;
        changes += palette.borderColors[i] != border;
        changes += palette.textColors[i] != text;
    }
    return changes;
}

void KitComboBoxTest::palettes()
{
    QFETCH(int, comboStyle);
    QFETCH(int, dropStyle);
    QFETCH(int, background);
    QFETCH(int, border);
    QFETCH(int, listChanges);
    GUI_SKIN::CSkinEntry* skin = CKitTestEnvironment::Skin();
    // A negative id yields an invalid QColor, the same value a default-constructed colour has, so
    // it never reaches the skin lookup.
    const auto define = [skin](int id) { return id < 0 ? QColor() : *skin->get_define_color(quint16(id)); };
    // There is no parent to delete this combo box, so the unique_ptr owns it.
    std::unique_ptr<QPirelCombobox> combo(CreatePirelComboBox(ePirelType(comboStyle), ePirelType(dropStyle), nullptr));

    const PaletteData face = combo->face()->paletteData();
    if (background < 0) {
        QCOMPARE(face.font, static_cast<QFont*>(nullptr));
        QCOMPARE(Changes(face, QColor(), QColor(), QColor()), 0);
    } else {
        QCOMPARE(face.font, skin->get_font(37));
        // The count alone would not say which entries differ from the base colours. The two checks
        // below pin background 2 and text 4 to their own skin colours.
        QCOMPARE(Changes(face, define(background), define(border), define(14)), 2);
        QCOMPARE(face.backgroundColors[2], define(2));
        QCOMPARE(face.textColors[4], define(15));
    }
    const PaletteData list = combo->dropList()->itemPalette();
    QCOMPARE(list.font, skin->get_font(37));
    QCOMPARE(Changes(list, define(4), define(4), define(14)), listChanges);
    QCOMPARE(list.borderColors[1], define(0));
    // Background 3 accounts for the difference between the two counts: with 4 changes it takes
    // colour 0, with 3 it keeps the base colour 4.
    QCOMPARE(list.backgroundColors[3], listChanges == 4 ? define(0) : define(4));
}

// Pins the defaults a new record starts with, then shows that setColor fills all 15 colours while
// leaving the font and alignment set earlier untouched.
void KitComboBoxTest::records()
{
    const QPirelDroplistItemData record(DLIS_Stroke);
    QCOMPARE(record.text, QStringLiteral("TEXT"));
    QCOMPARE(record.color, QColor(0, 0, 0, 255));
    QCOMPARE(record.lineStyle, int(Qt::SolidLine));
    QCOMPARE(record.value, 0ull);
    QVERIFY(!record.checked && !record.allItems && !record.checkImage);

    PaletteData palette;
    QFont font;
    palette.font = &font;
    palette.alignment = 0x81;
    palette.setColor(Qt::red, Qt::green, Qt::blue);
    QCOMPARE(palette.font, &font);
    QCOMPARE(palette.alignment, 0x81);
    QCOMPARE(Changes(palette, Qt::red, Qt::green, Qt::blue), 0);
}

void KitComboBoxTest::usableTextWidth_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("image");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("face");
    // Row: 200 less left, right, spacing and the style's extra; face: 200 less spacing and
    // twice the left margin 12 and the arrow, less the style's extra.
    const int arrow = CKitTestEnvironment::Skin()->get_button_image(42)->img_normal->width();
    QTest::newRow("text") << int(DLIS_Text) << false << 200 - 31 << 200 - 32 - arrow;
    // The mark narrows the row only: 200 - 39 - 16 - 12 leaves 133, while the face has the same
    // width as for plain text. Colour and image, in the rows below, cost the same amount on both
    // sides.
    QTest::newRow("check-text with mark") << int(DLIS_CheckText) << false << 200 - 39 - 16 - 12 << 200 - 32 - arrow;
    QTest::newRow("colour") << int(DLIS_Color) << false << 200 - 39 - 20 << 200 - 32 - 20 - arrow;
    QTest::newRow("icon with image") << int(DLIS_Icon) << true << 200 - 39 - 24 << 200 - 32 - 24 - arrow;
    QTest::newRow("icon without image") << int(DLIS_Icon) << false << 200 - 39 << 200 - 32 - arrow;
    QTest::newRow("stroke") << int(DLIS_Stroke) << false << 200 - 23 << 200 - 32 - arrow;
}

void KitComboBoxTest::usableTextWidth()
{
    QFETCH(int, style);
    QFETCH(bool, image);
    QFETCH(int, row);
    QFETCH(int, face);
    ComboWindow box(QPoint(100, 100));
    QVERIFY(KitRealPointer::ShowActive(&box.window));
    QPixmap mark(16, 16);
    QPirelDroplistItemData record{DropListItemStyle(style)};
    record.checkImage = &mark;
    if (image)
        record.image = QPixmap(16, 16);
    box.combo->insertitem(&record);
    // The face's width depends on the style of the current record, so the record has to be
    // selected before measuring.
    box.combo->selectItem(&record);
    // The list is not opened here, so the row gets its width by hand, matching the 200 of the
    // combo box.
    box.Row(0)->setFixedWidth(200);
    QCOMPARE(box.Row(0)->usableTextWidth(), row);
    QCOMPARE(box.combo->face()->usableTextWidth(), face);
    // The record is a local declared after the box and dies first, so it is taken out while it
    // still exists.
    box.combo->removeitemAll();
}

// Three rows in 66 pixels make 22 a row, and 10 * 22 plus 2 for each of two separators makes 224.
// Eleven rows would need 242 but stop at 231, ten and a half rows, and the rest is scrolled.
// Direction 0 is automatic, 1 down and 2 up.
void KitComboBoxTest::listGeometry_data()
{
    QTest::addColumn<QPoint>("window");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("above");
    const QString eleven = QStringLiteral("a,b,c,d,e,f,g,h,i,j,k");
    const QString tenAndTwo = QStringLiteral("a,b,c,-,d,e,f,g,-,h,i,j");
    QTest::newRow("eleven rows scroll") << QPoint(100, 100) << 1 << eleven << 231 << false;
    QTest::newRow("ten rows, two separators") << QPoint(100, 100) << 0 << tenAndTwo << 224 << false;
    QTest::newRow("three rows") << QPoint(100, 100) << 0 << QStringLiteral("a,b,c") << 66 << false;
    QTest::newRow("upward") << QPoint(100, 500) << 2 << eleven << 231 << true;
    // With the window at y 900 the combo box starts at 916, and a list under its 28-pixel face
    // would end at 1175. The expectation therefore depends on a screen too short for that; the
    // next row forces the same list downward regardless.
    QTest::newRow("automatic near the bottom") << QPoint(100, 900) << 0 << eleven << 231 << true;
    QTest::newRow("downward near the bottom") << QPoint(100, 900) << 1 << eleven << 231 << false;
}

void KitComboBoxTest::listGeometry()
{
    QFETCH(QPoint, window);
    QFETCH(int, direction);
    QFETCH(QString, layout);
    QFETCH(int, height);
    QFETCH(bool, above);
    ComboWindow box(window);
    QVERIFY(KitRealPointer::ShowActive(&box.window));
    box.combo->setDropListDirection(QPirelCombobox::DROPDOWNDIRECTION(direction));
    box.Fill(layout, DLIS_Text);
    QVERIFY(OpenByClick(box));
    const QRect list = box.List()->geometry();
    // The list's geometry is in screen coordinates, so the combo box is mapped to them too. Using
    // its actual position keeps the checks valid if the window manager shifts the window.
    const QRect combo(box.combo->mapToGlobal(QPoint(0, 0)), box.combo->size());
    QCOMPARE(list.height(), height);
    QCOMPARE(list.width(), combo.width() - 2);
    QCOMPARE(list.left(), combo.left() + 1);
    // QRect::bottom() is the last row of pixels inside the rectangle, so 1 is added to get the
    // edge that must touch the combo box.
    if (above)
        QCOMPARE(list.bottom() + 1, combo.top());
    else
        QCOMPARE(list.top(), combo.top() + box.combo->face()->height());
    QCOMPARE(box.combo->face()->state(), ePCS_Pressed);
    for (QPirelDroplistItem* row : box.List()->items())
        QCOMPARE(row->width(), combo.width() - 2);
    box.List()->hide();
}

void KitComboBoxTest::singleChoiceClick()
{
    ComboWindow box(QPoint(100, 100));
    QVERIFY(KitRealPointer::ShowActive(&box.window));
    box.Fill(QStringLiteral("North,South,East"), DLIS_Text);
    QSignalSpy changes(box.combo, &QPirelCombobox::itemChange);
    QVERIFY(OpenByClick(box));
    ClickRow(box, 1);
    // Only the closing of the list is waited for. The checks after it are immediate, so the
    // signal, the face and the flags must all be settled by the time the list is hidden.
    QTRY_VERIFY(!box.List()->isVisible());
    QCOMPARE(changes.count(), 1);
    QCOMPARE(box.combo->currentData(), box.records[1].get());
    QCOMPARE(box.combo->currentIndex(), 1);
    QCOMPARE(box.combo->face()->text(), QStringLiteral("South"));
    QCOMPARE(box.combo->face()->state(), ePCS_Normal);
    QVERIFY(box.Row(1)->focusFlag() && box.records[1]->checked);
    QVERIFY(!box.Row(0)->focusFlag() && !box.records[0]->checked);
}

// Clicks are row indices, made in order. The checked column has one character per record,
// separators included, with 1 for checked.
void KitComboBoxTest::multipleChoice_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("checked");
    QTest::newRow("two checked") << QStringLiteral("A,B,C") << QList<int>{1, 2} << QStringLiteral("B, C")
                                 << QStringLiteral("011");
    QTest::newRow("none left") << QStringLiteral("A,B") << QList<int>{0, 0} << QStringLiteral("None")
                               << QStringLiteral("00");
    QTest::newRow("select-all") << QStringLiteral("*All,A,B") << QList<int>{0} << QStringLiteral("All")
                                << QStringLiteral("111");
    // Unchecking A after select-all clears the select-all record as well, leaving only B: 001.
    QTest::newRow("one off after select-all") << QStringLiteral("*All,A,B") << QList<int>{0, 1} << QStringLiteral("B")
                                              << QStringLiteral("001");
    // With no select-all row, checking everything gives the single text C as the summary, not a
    // joined "A, B, C".
    QTest::newRow("all one by one") << QStringLiteral("A,B,C") << QList<int>{0, 1, 2} << QStringLiteral("C")
                                    << QStringLiteral("111");
    // Checking A and B by hand does not check the select-all row, and the summary lists both
    // names.
    QTest::newRow("separator not counted") << QStringLiteral("*All,-,A,B") << QList<int>{2, 3}
                                           << QStringLiteral("A, B") << QStringLiteral("0011");
    // Select-all sets the checked flag of the separator's record too, hence four ones.
    QTest::newRow("select-all over a separator") << QStringLiteral("*All,-,A,B") << QList<int>{0}
                                                 << QStringLiteral("All") << QStringLiteral("1111");
}

void KitComboBoxTest::multipleChoice()
{
    QFETCH(QString, layout);
    QFETCH(QList<int>, clicks);
    QFETCH(QString, summary);
    QFETCH(QString, checked);
    ComboWindow box(QPoint(100, 100));
    QVERIFY(KitRealPointer::ShowActive(&box.window));
    box.Fill(layout, DLIS_CheckText);
    QSignalSpy changes(box.combo, &QPirelCombobox::itemChange);
    QVERIFY(OpenByClick(box));
    for (int row : clicks)
        ClickRow(box, row);
    // Each click must give one signal, even on select-all, which changes several records at once.
    // Unlike a single choice, the list has to stay open throughout.
    QTRY_COMPARE(changes.count(), clicks.size());
    QVERIFY(box.List()->isVisible());
    QCOMPARE(box.combo->face()->summaryText(), summary);
    for (int i = 0; i < checked.size(); ++i)
        QVERIFY2(box.records[i]->checked == (checked[i] == QLatin1Char('1')), qPrintable(QString::number(i)));
    box.List()->hide();
}

void KitComboBoxTest::pressOutsideOrOnFaceCloses()
{
    ComboWindow box(QPoint(100, 100));
    QVERIFY(KitRealPointer::ShowActive(&box.window));
    box.Fill(QStringLiteral("a,b,c"), DLIS_Text);
    QVERIFY(OpenByClick(box));
    // The point lies inside the 400 x 60 window but clear of the combo box and its list, which
    // both end by x 220.
    KitRealPointer::Click(&box.window, QPoint(380, 50));
    QTRY_VERIFY(!box.List()->isVisible());
    QCOMPARE(box.combo->face()->state(), ePCS_Normal);

    // The window has to be active again after the popup closes before the next click can be relied
    // on to open the list.
    QVERIFY(KitRealPointer::ActivateAfterPopup(&box.window));
    QVERIFY(OpenByClick(box));
    KitRealPointer::Click(box.combo->face(), box.combo->face()->rect().center());
    QTRY_VERIFY(!box.List()->isVisible());
    // The press that closed the list does not open it again.
    QTest::qWait(200);
    QVERIFY(!box.List()->isVisible());
    QCOMPARE(box.combo->face()->state(), ePCS_Normal);
}

// Selects by row, index and value without showing the window. A signal is expected only when a
// different record becomes current; clearing the selection or selecting the same row again is
// silent.
void KitComboBoxTest::programmaticSelection()
{
    ComboWindow box(QPoint(100, 100));
    box.Fill(QStringLiteral("a,b,c"), DLIS_Text);
    QSignalSpy changes(box.combo, &QPirelCombobox::itemChange);
    box.combo->selectItem(box.Row(2));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(box.combo->currentIndex(), 2);
    box.combo->selectIndex(2);
    QCOMPARE(changes.count(), 1);
    // No record has this value, since Fill numbers them from 1. An unknown value clears the
    // selection instead of keeping the old one.
    box.combo->selectItem(0xffffffffffffffffull);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(box.combo->currentData(), static_cast<QPirelDroplistItemData*>(nullptr));
    // Value 2 is the second record, index 1. The ull suffix makes the argument an unsigned 64-bit
    // value rather than an int.
    box.combo->selectItem(2ull);
    QCOMPARE(box.combo->currentData(), box.records[1].get());
    QCOMPARE(changes.count(), 2);
    box.combo->selectIndex(-1);
    QCOMPARE(box.combo->currentIndex(), -1);
    QCOMPARE(changes.count(), 2);
    // The argument is a value and not an index: 3 finds the record at index 2.
    QCOMPARE(box.combo->itemData(3), box.records[2].get());
    QCOMPARE(box.combo->item(9), static_cast<QPirelDroplistItem*>(nullptr));
}

void KitComboBoxTest::removedRowsAndFreedRecords()
{
    ComboWindow box(QPoint(100, 100));
    QVERIFY(KitRealPointer::ShowActive(&box.window));
    box.Fill(QStringLiteral("Lobby,Gate"), DLIS_Text);
    box.combo->selectIndex(1);
    const QPointer<QPirelDroplistItem> row = box.Row(1);
    box.combo->removeitemAll();
    // The rows are deleted through deferred deletion, which waits for the event loop. Sending
    // those events by hand lets the QPointer show at once that the row is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(row.isNull());
    QCOMPARE(box.combo->currentData(), static_cast<QPirelDroplistItemData*>(nullptr));
    QCOMPARE(box.combo->currentIndex(), -1);
    // The caller frees its records: the face still shows the text it showed.
    box.records.clear();
    QCOMPARE(box.combo->face()->text(), QStringLiteral("Gate"));
    // Paints immediately, with the records already freed, so the face has to work from what it
    // kept itself.
    box.combo->face()->repaint();
    QVERIFY(box.List()->items().isEmpty());
}

void KitComboBoxTest::insertedAndUpdatedRowsReact()
{
    ComboWindow box(QPoint(100, 100));
    QVERIFY(KitRealPointer::ShowActive(&box.window));
    box.Fill(QStringLiteral("a,b"), DLIS_Text);
    QPirelDroplistItemData inserted(DLIS_Text);
    inserted.text = QStringLiteral("first");
    box.combo->insertitem(0, &inserted);
    QPirelDroplistItemData updated(DLIS_Text);
    updated.text = QStringLiteral("second");
    // Taken before the update, because updateitem puts a new row object in place of the old one.
    // After the insertion at 0 the rows are first, a, b, so row 1 is a.
    const QPointer<QPirelDroplistItem> replaced = box.Row(1);
    box.combo->updateitem(1, &updated);
    // Index 7 is past the end of three rows, so nothing is added and the count below stays 3.
    box.combo->insertitem(7, &updated);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(replaced.isNull());
    QCOMPARE(box.List()->items().size(), 3);

    QSignalSpy changes(box.combo, &QPirelCombobox::itemChange);
    // Clicks the inserted row and then the replaced one, showing that rows added either way
    // respond. Each click picks a different record, so two signals are expected.
    for (int index : {0, 1}) {
        QVERIFY(OpenByClick(box));
        ClickRow(box, index);
        QTRY_VERIFY(!box.List()->isVisible());
    }
    QCOMPARE(changes.count(), 2);
    QCOMPARE(box.combo->currentData(), &updated);
    // Both records are locals that die before the box, so its rows are removed first.
    box.combo->removeitemAll();
}

// A face without arrows or record, and one with a record but no arrows, paint their
// background and border without touching what is not there.
void KitComboBoxTest::undressedFacePaints()
{
    PaletteData palette;
    palette.setColor(Qt::darkBlue, Qt::yellow, Qt::white);
    // Built directly from palettes, without the factory or setDropdownPm, so it has no arrow
    // images.
    QPirelCombobox combo(palette, palette, nullptr);
    combo.setSize(120, 24);
    const QImage empty = combo.grab().toImage();
    // In a 120 x 24 box, (60, 12) is the middle and shows the background, while (0, 12) lies on
    // the left edge and shows the border.
    QCOMPARE(empty.pixel(60, 12), QColor(Qt::darkBlue).rgb());
    QCOMPARE(empty.pixel(0, 12), QColor(Qt::yellow).rgb());
    QPirelDroplistItemData record(DLIS_Stroke);
    combo.insertitem(&record);
    combo.selectItem(&record);
    QVERIFY(!combo.grab().isNull());
    // The record is declared after the combo box and is destroyed before it, so it must be removed
    // here.
    combo.removeitemAll();
}

// The moc output is included below because the Q_OBJECT class is declared in a source file, not a
// header.
QTEST_MAIN(KitComboBoxTest)
#include "KitComboBoxTest.moc"
