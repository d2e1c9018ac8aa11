#include "CConnectionWarningGuard.h"
#include "KitTestEvents.h"
#include "QPirelLabel.h"
#include "QPirelLineEdit.h"

#include <QApplication>
#include <QSignalSpy>
#include <QStyle>
#include <QtTest>

#include <thread>

using namespace KitTestEvents;

namespace {

// A parent that records the mouse events handed on to it, with their positions.
class EventRecorder : public QWidget
{
public:
    QList<QPair<QEvent::Type, QPoint>> events;

protected:
    void mousePressEvent(QMouseEvent* event) override { Record(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { Record(event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { Record(event); }

private:
    void Record(QMouseEvent* event) { events.append(qMakePair(event->type(), event->pos())); }
};

} // namespace

class KitLabelEditTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void labelStatePriority_data();
    void labelStatePriority();
    void labelClicks();
    void labelShowsOnlySelectStatusColour();
    void labelSettersFromAnotherThread();
    void labelBorderRows();

    void editKeys_data();
    void editKeys();
    void editStates();
    void editMouseReachesParent();
    void editPaint();
};

void KitLabelEditTest::initTestCase()
{
    CConnectionWarningGuard::Install();
}

void KitLabelEditTest::cleanup()
{
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

void KitLabelEditTest::labelStatePriority_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<bool>("selectable");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("hover");
    QTest::addColumn<int>("expected");
    QTest::newRow("normal") << true << false << true << false << false << int(QPirelLabel::eLS_Normal);
    QTest::newRow("hover") << true << false << true << false << true << int(QPirelLabel::eLS_Over);
    QTest::newRow("selected beats hover") << true << false << true << true << true << int(QPirelLabel::eLS_Select);
    QTest::newRow("not selectable") << true << false << false << true << true << int(QPirelLabel::eLS_Over);
    QTest::newRow("pressed beats selected") << true << true << true << true << true << int(QPirelLabel::eLS_Press);
    QTest::newRow("disabled beats all") << false << true << true << true << true << int(QPirelLabel::eLS_Disable);
}

void KitLabelEditTest::labelStatePriority()
{
    QFETCH(bool, enabled);
    QFETCH(bool, pressed);
    QFETCH(bool, selectable);
    QFETCH(bool, selected);
    QFETCH(bool, hover);
    QFETCH(int, expected);
    QPirelLabel label(QStringLiteral("caption"), nullptr,
                      selectable ? QPirelLabel::eLA_NormalSelect : QPirelLabel::eLA_Normal);
    label.resize(80, 20);
    label.SetSelect(selected);
    if (hover)
        SendEnter(&label);
    if (pressed)
        QTest::mousePress(&label, Qt::LeftButton);
    label.setEnabled(enabled);
    QCOMPARE(int(label.GetCurState()), expected);
}

void KitLabelEditTest::labelClicks()
{
    QPirelLabel selectable(QStringLiteral("a"), nullptr, QPirelLabel::eLA_NormalSelect);
    QSignalSpy clicks(&selectable, &QPirelLabel::sigClicked);
    QTest::mouseClick(&selectable, Qt::LeftButton);
    QVERIFY(selectable.IsSelected());
    QTest::mouseClick(&selectable, Qt::RightButton);
    QVERIFY(!selectable.IsSelected());
    QCOMPARE(clicks.count(), 2);

    QPirelLabel plain(QStringLiteral("b"), nullptr, QPirelLabel::eLA_Normal);
    QSignalSpy plainClicks(&plain, &QPirelLabel::sigClicked);
    plain.SetSelect(true);
    QTest::mouseClick(&plain, Qt::LeftButton);
    QCOMPARE(plainClicks.count(), 1);
    QVERIFY(plain.IsSelected());
    QCOMPARE(plain.GetCurState(), QPirelLabel::eLS_Normal);
}

void KitLabelEditTest::labelShowsOnlySelectStatusColour()
{
    const QColor normal(10, 20, 30);
    const QColor over(200, 0, 0);
    const QColor selected(0, 200, 0);
    for (bool selectable : {false, true}) {
        QPirelLabel label(QStringLiteral("caption"), nullptr,
                          selectable ? QPirelLabel::eLA_NormalSelect : QPirelLabel::eLA_Normal);
        label.resize(80, 20);
        label.SetTextColor(normal, over, over, selected, over);
        label.SetShowOnlySelectStatusTextColor(true);
        SendEnter(&label);
        label.grab();
        QCOMPARE(label.palette().color(QPalette::WindowText), selectable ? normal : over);
        label.SetSelect(true);
        label.grab();
        QCOMPARE(label.palette().color(QPalette::WindowText), selectable ? selected : over);
    }
}

void KitLabelEditTest::labelSettersFromAnotherThread()
{
    QPirelLabel label(QStringLiteral("caption"), nullptr, QPirelLabel::eLA_DrawBGColor);
    label.resize(80, 20);
    const auto setFrom = [&label](const QColor& colour, int times) {
        for (int i = 0; i < times; ++i) {
            label.SetTextColor(colour);
            label.SetBackgroundColors(colour, colour, colour, colour, colour);
        }
    };
    // Painting while another thread changes the style.
    std::thread painter([&] { setFrom(QColor(1, 2, 3), 200); });
    for (int i = 0; i < 20; ++i)
        label.grab();
    painter.join();
    QCoreApplication::processEvents();

    const QColor before = label.palette().color(QPalette::WindowText);
    const QColor colour(4, 5, 6);
    std::thread setter(setFrom, colour, 1);
    setter.join();
    // The style is stored at once; the palette change waits for the label's own thread.
    QCOMPARE(label.GetDrawTextColor(QPirelLabel::eLS_Normal), colour);
    QCOMPARE(label.palette().color(QPalette::WindowText), before);
    QCoreApplication::processEvents();
    QCOMPARE(label.palette().color(QPalette::WindowText), colour);
}

void KitLabelEditTest::labelBorderRows()
{
    const QColor border(250, 0, 0);
    const QColor background(0, 0, 250);
    QPirelLabel label(QStringLiteral(""), nullptr,
                      QPirelLabel::eLA_DrawBGColor | QPirelLabel::eLA_DrawBorder_Left
                          | QPirelLabel::eLA_DrawBorder_Bottom);
    label.setAutoFillBackground(true);
    label.resize(100, 20);
    label.SetBackgroundColors(background, background, background, background, background);
    label.SetBorderColors(border, border, border, border, border);
    label.grab();
    const QImage image = label.grab().toImage();
    QCOMPARE(image.pixelColor(0, 0), border);
    QCOMPARE(image.pixelColor(0, 18), border);
    QCOMPARE(image.pixelColor(98, 18), border);
    QCOMPARE(image.pixelColor(99, 18), background);
    QCOMPARE(image.pixelColor(0, 19), background);
    QCOMPARE(image.pixelColor(1, 17), background);
}

void KitLabelEditTest::editKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("signal");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << "return";
    QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "return";
    QTest::newRow("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << "shift";
    QTest::newRow("Shift+Enter") << int(Qt::Key_Enter) << int(Qt::ShiftModifier | Qt::KeypadModifier) << "shift";
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << "escape";
}

void KitLabelEditTest::editKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, signal);
    QPirelLineEdit edit(nullptr, QPirelLineEdit::eLEA_Normal);
    edit.setText(QStringLiteral("camera one"));
    edit.setSelection(0, 6);
    QSignalSpy returns(&edit, &QLineEdit::returnPressed);
    QSignalSpy finished(&edit, &QLineEdit::editingFinished);
    QSignalSpy shifts(&edit, &QPirelLineEdit::sigShiftReturnPressed);
    QSignalSpy escapes(&edit, &QPirelLineEdit::sigEscPressed);
    QTest::keyClick(&edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(returns.count(), signal == "return" ? 1 : 0);
    QCOMPARE(shifts.count(), signal == "shift" ? 1 : 0);
    QCOMPARE(escapes.count(), signal == "escape" ? 1 : 0);
    // QLineEdit's own key handling would finish the edit.
    QCOMPARE(finished.count(), 0);
    QCOMPARE(edit.text(), QStringLiteral("camera one"));
    QCOMPARE(edit.selectedText(), QStringLiteral("camera"));

    QTest::keyClick(&edit, Qt::Key_X);
    QCOMPARE(edit.text(), QStringLiteral("x one"));
}

void KitLabelEditTest::editStates()
{
    QPirelLineEdit edit(nullptr, QPirelLineEdit::eLEA_Normal);
    QCOMPARE(edit.GetCurState(), QPirelLineEdit::eLES_Empty);
    SendFocus(&edit, QEvent::FocusIn);
    QCOMPARE(edit.GetCurState(), QPirelLineEdit::eLES_Focus);
    SendEnter(&edit);
    SendFocus(&edit, QEvent::FocusOut);
    QCOMPARE(edit.GetCurState(), QPirelLineEdit::eLES_Empty);
    SendEnter(&edit);
    QCOMPARE(edit.GetCurState(), QPirelLineEdit::eLES_Over);
    SendFocus(&edit, QEvent::FocusIn);
    SendLeave(&edit);
    SendFocus(&edit, QEvent::FocusOut);
    QCOMPARE(edit.GetCurState(), QPirelLineEdit::eLES_Empty);
    edit.setText(QStringLiteral("x"));
    QCOMPARE(edit.GetCurState(), QPirelLineEdit::eLES_Normal);
    edit.setEnabled(false);
    QCOMPARE(edit.GetCurState(), QPirelLineEdit::eLES_Disable);
}

void KitLabelEditTest::editMouseReachesParent()
{
    EventRecorder parent;
    parent.resize(300, 100);
    auto* edit = new QPirelLineEdit(&parent, QPirelLineEdit::eLEA_Normal);
    edit->setGeometry(20, 30, 200, 24);
    edit->setText(QStringLiteral("front door camera"));
    QSignalSpy doubleClicks(edit, &QPirelLineEdit::sigDoubleClicked);
    int parentEventsAtSignal = -1;
    QString selectionAtSignal = QStringLiteral("unset");
    connect(edit, &QPirelLineEdit::sigDoubleClicked, this, [&] {
        parentEventsAtSignal = parent.events.size();
        selectionAtSignal = edit->selectedText();
    });

    QTest::mousePress(edit, Qt::LeftButton, Qt::NoModifier, QPoint(2, 12));
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 12), edit->mapToGlobal(QPoint(60, 12)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &move);
    QTest::mouseRelease(edit, Qt::LeftButton, Qt::NoModifier, QPoint(60, 12));
    QVERIFY(!edit->selectedText().isEmpty());
    QCOMPARE(parent.events.size(), 2);
    QCOMPARE(parent.events.at(0), qMakePair(QEvent::MouseButtonPress, QPoint(22, 42)));
    QCOMPARE(parent.events.at(1), qMakePair(QEvent::MouseButtonRelease, QPoint(80, 42)));

    edit->deselect();
    QTest::mouseDClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(10, 12));
    QCOMPARE(doubleClicks.count(), 1);
    QCOMPARE(selectionAtSignal, QString());
    QCOMPARE(parent.events.last(), qMakePair(QEvent::MouseButtonDblClick, QPoint(30, 42)));
    QCOMPARE(parentEventsAtSignal, parent.events.size() - 1);
    QCOMPARE(edit->selectedText(), QStringLiteral("front"));
}

void KitLabelEditTest::editPaint()
{
    const QColor border(250, 0, 0);
    const QColor fill(0, 0, 250);
    QWidget parent;
    parent.resize(200, 50);
    parent.setAutoFillBackground(true);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, Qt::white);
    parent.setPalette(palette);
    auto* edit = new QPirelLineEdit(&parent, QPirelLineEdit::eLEA_DrawBorder_Bottom);
    edit->setGeometry(0, 0, 120, 24);
    edit->SetBackgroundColors(fill, fill, fill, fill, fill);
    edit->SetBorderColors(border, border, border, border, border);
    QImage image = parent.grab(QRect(0, 0, 120, 24)).toImage();
    // Without the colour bit the field shows its parent.
    QCOMPARE(edit->palette().color(QPalette::Base).alpha(), 0);
    QCOMPARE(image.pixelColor(60, 10), QColor(Qt::white));
    QCOMPARE(image.pixelColor(0, 22), border);
    QCOMPARE(image.pixelColor(118, 22), border);
    QCOMPARE(image.pixelColor(119, 22), QColor(Qt::white));
    QCOMPARE(image.pixelColor(60, 23), QColor(Qt::white));

    edit->SetAttribute(QPirelLineEdit::eLEA_DrawBGColor | QPirelLineEdit::eLEA_DrawBorder_Bottom);
    parent.grab();
    image = parent.grab(QRect(0, 0, 120, 24)).toImage();
    QCOMPARE(image.pixelColor(60, 10), fill);

    edit->SetTextCursorWidth(3);
    QCOMPARE(edit->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, edit), 3);
}

QTEST_MAIN(KitLabelEditTest)
#include "KitLabelEditTest.moc"
