/*
 * Drives a message box, a waiting dialog and a picture animator through QtTest and checks what
 * they show, return and emit. The skin is fetched once before the tests and kept in a member, from
 * which later tests take fonts and pictures as expected values. Modal boxes are operated by a zero
 * timer queued before exec(), while the waiting dialog and the animator are stepped by hand where
 * exact frames matter and run in real time where only bounds can be checked. A check on connection
 * warnings follows each test.
 */
#include "CBoxLook.h"
#include "CConnectionWarningGuard.h"
#include "CKitTestEnvironment.h"
#include "PsButton.h"
#include "QAnimateImage.h"
#include "QColorMessageBox.h"
#include "QLoaddingDlg.h"
#include "QTextColorButton.h"

#include <Basis/Common/CSkinEntry.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QtTest>

namespace {

// Finds a button by its text, skipping those hidden relative to the box. isVisibleTo() also works
// before the box is on screen. Returns null when nothing matches, so callers verify the result
// before using it.
UI::QTextColorButton* ButtonOf(QColorMessageBox* box, const QString& text)
{
    for (auto* button : box->findChildren<UI::QTextColorButton*>()) {
        if (button->text() == text && button->isVisibleTo(box))
            return button;
    }
    return nullptr;
}

// Each call makes a separate pixmap with its own cacheKey(). Copies share that key, which lets the
// animator tests identify a frame after it has passed through a signal.
QPixmap Solid(const QColor& colour)
{
    QPixmap pixmap(4, 4);
    pixmap.fill(colour);
    return pixmap;
}

} // namespace

class KitDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void messageBoxButtons_data();
    void messageBoxButtons();
    void messageBoxPictures_data();
    void messageBoxPictures();
    void messageBoxLayout();

    void waitDialogTicks();
    void waitDialogTurnsWhileTheCallerWorks();
    void waitDialogCloseButtonAndMessage();
    void waitDialogDeletedMidTick();

    void animatorCycle();
    void animatorRuns();

private:
    // Set once in initTestCase() and not deleted by this class.
    GUI_SKIN::CSkinEntry* m_skin = nullptr;
};

void KitDialogsTest::initTestCase()
{
    CConnectionWarningGuard::Install();
    m_skin = CKitTestEnvironment::Skin();
    // A failure here makes QtTest skip the tests, so they use m_skin without checking it for null.
    QVERIFY2(m_skin, "the skin library did not load");
}

// QtTest calls this after each data row as well as after each plain test, so a warning is reported
// against the row that caused it.
void KitDialogsTest::cleanup()
{
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

void KitDialogsTest::messageBoxButtons_data()
{
    // Done and Escape both make exec() return 0; only the id tells them apart, 4 against -1. A
    // result of 1 is expected for OK and Yes alone.
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("button"); // empty: Escape
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("id");
    QTest::newRow("OK") << 0 << "OK" << 1 << 0;
    QTest::newRow("Cancel") << 0 << "Cancel" << 0 << 1;
    QTest::newRow("Yes") << 1 << "Yes" << 1 << 2;
    QTest::newRow("No") << 1 << "No" << 0 << 3;
    QTest::newRow("Done") << 2 << "Done" << 0 << 4;
    QTest::newRow("Escape, two buttons") << 0 << "" << 0 << -1;
    QTest::newRow("Escape, yes and no") << 1 << "" << 0 << -1;
    QTest::newRow("Escape, done") << 2 << "" << 0 << -1;
}

void KitDialogsTest::messageBoxButtons()
{
    QFETCH(int, role);
    QFETCH(QString, button);
    QFETCH(int, result);
    QFETCH(int, id);
    QColorMessageBox box(QColorMessageBox::Question, QStringLiteral("Request for logout"),
                         QStringLiteral("Are you sure?"), QColorMessageBox::ButtonRole(role), nullptr,
                         CKitTestEnvironment::Container());
    QSignalSpy clicks(&box, &QColorMessageBox::clicked);
    // Queued before exec() because exec() blocks; the lambda then runs inside the box's own event
    // loop.
    QTimer::singleShot(0, &box, [&] {
        if (button.isEmpty()) {
            QTest::keyClick(&box, Qt::Key_Escape);
            return;
        }
        UI::QTextColorButton* target = ButtonOf(&box, button);
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton);
    });
    QCOMPARE(box.exec(), result);
    QCOMPARE(box.clickedButtonId, id);
    // Escape leaves the id at -1 and must emit nothing, while a button press must emit exactly
    // once.
    QCOMPARE(clicks.count(), id < 0 ? 0 : 1);
}

void KitDialogsTest::messageBoxPictures_data()
{
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("picture");
    QTest::newRow("0") << 0 << 22;
    QTest::newRow("information") << 1 << 22;
    // 38 is the skin's question picture, 39 its warning picture.
    QTest::newRow("warning") << 2 << 39;
    QTest::newRow("critical") << 3 << 39;
    QTest::newRow("question") << 4 << 38;
    QTest::newRow("5") << 5 << 22;
}

void KitDialogsTest::messageBoxPictures()
{
    QFETCH(int, icon);
    QFETCH(int, picture);
    QColorMessageBox box(QColorMessageBox::Icon(icon), QString(), QStringLiteral("Saved."), QColorMessageBox::DoneOnly,
                         nullptr, CKitTestEnvironment::Container());
    // The picture is read from a box that has been neither shown nor executed, so it must already
    // be chosen at construction.
    QCOMPARE(CBoxLook::Picture(&box), picture);
}

void KitDialogsTest::messageBoxLayout()
{
    QColorMessageBox done(QColorMessageBox::Information, QStringLiteral("Request for logout"), QStringLiteral("Hi"),
                          QColorMessageBox::DoneOnly, nullptr, CKitTestEnvironment::Container());
    done.show();
    // Geometry is read below, so the window has to be laid out and exposed first.
    QVERIFY(QTest::qWaitForWindowExposed(&done));
    UI::QTextColorButton* button = ButtonOf(&done, QStringLiteral("Done"));
    QVERIFY(button);
    // The single button sits at the right: its row's right margin is 20.
    QCOMPARE(button->mapTo(&done, QPoint(button->width(), 0)).x(), done.width() - 1 - 20);
    // Counts by text alone, hidden buttons included. Two children carry this text, which is why
    // ButtonOf() tests visibility too.
    int doneButtons = 0;
    for (auto* child : done.findChildren<UI::QTextColorButton*>())
        doneButtons += child->text() == QStringLiteral("Done") ? 1 : 0;
    QCOMPARE(doneButtons, 2);
    auto* label = done.findChild<QLabel*>();
    // Short text gets a fixed minimum: 205 fits a floor of 200 plus the same 5 that is added to
    // the measured width below.
    QCOMPARE(label->minimumWidth(), 205);
    for (auto* text : done.findChildren<QLabel*>())
        QVERIFY(!text->text().contains(QStringLiteral("logout")));

    const QString longText(80, QLatin1Char('W'));
    QColorMessageBox wide(QColorMessageBox::Warning, QString(), longText, QColorMessageBox::OkCancel, nullptr,
                          CKitTestEnvironment::Container());
    const int measured = QFontMetrics(*m_skin->get_font(19)).horizontalAdvance(longText);
    // Guards the next check: with a narrower text, the floor for short messages could decide the
    // width instead of the measurement.
    QVERIFY(measured > 200);
    QCOMPARE(wide.findChild<QLabel*>()->minimumWidth(), measured + 5);
    QVERIFY(wide.sizeHint().width() > measured);

    // Several lines: as wide as the widest, not as all of them in a row.
    QColorMessageBox lines(QColorMessageBox::Warning, QString(), longText + QStringLiteral("\nRec A\n") + longText,
                           QColorMessageBox::DoneOnly, nullptr, CKitTestEnvironment::Container());
    QCOMPARE(lines.findChild<QLabel*>()->minimumWidth(), measured + 5);

    // Empty text is a case of its own: the label's minimum is 0, not the 205 of a short message.
    QColorMessageBox empty(QColorMessageBox::Warning, QString(), QString(), QColorMessageBox::OkCancel, nullptr,
                           CKitTestEnvironment::Container());
    QCOMPARE(empty.findChild<QLabel*>()->minimumWidth(), 0);

    // Without a container the box builds no child widgets, yet it must still run modally and
    // return 0 on Escape.
    QColorMessageBox bare(QColorMessageBox::Warning, QString(), QStringLiteral("x"), QColorMessageBox::OkCancel);
    QVERIFY(bare.children().isEmpty());
    QTimer::singleShot(0, &bare, [&] { QTest::keyClick(&bare, Qt::Key_Escape); });
    QCOMPARE(bare.exec(), 0);
}

void KitDialogsTest::waitDialogTicks()
{
    auto* dialog = new QLoaddingDlg(QStringLiteral("Please wait."), nullptr, CKitTestEnvironment::Container());
    QCOMPARE(dialog->size(), QSize(234, 94));
    QCOMPARE(dialog->GetFrameIndex(), 0);
    // Ticks are called directly with no event loop running between them, so the index is exact:
    // three ticks give 3, and five more make eight, which wraps to 0.
    for (int tick = 0; tick < 3; ++tick)
        dialog->slotWaitTimeout();
    QCOMPARE(dialog->GetFrameIndex(), 3);
    QCOMPARE(dialog->IconLabel()->pixmap(Qt::ReturnByValue).cacheKey(), dialog->GetFrame(3)->cacheKey());
    for (int tick = 0; tick < 5; ++tick)
        dialog->slotWaitTimeout();
    QCOMPARE(dialog->GetFrameIndex(), 0);
    // Compares pointers, so the dialog must use the skin's own pixmaps rather than copies. Frame 0
    // is picture 23, frame 3 is picture 26.
    for (int frame = 0; frame < QLoaddingDlg::kFrameCount; ++frame)
        QCOMPARE(dialog->GetFrame(frame), m_skin->get_pixmap_image(quint32(23 + frame))->pixmap);
    delete dialog;
}

void KitDialogsTest::waitDialogTurnsWhileTheCallerWorks()
{
    // The dialog deletes itself at the end of this test; QPointer turns null when that happens.
    QPointer<QLoaddingDlg> dialog =
        new QLoaddingDlg(QStringLiteral("Searching..."), nullptr, CKitTestEnvironment::Container());
    dialog->show();
    QSet<int> seen;
    QElapsedTimer clock;
    clock.start();
    // The caller's loop: busy, and processing events through the message once in a while.
    while (seen.size() < QLoaddingDlg::kFrameCount && clock.elapsed() < 3000) {
        QThread::msleep(20);
        dialog->setMessage(QStringLiteral("Searching %1").arg(clock.elapsed()));
        seen.insert(dialog->GetFrameIndex());
    }
    QCOMPARE(seen.size(), QLoaddingDlg::kFrameCount);
    // The loop's 3000 ms limit only ends a run that is stuck; passing requires every frame to be
    // seen within 2000 ms.
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    dialog->slotClickedButton();
    QTRY_VERIFY(dialog.isNull());
}

void KitDialogsTest::waitDialogCloseButtonAndMessage()
{
    QLoaddingDlg withContainer(QStringLiteral("a"), nullptr, CKitTestEnvironment::Container());
    QVERIFY(!withContainer.CloseButton()->isVisibleTo(&withContainer));
    withContainer.SetHideCloseBtn(false);
    QVERIFY(withContainer.CloseButton()->isVisibleTo(&withContainer));

    auto* dialog = new QLoaddingDlg(QStringLiteral("Connecting"), nullptr, m_skin);
    // Keeps the dialog alive if it is closed, since the test goes on using it and deletes it
    // itself.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(dialog->CloseButton()->isVisibleTo(dialog));
    QSignalSpy exits(dialog, &QLoaddingDlg::signalExitLoading);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QTest::mouseClick(dialog->CloseButton(), Qt::LeftButton);
    // The click is reported through the signal, and the dialog stays visible afterwards.
    QCOMPARE(exits.count(), 1);
    QVERIFY(dialog->isVisible());

    const int before = dialog->MessageLabel()->minimumWidth();
    dialog->setMessage(QString());
    // An empty message leaves the label's minimum width as it was.
    QCOMPARE(dialog->MessageLabel()->minimumWidth(), before);
    const QString wide(60, QLatin1Char('M'));
    dialog->setMessage(wide);
    QCOMPARE(dialog->MessageLabel()->minimumWidth(),
             QFontMetrics(dialog->MessageLabel()->font()).horizontalAdvance(wide) + 5);
    // The wider label does not resize the dialog.
    QCOMPARE(dialog->size(), QSize(234, 94));
    delete dialog;
}

void KitDialogsTest::waitDialogDeletedMidTick()
{
    for (int round = 0; round < 5; ++round) {
        auto* dialog = new QLoaddingDlg(QStringLiteral("x"), nullptr, CKitTestEnvironment::Container());
        dialog->show();
        // Waits of 40, 70, 100, 130 and 160 ms make the deletion fall at different moments of the
        // animation.
        QTest::qWait(40 + round * 30);
        // An advance still queued for the dialog is dropped with it.
        dialog->onDrawIcon();
        QElapsedTimer clock;
        clock.start();
        delete dialog;
        // Deletion must not block for long, even with an advance just requested.
        QVERIFY(clock.elapsed() < 150);
        // Runs whatever is still queued after the deletion, so a late call into the dead dialog
        // would surface in this round.
        QCoreApplication::processEvents();
    }
}

void KitDialogsTest::animatorCycle()
{
    QPixmap a = Solid(Qt::red);
    QPixmap b = Solid(Qt::green);
    QPixmap c = Solid(Qt::blue);
    QList<QPixmap*> frames{&a, &b, &c};
    UI::QAnimateImage animator;
    animator.setPixmapList(frames);
    QSignalSpy emitted(&animator, &UI::QAnimateImage::frameChanged);
    QCOMPARE(animator.getCurrentPixmap().cacheKey(), a.cacheKey());
    // The animator lives in this thread, so the call by name runs at once and its effect can be
    // checked on the next line.
    QMetaObject::invokeMethod(&animator, "changeImage");
    QCOMPARE(animator.getCurrentPixmap().cacheKey(), b.cacheKey());
    QMetaObject::invokeMethod(&animator, "changeImage");
    QMetaObject::invokeMethod(&animator, "changeImage");
    QCOMPARE(animator.getCurrentPixmap().cacheKey(), a.cacheKey());
    QMetaObject::invokeMethod(&animator, "changeImage");
    QCOMPARE(emitted.count(), 4);
    // The signal carries the frame that was current before the step: the first call emits a and
    // leaves b current. Four calls therefore emit a, b, c, a.
    const qint64 order[] = {a.cacheKey(), b.cacheKey(), c.cacheKey(), a.cacheKey()};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(emitted.at(i).at(0).value<QPixmap>().cacheKey(), order[i]);

    UI::QAnimateImage empty;
    QSignalSpy none(&empty, &UI::QAnimateImage::frameChanged);
    QMetaObject::invokeMethod(&empty, "changeImage");
    QVERIFY(empty.getCurrentPixmap().isNull());
    QCOMPARE(none.count(), 0);

    // A file that cannot be loaded still counts as a frame: one step emits one null pixmap,
    // whereas an empty list emits nothing.
    UI::QAnimateImage files(QStringList{QStringLiteral("/nonexistent/frame.png")});
    QSignalSpy loaded(&files, &UI::QAnimateImage::frameChanged);
    QMetaObject::invokeMethod(&files, "changeImage");
    QCOMPARE(loaded.count(), 1);
    QVERIFY(loaded.at(0).at(0).value<QPixmap>().isNull());
}

void KitDialogsTest::animatorRuns()
{
    QPixmap a = Solid(Qt::red);
    QPixmap b = Solid(Qt::green);
    QList<QPixmap*> frames{&a, &b};
    UI::QAnimateImage animator;
    animator.setPixmapList(frames);
    animator.setTimerSec(0.05);
    QList<Qt::HANDLE> threads;
    // Passing this as context delivers the frames in the test's thread, so the list needs no lock.
    connect(&animator, &UI::QAnimateImage::frameChanged, this,
            [&](const QPixmap&) { threads.append(QThread::currentThreadId()); });
    animator.start();
    // A second start must not double the rate. At 50 ms, 400 ms gives about 8 frames; two runs at
    // once would give about 16, above the limit of 10.
    animator.start();
    QTest::qWait(400);
    animator.stop();
    // Queued to the receiver's thread, one frame per period.
    QVERIFY2(threads.size() >= 4 && threads.size() <= 10, qPrintable(QString::number(threads.size())));
    QVERIFY(threads.count(QThread::currentThreadId()) == threads.size());

    // Started again right after a stop, and with a period under a millisecond.
    animator.setTimerSec(0.0005);
    animator.start();
    QTest::qWait(200);
    animator.stop();
    // Lets frames already queued at the stop arrive before they are counted.
    QTest::qWait(20);
    // Includes the 4 to 10 frames of the first run, so exceeding 30 takes at least 21 new ones.
    const int fast = threads.size();
    QVERIFY2(fast > 30 && fast < 400, qPrintable(QString::number(fast)));

    UI::QAnimateImage idle;
    QSignalSpy none(&idle, &UI::QAnimateImage::frameChanged);
    // Starting without any frames is allowed and must stay silent.
    idle.start();
    QTest::qWait(50);
    QCOMPARE(none.count(), 0);
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it; otherwise its meta-object code would be missing at link time.
QTEST_MAIN(KitDialogsTest)
#include "KitDialogsTest.moc"
