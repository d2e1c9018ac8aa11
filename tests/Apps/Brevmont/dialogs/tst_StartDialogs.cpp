// The dialogs of the program's start on the real skin: the login and program-lock dialogs
// (fields, keys, dragging) and the splash (frames, keys, dragging, branding).
#include "Brevmont.h"
#include "QGlobalConfig.h"
#include "QJvLabel.h"
#include "QProgramLockLogin.h"
#include "QProgramLogin.h"
#include "QSplashDialog.h"
#include "ScreenLockDlg.h"
#include "Utility.h"

#include <Basis/Common/CSkinEntry.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Both dialogs share QBaseDialog and its signals, so the tests work on the base type. Any kind but
// "login" yields the lock dialog.
std::unique_ptr<UI::QBaseDialog> MakeDialog(const QString& kind)
{
    if (kind == QLatin1String("login"))
        return std::make_unique<UI::QProgramLogin>(nullptr);
    return std::make_unique<UI::QProgramLockLogin>(nullptr);
}

// The tests rely on the order of this list: index 0 is the ID field and index 1 the password
// field. Creating the fields in another order would swap them.
QList<QLineEdit*> Fields(QWidget* dialog)
{
    return dialog->findChildren<QLineEdit*>();
}

bool ShowsText(QWidget* parent, const QString& text)
{
    // Looks for a label with exactly this text and ignores whether the label is visible, so a
    // message counts as gone only when its text has been changed or cleared.
    for (const QLabel* label : parent->findChildren<QLabel*>()) {
        if (label->text() == text)
            return true;
    }
    return false;
}

} // namespace

class tst_StartDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void okHandsOnFilledPairsOnly_data();
    void okHandsOnFilledPairsOnly();
    void returnKeepsEscapeCancelsAndFocusStartsInId_data();
    void returnKeepsEscapeCancelsAndFocusStartsInId();
    void onlyTheTitleAreaDrags();
    void lockDialogCancelAndCloseEndIt_data();
    void lockDialogCancelAndCloseEndIt();
    void splashCyclesTheSkinFramesAndDrags();
    void splashBranding_data();
    void splashBranding();
    void lockOverlayLetsKeysAndRightClicksThrough();
};

void tst_StartDialogs::initTestCase()
{
    GUI_SKIN::CSkinEntry* skin = GetSkinLibrary();
    QVERIFY(skin);
    // The tests and the dialogs' helpers reach the skin through the global configuration, so it is
    // set before the first dialog is built.
    QGlobalConfig::GetInstance()->SetSkinLibrary(skin);
}

void tst_StartDialogs::cleanupTestCase()
{
    // Cleared before the library is released, so that the configuration does not keep a pointer to
    // a released skin.
    QGlobalConfig::GetInstance()->SetSkinLibrary(nullptr);
    ReleaseSkinLibrary();
}

void tst_StartDialogs::okHandsOnFilledPairsOnly_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("handedOn");
    for (const char* kind : {"login", "lock"}) {
        QTest::addRow("%s: empty password", kind) << kind << "qorvy" << "" << false;
        QTest::addRow("%s: empty id", kind) << kind << "" << "secret" << false;
        // Only an empty field is refused. Two spaces count as an ID and, as the test checks, are
        // handed on untrimmed.
        QTest::addRow("%s: blank id counts", kind) << kind << "  " << "secret" << true;
        QTest::addRow("%s: pair", kind) << kind << "qorvy" << "Qorvy" << true;
    }
}

void tst_StartDialogs::okHandsOnFilledPairsOnly()
{
    QFETCH(QString, kind);
    QFETCH(QString, id);
    QFETCH(QString, password);
    QFETCH(bool, handedOn);
    std::unique_ptr<UI::QBaseDialog> dialog = MakeDialog(kind);
    QSignalSpy tries(dialog.get(), &UI::QBaseDialog::signalTryLogin);
    dialog->show();
    // A refused attempt first: the next one starts without its message.
    QTest::keyClick(Fields(dialog.get()).at(1), Qt::Key_Return);
    // Both fields are still empty here, so every row starts from a refused attempt with the
    // message showing.
    QVERIFY(ShowsText(dialog.get(), QStringLiteral("Please Insert your ID or Password")));
    Fields(dialog.get()).at(0)->setText(id);
    Fields(dialog.get()).at(1)->setText(password);
    // Return in the password field acts as the OK button.
    QTest::keyClick(Fields(dialog.get()).at(1), Qt::Key_Return);
    // The spy has been listening since before the refused attempt, so a count of 1 also proves
    // that the first attempt emitted nothing.
    QCOMPARE(tries.count(), handedOn ? 1 : 0);
    if (handedOn) {
        QCOMPARE(tries.at(0).at(0).toString(), id);
        QCOMPARE(tries.at(0).at(1).toString(), password);
    }
    // For a filled pair the earlier message must have disappeared; for a half-filled one it must
    // be there.
    QCOMPARE(ShowsText(dialog.get(), QStringLiteral("Please Insert your ID or Password")), !handedOn);
    // Handing on a pair does not close the dialog by itself.
    QVERIFY(dialog->isVisible());
}

void tst_StartDialogs::returnKeepsEscapeCancelsAndFocusStartsInId_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("cancels"); // the dialog has Cancel, which Escape acts as
    QTest::newRow("login") << "login" << false;
    QTest::newRow("lock") << "lock" << true;
}

void tst_StartDialogs::returnKeepsEscapeCancelsAndFocusStartsInId()
{
    QFETCH(QString, kind);
    QFETCH(bool, cancels);
    std::unique_ptr<UI::QBaseDialog> dialog = MakeDialog(kind);
    QSignalSpy escapes(dialog.get(), &UI::QBaseDialog::signalKeyPressEsc);
    QSignalSpy tries(dialog.get(), &UI::QBaseDialog::signalTryLogin);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // focusWidget() names the dialog's own focus child even when the window is not the active one,
    // so the check does not depend on the desktop's activation.
    QCOMPARE(dialog->focusWidget(), Fields(dialog.get()).at(0));
    // Sent to the dialog itself and not to the password field, where Return would act as OK. Here
    // neither key may close the dialog or start a login.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(dialog.get(), key);
    QVERIFY(dialog->isVisible());
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QCOMPARE(escapes.count(), 1);
    QCOMPARE(tries.count(), 0);
    // Both kinds emit the Escape signal once, but only the lock dialog goes away; the login dialog
    // stays open.
    QCOMPARE(dialog->isVisible(), !cancels);
}

void tst_StartDialogs::onlyTheTitleAreaDrags()
{
    UI::QProgramLockLogin dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.move(100, 100);
    QTRY_COMPARE(dialog.pos(), QPoint(100, 100));
    const struct
    {
        QPoint press;
        // The order matters, because both cases start from (100, 100). The press at y = 60 lies
        // below the title area and leaves the dialog there; the press at y = 20 then drags it by
        // (30, 10) to (130, 110).
        QPoint moved;
    } cases[] = {{QPoint(40, 60), QPoint(100, 100)}, {QPoint(40, 20), QPoint(130, 110)}};
    for (const auto& drag : cases) {
        const QPoint start = dialog.mapToGlobal(drag.press);
        QMouseEvent press(QEvent::MouseButtonPress, drag.press, start, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &press);
        // A drag move names no button as its cause but lists the left one as held, as Qt reports
        // it. The same offset is added to the local and the global position.
        QMouseEvent move(QEvent::MouseMove, drag.press + QPoint(30, 10), start + QPoint(30, 10), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &move);
        QTRY_COMPARE(dialog.pos(), drag.moved);
    }
}

void tst_StartDialogs::lockDialogCancelAndCloseEndIt_data()
{
    QTest::addColumn<int>("button");
    // An index into the dialog's buttons in the order findChildren() returns them, so adding or
    // reordering buttons in the dialog shifts these numbers.
    QTest::newRow("close") << 0;
    QTest::newRow("cancel") << 2;
}

void tst_StartDialogs::lockDialogCancelAndCloseEndIt()
{
    QFETCH(int, button);
    UI::QProgramLockLogin dialog(nullptr);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    QSignalSpy tries(&dialog, &UI::QBaseDialog::signalTryLogin);
    dialog.show();
    // Filled in on purpose: with empty fields an attempted login would be refused silently, and
    // the zero count below would prove nothing.
    Fields(&dialog).at(0)->setText(QStringLiteral("qorvy"));
    Fields(&dialog).at(1)->setText(QStringLiteral("qorvy"));
    QTest::mouseClick(dialog.findChildren<QAbstractButton*>().at(button), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(tries.count(), 0);
}

void tst_StartDialogs::splashCyclesTheSkinFramesAndDrags()
{
    UI::QSplashDialog splash(nullptr);
    GUI_SKIN::CSkinEntry* skin = QGlobalConfig::GetInstance()->GetSkinLibrary();
    QList<QPixmap*> expected;
    // Eight frames, skin images 40 to 47 in ascending order. The comparison is by pointer, so the
    // splash must use the skin's own pixmaps and not copies.
    for (int id = 40; id <= 47; ++id)
        expected.append(skin->get_pixmap_image(id)->pixmap);
    QCOMPARE(splash.GetFrames(), expected);
    QCOMPARE(splash.size(), QSize(630, 414));
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    // The animator's frames reach the window: two grabs 0.3 s apart differ.
    const QImage first = splash.grab().toImage();
    QTest::qWait(300);
    QVERIFY(splash.grab().toImage() != first);

    QSignalSpy escapes(&splash, &UI::QSplashDialog::signalKeyPressEsc);
    QTest::keyClick(&splash, Qt::Key_Escape);
    QCOMPARE(escapes.count(), 1);
    // Escape is only reported by the signal; the splash does not close itself.
    QVERIFY(splash.isVisible());

    splash.move(50, 60);
    QTRY_COMPARE(splash.pos(), QPoint(50, 60));
    // A point in the middle of the 630 x 414 splash. Unlike the lock dialog, it can be dragged
    // from outside a title area.
    const QPoint press(300, 200);
    QTest::mousePress(&splash, Qt::LeftButton, Qt::NoModifier, press);
    QMouseEvent move(QEvent::MouseMove, press + QPoint(20, 5), splash.mapToGlobal(press) + QPoint(20, 5), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&splash, &move);
    // The start (50, 60) plus the mouse offset (20, 5).
    QTRY_COMPARE(splash.pos(), QPoint(70, 65));
    QTest::mouseRelease(&splash, Qt::LeftButton, Qt::NoModifier, press);
    QApplication::sendEvent(&splash, &move);
    QCOMPARE(splash.pos(), QPoint(70, 65));
}

void tst_StartDialogs::splashBranding_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<quint32>("code");
    QTest::addColumn<bool>("branded");
    QTest::newRow("NOBRAND") << "NOBRAND" << 0u << true;
    // The company name is compared with its letter case.
    QTest::newRow("other letter case") << "NoBrand" << 0u << false;
    // A code with 5 in its top byte is enough without a company name, so either condition alone
    // brings the branding.
    QTest::newRow("brand code") << "" << (5u << 24) << true;
    QTest::newRow("neither") << "Some Company" << 0u << false;
}

void tst_StartDialogs::splashBranding()
{
    QFETCH(QString, company);
    QFETCH(quint32, code);
    QFETCH(bool, branded);
    UI::QSplashDialog splash(nullptr);
    const QList<UI::QJvLabel*> labels = splash.findChildren<UI::QJvLabel*>();
    QCOMPARE(labels.size(), 3);
    QCOMPARE(labels.at(0)->text(), QStringLiteral(BREVMONT_VERSION));
    const QString ownLine = labels.at(2)->text();
    QVERIFY(ownLine.startsWith(QLatin1String("Copyright")));

    _JVLOGO_INFO_T logo;
    logo.Company = company;
    logo.BrandingCode = code;
    logo.CopyRight = QStringLiteral("Branded copyright");
    logo.TextColor = QColor(10, 200, 30);
    Brevmont::ApplySplashBranding(&splash, logo);
    QCOMPARE(labels.at(2)->text(), branded ? logo.CopyRight : ownLine);
}

void tst_StartDialogs::lockOverlayLetsKeysAndRightClicksThrough()
{
    QWidget below;
    below.resize(300, 200);
    SELVANTAV2::ScreenLockDlg overlay(&below, Qt::WindowFlags());
    below.show();
    overlay.show();
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Backspace}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&overlay, &press);
        // A Qt event starts out as accepted, so it ends up unaccepted only if the overlay ignored
        // it and the plain widget below did not take it either.
        QVERIFY(!press.isAccepted());
    }
    // Escape in particular must not have closed the overlay.
    QVERIFY(overlay.isVisible());
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&overlay, &right);
    QVERIFY(!right.isAccepted());
}

QTEST_MAIN(tst_StartDialogs)
#include "tst_StartDialogs.moc"
