/*
 * Drives a real export dialog through its widgets and public calls, then compares what it shows
 * with what choice() reports. The video folder and the camera are set up once, while init() builds
 * a new manager and dialog for each test row. Expected paths start with Folder() because the
 * preferences are pointed at that temporary directory before the first dialog exists. Size answers
 * are simulated by calling slotExportSize() directly, so no device has to reply.
 */
#include "CConnectionWarningGuard.h"
#include "CKitTestEnvironment.h"
#include "ClipExportSetupDlg.h"
#include "JOVPlayBackCtrlManager.h"
#include "PsButton.h"
#include "QExportTblView.h"
#include "QGlobalConfig.h"
#include "QJOVDateTimePickWidget.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Reads the day and time as UTC, so the seconds, and the file names derived from them, do not
// shift with the time zone of the machine running the test.
quint64 Wall(const QDate& day, const QTime& time)
{
    return quint64(QDateTime(day, time, Qt::UTC).toSecsSinceEpoch());
}

const quint64 kRecStart = Wall(QDate(2017, 10, 27), QTime(22, 0));
const quint64 kRecEnd = Wall(QDate(2017, 10, 29), QTime(22, 0));
const quint64 kStart = Wall(QDate(2017, 10, 28), QTime(10, 0));
// One minute after kStart, so 10:01:00. It has to stay below kStart, because these constants are
// computed at start-up in the order they are written.
const quint64 kEnd = kStart + 60;

} // namespace

// The clip export dialog's own rules on a camera without a device session: proposed path,
// typed names, range clamping, format toggles and size texts.
class tst_ClipExportDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void initialState();
    void typedNamesAreCleaned_data();
    void typedNamesAreCleaned();
    void startPastTheEndStopsOneSecondBefore();
    void formatToggles_data();
    void formatToggles();
    void sizeTexts_data();
    void sizeTexts();
    void onlyTheLatestEstimateIsShown();
    void nothingCheckedAsksNothing();

private:
    // Finds the button by object name. findChild() returns null when nothing matches and the tests
    // dereference the result at once, so the names used here must follow the dialog's.
    UI::PsButton* Toggle(const char* name) const { return m_dialog->findChild<UI::PsButton*>(name); }
    QString Folder() const { return m_folder.path(); }

    QTemporaryDir m_folder;
    // Declared before the dialog, which is built on a raw pointer to it: members are destroyed in
    // reverse order, so the dialog goes first even without cleanup().
    std::unique_ptr<JOVPlayBackCtrlManager> m_manager;
    std::unique_ptr<ClipExportSetupDlg> m_dialog;
    TySpDeviceInfo m_camera;
};

void tst_ClipExportDialog::initTestCase()
{
    CConnectionWarningGuard::Install();
    QVERIFY(CKitTestEnvironment::Skin());
    QVERIFY(m_folder.isValid());
    QGlobalConfig* config = QGlobalConfig::GetInstance();
    // Works on a copy of the current preferences and changes just the folder, so the other
    // settings are adopted as they were.
    _PREFERENCE_DATA preference = config->GetPreferenceData();
    preference.video_path = Folder();
    config->AdoptPreferenceData(preference);
    m_camera = TySpDeviceInfo(new DEVICE_INFO);
    m_camera->SetDeviceType(JV_DEVICE_TYPE_ONVIF_CAMERA);
    m_camera->SetGuid(QGlobalConfig::CreateGUID());
    m_camera->SetDeviceName(QStringLiteral("Gate"));
}

void tst_ClipExportDialog::init()
{
    m_manager = std::make_unique<JOVPlayBackCtrlManager>(QGlobalConfig::GetInstance(), nullptr);
    // The recording spans 48 hours around the one-minute export range, which leaves room on both
    // sides; clamping in these tests therefore comes from the export end, not from the recording.
    m_manager->initialize(kRecStart, kRecEnd);
    m_dialog = std::make_unique<ClipExportSetupDlg>(m_manager.get(), CKitTestEnvironment::Skin(), nullptr);
    m_dialog->initState(m_camera, kRecStart, kRecEnd, kStart, kEnd);
    m_dialog->show();
    // The tests set focus and send keys and clicks, so they wait until the window is really on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
}

void tst_ClipExportDialog::cleanup()
{
    // The dialog is released before the manager it points to, and the warnings are checked last so
    // that tear-down is covered too.
    m_dialog.reset();
    m_manager.reset();
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

// Video file, high stream, the viewer and password toggles cleared and disabled, and the
// path named after the start; a camera's own row is checked.
void tst_ClipExportDialog::initialState()
{
    QVERIFY(Toggle("VideoSelect")->IsSelected());
    QVERIFY(!Toggle("ViewerSelect")->IsSelected());
    QVERIFY(!Toggle("ViewerSelect")->isEnabled());
    QVERIFY(!Toggle("PasswordSelect")->IsSelected());
    QVERIFY(!Toggle("PasswordSelect")->isEnabled());
    QVERIFY(!m_dialog->passwordEdit()->isEnabled());
    QVERIFY(Toggle("HighStream")->IsSelected());
    QVERIFY(!Toggle("LowStream")->IsSelected());
    // The start 2017-10-28 10:00:00 becomes 20171028100000. The [CH] mark stays literal in the
    // dialog; it is replaced by channel numbers when the task is built.
    QCOMPARE(m_dialog->pathEdit()->text(), Folder() + "/20171028100000_[CH].mp4");
    QCOMPARE(m_dialog->choice().format, int(ClipExportChoice::FormatVideoFile));
    QVERIFY(m_dialog->choice().mainStream);
    // value(0) yields a default-constructed handle when nothing is checked, so that case fails the
    // comparison instead of reading past the end.
    QCOMPARE(m_dialog->getCheckedDevices().value(0), m_camera);
    QCOMPARE(m_dialog->startPicker()->dateTime(), QDateTime(QDate(2017, 10, 28), QTime(10, 0), Qt::UTC));
    QVERIFY(CKitTestEnvironment::SaveScreenshot(m_dialog->grab().toImage(), "clip-export-dialog.png"));
}

void tst_ClipExportDialog::typedNamesAreCleaned_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("path");
    // %1 stands for the temporary folder, known only at run time. Here ':' and '?' are dropped,
    // the mark goes in before the extension, and the preferred folder is put in front:
    // "Cam:1?.mp4" gives "Cam1_[CH].mp4".
    QTest::newRow("forbidden characters, no folder") << "Cam:1?.mp4" << "%1/Cam1_[CH].mp4";
    QTest::newRow("upper-case extension") << "Yard.MP4" << "%1/Yard_[CH].mp4";
    QTest::newRow("channel mark typed") << "%1/Dock_[CH].mp4" << "%1/Dock_[CH].mp4";
    QTest::newRow("blank after cleaning keeps the name") << "<>|.mp4" << "%1/20171028100000_[CH].mp4";
    QTest::newRow("missing folder is refused") << "/no/such/folder/x.mp4" << "%1/20171028100000_[CH].mp4";
}

void tst_ClipExportDialog::typedNamesAreCleaned()
{
    QFETCH(QString, typed);
    QFETCH(QString, path);
    QLineEdit* edit = m_dialog->pathEdit();
    edit->setFocus();
    edit->selectAll();
    // replace() leaves a typed text without %1 untouched, whereas arg() warns when there is no
    // place marker. It edits in place, hence the temporary copy.
    QTest::keyClicks(edit, QString(typed).replace("%1", Folder()));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(edit->text(), path.arg(Folder()));
    QCOMPARE(m_dialog->choice().path, path.arg(Folder()));
}

// A start typed past the end becomes the end less one second, and the timeline's export
// range follows it.
void tst_ClipExportDialog::startPastTheEndStopsOneSecondBefore()
{
    QSignalSpy range(m_manager.get(), &JOVPlayBackCtrlManager::changeExportRange);
    QTimeEdit* time = m_dialog->startPicker()->timeField();
    time->setFocus();
    // Only the time field changes, so the date stays 28 October. 10:05:00 lies past the end at
    // 10:01:00 and is pulled back to 10:00:59.
    time->setTime(QTime(10, 5, 0));
    QCOMPARE(m_dialog->exportStart(), kEnd - 1);
    QCOMPARE(m_dialog->startPicker()->dateTime(), QDateTime(QDate(2017, 10, 28), QTime(10, 0, 59), Qt::UTC));
    QCOMPARE(m_manager->getExportStartTime(), kEnd - 1);
    QCOMPARE(m_manager->getExportEndTime(), kEnd);
    QVERIFY(!range.isEmpty());
    // The proposed name follows the clamped start, not the typed one: 100059 rather than 100500.
    QCOMPARE(m_dialog->pathEdit()->text(), Folder() + "/20171028100059_[CH].mp4");
}

void tst_ClipExportDialog::formatToggles_data()
{
    QTest::addColumn<bool>("viewer");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("passwordToggle");
    QTest::newRow("clipExportCheck") << true << "20171028100000.exe" << true;
    QTest::newRow("movieExportCheck after it") << false << "20171028100000_[CH].mp4" << false;
}

void tst_ClipExportDialog::formatToggles()
{
    QFETCH(bool, viewer);
    QFETCH(QString, suffix);
    QFETCH(bool, passwordToggle);
    // Both rows switch to the viewer first, so the second row proves that going back to video
    // restores the [CH] name and disables the password toggle again.
    m_dialog->clipExportCheck(true);
    if (!viewer)
        m_dialog->movieExportCheck(true);
    QCOMPARE(m_dialog->pathEdit()->text(), Folder() + "/" + suffix);
    QCOMPARE(Toggle("PasswordSelect")->isEnabled(), passwordToggle);
    QCOMPARE(Toggle("VideoSelect")->IsSelected(), !viewer);
    QCOMPARE(Toggle("ViewerSelect")->IsSelected(), viewer);
    QCOMPARE(m_dialog->choice().format,
             int(viewer ? ClipExportChoice::FormatViewer : ClipExportChoice::FormatVideoFile));
    if (passwordToggle) {
        // The password field opens through the toggle itself, so a real click is sent and then
        // both the field and choice() are checked.
        QTest::mouseClick(Toggle("PasswordSelect"), Qt::LeftButton);
        QVERIFY(m_dialog->passwordEdit()->isEnabled());
        QVERIFY(m_dialog->choice().passwordOn);
    }
}

void tst_ClipExportDialog::sizeTexts_data()
{
    QTest::addColumn<quint64>("size");
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint64>("estimate");
    QTest::newRow("zero") << quint64(0) << "File Size: 0MB" << quint64(0);
    // All bits set marks a size that could not be determined: the text says so, and the estimate
    // handed on is 0 rather than the huge number.
    QTest::newRow("unknown") << ~quint64(0) << "File Size: Unknown" << quint64(0);
    // 1572864 is 1.5 x 1048576, and 1610612736 in the next row is 1.5 x 1073741824, so units step
    // by 1024.
    QTest::newRow("1.5 MB") << quint64(1572864) << "1.5MB" << quint64(1572864);
    QTest::newRow("1.5 GB") << quint64(1610612736) << "1.5GB" << quint64(1610612736);
}

void tst_ClipExportDialog::sizeTexts()
{
    QFETCH(quint64, size);
    QFETCH(QString, text);
    QFETCH(quint64, estimate);
    // Opening the dialog has already asked for a size, so the text is waiting before any answer
    // comes.
    QCOMPARE(m_dialog->sizeText(), QStringLiteral("File Size: Requesting..."));
    m_dialog->slotExportSize(0, size);
    QCOMPARE(m_dialog->sizeText(), text);
    QCOMPARE(m_dialog->choice().sizeEstimate, estimate);
}

// Two refreshes, then their two answers: only the second one counts.
void tst_ClipExportDialog::onlyTheLatestEstimateIsShown()
{
    // The first of the two requests is the one made on opening; this click is the second. The
    // answer of 1048576 is therefore dropped and 2097152 is shown as 2.0MB.
    m_dialog->findChild<UI::PsButton*>("FileSizeRefresh")->click();
    m_dialog->slotExportSize(0, 1048576);
    m_dialog->slotExportSize(0, 2 * 1048576);
    QCOMPARE(m_dialog->sizeText(), QStringLiteral("2.0MB"));
    QCOMPARE(m_dialog->choice().sizeEstimate, quint64(2 * 1048576));
}

void tst_ClipExportDialog::nothingCheckedAsksNothing()
{
    m_dialog->channelTable()->UpdateItem(m_camera, false);
    // With the camera's row unchecked the text becomes 0MB at once, with no slotExportSize()
    // answer needed.
    m_dialog->refreshFileSize();
    QCOMPARE(m_dialog->sizeText(), QStringLiteral("File Size: 0MB"));
    QCOMPARE(m_dialog->getCheckDevice(), quint64(0));
}

QTEST_MAIN(tst_ClipExportDialog)
#include "tst_ClipExportDialog.moc"
