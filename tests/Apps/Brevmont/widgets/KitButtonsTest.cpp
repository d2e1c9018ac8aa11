/*
 * Checks how a family of skinned buttons and colour widgets lays out its contents, picks the state
 * to show, reacts to the mouse and handles tooltips and pictures. The skin is fetched once before
 * the first test and shared through a member; expected pictures, colours and font widths are read
 * from it. Widgets are driven by synthetic events and then judged by their getters, by signal
 * spies or by pixels of a grabbed image. A check for connection warnings follows each test, so a
 * connect that fails at run time can fail a test whose own comparisons pass.
 */
#include "CConnectionWarningGuard.h"
#include "CKitTestEnvironment.h"
#include "KitTestEvents.h"
#include "PirelFactory.h"
#include "PixmapWidget.h"
#include "PsButton.h"
#include "QPirelButton.h"
#include "QSkinDialog.h"
#include "QTextColorButton.h"

#include <Basis/Common/CSkinEntry.h>

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace KitTestEvents;

namespace {

using Btn = QPirelButton;

// A parent that records the mouse presses that reach it.
class PressRecorder : public QWidget
{
public:
    // The buttons in order of arrival. A press on a child lands here only if the child lets it
    // through or sends it on.
    QList<Qt::MouseButton> presses;

protected:
    void mousePressEvent(QMouseEvent* event) override { presses.append(event->button()); }
};

QPixmap Solid(int width, int height, const QColor& colour)
{
    QPixmap pixmap(width, height);
    // A new pixmap has undefined contents until it is filled.
    pixmap.fill(colour);
    return pixmap;
}

// The layout as text: one "kind:x1..x2" per entry, kinds I, T, M and S.
QString LayoutText(const Btn::DrawRects& rects)
{
    QStringList parts;
    for (const auto& entry : rects) {
        const char* kind = entry.first == Btn::eBA_DrawImage ? "I"
            : entry.first == Btn::eBA_DrawText               ? "T"
            : entry.first == Btn::eBA_DrawMovie              ? "M"
                                                             : "S";
        // QRect::right() is left + width - 1, so both ends are inclusive: 16 pixels from x = 12
        // read "12..27", and an empty rectangle at 0 reads "0..-1".
        parts << QStringLiteral("%1:%2..%3").arg(QLatin1String(kind)).arg(entry.second.left()).arg(entry.second.right());
    }
    return parts.join(QLatin1Char(' '));
}

// One of the three selectable button classes, seen the same way.
struct SelectableButton
{
    // Not owned: the makers create the button as a child of the widget they are given, which
    // deletes it.
    QAbstractButton* button;
    // QAbstractButton has no selection query, so the closure keeps the pointer to the concrete
    // class and asks that.
    std::function<bool()> isSelected;
};

using ButtonMaker = std::function<SelectableButton(QWidget*)>;

} // namespace

// Needed to use these types as test data columns. The macro has to stand at global scope, hence
// its place after the unnamed namespace.
Q_DECLARE_METATYPE(ButtonMaker)
Q_DECLARE_METATYPE(QMargins)

class KitButtonsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this after each test function and, for those with data, after each row.
    void cleanup();

    void contentsLayout_data();
    void contentsLayout();
    void pirelStatePriority_data();
    void pirelStatePriority();
    void pressesOnTheThreeButtons_data();
    void pressesOnTheThreeButtons();
    void passThroughReachesButtonAndParent();
    void rememberedTooltips();
    void factoryStyles_data();
    void factoryStyles();
    void factoryPictureAndLineCases();
    void imageButtonLoaders();
    void overlayRectangles_data();
    void overlayRectangles();
    void pixmapWidgetStatePriority();

private:
    // Not owned here. The tests use it without a null check, relying on Qt Test running none of
    // them when initTestCase fails.
    GUI_SKIN::CSkinEntry* m_skin = nullptr;
};

void KitButtonsTest::initTestCase()
{
    CConnectionWarningGuard::Install();
    m_skin = CKitTestEnvironment::Skin();
    QVERIFY2(m_skin, "the skin library did not load");
}

void KitButtonsTest::cleanup()
{
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

// Expected texts list the entries in drawing order with inclusive x ranges. Flags go in as int
// because the type streamed into a row must match its column.
void KitButtonsTest::contentsLayout_data()
{
    QTest::addColumn<int>("attributes");
    QTest::addColumn<QList<int>>("priority");
    QTest::addColumn<int>("widthType");
    QTest::addColumn<int>("marginType");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("normalPicture"); // width of the normal picture, 0 for none
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");

    const int image = Btn::eBA_DrawImage;
    const int text = Btn::eBA_DrawText;
    const QList<int> imageFirst{Btn::eBDP_Image, Btn::eBDP_Text, Btn::eBDP_Movie};
    const QList<int> textFirst{Btn::eBDP_Text, Btn::eBDP_Image, Btn::eBDP_Movie};
    QTest::newRow("colour only") << int(Btn::eBA_DrawBGColor) << imageFirst << 1 << 1 << QMargins() << 0 << 16
                                 << "Abc" << 100 << "";
    // The text takes what is left: the picture covers 12..27, the spacing 28..35, and the text
    // runs from 36 to 100 - 12 - 1 = 87.
    QTest::newRow("picture, spacing, filled text") << (image | text) << imageFirst << 1 << 1
                                                   << QMargins(12, 0, 12, 0) << 8 << 16 << "Abc" << 100
                                                   << "I:12..27 S:28..35 T:36..87";
    // With the text first the picture ends at the right margin: 120 - 12 - 16 = 92. The 8 pixels
    // before it are spacing, and the text fills 12..83.
    QTest::newRow("text first, picture after") << (image | text) << textFirst << 1 << 1 << QMargins(12, 0, 12, 0)
                                               << 8 << 16 << "Abc" << 120 << "T:12..83 S:84..91 I:92..107";
    // Picture and text need 20 + 40 = 60 of 100 pixels; the remaining 40 are split evenly, so the
    // contents start at 20.
    QTest::newRow("centred by weights") << (image | text) << imageFirst << 2 << 2 << QMargins() << 0 << 20
                                        << "Search" << 100 << "I:20..39 T:40..79";
    // The picture bit still yields an entry, but an empty one, and the text gets the full width.
    QTest::newRow("normal picture missing") << (image | text) << imageFirst << 1 << 1 << QMargins() << 0 << 0
                                            << "Abc" << 100 << "I:0..-1 T:0..99";
    // An empty text gets no spacing entry. Its rectangle starts at 0 and is 100 - 24 - 16 = 60
    // pixels wide.
    QTest::newRow("empty text widened last") << (image | text) << imageFirst << 1 << 1 << QMargins(12, 0, 12, 0)
                                             << 8 << 16 << "" << 100 << "I:12..27 T:0..59";
    // Without the picture bit the picture that is set takes no room and no spacing appears: the
    // text covers 5 to 60 - 7 - 1 = 52.
    QTest::newRow("text only, no picture bit") << text << imageFirst << 1 << 1 << QMargins(5, 0, 7, 0) << 4 << 16
                                               << "Abc" << 60 << "T:5..52";
}

void KitButtonsTest::contentsLayout()
{
    QFETCH(int, attributes);
    QFETCH(QList<int>, priority);
    QFETCH(int, widthType);
    QFETCH(int, marginType);
    QFETCH(QMargins, margins);
    QFETCH(int, spacing);
    QFETCH(int, normalPicture);
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, expected);

    QFont* font = m_skin->get_font(34);
    // The "centred by weights" row counts on this width. Checking it first tells a changed font
    // apart from a changed layout.
    QCOMPARE(QFontMetrics(*font).horizontalAdvance(QStringLiteral("Search")), 40);
    // The lower bound of 1 avoids a null pixmap for rows without a normal picture; those rows pass
    // nullptr below instead.
    QPixmap normal = Solid(qMax(normalPicture, 1), 10, Qt::red);
    // Deliberately wider than any normal picture. The over state is queried below, yet the
    // expected widths are those of the normal picture, so contents do not shift when the state
    // changes.
    QPixmap over = Solid(30, 10, Qt::green);
    Btn button(nullptr, Btn::eBtnAttributes(attributes));
    button.resize(width, 30);
    QList<Btn::eBtnDrawPriority> order;
    for (int entry : priority)
        order << Btn::eBtnDrawPriority(entry);
    button.SetDrawPriority(order);
    button.SetTextWidthType(Btn::eBtnTextWidthType(widthType));
    button.SetMarginType(Btn::eBtnMarginType(marginType));
    button.SetContentsMargins(margins);
    button.SetSpacing(spacing);
    button.SetFont(font);
    // The button gets pointers to local pixmaps; they are declared before it and so outlive it.
    button.SetImage(normalPicture ? &normal : nullptr, &over, &over, &over, &over);
    button.setText(text);

    QCOMPARE(LayoutText(button.GetPriorityDrawRect(Btn::eBS_Over)), expected);
    // Vertically each entry spans the height between the margins: 30 pixels give 0..29 when both
    // are 0. Empty entries are skipped.
    for (const auto& entry : button.GetPriorityDrawRect(Btn::eBS_Over)) {
        if (entry.second.isValid()) {
            QCOMPARE(entry.second.top(), margins.top());
            QCOMPARE(entry.second.bottom(), 29 - margins.bottom());
        }
    }
}

// The rows fix the order disabled, pressed, selected, hover, normal. Each turns on a state
// together with those it must win over, and a selection counts only on a selectable button.
void KitButtonsTest::pirelStatePriority_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<bool>("selectable");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("hover");
    QTest::addColumn<int>("expected");

    QTest::newRow("nothing") << true << false << true << false << false << int(Btn::eBS_Normal);
    QTest::newRow("hover") << true << false << true << false << true << int(Btn::eBS_Over);
    QTest::newRow("selected beats hover") << true << false << true << true << true << int(Btn::eBS_Select);
    QTest::newRow("selected shows only when selectable") << true << false << false << true << true
                                                         << int(Btn::eBS_Over);
    QTest::newRow("pressed beats selected") << true << true << true << true << true << int(Btn::eBS_Press);
    QTest::newRow("disabled beats all") << false << true << true << true << true << int(Btn::eBS_Disable);
}

void KitButtonsTest::pirelStatePriority()
{
    QFETCH(bool, enabled);
    QFETCH(bool, pressed);
    QFETCH(bool, selectable);
    QFETCH(bool, selected);
    QFETCH(bool, hover);
    QFETCH(int, expected);

    Btn button(nullptr, selectable ? Btn::eBA_NormalSelect : Btn::eBA_Normal);
    button.resize(40, 20);
    button.SetSelect(selected);
    if (hover)
        SendEnter(&button);
    // The press is not released, so the button is still held down when the state is read.
    if (pressed) {
        // The press toggles the selection of a selectable button: set it back to the row's value.
        QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        button.SetSelect(selected);
    }
    // Disabling comes last, since Qt delivers no mouse press to a disabled widget.
    button.setEnabled(enabled);
    QCOMPARE(int(button.GetCurState()), expected);
}

// The three classes share only QAbstractButton, so each row carries a function that builds a
// selectable button and a way to read its selection. The explicit ButtonMaker gives the lambda the
// type of the column.
void KitButtonsTest::pressesOnTheThreeButtons_data()
{
    QTest::addColumn<ButtonMaker>("make");
    QTest::newRow("QPirelButton") << ButtonMaker([](QWidget* parent) {
        auto* button = new Btn(parent, Btn::eBA_NormalSelect);
        return SelectableButton{button, [button] { return button->IsSelected(); }};
    });
    QTest::newRow("PsButton") << ButtonMaker([](QWidget* parent) {
        auto* button = new UI::PsButton(parent, UI::PsButton::ePSA_Select, QStringLiteral("ps"));
        return SelectableButton{button, [button] { return button->IsSelected(); }};
    });
    QTest::newRow("QTextColorButton") << ButtonMaker([](QWidget* parent) {
        auto* button = new UI::QTextColorButton(parent, UI::QTextColorButton::eTCA_Select, QStringLiteral("tc"));
        return SelectableButton{button, [button] { return button->IsSelected(); }};
    });
}

// Runs one press sequence on each class: the right button does nothing to the button and reaches
// the parent, while the left one toggles the selection on the press and emits clicked on the
// release.
void KitButtonsTest::pressesOnTheThreeButtons()
{
    QFETCH(ButtonMaker, make);
    PressRecorder parent;
    parent.resize(200, 100);
    const SelectableButton made = make(&parent);
    QAbstractButton* button = made.button;
    button->setGeometry(10, 10, 60, 30);
    // The signal is looked up by name because QAbstractButton, the static type here, does not
    // declare it.
    QSignalSpy selectChanges(button, SIGNAL(signalSelectChange(bool)));
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    bool selectedWhenClicked = false;
    // Reads the selection inside the signal: a slot connected to clicked must already find the new
    // state.
    connect(button, &QAbstractButton::clicked, this, [&] { selectedWhenClicked = made.isSelected(); });

    QTest::mousePress(button, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(!made.isSelected());
    QVERIFY(!button->isDown());
    // An unhandled right press travels on to the parent widget.
    QCOMPARE(parent.presses, QList<Qt::MouseButton>{Qt::RightButton});
    QTest::mouseRelease(button, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(clicks.count(), 0);

    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(made.isSelected());
    QVERIFY(button->isDown());
    // One change so far, although the button has not been released: selecting belongs to the
    // press.
    QCOMPARE(selectChanges.count(), 1);
    QCOMPARE(selectChanges.at(0).at(0).toBool(), true);
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(clicks.count(), 1);
    QVERIFY(selectedWhenClicked);

    // The second full click takes the selection back and reports false.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(!made.isSelected());
    QCOMPARE(selectChanges.count(), 2);
    QCOMPARE(selectChanges.at(1).at(0).toBool(), false);
    // Still the single right press from the start; neither left press was passed on.
    QCOMPARE(parent.presses.size(), 1);
}

// Presses are first kept by the buttons, then also passed on once that is switched on. Passing on
// must not cost the button its own press or click.
void KitButtonsTest::passThroughReachesButtonAndParent()
{
    PressRecorder parent;
    parent.resize(200, 100);
    auto* pirel = new Btn(&parent, Btn::eBA_Normal);
    pirel->setGeometry(10, 10, 40, 20);
    auto* image = new UI::PsButton(&parent, 0, QStringLiteral("ps"));
    image->setGeometry(60, 10, 40, 20);

    // The casts give both elements one type, which the braced list in the loop requires.
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(pirel), static_cast<QAbstractButton*>(image)}) {
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(button->isDown());
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }
    QVERIFY(parent.presses.isEmpty());

    pirel->SetNewMouseEvent(true);
    image->SetMouseEventNewSend(true);
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(pirel), static_cast<QAbstractButton*>(image)}) {
        // A fresh spy per button, so each must report exactly one click.
        QSignalSpy clicks(button, &QAbstractButton::clicked);
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(button->isDown());
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(clicks.count(), 1);
    }
    // One press per button; with the option on, each is delivered to the parent once.
    QCOMPARE(parent.presses.size(), 2);
}

// Covers how tooltips interact with selection: which text is remembered, when it is hidden and
// with what duration it returns.
void KitButtonsTest::rememberedTooltips()
{
    Btn pirel(nullptr, Btn::eBA_Normal);
    pirel.SetTooltip(QStringLiteral("Close System"), 3000);
    QCOMPARE(pirel.toolTip(), QStringLiteral("Close System"));
    QCOMPARE(pirel.toolTipDuration(), 3000);

    UI::PsButton image(nullptr, UI::PsButton::ePSA_Select, QStringLiteral("ps"));
    image.resize(40, 20);
    image.ActiveTooltip(QStringLiteral("A"), 2000);
    image.ActiveTooltip(QStringLiteral("B"), 500);
    // The first text stays while the later duration is taken over, so the result is "A" for 500
    // ms.
    QCOMPARE(image.toolTip(), QStringLiteral("A"));
    QCOMPARE(image.toolTipDuration(), 500);
    // This click selects the button, which clears both text and duration.
    QTest::mouseClick(&image, Qt::LeftButton);
    QCOMPARE(image.toolTip(), QString());
    QCOMPARE(image.toolTipDuration(), 0);
    // Deselecting brings the remembered text back with a duration of 1000, not with 2000 or 500
    // from the calls above.
    QTest::mouseClick(&image, Qt::LeftButton);
    QCOMPARE(image.toolTip(), QStringLiteral("A"));
    QCOMPARE(image.toolTipDuration(), 1000);

    UI::QTextColorButton text(nullptr, 0x04, QStringLiteral("tc"));
    text.resize(40, 20);
    text.ActiveTooltip(QStringLiteral("C"), 4000);
    for (int press = 0; press < 2; ++press) {
        // A marker value: finding 1000 afterwards proves that this very click wrote the duration.
        text.setToolTipDuration(7);
        QTest::mouseClick(&text, Qt::LeftButton);
        QCOMPARE(text.toolTip(), QStringLiteral("C"));
        QCOMPARE(text.toolTipDuration(), 1000);
    }
    // With these attributes a click does not undo a selection made in code, and while selected the
    // tooltip is empty.
    text.Select();
    QTest::mouseClick(&text, Qt::LeftButton);
    QVERIFY(text.IsSelected());
    QCOMPARE(text.toolTip(), QString());
}

// One row per button type, numbered as its name says. The attributes are those the type brings by
// itself; the test adds one more through the factory call.
void KitButtonsTest::factoryStyles_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("attributes");
    QTest::addColumn<QList<int>>("backgrounds"); // define colour ids by state index, -1 for none
    QTest::addColumn<bool>("showsText");
    // State index order: normal, pressed, over, disabled, selected.
    QTest::newRow("0") << 0 << 0x1d << QList<int>{9, 2, 10, 9, -1} << false;
    QTest::newRow("1") << 1 << 0x25 << QList<int>{11, 2, 10, 11, -1} << true;
    QTest::newRow("2") << 2 << 0x7a5 << QList<int>{11, 2, 10, 11, -1} << true;
    QTest::newRow("3") << 3 << 0x35 << QList<int>{11, 2, 10, 11, -1} << true;
    QTest::newRow("4") << 4 << 0x7b5 << QList<int>{10, 2, 9, 10, -1} << true;
    QTest::newRow("5") << 5 << 0x17 << QList<int>{10, 2, 9, 10, 10} << false;
    QTest::newRow("6") << 6 << 0x15 << QList<int>{11, 2, 10, 11, -1} << false;
    QTest::newRow("7") << 7 << 0x15 << QList<int>{-1, 2, 9, -1, -1} << false;
    QTest::newRow("8") << 8 << 0x11 << QList<int>{-1, -1, -1, -1, -1} << false;
}

void KitButtonsTest::factoryStyles()
{
    QFETCH(int, type);
    QFETCH(int, attributes);
    QFETCH(QList<int>, backgrounds);
    QFETCH(bool, showsText);

    QWidget parent;
    // The size of -1 by -1 leaves the button unconstrained, as the maximum size check shows. The
    // button is declared after its parent, so it is deleted first and the parent does not delete
    // it again.
    std::unique_ptr<Btn> button(CreatePirelButton(ePirelType(type), QSize(-1, -1), QStringLiteral("Text"), 79,
                                                  eImgType(2), &parent, Btn::eBA_DrawOverlayText));
    QVERIFY(button);
    QCOMPARE(button->parentWidget(), &parent);
    // The extra flag is combined with the type's own attributes and replaces none of them.
    QCOMPARE(int(button->GetAttribute()), attributes | Btn::eBA_DrawOverlayText);
    // Only types 1 to 4 keep the text; the others drop it although it was passed.
    QCOMPARE(button->text(), showsText ? QStringLiteral("Text") : QString());
    QCOMPARE(button->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    for (int state = 0; state < 5; ++state) {
        // State numbers serve as indices into the row, so they must follow the order given there.
        // An entry of -1 expects an invalid colour, meaning that none was set.
        const QColor expected = backgrounds[state] < 0 ? QColor() : *m_skin->get_define_color(quint16(backgrounds[state]));
        QCOMPARE(button->GetDrawBGColor(Btn::eBtnState(state)), expected);
    }
    const GUI_SKIN::BUTTONIMG* pictures = m_skin->get_button_image(79);
    // Types 1 and 2 carry no picture. Types 3 and 4 carry one but none for the selected state:
    // type 3 has the normal picture and a null selected one. The pointers are compared, so the
    // button must use the skin's own pixmaps and no copies.
    const bool pictureStyle = type == 0 || type >= 3;
    QCOMPARE(button->GetDrawPixmap(Btn::eBS_Normal), pictureStyle ? pictures->img_normal : nullptr);
    QCOMPARE(button->GetDrawPixmap(Btn::eBS_Over), pictureStyle ? pictures->img_hover : nullptr);
    const bool selectedPicture = pictureStyle && type != 3 && type != 4;
    QCOMPARE(button->GetDrawPixmap(Btn::eBS_Select), selectedPicture ? pictures->img_selected : nullptr);
}

void KitButtonsTest::factoryPictureAndLineCases()
{
    // One past the last known type: the factory returns null.
    QVERIFY(!CreatePirelButton(ePirelType(9), QSize(10, 10), QString(), 0, eImgType(2), nullptr, Btn::eBA_None));

    std::unique_ptr<Btn> bare(
        CreatePirelButton(ePirelType(8), QSize(22, 22), QString(), 21, eImgType(2), nullptr, Btn::eBA_None));
    // A real size, unlike -1 by -1, is applied at once and also becomes the minimum.
    QCOMPARE(bare->size(), QSize(22, 22));
    QCOMPARE(bare->minimumSize(), QSize(22, 22));
    const GUI_SKIN::BUTTONIMG* search = m_skin->get_button_image(21);
    QCOMPARE(bare->GetDrawPixmap(Btn::eBS_Press), search->img_pressed);
    QCOMPARE(bare->GetDrawPixmap(Btn::eBS_Disable), search->img_disabled);

    // The icon form renders pictures of its own and keeps them alive.
    std::unique_ptr<Btn> icon(
        CreatePirelButton(ePirelType(3), QSize(80, 30), QStringLiteral("Icon"), 4, eImgType(0), nullptr, Btn::eBA_None));
    // With image type 0 the number is looked up among the icon images, not the button images as
    // with type 2 above.
    const GUI_SKIN::ICONIMG* record = m_skin->get_icon_image(4);
    QVERIFY(icon->GetDrawPixmap(Btn::eBS_Normal));
    QCOMPARE(icon->GetDrawPixmap(Btn::eBS_Normal)->size(), record->size);
    QVERIFY(!icon->GetDrawPixmap(Btn::eBS_Select));
    QVERIFY(icon->GetDrawPixmap(Btn::eBS_Disable));

    std::unique_ptr<Btn> selectable(
        CreatePirelButton(ePirelType(5), QSize(30, 30), QString(), 21, eImgType(2), nullptr, Btn::eBA_None));
    // Type 5 toggles on a click, so no SetSelect is needed to reach the selected state.
    QTest::mouseClick(selectable.get(), Qt::LeftButton);
    QCOMPARE(selectable->GetCurState(), Btn::eBS_Select);

    // Made without a parent, so the caller owns the frame and has to delete it.
    std::unique_ptr<QFrame> hline(CreateHLineFrame(Qt::red, 2));
    QVERIFY(!hline->parent());
    QCOMPARE(hline->frameShape(), QFrame::HLine);
    QCOMPARE(hline->lineWidth(), 2);
    // The height is fixed at 1 whatever the line width; the vertical line is fixed in its width
    // likewise.
    QCOMPARE(hline->minimumHeight(), 1);
    QCOMPARE(hline->maximumHeight(), 1);
    std::unique_ptr<QFrame> vline(CreateVLineFrame(Qt::red, 3));
    QCOMPARE(vline->frameShape(), QFrame::VLine);
    QCOMPARE(vline->maximumWidth(), 1);
    QCOMPARE(vline->palette().color(vline->foregroundRole()), QColor(Qt::red));
}

// Walks one button through its ways of getting pictures: a strip cut into frames, separate files,
// and pixmaps owned by the caller. It follows the accepted calls, the resulting sizes and who
// frees what.
void KitButtonsTest::imageButtonLoaders()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Five frames of 10 pixels in different colours, so that a single pixel tells which frame is
    // shown.
    QImage strip(50, 10, QImage::Format_RGB32);
    const QColor frames[5] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan};
    // The painter is a temporary that ends with its statement, so none is active on the image when
    // it is saved.
    for (int i = 0; i < 5; ++i)
        QPainter(&strip).fillRect(i * 10, 0, 10, 10, frames[i]);
    const QString stripFile = folder.filePath(QStringLiteral("strip.png"));
    QVERIFY(strip.save(stripFile));

    QWidget parent;
    auto* button = new UI::PsButton(&parent, UI::PsButton::ePSA_Select | UI::PsButton::ePSA_OverlayImage,
                                    QStringLiteral("ps"));
    // Two frames are too few; three are accepted. The width is then 50 / 3 = 16 in whole pixels,
    // and the button takes on that size.
    QVERIFY(!button->LoadImageEx(stripFile, 2));
    QVERIFY(button->LoadImageEx(stripFile, 3));
    QCOMPARE(button->GetSize(), QSize(16, 10));
    QCOMPARE(button->geometry(), QRect(0, 0, 16, 10));
    QCOMPARE(button->minimumSize(), QSize(16, 10));
    // The strip load makes the button plain: a press no longer shows a selection.
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!button->LoadOverlayImageEx(nullptr, nullptr, nullptr, nullptr, nullptr, 5));

    // A disabled button without a disabled image shows the image of its other state.
    button->setEnabled(false);
    // The first frame covers x 0..15 of the strip, and its first 10 pixels are red, so (2, 2) must
    // be red.
    QCOMPARE(button->grab().toImage().pixelColor(2, 2), QColor(frames[0]));
    button->setEnabled(true);

    // Reloading and replacing free the images the button made, never the caller's.
    QVERIFY(button->LoadImageEx(stripFile, 5));
    QPixmap a = Solid(12, 8, Qt::magenta);
    QPixmap b = Solid(12, 8, Qt::darkGreen);
    // The third picture is required, while the fourth may be null, as the next call shows.
    QVERIFY(!button->ReplacePixmap(&a, &a, nullptr, &a, &a));
    QVERIFY(button->ReplacePixmap(&a, &b, &b, nullptr, &b));
    QVERIFY(button->ReplacePixmap(&b, &a, &a, nullptr, &a));
    // Replacing leaves the size alone: it is still the 50 / 5 = 10 of the strip, although the new
    // pixmaps are 12 by 8. Loading them below does change it.
    QCOMPARE(button->GetSize(), QSize(10, 10));
    QVERIFY(button->LoadImageEx(&a, &a, &a, &b, &a, 5));
    QCOMPARE(button->GetSize(), QSize(12, 8));
    QVERIFY(!button->LoadImageEx(QStringLiteral(""), stripFile, stripFile, QString(), stripFile, 3));
    QVERIFY(button->LoadImageEx(stripFile, stripFile, stripFile, QString(), stripFile, 3));
    // Separate files are not cut into frames, so the size is the whole 50 by 10 picture even with
    // a count of 3.
    QCOMPARE(button->GetSize(), QSize(50, 10));
    // Deleting a child removes it from its parent, which therefore does not delete it a second
    // time.
    delete button;
    QCOMPARE(a.size(), QSize(12, 8));
}

// For a face of 40 by 30 and an overlay of 10 by 8, right-aligned means x = 40 - 10 - 1 = 29 and
// bottom-aligned y = 30 - 8 - 1 = 21, one pixel in from the edge.
void KitButtonsTest::overlayRectangles_data()
{
    QTest::addColumn<int>("align");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("top left") << 0 << QRect(QPoint(0, 0), QPoint(9, 7));
    QTest::newRow("bottom left") << 1 << QRect(QPoint(0, 21), QPoint(9, 28));
    QTest::newRow("top right") << 2 << QRect(QPoint(29, 0), QPoint(38, 7));
    QTest::newRow("bottom right") << 3 << QRect(QPoint(29, 21), QPoint(38, 28));
}

void KitButtonsTest::overlayRectangles()
{
    QFETCH(int, align);
    QFETCH(QRect, expected);
    QPixmap face = Solid(40, 30, Qt::gray);
    QPixmap overlay = Solid(10, 8, Qt::red);
    UI::PsButton button(nullptr, UI::PsButton::ePSA_OverlayImage, QStringLiteral("ps"));
    QVERIFY(button.LoadImageEx(&face, &face, &face, nullptr, &face, 5));
    QVERIFY(button.LoadOverlayImageEx(&overlay, &overlay, &overlay, nullptr, &overlay, 5));
    // Loading alone does not place the overlay; the rectangle stays null until an alignment is
    // set, even for top left.
    QCOMPARE(button.GetOverlayRect(), QRect());
    button.SetOverlayAlign(UI::PsButton::_OverlayAlign(align));
    QCOMPARE(button.GetOverlayRect(), expected);
}

void KitButtonsTest::pixmapWidgetStatePriority()
{
    // Order as setColors takes them: normal, pressed, hover, disabled, selected.
    const QColor colours[5] = {Qt::black, Qt::red, Qt::green, Qt::gray, Qt::blue};
    UI::PixmapWidget widget(nullptr, QStringLiteral("w"));
    widget.resize(40, 20);
    widget.setColors(colours[0], colours[1], colours[2], colours[3], colours[4]);
    QSignalSpy clicks(&widget, &UI::PixmapWidget::clicked);

    // Here clicked comes with the press, from the right button too; the release further down adds
    // no second one.
    QTest::mousePress(&widget, Qt::RightButton);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(widget.getCurrentColor(), colours[1]);
    SendFocus(&widget, QEvent::FocusIn);
    // Focus shows the selected colour and wins over a press that is still held.
    QCOMPARE(widget.getCurrentColor(), colours[4]);
    SendEnter(&widget);
    SendFocus(&widget, QEvent::FocusOut);
    // Focus out clears the press, and the enter under focus set no hover.
    QCOMPARE(widget.getCurrentColor(), colours[0]);
    QTest::mouseRelease(&widget, Qt::RightButton);
    QCOMPARE(clicks.count(), 1);
    // Forcing the selection gives the selected colour without any focus; only disabling overrides
    // it.
    widget.setForceSelect(true);
    QCOMPARE(widget.getCurrentColor(), colours[4]);
    widget.setEnabled(false);
    QCOMPARE(widget.getCurrentColor(), colours[3]);

    // The insets narrow the background; the border stays on the widget's edge.
    QWidget parent;
    // The white parent shows through wherever the inset widget paints nothing.
    parent.setAutoFillBackground(true);
    parent.setPalette(QPalette(Qt::white));
    auto* inset = new UI::PixmapWidget(&parent, QStringLiteral("inset"));
    inset->setGeometry(0, 0, 40, 20);
    inset->setColors(Qt::blue);
    inset->setBorderColor(Qt::red);
    // Of the 40 pixels the background keeps x 3..36, and the parent shows beside it at 2 and 37.
    // The samples are taken at half height, away from the top and bottom border.
    inset->setBGRectAdjusted(3, 0, -3, 0);
    const QImage painted = parent.grab(QRect(0, 0, 40, 20)).toImage();
    QCOMPARE(painted.pixelColor(0, 10), QColor(Qt::red));
    QCOMPARE(painted.pixelColor(2, 10), QColor(Qt::white));
    QCOMPARE(painted.pixelColor(3, 10), QColor(Qt::blue));
    QCOMPARE(painted.pixelColor(36, 10), QColor(Qt::blue));
    QCOMPARE(painted.pixelColor(37, 10), QColor(Qt::white));
    QCOMPARE(painted.pixelColor(39, 10), QColor(Qt::red));

    QPixmap picture = Solid(8, 6, Qt::white);
    // The second argument decides what GetSize reports: 2 gives an empty size, 0 the picture's 8
    // by 6 and 1 the widget's 40 by 20.
    widget.setPixmap(&picture, 2);
    QCOMPARE(widget.GetSize(), QSize(0, 0));
    widget.setPixmap(&picture, 0);
    QCOMPARE(widget.GetSize(), QSize(8, 6));
    widget.setPixmap(&picture, 1);
    QCOMPARE(widget.GetSize(), QSize(40, 20));

    // The dialog selects by focus alone, also while pressed.
    auto* dialog = new UI::QSkinDialog(nullptr, QStringLiteral("d"));
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    dialog->setColors(colours[0], colours[1], colours[2], colours[3], colours[4]);
    QTest::mousePress(dialog, Qt::LeftButton);
    QCOMPARE(dialog->getCurrentColor(), colours[1]);
    SendFocus(dialog, QEvent::FocusIn);
    QCOMPARE(dialog->getCurrentColor(), colours[4]);
    delete dialog;
}

QTEST_MAIN(KitButtonsTest)
#include "KitButtonsTest.moc"
