// The About window and the event notice on the real skin, in the started program.
#include "AboutDlg.h"
#include "Brevmont.h"
#include "CLoggedInProgram.h"
#include "CProgramRig.h"
#include "PreferenceProbes.h"
#include "QColorMessageBox.h"
#include "QEventPopupWindowDialog.h"
#include "QGlobalConfig.h"
#include "QPirelLabel.h"
#include "TitlebarEx.h"

#include <Basis/Common/CSkinEntry.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

#include <memory>

using namespace PreferenceProbes;

namespace {

QString LicencePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/eula.txt");
}

QString LicenceAside()
{
    return LicencePath() + QStringLiteral(".aside");
}

// Plays a whole drag on the bar. The real cursor is moved as well as the event sent, so code that
// reads either one sees the same position. The move event is built by hand to carry the held left
// button. The window may have moved by the time of the release, so the global point is mapped to
// the bar again.
void Drag(QWidget* bar, const QPoint& from, const QPoint& by)
{
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, from);
    const QPoint global = bar->mapToGlobal(from) + by;
    QCursor::setPos(global);
    QMouseEvent move(QEvent::MouseMove, bar->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, bar->mapFromGlobal(global));
}

// Samples every 20 ms, so a shorter disappearance can go unnoticed. Zero or negative ms returns
// true at once.
bool VisibleFor(QWidget* widget, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        if (!widget->isVisible())
            return false;
        QTest::qWait(20);
    }
    return true;
}

} // namespace

class tst_AboutAndNotice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void aboutShowsIconVersionDateAndLicence();
    void aboutWithoutLicenceShowsEmptyText();
    void aboutTitleBarMovesAndMaximises();
    void noticeHidesAfterItsDwell();
    void noticeButtonsHideAtOnceAndNoTimerStays_data();
    void noticeButtonsHideAtOnceAndNoTimerStays();
    void noticeIgnoresKeysAndDrags();

private:
    // As the system menu opens it.
    std::unique_ptr<SELVANTAV2::AboutDlg> OpenAbout();

    // Declared before m_program, so it is destroyed after it.
    CProgramRig m_rig;
    CLoggedInProgram m_program;
};

void tst_AboutAndNotice::initTestCase()
{
    // A licence moved aside by an interrupted run comes back first.
    if (QFile::exists(LicenceAside()) && !QFile::exists(LicencePath()))
        QFile::rename(LicenceAside(), LicencePath());
    QVERIFY(m_program.Start(m_rig));
}

void tst_AboutAndNotice::cleanupTestCase()
{
    m_program.Stop();
}

// The version, platform and build date are set before initialize, and the tests then expect them
// in the labels. A window that is not exposed in time only logs a warning; the caller still gets
// the dialog and owns it.
std::unique_ptr<SELVANTAV2::AboutDlg> tst_AboutAndNotice::OpenAbout()
{
    auto dialog = std::make_unique<SELVANTAV2::AboutDlg>(nullptr, Qt::WindowFlags(), m_program.Window(), QString());
    dialog->m_strVersion = QStringLiteral("2.0.0.32");
    dialog->m_strPlatform = QStringLiteral("x64");
    dialog->m_strBuildDate = QStringLiteral("2017.07.28");
    dialog->initialize();
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        qWarning("About not exposed");
    return dialog;
}

void tst_AboutAndNotice::aboutShowsIconVersionDateAndLicence()
{
    std::unique_ptr<SELVANTAV2::AboutDlg> about = OpenAbout();
    GUI_SKIN::CSkinEntry* skin = QGlobalConfig::GetInstance()->GetSkinLibrary();
    // The pixmap pointer is checked before the next line dereferences it.
    QVERIFY(about->iconLabel()->pixmap() && !about->iconLabel()->pixmap()->isNull());
    QCOMPARE(about->iconLabel()->pixmap()->size(), QSize(45, 45));
    QCOMPARE(about->versionLabel()->text(), QStringLiteral("2.0.0.32  x64"));
    QCOMPARE(about->dateLabel()->text(), QStringLiteral("2017.07.28"));
    QFile licence(LicencePath());
    QVERIFY(licence.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(licence.readAll());
    QVERIFY(text.contains(QLatin1String("brevmont")));
    // Both sides are simplified because the browser may hold line breaks and runs of spaces
    // differently from the file.
    QCOMPARE(about->licenceBrowser()->toPlainText().simplified(), text.simplified());
    QCOMPARE(about->size(), QSize(skin->get_coordinate_size(8), skin->get_coordinate_size(9)));
    QCOMPARE(about->titleBar()->TitleLabel()->text(), QStringLiteral("About"));
    QVERIFY(TextsWithMissingGlyphs(about.get()).isEmpty());
    about->grab().save(ScreenshotPath(QStringLiteral("about.png")));
}

void tst_AboutAndNotice::aboutWithoutLicenceShowsEmptyText()
{
    // Renaming must happen before the dialog opens, so that it finds no licence when it loads.
    QVERIFY(QFile::rename(LicencePath(), LicenceAside()));
    std::unique_ptr<SELVANTAV2::AboutDlg> about = OpenAbout();
    const bool empty = about->licenceBrowser()->toPlainText().isEmpty();
    const bool message = qobject_cast<QColorMessageBox*>(QApplication::activeModalWidget()) != nullptr;
    // The file goes back before the results are checked. A failing QVERIFY leaves the function at
    // once, and checking first would leave later tests without a licence. That is why both results
    // are kept in variables.
    QVERIFY(QFile::rename(LicenceAside(), LicencePath()));
    QVERIFY(empty);
    QVERIFY(!message);
    // Without a platform text the version stands alone.
    SELVANTAV2::AboutDlg bare(nullptr, Qt::WindowFlags(), m_program.Window(), QStringLiteral("1.2"));
    bare.initialize();
    QCOMPARE(bare.versionLabel()->text(), QStringLiteral("1.2"));
}

void tst_AboutAndNotice::aboutTitleBarMovesAndMaximises()
{
    std::unique_ptr<SELVANTAV2::AboutDlg> about = OpenAbout();
    SELVANTAV2::TitlebarEx* bar = about->titleBar();
    const QRect area = about->screen()->availableGeometry();
    about->move(area.topLeft() + QPoint(100, 120));
    // Window moves can take effect later, so positions are retried rather than compared once.
    QTRY_COMPARE(about->pos(), area.topLeft() + QPoint(100, 120));
    Drag(bar, QPoint(60, bar->height() / 2), QPoint(40, 30));
    // The drag adds its offset to the start: 100 + 40 = 140 and 120 + 30 = 150.
    QTRY_COMPARE(about->pos(), area.topLeft() + QPoint(140, 150));

    // Its size is fixed: maximising only moves it to the area's corner, and back to the centre.
    QTest::mouseDClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(60, bar->height() / 2));
    QTRY_COMPARE(about->pos(), area.topLeft());
    // Mode 2 is expected after the first double-click, and 0 once the second has brought the
    // window back.
    QCOMPARE(about->windowMode(), 2);
    QTest::mouseDClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(60, bar->height() / 2));
    const QPoint centred(area.left() + (area.width() - about->width()) / 2,
                         area.top() + (area.height() - about->height()) / 2);
    // Allows two pixels in x and y together, as halving an odd remainder can round either way.
    QTRY_VERIFY((about->pos() - centred).manhattanLength() <= 2);
    QCOMPARE(about->windowMode(), 0);

    // Dragged from the corner it returns to normal with the grab point under the cursor.
    QTest::mouseDClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(60, bar->height() / 2));
    QTRY_COMPARE(about->pos(), area.topLeft());
    // A press a quarter of the way along the bar, away from the centre, shows whether the grab
    // point is kept in proportion.
    const QPoint press(bar->width() / 4, bar->height() / 2);
    Drag(bar, press, QPoint(200, 150));
    QCOMPARE(about->windowMode(), 0);
    const QPoint cursor = QCursor::pos();
    // The ratios are percentages of the bar. With a ratio of 25 and a window 400 wide, the cursor
    // should sit at x = 100. The height is scaled by the bar, not by the whole window.
    QTRY_COMPARE(about->mapFromGlobal(cursor).x(), int(bar->GetPressRatioX() / 100.0 * about->width()));
    QCOMPARE(about->mapFromGlobal(cursor).y(), int(bar->GetPressRatioY() / 100.0 * bar->height()));
}

void tst_AboutAndNotice::noticeHidesAfterItsDwell()
{
    UI::QEventPopupWindowDialog notice(nullptr);
    QElapsedTimer shown;
    notice.ShowAutoHide(3);
    // The clock starts just after the notice is shown, so it reads slightly less than the real
    // showing time.
    shown.start();
    QVERIFY(QTest::qWaitForWindowExposed(&notice));
    QCOMPARE(notice.messageLabel()->text(), QStringLiteral("The event has been detected on the device"));
    QVERIFY(TextsWithMissingGlyphs(&notice).isEmpty());
    notice.grab().save(ScreenshotPath(QStringLiteral("event_notice.png")));
    // Time already spent is subtracted: if the exposure and the picture took 200 ms, this watches
    // for 2750 ms more. It ends 50 ms short of the three-second dwell, leaving the hide itself to
    // the next check.
    QVERIFY(VisibleFor(&notice, 2950 - int(shown.elapsed())));
    QTRY_VERIFY_WITH_TIMEOUT(!notice.isVisible(), 2000);
    // The third or the fourth one-second tick, never before the dwell.
    QVERIFY2(shown.elapsed() >= 3000 && shown.elapsed() <= 4300, qPrintable(QString::number(shown.elapsed())));
    // The dwell is back at zero once the notice has hidden itself.
    QCOMPARE(notice.dwellMs(), 0);
}

// The button column is an index into the notice's child buttons, 0 for close and 1 for Done, so it
// depends on the order in which they are created. The last row shows the notice twice to find out
// whether the first showing leaves a timer behind.
void tst_AboutAndNotice::noticeButtonsHideAtOnceAndNoTimerStays_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("twice");
    QTest::newRow("Done") << 1 << false;
    QTest::newRow("close") << 0 << false;
    QTest::newRow("Done after a second showing") << 1 << true;
}

void tst_AboutAndNotice::noticeButtonsHideAtOnceAndNoTimerStays()
{
    QFETCH(int, button);
    QFETCH(bool, twice);
    UI::QEventPopupWindowDialog notice(nullptr);
    notice.ShowAutoHide(5);
    if (twice)
        notice.ShowAutoHide(5);
    QVERIFY(QTest::qWaitForWindowExposed(&notice));
    QTest::mouseClick(notice.findChildren<QAbstractButton*>().at(button), Qt::LeftButton);
    // Checked without waiting: the hide has to happen within the click.
    QVERIFY(!notice.isVisible());
    // Shown again by hand: no tick of an earlier timer hides it.
    notice.show();
    // 2300 ms is long enough for two one-second ticks of a leftover timer.
    QVERIFY(VisibleFor(&notice, 2300));
}

void tst_AboutAndNotice::noticeIgnoresKeysAndDrags()
{
    UI::QEventPopupWindowDialog notice(nullptr);
    // The spy must be attached before the keys are sent.
    QSignalSpy escapes(&notice, &UI::QBaseDialog::signalKeyPressEsc);
    notice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notice));
    notice.move(200, 200);
    QTRY_COMPARE(notice.pos(), QPoint(200, 200));
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(&notice, key);
    // Three keys are sent but one signal is expected: Escape is reported, yet the notice stays
    // open.
    QCOMPARE(escapes.count(), 1);
    QVERIFY(notice.isVisible());
    // Tries a point near the top, where a title bar would take a drag, and one halfway down. The
    // events go straight to the notice with the left button held, so the real cursor plays no
    // part.
    for (const QPoint& press : {QPoint(40, 20), QPoint(40, notice.height() / 2)}) {
        const QPoint start = notice.mapToGlobal(press);
        QMouseEvent down(QEvent::MouseButtonPress, press, start, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&notice, &down);
        QMouseEvent move(QEvent::MouseMove, press + QPoint(50, 40), start + QPoint(50, 40), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&notice, &move);
        // Gives a late window move time to show before the position is compared.
        QTest::qWait(50);
        QCOMPARE(notice.pos(), QPoint(200, 200));
    }
}

// Creates a full QApplication, which widgets need; a guiless main would not do here.
QTEST_MAIN(tst_AboutAndNotice)
#include "tst_AboutAndNotice.moc"
