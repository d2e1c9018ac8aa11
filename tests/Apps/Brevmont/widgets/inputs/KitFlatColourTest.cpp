/*
 * Runs Qt Test cases against the flat style and the input widgets built on it: combo box, check
 * box, line edits and address field. Some tests ask the style for rectangles or let it paint into
 * an image and compare pixels; the others put a widget in a real window and drive it with pointer
 * clicks or key events. Each test gets a new parent window from init and loses it in cleanup,
 * which then checks for connection warnings. The pictures come from the shared skin, so a test
 * that changes the skin has to put it back before it ends.
 */
#include "CConnectionWarningGuard.h"
#include "CKitTestEnvironment.h"
#include "KitRealPointer.h"
#include "PsButton.h"
#include "QColorCheckBox.h"
#include "QColorComboBox.h"
#include "QColorIpEdit.h"
#include "QColorLineEdit.h"
#include "QFlatStyle.h"
#include "SearchLineEdit.h"

#include <Basis/Common/CSkinEntry.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleOption>
#include <QtTest>

#include <memory>

namespace {

// Callers dereference the result at once, which relies on initTestCase having stopped the run when
// the skin is absent.
GUI_SKIN::BUTTONIMG* Pictures(quint32 id)
{
    return CKitTestEnvironment::Skin()->get_button_image(id);
}

// A parent that notes the mouse presses handed on to it.
class PressRecorder : public QWidget
{
public:
    // Positions are in this widget's own coordinates, so a press passed on by a child has to
    // arrive already translated.
    QList<QPoint> presses;

protected:
    void mousePressEvent(QMouseEvent* event) override { presses.append(event->pos()); }
};

// Starts from opaque black, so a pixel that nothing paints has a known value and a half
// transparent one blends to a predictable colour. Pictures to be compared are both made here and
// therefore share size and format.
QImage Canvas(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    return image;
}

} // namespace

// Qt Test runs the private slots as test functions, with init and cleanup around every data row. A
// slot ending in _data fills the table for the test of the same name.
class KitFlatColourTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void comboRectangles();
    void checkIndicator_data();
    void checkIndicator();
    void partiallyChecked();
    void itemLines();
    void styleBelongsToItsWidget();
    void colourComboPresses();
    void colourComboLongList();
    void colourCheckBox();
    void editButton();
    void editKeys_data();
    void editKeys();
    void addressField();
    void editLooksAndParent();
    void searchLineHint();

private:
    // Owns the widgets that the tests create with a plain new and this parent; resetting it
    // deletes them too.
    std::unique_ptr<PressRecorder> m_window;
};

void KitFlatColourTest::initTestCase()
{
    // Goes in before any widget exists, because cleanup looks for connection warnings after every
    // test.
    CConnectionWarningGuard::Install();
    QVERIFY2(CKitTestEnvironment::Skin(), "the skin library did not load");
    // A failure in this function makes Qt Test skip all the tests, so none of them has to check
    // the skin or the display again.
    QVERIFY2(KitRealPointer::Available(), "no X display with XTest");
}

void KitFlatColourTest::init()
{
    m_window = std::make_unique<PressRecorder>();
    m_window->setGeometry(100, 100, 500, 300);
}

void KitFlatColourTest::cleanup()
{
    // The window goes first, so that warnings raised while the widgets are being destroyed are
    // still seen by the check below.
    m_window.reset();
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

void KitFlatColourTest::comboRectangles()
{
    QFlatStyle style;
    QStyleOptionComboBox combo;
    combo.rect = QRect(0, 0, 100, 28);
    // In a box 100 wide the arrow takes columns 76 to 89 at full height, which leaves 10 pixels
    // free at the right edge.
    QCOMPARE(style.subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ComboBoxArrow), QRect(76, 0, 14, 28));
    // The edit field and the popup both cover the whole box, so the arrow lies over the field
    // instead of shortening it.
    QCOMPARE(style.subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ComboBoxEditField), combo.rect);
    QCOMPARE(style.subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ComboBoxListBoxPopup), combo.rect);
    QVERIFY(style.subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ScrollBarSlider).isEmpty());
    // An option of the wrong type is passed on purpose: the style has to notice that it is no
    // combo box option and return an empty rectangle, not read fields that are not there.
    QStyleOptionSlider other;
    other.rect = combo.rect;
    QVERIFY(style.subControlRect(QStyle::CC_ComboBox, &other, QStyle::SC_ComboBoxArrow).isEmpty());
    QCOMPARE(style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing), 8);
    QCOMPARE(style.pixelMetric(QStyle::PM_IndicatorWidth), 16);
}

// The column "left" tells whether the box is expected at the left edge or in the middle of the
// cell. The text "empty" counts as a label for this purpose, a null string does not.
void KitFlatColourTest::checkIndicator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("left");
    QTest::newRow("no text") << QString() << false;
    QTest::newRow("hidden label") << QStringLiteral("empty") << true;
    QTest::newRow("label") << QStringLiteral("Record") << true;
}

// Without text the box sits in the middle of its cell; "empty" lays out like a label
// but draws none.
void KitFlatColourTest::checkIndicator()
{
    QFETCH(QString, text);
    QFETCH(bool, left);
    QFlatStyle style;
    QPixmap* off = Pictures(78)->img_normal;
    QPixmap* on = Pictures(79)->img_normal;
    // The style takes the pictures by pointer, the unchecked pair before the checked pair. With
    // State_On set below, one of the last two has to be drawn.
    style.setCheckBoxImage(off, off, on, on);
    QStyleOptionButton option;
    option.rect = QRect(0, 0, 100, 30);
    option.text = text;
    option.state = QStyle::State_Enabled | QStyle::State_On;
    option.palette.setColor(QPalette::WindowText, Qt::white);
    const QSize size = off->size();
    const QRect indicator = style.subElementRect(QStyle::SE_CheckBoxIndicator, &option);
    QCOMPARE(indicator.size(), size);
    // Centred vertically with integer division: a picture 16 high in the 30-pixel cell would start
    // at row 7.
    QCOMPARE(indicator.top(), (30 - size.height()) / 2);
    QCOMPARE(indicator.left(), left ? 0 : (100 - size.width()) / 2);
    const QRect contents = style.subElementRect(QStyle::SE_CheckBoxContents, &option);
    // QRect::right() is the last column inside the rectangle, not the one after it. An indicator
    // 16 wide at column 0 ends at 15, so the contents would start at 23, with 7 free columns
    // between them.
    QCOMPARE(contents.left(), indicator.right() + 8);

    QImage image = Canvas(option.rect.size());
    {
        // The inner scope ends the painter before the image is compared.
        QPainter painter(&image);
        style.drawControl(QStyle::CE_CheckBox, &option, &painter);
    }
    QImage expected = Canvas(option.rect.size());
    QPainter(&expected).drawPixmap(indicator.topLeft(), *on);
    // Glyphs depend on the font in use, so for a drawn label the test asks only that something
    // besides the picture appears. The other two rows must match the bare picture exactly.
    if (text != QLatin1String("Record"))
        QCOMPARE(image, expected);
    else
        QVERIFY(image != expected);
}

// Uses plain blue for unchecked and plain white for checked, so the colour of one pixel tells
// which picture was drawn and how strongly.
void KitFlatColourTest::partiallyChecked()
{
    QFlatStyle style;
    QPixmap off(16, 16);
    off.fill(Qt::blue);
    QPixmap on(16, 16);
    on.fill(Qt::white);
    style.setCheckBoxImage(&off, &off, &on, &on);
    QStyleOptionButton option;
    option.rect = QRect(0, 0, 16, 16);
    // State_NoChange is how Qt marks a partially checked box.
    option.state = QStyle::State_Enabled | QStyle::State_NoChange;
    QImage image = Canvas(option.rect.size());
    {
        QPainter painter(&image);
        style.drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter);
    }
    // The checked picture at half opacity over the black canvas.
    QVERIFY2(qAbs(qRed(image.pixel(8, 8)) - 128) <= 2, qPrintable(QColor(image.pixel(8, 8)).name()));
    // White at half opacity gives equal red and blue, about 128 each. Any share of the blue
    // unchecked picture would lift blue above red.
    QCOMPARE(qBlue(image.pixel(8, 8)), qRed(image.pixel(8, 8)));
}

void KitFlatColourTest::itemLines()
{
    QFlatStyle style;
    QImage image = Canvas(QSize(50, 60));
    QPainter painter(&image);
    // With antialiasing on, a line placed on a pixel boundary would spread over two rows in a
    // weaker colour. The exact comparisons below therefore also check that the style draws its
    // lines sharp.
    painter.setRenderHint(QPainter::Antialiasing);
    QStyleOptionViewItem item;
    // Two items stacked without a gap, covering rows 0 to 29 and 30 to 59.
    for (const int top : {0, 30}) {
        item.rect = QRect(0, top, 50, 30);
        style.drawPrimitive(QStyle::PE_PanelItemViewItem, &item, &painter);
    }
    painter.end();
    const QRgb line = qRgb(28, 45, 63);
    // The first item has a line at its top and its bottom, the second only at its bottom, row 59.
    // Neighbours thus share one line at row 29, and row 30 has to stay black.
    for (const int y : {0, 29, 59})
        QCOMPARE(image.pixel(25, y), line);
    for (const int y : {1, 28, 30, 31, 58})
        QCOMPARE(image.pixel(25, y), qRgb(0, 0, 0));
}

void KitFlatColourTest::styleBelongsToItsWidget()
{
    // The guarded pointer turns null if the application's style is deleted, which the end of the
    // test looks for.
    const QPointer<QStyle> application = QApplication::style();
    auto* box = new UI::QColorComboBox(m_window.get(), CKitTestEnvironment::Container());
    auto* flat = qobject_cast<QFlatStyle*>(box->style());
    QVERIFY(flat);
    // A proxy style owns its base style and deletes it. The base must therefore be a separate
    // instance of the same kind; wrapping the application's own style would destroy that one
    // together with the box.
    QVERIFY(flat->baseStyle() != QApplication::style());
    QCOMPARE(flat->baseStyle()->objectName(), QApplication::style()->objectName());
    const QPointer<QStyle> watched = flat;
    delete box;
    // The flat style dies with its widget, so no style is left behind for each box created.
    QVERIFY(watched.isNull());
    QVERIFY(!application.isNull());
    QCOMPARE(QApplication::style(), application.data());
}

// Follows the combo box through three presses: a left press on the add-more picture, a right press
// beside it and a left press beside it. Only the last one may open the list.
void KitFlatColourTest::colourComboPresses()
{
    // A 16-pixel add-more picture for the time of the test.
    GUI_SKIN::PIXIMG* record = CKitTestEnvironment::Skin()->get_pixmap_image(31);
    QPixmap* skinPicture = record->pixmap;
    QPixmap more(16, 16);
    more.fill(Qt::magenta);
    record->pixmap = &more;
    // The skin is shared by all tests, and a failed check returns from the function early, so a
    // guard restores the pointer. It is declared after the local pixmap and thus runs before that
    // pixmap is destroyed.
    const auto restore = qScopeGuard([record, skinPicture] { record->pixmap = skinPicture; });
    auto* box = new UI::QColorComboBox(m_window.get(), CKitTestEnvironment::Container());
    box->SetSize(QSize(200, 28));
    box->move(20, 20);
    box->setDrawAddMoreButton(true);
    box->addItems({QStringLiteral("Lobby"), QStringLiteral("Gate"), QStringLiteral("Dock")});
    QVERIFY(KitRealPointer::ShowActive(m_window.get()));
    QTRY_VERIFY(box->isVisible());
    box->repaint();
    const QImage shown = box->grab().toImage();
    // The 16-pixel picture fills columns 157 to 172. The two checks after these take the columns
    // on either side, 156 and 173, and so fix both its edges.
    QCOMPARE(shown.pixel(157, 14), QColor(Qt::magenta).rgb());
    QCOMPARE(shown.pixel(172, 14), QColor(Qt::magenta).rgb());
    QVERIFY(shown.pixel(156, 14) != QColor(Qt::magenta).rgb());
    QVERIFY(shown.pixel(173, 14) != QColor(Qt::magenta).rgb());
    QSignalSpy clicked(box, &UI::QColorComboBox::signalComboClicked);
    QSignalSpy adds(box, &UI::QColorComboBox::signalClickedAddMoreBtn);

    // Column 160 lies inside the picture, column 100 used further down lies outside it.
    KitRealPointer::Click(box, QPoint(160, 14));
    QTRY_COMPARE(adds.count(), 1);
    QCOMPARE(adds.at(0).at(0).value<UI::QColorComboBox*>(), box);
    QVERIFY(!box->view()->isVisible());
    KitRealPointer::Click(box, QPoint(100, 14), Qt::RightButton);
    // The count is already 2 because the press on the picture was reported as a combo click as
    // well, in addition to its own signal.
    QTRY_COMPARE(clicked.count(), 2);
    QVERIFY(!box->view()->isVisible());
    KitRealPointer::Click(box, QPoint(100, 14));
    QTRY_VERIFY(box->view()->isVisible());
    QCOMPARE(clicked.count(), 3);
    QCOMPARE(adds.count(), 1);
    box->hidePopup();
}

// Checks the size and place of the popup when there are more entries, ten, than the seven visible
// ones, first with room below and then near the screen's edge.
void KitFlatColourTest::colourComboLongList()
{
    auto* box = new UI::QColorComboBox(m_window.get(), CKitTestEnvironment::Container());
    box->SetSize(QSize(200, 28));
    box->move(20, 20);
    for (int i = 0; i < 10; ++i)
        box->addItem(QStringLiteral("Camera %1").arg(i + 1));
    QVERIFY(KitRealPointer::ShowActive(m_window.get()));
    QCOMPARE(box->maxVisibleItems(), 7);
    box->showPopup();
    QWidget* frame = box->view()->window();
    QTRY_VERIFY(frame->isVisible());
    // The list opens over the box itself, not beneath it. Its height is seven times the box
    // height, 196 pixels, although a single row is 34 high.
    QCOMPARE(frame->geometry(), QRect(box->mapToGlobal(QPoint(0, 0)), QSize(200, 7 * 28)));
    QCOMPARE(box->view()->visualRect(box->model()->index(0, 0)).height(), 34);
    box->hidePopup();

    // Near the bottom of the screen the list is pushed up onto it.
    m_window->move(100, 900);
    // The window system carries out a move with some delay, and the popup's place is computed from
    // the box's position, so the test waits for the move first. In an undecorated window the list
    // would otherwise run from row 920 to 1115, so the check needs a screen that ends no lower
    // than that.
    QTRY_COMPARE(m_window->pos(), QPoint(100, 900));
    box->showPopup();
    QTRY_VERIFY(frame->isVisible());
    QCOMPARE(frame->geometry().bottom(), box->screen()->geometry().bottom());
    box->hidePopup();
}

void KitFlatColourTest::colourCheckBox()
{
    auto* box = new UI::QColorCheckBox(m_window.get(), CKitTestEnvironment::Container());
    box->SetSize(QSize(40, 30));
    QVERIFY(KitRealPointer::ShowActive(m_window.get()));
    QVERIFY(qobject_cast<QFlatStyle*>(box->style()));
    // A right press must leave the state alone; the left press after it shows that the same spot
    // does toggle the box.
    KitRealPointer::Click(box, QPoint(20, 15), Qt::RightButton);
    QVERIFY(!box->isChecked());
    KitRealPointer::Click(box, QPoint(20, 15));
    QTRY_VERIFY(box->isChecked());

    // The checked picture in the middle of the box, nothing else drawn.
    const QImage grab = box->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QPixmap* on = Pictures(79)->img_normal;
    // The same centring as for a box without text: a 16 by 16 picture would start at column 12,
    // row 7.
    const QPoint at((40 - on->width()) / 2, (30 - on->height()) / 2);
    const QImage picture = on->toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QPoint middle(on->width() / 2, on->height() / 2);
    // Compares only the middle pixel, since the background would show through wherever the picture
    // is translucent.
    QCOMPARE(grab.pixel(at + middle), picture.pixel(middle));
}

// Sets the button pictures twice with different sizes. The second call has to reuse the button of
// the first and fit it to the new picture.
void KitFlatColourTest::editButton()
{
    auto* edit = new QColorLineEdit(m_window.get());
    edit->setGeometry(10, 10, 200, 28);
    QPixmap first(14, 14);
    first.fill(Qt::red);
    edit->setButtonImages(&first, &first, &first, &first, &first);
    QPixmap picture(16, 16);
    picture.fill(Qt::green);
    edit->setButtonImages(&picture, &picture, &picture, &picture, &picture);
    QVERIFY(KitRealPointer::ShowActive(m_window.get()));
    QCOMPARE(edit->findChildren<UI::PsButton*>().size(), 1);
    UI::PsButton* button = edit->editButton();
    // The button is 6 pixels from the right edge, 200 - 16 - 6 = 178, and centred vertically, (28
    // - 16) / 2 = 6. The text margin must then exceed 200 - 178 = 22 pixels.
    QCOMPARE(button->geometry(), QRect(178, 6, 16, 16));
    // The text stops short of the button.
    QVERIFY(edit->textMargins().right() > 200 - button->x());
    QSignalSpy search(edit, &QColorLineEdit::signalSearchStart);
    KitRealPointer::Click(button, QPoint(8, 8));
    QTRY_COMPARE(search.count(), 1);
}

// The last column names the signal expected from the field. The value "lineEdit" is no signal
// name: it stands for a key that the field leaves to QLineEdit.
void KitFlatColourTest::editKeys_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("signal");
    QTest::newRow("colour Return") << QStringLiteral("colour") << int(Qt::Key_Return) << 0
                                   << QStringLiteral("returnPressed");
    QTest::newRow("colour keypad Enter") << QStringLiteral("colour") << int(Qt::Key_Enter) << 0
                                         << QStringLiteral("returnPressed");
    QTest::newRow("colour Shift+Return") << QStringLiteral("colour") << int(Qt::Key_Return) << int(Qt::ShiftModifier)
                                         << QStringLiteral("shiftReturnPressed");
    QTest::newRow("colour Escape") << QStringLiteral("colour") << int(Qt::Key_Escape) << 0
                                   << QStringLiteral("escPressed");
    QTest::newRow("search Return") << QStringLiteral("search") << int(Qt::Key_Return) << 0
                                   << QStringLiteral("returnPressed");
    // Here the two fields differ: the colour edit treats keypad Enter like Return, the search edit
    // does not handle it itself.
    QTest::newRow("search keypad Enter") << QStringLiteral("search") << int(Qt::Key_Enter) << 0
                                         << QStringLiteral("lineEdit");
    QTest::newRow("search Escape") << QStringLiteral("search") << int(Qt::Key_Escape) << 0
                                   << QStringLiteral("escPressed");
}

void KitFlatColourTest::editKeys()
{
    QFETCH(QString, edit);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, signal);
    QColorEditBase* field = edit == QLatin1String("colour") ? static_cast<QColorEditBase*>(new QColorLineEdit)
                                                           : new UI::SearchLineEdit;
    // The field has no parent in this test, so the pointer has to delete it, also when a check
    // returns early.
    std::unique_ptr<QColorEditBase> owner(field);
    field->setText(QStringLiteral("cam"));
    QSignalSpy returns(field, &QLineEdit::returnPressed);
    QSignalSpy shiftReturns(field, &QColorEditBase::shiftReturnPressed);
    QSignalSpy escapes(field, &QColorEditBase::escPressed);
    QSignalSpy edited(field, &QLineEdit::editingFinished);
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    // sendEvent delivers the key directly and returns after it was handled, so the counts can be
    // compared at once and neither a window nor focus is needed.
    QApplication::sendEvent(field, &press);
    // QLineEdit emits returnPressed in its own handling too, hence the two accepted values. The
    // editingFinished count further down tells the two paths apart.
    QCOMPARE(returns.count(), signal == QLatin1String("returnPressed") || signal == QLatin1String("lineEdit") ? 1 : 0);
    QCOMPARE(shiftReturns.count(), signal == QLatin1String("shiftReturnPressed") ? 1 : 0);
    QCOMPARE(escapes.count(), signal == QLatin1String("escPressed") ? 1 : 0);
    // Only the line edit's own handling finishes the editing.
    QCOMPARE(edited.count(), signal == QLatin1String("lineEdit") ? 1 : 0);
    // QLineEdit leaves the Enter key unaccepted, so it travels on to the parent; keys that the
    // field handles itself stop here.
    QCOMPARE(press.isAccepted(), signal != QLatin1String("lineEdit"));
}

void KitFlatColourTest::addressField()
{
    auto* edit = new QColorIpEdit(m_window.get());
    edit->setGeometry(10, 10, 200, 28);
    QVERIFY(KitRealPointer::ShowActive(m_window.get()));
    edit->setFocus();
    QSignalSpy returns(edit, &QLineEdit::returnPressed);
    QSignalSpy doubles(edit, &QColorIpEdit::doubleClicked);
    // Puts the cursor at the very start, so that the digits fill the first group.
    edit->home(false);
    // A full group moves on by itself.
    QTest::keyClicks(edit, QStringLiteral("1921681"));
    // The seven digits split into 192, 168 and 1 without a typed dot. Blanks are removed first, as
    // unfilled places in a group may show as spaces.
    QVERIFY2(edit->text().remove(QLatin1Char(' ')).startsWith(QLatin1String("192.168.1")), qPrintable(edit->text()));
    // With the last group still missing, Return must not be reported.
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(returns.count(), 0);
    // The third group has one digit only, so here the dot is what ends it, and 10 goes into the
    // fourth.
    QTest::keyClicks(edit, QStringLiteral(".10"));
    QVERIFY2(edit->IsCompleteAddress(), qPrintable(edit->text()));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(returns.count(), 1);
    // A dot typed after a full group does not skip the next one.
    edit->clear();
    edit->home(false);
    // After 255 the cursor has already moved on, so the dot that follows has to be swallowed.
    // Otherwise the second 255 would land in the third group.
    QTest::keyClicks(edit, QStringLiteral("255.255.255.0"));
    QCOMPARE(edit->text().remove(QLatin1Char(' ')), QStringLiteral("255.255.255.0"));
    // All four groups are filled, but 256 is above the largest value of a group, 255, so the
    // address does not count as complete.
    edit->setText(QStringLiteral("10.0.0.256"));
    QVERIFY(!edit->IsCompleteAddress());
    KitRealPointer::DoubleClick(edit, QPoint(100, 14));
    QTRY_COMPARE(doubles.count(), 1);
    // QLineEdit would select text on a double click; this field only reports it.
    QVERIFY(!edit->hasSelectedText());
}

void KitFlatColourTest::editLooksAndParent()
{
    // The window's first field takes the focus when it is activated.
    auto* first = new QLineEdit(m_window.get());
    first->move(0, 200);
    auto* edit = new QColorLineEdit(m_window.get());
    edit->setGeometry(30, 40, 200, 28);
    // The checks below see the first colour at rest, the third with focus and the fourth when
    // disabled.
    edit->setBackGroundColor(Qt::darkBlue, Qt::darkGreen, Qt::darkRed, Qt::darkGray);
    edit->setBorderColors(Qt::yellow);
    edit->setDrawBorder(true, 1);
    QVERIFY(KitRealPointer::ShowActive(m_window.get()));
    // Grabs the widget anew on each call, so every check sees its present state and not an earlier
    // picture.
    const auto pixel = [edit](int x, int y) { return edit->grab().toImage().pixel(x, y); };
    QCOMPARE(pixel(100, 14), QColor(Qt::darkBlue).rgb());
    // The field is at (30, 40) in the window, so a press at (100, 14) in it has to reach the
    // parent as (130, 54).
    KitRealPointer::Click(edit, QPoint(100, 14));
    QTRY_VERIFY(edit->hasFocus());
    QCOMPARE(pixel(100, 14), QColor(Qt::darkRed).rgb());
    // The parent saw the press at its own coordinates.
    QVERIFY(m_window->presses.contains(QPoint(130, 54)));
    // A one-pixel frame on every side.
    for (const QPoint& edge : {QPoint(0, 14), QPoint(199, 14), QPoint(100, 0), QPoint(100, 27)})
        QCOMPARE(pixel(edge.x(), edge.y()), QColor(Qt::yellow).rgb());
    // One column further in is background again, so the frame is no thicker than the width of 1
    // set above.
    QCOMPARE(pixel(1, 14), QColor(Qt::darkRed).rgb());
    edit->setEnabled(false);
    QCOMPARE(pixel(100, 14), QColor(Qt::darkGray).rgb());
}

// Follows the palette's text colour as focus moves between two fields. The hint colour applies
// only while the search field is both empty and without focus.
void KitFlatColourTest::searchLineHint()
{
    auto* other = new QLineEdit(m_window.get());
    // This field is created first and takes the focus on activation, so the search field starts
    // without it.
    other->move(0, 100);
    auto* edit = new UI::SearchLineEdit(m_window.get());
    edit->setTextColor(Qt::white);
    edit->setHintTextColor(Qt::gray);
    QVERIFY(KitRealPointer::ShowActive(m_window.get()));
    QCOMPARE(edit->palette().color(QPalette::Text), QColor(Qt::gray));
    edit->setFocus();
    QTRY_COMPARE(edit->palette().color(QPalette::Text), QColor(Qt::white));
    other->setFocus();
    QTRY_COMPARE(edit->palette().color(QPalette::Text), QColor(Qt::gray));
    // Once there is text, losing the focus no longer brings the hint colour back.
    edit->setText(QStringLiteral("gate"));
    edit->setFocus();
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    QCOMPARE(edit->palette().color(QPalette::Text), QColor(Qt::white));
}

// The test class is declared in a source file and not in a header, so the code moc generates for
// it has to be included after this macro.
QTEST_MAIN(KitFlatColourTest)
#include "KitFlatColourTest.moc"
