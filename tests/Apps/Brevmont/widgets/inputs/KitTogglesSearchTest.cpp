/*
 * Checks the line edits, search box, check boxes and radio boxes that the factory functions make
 * against the pictures, colours and fonts of a loaded skin. If the skin or the pointer is missing,
 * initTestCase fails and Qt Test runs none of the tests. Before every data row init makes a fresh
 * window, which parents most of the widgets, and cleanup deletes it before asking the guard for
 * connection warnings. Clicks go through KitRealPointer, so a test that clicks must first show the
 * window with ShowActive and then wait for the signals.
 */
#include "CConnectionWarningGuard.h"
#include "CKitTestEnvironment.h"
#include "KitRealPointer.h"
#include "PirelInputFactory.h"
#include "QPirelLabel.h"

#include <Basis/Common/CSkinEntry.h>

#include <QHBoxLayout>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Dereferences Skin() unchecked, which relies on initTestCase having verified it.
GUI_SKIN::BUTTONIMG* Pictures(quint32 id)
{
    return CKitTestEnvironment::Skin()->get_button_image(id);
}

// The id is cut to 16 bits, so -1 would ask for 65535. Callers must sort out their -1 marker
// before calling.
QColor Define(int id)
{
    return *CKitTestEnvironment::Skin()->get_define_color(quint16(id));
}

// In the widget's own coordinates, rounded down: a width of 20 gives x = (0 + 19) / 2 = 9.
QPoint Middle(const QWidget* widget)
{
    return widget->rect().center();
}

} // namespace

class KitTogglesSearchTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void factoryRanges_data();
    void factoryRanges();
    void lineEditStyles_data();
    void lineEditStyles();
    void toggleBoxes_data();
    void toggleBoxes();
    void pictureSetsFollowSelection();
    void searchBox();

private:
    std::unique_ptr<QWidget> m_window;
};

void KitTogglesSearchTest::initTestCase()
{
    // Comes before the skin is fetched and the first widget is made, so that the guard is in place
    // for their connections.
    CConnectionWarningGuard::Install();
    QVERIFY2(CKitTestEnvironment::Skin(), "the skin library did not load");
    QVERIFY2(KitRealPointer::Available(), "no X display with XTest");
}

void KitTogglesSearchTest::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->setGeometry(100, 100, 500, 200);
}

void KitTogglesSearchTest::cleanup()
{
    // Deletes the child widgets too, so warnings raised while they are torn down still count for
    // the test that made them.
    m_window.reset();
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

void KitTogglesSearchTest::factoryRanges_data()
{
    QTest::addColumn<QString>("factory");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("made");
    // The number is the highest valid type, not a count: "line edit" yields rows for 0 and 4,
    // which must work, and for 5 and -1, which must not.
    const QList<QPair<QString, int>> lasts{{"line edit", 4}, {"search", 1}, {"check box", 2}, {"radio box", 1}};
    for (const auto& last : lasts) {
        QTest::newRow(qPrintable(last.first + " first")) << last.first << 0 << true;
        QTest::newRow(qPrintable(last.first + " last")) << last.first << last.second << true;
        QTest::newRow(qPrintable(last.first + " past")) << last.first << last.second + 1 << false;
        QTest::newRow(qPrintable(last.first + " negative")) << last.first << -1 << false;
    }
}

void KitTogglesSearchTest::factoryRanges()
{
    QFETCH(QString, factory);
    QFETCH(int, type);
    QFETCH(bool, made);
    // The plain cast lets numbers outside the enumeration through, which the "past" and "negative"
    // rows need.
    const ePirelType style = ePirelType(type);
    QWidget* widget = nullptr;
    if (factory == QLatin1String("line edit"))
        widget = CreatePirelLineEdit(style, QStringLiteral("text"), m_window.get(), QPirelLineEdit::eLEA_None);
    else if (factory == QLatin1String("search"))
        widget = CreatePirelSearch(style, QStringLiteral("text"), m_window.get());
    else if (factory == QLatin1String("check box"))
        widget = CreatePirelCheckBox(style, QStringLiteral("text"), m_window.get());
    else
        widget = CreatePirelRadioBox(style, QStringLiteral("text"), m_window.get());
    QCOMPARE(widget != nullptr, made);
    // A refused type must not leave a half-built child in the window, and an accepted one must
    // really be parented to it.
    QCOMPARE(m_window->findChildren<QWidget*>().isEmpty(), !made);
}

void KitTogglesSearchTest::lineEditStyles_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("font");
    // -1 stands for a style without a background, which then has no focus frame either.
    QTest::addColumn<int>("normalBackground");
    QTest::newRow("0") << 0 << 12 << 37 << 11;
    QTest::newRow("1") << 1 << 12 << 37 << 9;
    QTest::newRow("2") << 2 << 0 << 31 << -1;
    QTest::newRow("3") << 3 << 0 << 37 << -1;
    QTest::newRow("4") << 4 << 12 << 37 << 11;
}

void KitTogglesSearchTest::lineEditStyles()
{
    QFETCH(int, type);
    QFETCH(int, margin);
    QFETCH(int, font);
    QFETCH(int, normalBackground);
    // Made without a parent, so the unique_ptr is the sole owner. With a parent, two owners would
    // compete to delete it.
    std::unique_ptr<QPirelLineEdit> edit(
        CreatePirelLineEdit(ePirelType(type), QStringLiteral("Camera name"), nullptr, QPirelLineEdit::eLEA_None));
    QCOMPARE(edit->parent(), static_cast<QObject*>(nullptr));
    QCOMPARE(edit->placeholderText(), QStringLiteral("Camera name"));
    QCOMPARE(edit->textMargins(), QMargins(margin, 0, margin, 0));
    QCOMPARE(edit->GetDrawFont(QPirelLineEdit::eLES_Normal), CKitTestEnvironment::Skin()->get_font(quint16(font)));
    QCOMPARE(edit->GetDrawTextColor(QPirelLineEdit::eLES_Empty), Define(7));
    const bool framed = normalBackground >= 0;
    // Row 1 expects Define(9); rows 2 and 3 expect an invalid QColor, meaning that no colour is
    // set.
    QCOMPARE(edit->GetDrawBGColor(QPirelLineEdit::eLES_Normal), framed ? Define(normalBackground) : QColor());
    // A frame only while focused.
    for (const auto state : {QPirelLineEdit::eLES_Normal, QPirelLineEdit::eLES_Empty, QPirelLineEdit::eLES_Over,
                             QPirelLineEdit::eLES_Focus, QPirelLineEdit::eLES_Disable}) {
        // Row 0 expects Define(0) for eLES_Focus and no colour for the other four states; row 2
        // expects no colour in all five.
        const bool frame = framed && state == QPirelLineEdit::eLES_Focus;
        QCOMPARE(edit->GetDrawBorderColor(state), frame ? Define(0) : QColor());
    }
}

void KitTogglesSearchTest::toggleBoxes_data()
{
    QTest::addColumn<bool>("radio");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("labelled");
    QTest::addColumn<int>("onPictures");
    // -1 means that the box has no off picture, so its button must return a null pixmap while
    // unselected.
    QTest::addColumn<int>("offPictures");
    QTest::newRow("check 0") << false << 0 << false << 79 << 78;
    QTest::newRow("check 1") << false << 1 << true << 79 << 78;
    QTest::newRow("check 2") << false << 2 << false << 108 << -1;
    QTest::newRow("radio 0") << true << 0 << false << 110 << 109;
    QTest::newRow("radio 1") << true << 1 << true << 110 << 109;
}

// A real click on the box image toggles it, tells the new state after the images
// changed, and the right button changes nothing; the caption follows the type.
void KitTogglesSearchTest::toggleBoxes()
{
    QFETCH(bool, radio);
    QFETCH(int, type);
    QFETCH(bool, labelled);
    QFETCH(int, onPictures);
    QFETCH(int, offPictures);
    // The two factories return different pointer types. Casting one branch to the shared base
    // gives the conditional expression a common type.
    QPirelToggleBox* box = radio ? static_cast<QPirelToggleBox*>(
                                       CreatePirelRadioBox(ePirelType(type), QStringLiteral("Record"), m_window.get()))
                                 : CreatePirelCheckBox(ePirelType(type), QStringLiteral("Record"), m_window.get());
    box->move(20, 20);
    QVERIFY(KitRealPointer::ShowActive(m_window.get()));
    QCOMPARE(box->objectName(), radio ? QStringLiteral("QPirelRadioBox") : QStringLiteral("QPirelCheckBox"));
    QCOMPARE(box->GetLabel() != nullptr, labelled);
    if (labelled) {
        QCOMPARE(box->GetLabel()->text(), QStringLiteral("Record"));
        QCOMPARE(box->GetLabel()->contentsMargins(), QMargins(8, 0, 0, 0));
        QCOMPARE(box->GetLabel()->GetDrawTextColor(QPirelLabel::eLS_Normal), Define(radio ? 15 : 14));
    }
    QPixmap* on = Pictures(quint32(onPictures))->img_normal;
    QPixmap* off = offPictures < 0 ? nullptr : Pictures(quint32(offPictures))->img_normal;
    QPirelButton* button = box->GetButton();
    // The on picture sets the size, as it exists for every type while "check 2" has no off
    // picture.
    QCOMPARE(button->size(), on->size());
    QCOMPARE(button->GetDrawPixmap(QPirelButton::eBS_Normal), off);

    QList<QPair<bool, QPixmap*>> seen;
    // Reads the picture at the moment of the signal. Were the signal sent before the pictures
    // changed, the first entry would pair true with the off picture.
    connect(box, &QPirelToggleBox::sigSelectChange, box, [&](bool selected) {
        seen.append(qMakePair(selected, button->GetDrawPixmap(QPirelButton::eBS_Normal)));
    });
    KitRealPointer::Click(button, Middle(button), Qt::RightButton);
    KitRealPointer::Click(button, Middle(button));
    KitRealPointer::Click(button, Middle(button));
    // Runs the event loop until both left clicks have arrived. The right click must add no entry
    // of its own.
    QTRY_COMPARE(seen.size(), 2);
    QCOMPARE(seen[0], qMakePair(true, on));
    QCOMPARE(seen[1], qMakePair(false, off));
    QVERIFY(!box->IsSelected());
    if (labelled) {
        // The caption is no switch.
        KitRealPointer::Click(box->GetLabel(), Middle(box->GetLabel()));
        QVERIFY(!box->IsSelected());
    }
}

void KitTogglesSearchTest::pictureSetsFollowSelection()
{
    auto* box = new QPirelCheckBox(m_window.get(), QPirelCheckBox::eCA_None);
    // Counts from here on, so it also covers the picture calls and the selection changes made in
    // code.
    QSignalSpy changes(box, &QPirelToggleBox::sigSelectChange);
    QPixmap* on = Pictures(79)->img_normal;
    QPixmap* off = Pictures(78)->img_normal;
    box->SetOffImage(off, off, off, off, off);
    box->SetOnImage(on, on, on, on, on);
    // An unselected box keeps the off pictures whichever set came last.
    QCOMPARE(box->GetButton()->GetDrawPixmap(QPirelButton::eBS_Normal), off);
    box->SetSelect(true);
    QVERIFY(box->IsSelected());
    QCOMPARE(box->GetButton()->GetDrawPixmap(QPirelButton::eBS_Normal), on);
    // Replacing the off set while the box is selected must not bring an off picture onto the
    // button.
    box->SetOffImage(off, off, off, off, off);
    QCOMPARE(box->GetButton()->GetDrawPixmap(QPirelButton::eBS_Normal), on);
    box->DeSelect();
    QCOMPARE(box->GetButton()->GetDrawPixmap(QPirelButton::eBS_Normal), off);
    // SetSelect and DeSelect change the state silently; in these tests only clicks send
    // sigSelectChange.
    QCOMPARE(changes.count(), 0);
    QCOMPARE(box->GetLabel(), static_cast<QPirelLabel*>(nullptr));
    // There is no label to compare, so the check is merely that the call returns without a crash.
    box->SetText(QStringLiteral("nothing"));
}

void KitTogglesSearchTest::searchBox()
{
    // The text passed here must not show up: the placeholder is expected to be "Search" whatever
    // the caller gives.
    QPirelSearch* search = CreatePirelSearch(ePirelType(0), QStringLiteral("ignored"), m_window.get());
    search->setGeometry(10, 10, 300, 34);
    QVERIFY(KitRealPointer::ShowActive(m_window.get()));
    QPirelLineEdit* edit = search->GetPirelLineEdit();
    QPirelButton* button = search->GetPirelButton();
    QCOMPARE(edit->placeholderText(), QStringLiteral("Search"));
    QCOMPARE(button->toolTipDuration(), 3000);
    // 16 pixels left of the field, between field and button, and right of the button.
    QCOMPARE(edit->x(), 16);
    // x + width is the first pixel after the field, so the difference is the exact gap. At a width
    // of 300 the button ends at 284.
    QCOMPARE(button->x() - (edit->x() + edit->width()), 16);
    QCOMPARE(search->width() - (button->x() + button->width()), 16);

    const GUI_SKIN::BUTTONIMG* pictures = Pictures(21);
    // While the field is empty the normal state shows img_pressed; only text in the field brings
    // in img_normal.
    QCOMPARE(button->GetDrawPixmap(QPirelButton::eBS_Normal), pictures->img_pressed);
    QSignalSpy texts(search, &QPirelSearch::sigTextChanged);
    QSignalSpy clicks(search, &QPirelSearch::sigBtnClicked);
    edit->setFocus();
    // Delivered straight to the field, so the button can be checked at once without waiting,
    // unlike the real click below.
    QTest::keyClick(edit, Qt::Key_C);
    QCOMPARE(button->GetDrawPixmap(QPirelButton::eBS_Normal), pictures->img_normal);
    QCOMPARE(button->GetDrawPixmap(QPirelButton::eBS_Over), pictures->img_hover);
    // The pressed state uses img_selected, since img_pressed already serves the empty field.
    QCOMPARE(button->GetDrawPixmap(QPirelButton::eBS_Press), pictures->img_selected);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(button->GetDrawPixmap(QPirelButton::eBS_Normal), pictures->img_pressed);
    // One signal for typing the letter and one for removing it; the second carries the empty text.
    QCOMPARE(texts.count(), 2);
    QCOMPARE(texts.at(1).at(0).toString(), QString());
    KitRealPointer::Click(button, Middle(button));
    QTRY_COMPARE(clicks.count(), 1);
}

// Supplies the QApplication that widgets need. The .moc include must follow because a Q_OBJECT
// class declared in a .cpp file has its meta code compiled there.
QTEST_MAIN(KitTogglesSearchTest)
#include "KitTogglesSearchTest.moc"
