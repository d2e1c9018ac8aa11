// The Preference dialog on the real skin, with the program's hub on a work folder of its own
// (real Preference.xml and activity log) and the built-in account logged in: menu and pages,
// OK, Cancel, an unwritable file, the pages' mappings, the preview and the restore minutes.
#include "Brevmont.h"
#include "CFolderChooser.h"
#include "CLoggedInProgram.h"
#include "CProgramRig.h"
#include "CServiceClock.h"
#include "MainPanel.h"
#include "PreferenceProbes.h"
#include "QActiveLogDatabase.h"
#include "QColorCheckBox.h"
#include "QColorComboBox.h"
#include "QColorLineEdit.h"
#include "QColorMessageBox.h"
#include "QDeviceEventManager.h"
#include "QGlobalConfig.h"
#include "QJOVDateTimePickWidget.h"
#include "QJvLabel.h"
#include "QPirelButton.h"
#include "QPreferenceDevice.h"
#include "QPreferenceDialog.h"
#include "QPreferenceDisplay.h"
#include "QPreferenceEmergencyRecord.h"
#include "QPreferenceLog.h"
#include "QPreferenceSystem.h"
#include "QPreferenceUser.h"
#include "PsButton.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <memory>

using namespace PreferenceProbes;

namespace {

// Fill of the menu label whose page is current. The menu test compares it exactly with one pixel
// of a grabbed label, so a new colour in the skin has to be entered here as well.
const QColor kSelected(6, 65, 114);

QString PreferencePath()
{
    return QGlobalConfig::GetInstance()->GetPreferencePath();
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QFile::permissions() reports the owner's bits and, separately, those of the running user. A file
// of mode 0600 that belongs to the running user has both pairs set, so an exact comparison needs
// all four flags.
QFile::Permissions OwnerOnly()
{
    return QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
}

// Makes the record the hub's and stores it.
void Store(const _PREFERENCE_DATA& data)
{
    QGlobalConfig::GetInstance()->AdoptPreferenceData(data);
    // A failing QVERIFY records the failure and returns from this helper alone; the caller goes
    // on.
    QVERIFY(QGlobalConfig::GetInstance()->SetPreferenceData(data));
}

// Replaces the edit's text by typing and leaves the edit.
void Type(QLineEdit* edit, const QString& text, QWidget* next)
{
    // A widget gets the keyboard focus only in the active window, so the window is activated
    // before setFocus().
    QApplication::setActiveWindow(edit->window());
    edit->setFocus();
    // Select all and delete, so that the typed text replaces the old one instead of being added to
    // it.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    // Real key events pass the edit's validator, which setText() would bypass. That is why "61"
    // can end as "6" in restoreMinutes.
    QTest::keyClicks(edit, text);
    // Losing the focus makes a line edit with acceptable text emit editingFinished, so a value
    // taken over at that point is in place before the caller checks it.
    next->setFocus();
    if (edit->hasFocus())
        qWarning("the edit kept the focus");
}

// Counts the activity rows listed for the pair (1, 10). The log belongs to the one rig of the
// whole run and grows from test to test, so callers compare a count from before with one from
// after and never expect a fixed number.
int PreferenceRows(const CProgramRig& rig)
{
    // Pending log writes are waited for first; otherwise the row of an OK clicked just before
    // could be missing from the count.
    Database::QActiveLogDatabase::GetInstance()->waitForAllLogWrite(5000);
    return rig.ActivityUsers(1, 10).size();
}

} // namespace

// One program start serves all the tests. initTestCase() starts it and keeps the first record as
// the baseline, init() puts that baseline back before each test, and the tests copy it and change
// the fields they need. Most dialogs are opened directly through Open(); the tests of cancelling
// and of the access rules go through the main panel's slot, which runs the dialog modally, and
// drive it from a timer.
class tst_Preferences : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void firstStartWritesOwnerOnlyFile();
    void menuSelectsExactlyItsLabelAndPage();
    void okStoresEveryPage();
    void cancelAndCloseChangeNothing_data();
    void cancelAndCloseChangeNothing();
    void returnKeepsTheDialogEscapeCancels();
    void slotChecksLevelAndLock_data();
    void slotChecksLevelAndLock();
    void unwritableFileChangesNothing();
    void mappings_data();
    void mappings();
    void emptySnapshotPathKeepsTheVideoPath();
    void automaticLoginPair_data();
    void automaticLoginPair();
    void osdItemsFollowTheEnableBox();
    void previewFollowsTheClock();
    void restoreMinutes();
    void languageComboInEveryShippedLanguage();

private:
    std::unique_ptr<UI::QPreferenceDialog> Open();
    // The stored record after OK on a dialog opened over data.
    _PREFERENCE_DATA AfterOk(const _PREFERENCE_DATA& data, const std::function<void(UI::QPreferenceDialog*)>& edit);
    // The record a new program start reads from the work folder.
    QMap<QString, QString> ReloadedRecord();

    // Declared before m_program, so it is destroyed after the program that was started on it.
    CProgramRig m_rig;
    CLoggedInProgram m_program;
    Brevmont* m_window = nullptr;
    // The hub's record right after the program start. Tests work on copies; changing this one
    // would shift the starting point of every later test.
    _PREFERENCE_DATA m_baseline;
    // Read before init() runs for the first time, because init() writes the file again.
    QFile::Permissions m_firstStartMode;
    // The folder the replaced chooser returns. A test sets it just before clicking a browse
    // button; init() clears it.
    QString m_strNextFolder;
};

void tst_Preferences::initTestCase()
{
    QVERIFY(m_program.Start(m_rig));
    m_window = m_program.Window();
    // Mode and baseline have to be taken here: the test framework calls init() before the first
    // test function, and init() already stores the record anew.
    m_firstStartMode = QFile::permissions(PreferencePath());
    m_baseline = QGlobalConfig::GetInstance()->GetPreferenceData();
    // The lambda reads the member when the chooser is called, not now, so one registration serves
    // several different folders within a single test.
    CFolderChooser::Set([this](QWidget*, const QString&) { return m_strNextFolder; });
}

void tst_Preferences::init()
{
    // What a failed test may have left: the folder in place of the file, another dwell.
    if (QFileInfo(PreferencePath()).isDir())
        QDir().rmdir(PreferencePath());
    // The setter takes the record's value as it is, while the getter returns it times 1000: a
    // dwell of 10 is read back as 10000.
    QDeviceEventManager::GetInstance()->SetEventDwellTime(m_baseline.osd_event_alert);
    // Comes after the rmdir above, since the record cannot be written while a folder occupies the
    // file's path.
    Store(m_baseline);
    m_strNextFolder.clear();
}

void tst_Preferences::cleanupTestCase()
{
    // The registered lambda holds this object's pointer, so it is taken out before the object goes
    // away.
    CFolderChooser::Set(nullptr);
    m_program.Stop();
}

std::unique_ptr<UI::QPreferenceDialog> tst_Preferences::Open()
{
    // As the system menu opens it: no parent, on top, kept after closing.
    auto dialog = std::make_unique<UI::QPreferenceDialog>(nullptr);
    // Changing the window flags of a visible widget hides it, so they are set before show().
    dialog->setWindowFlags(dialog->windowFlags() | Qt::WindowStaysOnTopHint);
    // The unique_ptr owns the dialog. Deletion on close would destroy it a second time, and the
    // tests still call isVisible() and result() after closing.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    // show() returns at once, so the test itself can go on to click in the dialog; a modal run
    // would block here.
    dialog->show();
    // Active, as the modal run makes it: the kit draws an inactive window's combos greyed.
    dialog->activateWindow();
    // This function returns a value, and QVERIFY expands to a plain return, so a problem can only
    // be reported as a warning.
    if (!QTest::qWaitForWindowActive(dialog.get()))
        qWarning("dialog not active");
    return dialog;
}

_PREFERENCE_DATA tst_Preferences::AfterOk(const _PREFERENCE_DATA& data,
                                          const std::function<void(UI::QPreferenceDialog*)>& edit)
{
    // The record is adopted but not stored, unlike in Store(): writing it is left to the OK click,
    // which is what the callers examine.
    QGlobalConfig::GetInstance()->AdoptPreferenceData(data);
    // The dialog is opened after the adoption, so that its pages are filled from the given record.
    std::unique_ptr<UI::QPreferenceDialog> dialog = Open();
    // An empty function means OK without any change.
    if (edit)
        edit(dialog.get());
    Click(ButtonWithText(dialog.get(), QStringLiteral("OK")));
    if (dialog->isVisible())
        qWarning("OK left the dialog open");
    // Read from the hub, not from the dialog, so the result is what OK handed over.
    return QGlobalConfig::GetInstance()->GetPreferenceData();
}

// Starts this same executable as a second process, where main() branches to
// DescribeStoredRecord(). The hub of the running process already holds the record in memory, so
// only a new process shows what can be read back from the file.
QMap<QString, QString> tst_Preferences::ReloadedRecord()
{
    QProcess process;
    // The rig's environment is passed on so that the child works on the same work folder.
    QProcessEnvironment environment = m_rig.Environment();
    environment.insert(QStringLiteral("BREVMONT_SCENARIO"), QStringLiteral("describe"));
    // The child prints and shows no window, so it needs no display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(), QStringList());
    QMap<QString, QString> record;
    // Both a failed start and a timeout end here. The empty map then fails the caller's
    // comparison.
    if (!process.waitForFinished(60000))
        return record;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        // Other output of the child is skipped. For "FIELD date_format=1", mid(6) drops the prefix
        // and the first section is the key date_format; the value is everything after the first
        // equals sign, so a path that contains another one stays whole.
        if (line.startsWith(QLatin1String("FIELD ")))
            record.insert(line.mid(6).section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    }
    return record;
}

void tst_Preferences::firstStartWritesOwnerOnlyFile()
{
    // The mode from the program start, before any test code had written the file.
    QCOMPARE(m_firstStartMode, OwnerOnly());
    // init() stored it again: the writer keeps the mode whoever calls it.
    QCOMPARE(QFile::permissions(PreferencePath()), OwnerOnly());
    QCOMPARE(ParseFile(PreferencePath()).value("status_check"), QStringLiteral("30"));
}

void tst_Preferences::menuSelectsExactlyItsLabelAndPage()
{
    std::unique_ptr<UI::QPreferenceDialog> dialog = Open();
    const char* const names[] = {"system", "device", "display", "user", "log", "emergency_record"};
    // The System page first, then every label in turn, the last one clicked twice.
    for (int page : {0, 1, 2, 3, 4, 5, 5, 0}) {
        // Page 0 is not clicked while it is already current, as in the first pass. In the last
        // pass the dialog comes from page 5, so the label is clicked.
        if (page != 0 || dialog->stack()->currentIndex() != 0)
            Click(dialog->menuLabel(page));
        QCOMPARE(dialog->stack()->currentIndex(), page);
        // Gives the event loop time to repaint the labels before they are grabbed.
        QTest::qWait(50);
        for (int label = 0; label < UI::QPreferenceDialog::PageCount; ++label) {
            const QImage fill = dialog->menuLabel(label)->grab().toImage();
            // Compares two truth values, so the test fails both when the current label lacks the
            // fill and when another label still has it.
            QCOMPARE(QColor(fill.pixel(3, 3)) == kSelected, label == page);
        }
        // Pages 0 and 5 are visited twice; the later picture replaces the earlier one.
        dialog->grab().save(ScreenshotPath(QStringLiteral("preferences_%1.png").arg(QLatin1String(names[page]))));
    }
}

// Changes something on all six pages of one dialog and clicks OK once. The result is then looked
// for in the file, in the hub's record, in the parts of the program that depend on it and in a
// newly started process.
void tst_Preferences::okStoresEveryPage()
{
    QTemporaryDir folders;
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    // Created before the dialog, so that it counts every change signal the single OK causes.
    QSignalSpy changes(hub, &QGlobalConfig::signalPreferenceChange);
    const int rowsBefore = PreferenceRows(m_rig);
    // This picker exists before the formats change. It shows later that a widget already on screen
    // takes over the new format without being rebuilt.
    QJOVDateTimePickWidget picker(hub->GetSkinLibrary(), false, nullptr, QColor(12, 23, 34));
    picker.setDateTime(QDateTime(QDate(2026, 12, 16), QTime(19, 5, 7), Qt::UTC));

    std::unique_ptr<UI::QPreferenceDialog> dialog = Open();
    UI::QPreferenceSystem* system = dialog->systemPage();
    // Pick() takes the row of the combo, not the stored value. On this page both agree for the
    // chosen rows: row 1 of the date combo is stored as 1 and row 2 of the language combo as 2.
    QVERIFY(Pick(system->dateCombo(), 1));
    QVERIFY(Pick(system->timeCombo(), 0));
    QVERIFY(Pick(system->languageCombo(), 2));
    // The browse button asks the replaced chooser, so the answer must be set before the click.
    m_strNextFolder = folders.filePath("snapshots");
    Click(system->snapshotButton());
    // This path is typed while the snapshot path comes from the chooser, so both ways of entering
    // a folder are covered.
    Type(system->videoEdit(), folders.filePath("typed videos"), system->dateCombo());

    Click(dialog->menuLabel(1));
    // Here row and value differ: row 3 of the status combo is stored as 60. The live stream
    // combo's row 2 is stored as 2.
    QVERIFY(Pick(dialog->devicePage()->statusCombo(), 3));
    QVERIFY(Pick(dialog->devicePage()->liveCombo(), 2));

    Click(dialog->menuLabel(2));
    // The box is on in the baseline, so one click turns it off and the table below expects 0.
    Click(dialog->displayPage()->cameraNameBox());
    QVERIFY(Pick(dialog->displayPage()->dwellCombo(), 2));

    Click(dialog->menuLabel(3));
    UI::QPreferenceUser* user = dialog->userPage();
    Click(user->autoLoginBox());
    Click(user->lockBox());
    QVERIFY(Pick(user->lockTypeCombo(), 1));
    QVERIFY(Pick(user->lockTimeCombo(), 2));
    // The box comes first because the minutes edit is disabled until it is checked, and a disabled
    // edit cannot take the focus or the keys.
    Click(user->restoreBox());
    Type(user->restoreEdit(), QStringLiteral("7"), user->lockTimeCombo());

    Click(dialog->menuLabel(4));
    QVERIFY(Pick(dialog->logPage()->periodCombo(), 3));
    QVERIFY(Pick(dialog->logPage()->countCombo(), 2));

    Click(dialog->menuLabel(5));
    m_strNextFolder = folders.filePath("records");
    Click(dialog->emergencyRecordPage()->browseButton());
    // Row 0 is stored as 1, and row 3 of the period combo as 10.
    QVERIFY(Pick(dialog->emergencyRecordPage()->streamCombo(), 0));
    QVERIFY(Pick(dialog->emergencyRecordPage()->periodCombo(), 3));

    Click(ButtonWithText(dialog.get(), QStringLiteral("OK")));
    QVERIFY(!dialog->isVisible());

    // Touched fields stand beside untouched ones such as osd_datetime, so a field that OK
    // overwrites by mistake is noticed too. The login pair is left out because its text in the
    // file differs from that in the record.
    const QMap<QString, QString> expected{
        {"date_format", "1"},           {"time_format", "0"},
        {"current_language", "2"},      {"snapshot_path", folders.filePath("snapshots")},
        {"video_path", folders.filePath("typed videos")},
        {"status_check", "60"},         {"live_stream", "2"},
        {"osd_enable", "1"},            {"osd_record_status", "1"},
        {"osd_camera_name", "0"},       {"osd_datetime", "1"},
        {"osd_event_alert", "10"},      {"auto_login", "1"},
        {"last_session_recovery", "0"}, {"userinfo_check_logout", "0"},
        {"auto_lockLogout_enable", "1"}, {"auto_lockLogout", "1"},
        {"auto_lockLogout_time", "30"}, {"auto_restore_enable", "1"},
        {"auto_restore_min", "7"},      {"log_storage_period", "6"},
        {"log_output_count", "300"},    {"record_path", folders.filePath("records")},
        {"record_stream", "1"},         {"record_period", "10"},
    };
    const QMap<QString, QString> file = ParseFile(PreferencePath());
    const QMap<QString, QString> record = Describe(hub->GetPreferenceData());
    // Each key is checked in the file and in the hub's record, which finds a value that reached
    // just one of the two. The message names the key and the value found.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        QVERIFY2(file.value(it.key()) == it.value(), qPrintable(it.key() + ": " + file.value(it.key())));
        QVERIFY2(record.value(it.key()) == it.value(), qPrintable(it.key() + ": " + record.value(it.key())));
    }
    // The pair is the logged-in user's, stored only encrypted.
    QCOMPARE(record.value("auto_login_value1"), QStringLiteral("qorvy"));
    QCOMPARE(record.value("auto_login_value2"), QStringLiteral("qorvy"));
    // The encrypted value has to be there, and the plain text may not occur anywhere in the file,
    // under whatever key.
    QVERIFY(!file.value("auto_login_value2").isEmpty());
    QVERIFY(!ReadBytes(PreferencePath()).contains("qorvy"));
    QCOMPARE(QFile::permissions(PreferencePath()), OwnerOnly());

    // One OK gives one signal for the whole record, not one for each page or field.
    QCOMPARE(changes.count(), 1);
    // The dwell of 10 picked above, read back in the getter's thousandths.
    QCOMPARE(QDeviceEventManager::GetInstance()->GetEventDwellTime(), 10000);
    // Storing adds exactly one activity row, and the next check expects it under the logged-in
    // user.
    QCOMPARE(PreferenceRows(m_rig), rowsBefore + 1);
    QCOMPARE(m_rig.ActivityUsers(1, 10).last(), QStringLiteral("qorvy"));
    // The picker may follow after the click has returned, so this check is repeated for a while;
    // the two after it rely on its success.
    QTRY_COMPARE(picker.dateField()->displayFormat(), QStringLiteral("dd/MM/yyyy"));
    QCOMPARE(picker.timeField()->displayFormat(), QStringLiteral("AP hh:mm:ss"));
    QCOMPARE(picker.dateField()->text(), QStringLiteral("16/12/2026"));

    QMap<QString, QString> reloaded = ReloadedRecord();
    // Compares whole maps, including the login pair, so the new process must also have decrypted
    // what was stored.
    QCOMPARE(reloaded, record);
}

// An empty button text stands for the dialog's first QPirelButton, which closes the window. With
// empty stored paths the dialog fills in standard folders by itself, and leaving it may not store
// those either.
void tst_Preferences::cancelAndCloseChangeNothing_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("emptyPaths");
    QTest::newRow("cancel") << "Cancel" << false;
    QTest::newRow("close, empty stored paths") << "" << true;
    QTest::newRow("cancel, empty stored paths") << "Cancel" << true;
}

void tst_Preferences::cancelAndCloseChangeNothing()
{
    QFETCH(QString, button);
    QFETCH(bool, emptyPaths);
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    _PREFERENCE_DATA stored = m_baseline;
    if (emptyPaths) {
        stored.snapshot_path.clear();
        stored.video_path.clear();
        stored.record_path.clear();
    }
    // Written to the file as well as adopted, because the file's bytes and the hub's record are
    // both compared at the end.
    Store(stored);
    const QByteArray bytes = ReadBytes(PreferencePath());
    const QMap<QString, QString> record = Describe(hub->GetPreferenceData());
    const int rows = PreferenceRows(m_rig);
    // Created after Store(), so that a signal from the preparation is not counted.
    QSignalSpy changes(hub, &QGlobalConfig::signalPreferenceChange);

    // Through the opener of the system menu, which runs the dialog modally.
    bool driven = false;
    // slotPreference() returns only when the modal dialog has closed, so the dialog must be
    // operated from a timer that fires inside its event loop. It repeats because the dialog may
    // not be up at the first tick.
    QTimer driver;
    connect(&driver, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<UI::QPreferenceDialog*>(QApplication::activeModalWidget());
        if (!dialog || driven)
            return;
        // Set before the clicks: they can let events through, and a further tick must not start
        // the steps again. It also proves at the end that the dialog was opened at all.
        driven = true;
        UI::QPreferenceSystem* system = dialog->systemPage();
        if (emptyPaths) {
            QCOMPARE(system->snapshotEdit()->text(), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
            QCOMPARE(system->videoEdit()->text(), QStandardPaths::writableLocation(QStandardPaths::MoviesLocation));
            QCOMPARE(dialog->emergencyRecordPage()->pathEdit()->text(),
                     QStandardPaths::writableLocation(QStandardPaths::MoviesLocation));
        }
        // Real changes on two pages give the dialog something to discard. The second page need not
        // be shown for its combo to be set.
        QVERIFY(Pick(system->dateCombo(), 2));
        QVERIFY(Pick(dialog->devicePage()->statusCombo(), 5));
        QAbstractButton* target = button.isEmpty() ? dialog->findChildren<QPirelButton*>().value(0)
                                                   : ButtonWithText(dialog, button);
        Click(target);
    });
    driver.start(20);
    // Blocks until the timer's click has closed the dialog.
    m_window->GetMainPanel(0)->slotPreference();
    QVERIFY(driven);
    QVERIFY(!QApplication::activeModalWidget());

    // A comparison byte by byte also notices a file that was written again with the same values in
    // another form.
    QCOMPARE(ReadBytes(PreferencePath()), bytes);
    QCOMPARE(Describe(hub->GetPreferenceData()), record);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(PreferenceRows(m_rig), rows);
}

void tst_Preferences::returnKeepsTheDialogEscapeCancels()
{
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    const QMap<QString, QString> record = Describe(hub->GetPreferenceData());
    const QByteArray bytes = ReadBytes(PreferencePath());
    std::unique_ptr<UI::QPreferenceDialog> dialog = Open();
    QVERIFY(Pick(dialog->systemPage()->dateCombo(), 2));
    QSignalSpy escapes(dialog.get(), &UI::QBaseDialog::signalKeyPressEsc);
    // Return and the keypad's Enter are separate keys in Qt, and a QDialog normally passes both to
    // its default button. Here neither may close the dialog.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(dialog.get(), key);
    QVERIFY(dialog->isVisible());
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    // One signal for the three keys pressed: Return and Enter do not raise it.
    QCOMPARE(escapes.count(), 1);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(Describe(hub->GetPreferenceData()), record);
    QCOMPARE(ReadBytes(PreferencePath()), bytes);
}

// Levels 0 and 999 open the dialog and level 1 does not. The last row shows that the lock also
// stops a level that would otherwise be let in.
void tst_Preferences::slotChecksLevelAndLock_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("opens");
    QTest::newRow("level 0") << 0 << false << true;
    QTest::newRow("level 999") << 999 << false << true;
    QTest::newRow("level 1") << 1 << false << false;
    QTest::newRow("level 0, locked") << 0 << true << false;
}

void tst_Preferences::slotChecksLevelAndLock()
{
    QFETCH(int, level);
    QFETCH(bool, locked);
    QFETCH(bool, opens);
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    const TySpUserInfo user = hub->GetUser(hub->Get_LoginUser());
    QVERIFY(user);
    // The level is changed on the very object the hub hands out, so the old one is remembered for
    // the rest of the run.
    const int before = user->permission_level;
    user->permission_level = level;
    hub->SetProgramLock(locked);
    bool opened = false;
    QTimer closer;
    // Closes the dialog if it comes up, since the slot would otherwise never return. If the slot
    // refuses, it returns without a dialog and the flag stays false.
    connect(&closer, &QTimer::timeout, [&opened] {
        if (auto* dialog = qobject_cast<UI::QPreferenceDialog*>(QApplication::activeModalWidget())) {
            opened = true;
            dialog->reject();
        }
    });
    closer.start(20);
    m_window->GetMainPanel(0)->slotPreference();
    // Lock and level are put back before the comparison, because a failing QCOMPARE leaves the
    // function at once and later tests would inherit both.
    hub->SetProgramLock(false);
    user->permission_level = before;
    QCOMPARE(opened, opens);
}

void tst_Preferences::unwritableFileChangesNothing()
{
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    const QMap<QString, QString> record = Describe(hub->GetPreferenceData());
    const int rows = PreferenceRows(m_rig);
    QSignalSpy changes(hub, &QGlobalConfig::signalPreferenceChange);
    // A folder in place of the file cannot be replaced, also by root.
    QVERIFY(QFile::remove(PreferencePath()));
    QVERIFY(QDir().mkdir(PreferencePath()));

    std::unique_ptr<UI::QPreferenceDialog> dialog = Open();
    Click(dialog->menuLabel(2));
    QVERIFY(Pick(dialog->displayPage()->dwellCombo(), 1));
    QString message;
    // Set up before the click on OK, because the message box runs modally inside that click. If no
    // box is active when the timer fires, the text stays empty and the check for the path fails.
    QTimer::singleShot(200, [&message] {
        auto* box = qobject_cast<QColorMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        message = VisibleTexts(box).join(QLatin1Char('|'));
        box->grab().save(ScreenshotPath(QStringLiteral("preferences_not_stored.png")));
        Click(ButtonWithText(box, QStringLiteral("Done")));
    });
    Click(ButtonWithText(dialog.get(), QStringLiteral("OK")));
    QVERIFY2(message.contains(PreferencePath()), qPrintable(message));
    // After a failed write the dialog stays open with its entries, and the checks below confirm
    // that record, signal, activity log and dwell time are as before.
    QVERIFY(dialog->isVisible());
    QVERIFY(QFileInfo(PreferencePath()).isDir());
    QCOMPARE(Describe(hub->GetPreferenceData()), record);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(PreferenceRows(m_rig), rows);
    // Row 1 of the dwell combo was picked, but it may not take effect when the file could not be
    // written.
    QCOMPARE(QDeviceEventManager::GetInstance()->GetEventDwellTime(), m_baseline.osd_event_alert * 1000);
}

// Each row puts one value into the record, expects a text in the dialog and, after OK without an
// edit, a kept value. Values a combo does not offer are treated in two ways: some combos show
// another entry and store that, others show nothing and leave the value alone.
void tst_Preferences::mappings_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("kept");
    // The language combo offers no German: nothing is shown and 5 stays.
    QTest::newRow("language German") << "current_language" << 5 << "" << 5;
    QTest::newRow("language French") << "current_language" << 6 << QString::fromUtf8("français") << 6;
    QTest::newRow("language Korean") << "current_language" << 1 << QString::fromUtf8("한국어") << 1;
    QTest::newRow("date format 2") << "date_format" << 2 << "MM-DD-YYYY" << 2;
    QTest::newRow("time format 0") << "time_format" << 0 << "12H (AM/PM)" << 0;
    // No nearest match is sought: 45 becomes 10, although the combo also offers 60.
    QTest::newRow("status check 45") << "status_check" << 45 << "10 sec" << 10;
    QTest::newRow("status check 10") << "status_check" << 10 << "10 sec" << 10;
    QTest::newRow("status check 300") << "status_check" << 300 << "5 min" << 300;
    // As with the language, an unknown stream shows an empty combo and survives OK.
    QTest::newRow("live stream 5") << "live_stream" << 5 << "" << 5;
    QTest::newRow("live stream 1") << "live_stream" << 1 << "1st stream" << 1;
    // Falls to 3, although 5 is on offer and nearer.
    QTest::newRow("dwell 7") << "osd_event_alert" << 7 << "3 sec" << 3;
    QTest::newRow("dwell 5") << "osd_event_alert" << 5 << "5 sec" << 5;
    QTest::newRow("lock type logout") << "auto_lockLogout" << 1 << "Logout" << 1;
    QTest::newRow("lock time 25") << "auto_lockLogout_time" << 25 << "10 min" << 10;
    QTest::newRow("lock time 40") << "auto_lockLogout_time" << 40 << "40 min" << 40;
    // 12 is not offered and becomes 3, while 5 in the next row is offered and stays.
    QTest::newRow("log period 12") << "log_storage_period" << 12 << "3 months" << 3;
    QTest::newRow("log period 5") << "log_storage_period" << 5 << "5 months" << 5;
    QTest::newRow("log count 150") << "log_output_count" << 150 << "100" << 100;
    QTest::newRow("log count 400") << "log_output_count" << 400 << "400" << 400;
    // Values on either side of the offered ones, 0 here and 3 below, both end as 2, which is not
    // the value of the combo's first row.
    QTest::newRow("record stream 0") << "record_stream" << 0 << "2st stream" << 2;
    QTest::newRow("record stream 3") << "record_stream" << 3 << "2st stream" << 2;
    QTest::newRow("record stream 1") << "record_stream" << 1 << "1st stream" << 1;
    QTest::newRow("record period 2") << "record_period" << 2 << "1 minutes" << 1;
    QTest::newRow("record period 10") << "record_period" << 10 << "10 minutes" << 10;
    QTest::newRow("restore minutes 15") << "auto_restore_min" << 15 << "15" << 15;
    // Stored as on, yet off after OK: the dialog does not carry this flag over.
    QTest::newRow("recovery never kept") << "last_session_recovery" << 1 << "" << 0;
    // No text is read from the dialog for this flag, so the row checks that OK passes it through
    // unchanged.
    QTest::newRow("hidden logout flag") << "userinfo_check_logout" << 1 << "" << 1;
}

void tst_Preferences::mappings()
{
    QFETCH(QString, field);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(int, kept);
    _PREFERENCE_DATA data = m_baseline;
    // Ties a field name to its place in the local record and to the way its text is read from the
    // dialog. The pointers lead into data, which therefore has to outlive the map.
    struct Binding
    {
        int* value;
        std::function<QString(UI::QPreferenceDialog*)> shown;
    };
    // Wraps a function that finds a combo into one that returns the combo's current text, so that
    // each table entry has to name just the combo.
    const auto combo = [](std::function<UI::QColorComboBox*(UI::QPreferenceDialog*)> find) {
        return [find](UI::QPreferenceDialog* dialog) { return find(dialog)->currentText(); };
    };
    const auto none = [](UI::QPreferenceDialog*) { return QString(); };
    const QMap<QString, Binding> bindings{
        {"current_language", {reinterpret_cast<int*>(&data.current_language),
                              combo([](auto* d) { return d->systemPage()->languageCombo(); })}},
        {"date_format", {reinterpret_cast<int*>(&data.date_format),
                         combo([](auto* d) { return d->systemPage()->dateCombo(); })}},
        {"time_format", {reinterpret_cast<int*>(&data.time_format),
                         combo([](auto* d) { return d->systemPage()->timeCombo(); })}},
        {"status_check", {&data.status_check, combo([](auto* d) { return d->devicePage()->statusCombo(); })}},
        {"live_stream", {reinterpret_cast<int*>(&data.live_stream),
                         combo([](auto* d) { return d->devicePage()->liveCombo(); })}},
        {"osd_event_alert", {&data.osd_event_alert, combo([](auto* d) { return d->displayPage()->dwellCombo(); })}},
        {"auto_lockLogout", {reinterpret_cast<int*>(&data.auto_lockLogout),
                             combo([](auto* d) { return d->userPage()->lockTypeCombo(); })}},
        {"auto_lockLogout_time", {&data.auto_lockLogout_time,
                                  combo([](auto* d) { return d->userPage()->lockTimeCombo(); })}},
        {"log_storage_period", {&data.log_storage_period, combo([](auto* d) { return d->logPage()->periodCombo(); })}},
        {"log_output_count", {&data.log_output_count, combo([](auto* d) { return d->logPage()->countCombo(); })}},
        {"record_stream", {&data.record_stream,
                           combo([](auto* d) { return d->emergencyRecordPage()->streamCombo(); })}},
        {"record_period", {&data.record_period,
                           combo([](auto* d) { return d->emergencyRecordPage()->periodCombo(); })}},
        {"auto_restore_min", {&data.auto_restore_min,
                              [](UI::QPreferenceDialog* d) { return d->userPage()->restoreEdit()->text(); }}},
    };
    QString seen;
    // The two flags have no entry in the table and are set directly, with every number but 0
    // counting as true.
    if (bindings.contains(field)) {
        *bindings.value(field).value = stored;
    } else {
        (field == "last_session_recovery" ? data.last_session_recovery : data.userinfo_check_logout) = stored != 0;
    }
    // The text has to be read while the dialog is open. It is kept in seen and compared
    // afterwards, because a QCOMPARE in the lambda would leave the lambda alone.
    const _PREFERENCE_DATA after = AfterOk(data, [&](UI::QPreferenceDialog* dialog) {
        seen = bindings.contains(field) ? bindings.value(field).shown(dialog) : none(dialog);
        // Holds for every row, also for the one that stores the recovery flag as on.
        QVERIFY(!dialog->userPage()->recoveryBox()->isEnabled() && !dialog->userPage()->recoveryBox()->isChecked());
    });
    QCOMPARE(seen, shown);
    // Describe() gives every field as text, so numbers, enumerations and flags are all compared in
    // the same way.
    QCOMPARE(Describe(after).value(field), QString::number(kept));
}

// An empty path is replaced by the standard pictures folder, and OK stores that folder. The video
// path beside it must not be drawn into the replacement.
void tst_Preferences::emptySnapshotPathKeepsTheVideoPath()
{
    _PREFERENCE_DATA data = m_baseline;
    data.snapshot_path.clear();
    data.video_path = QStringLiteral("/srv/video");
    const _PREFERENCE_DATA after = AfterOk(data, [](UI::QPreferenceDialog* dialog) {
        QCOMPARE(dialog->systemPage()->videoEdit()->text(), QStringLiteral("/srv/video"));
    });
    QCOMPARE(after.snapshot_path, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    QCOMPARE(after.video_path, QStringLiteral("/srv/video"));
}

// The clicks column counts clicks on the box, so the last row returns to the stored state after
// having been on.
void tst_Preferences::automaticLoginPair_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("on");
    QTest::newRow("stored on for another user") << true << 0 << true;
    QTest::newRow("stored off") << false << 0 << false;
    QTest::newRow("checked") << false << 1 << true;
    QTest::newRow("checked and unchecked") << false << 2 << false;
}

void tst_Preferences::automaticLoginPair()
{
    QFETCH(bool, stored);
    QFETCH(int, clicks);
    QFETCH(bool, on);
    _PREFERENCE_DATA data = m_baseline;
    // The record starts with a pair that is not the logged-in user's. If the box is on at OK, that
    // user's pair takes its place, even without a click; if it is off, both values are emptied.
    data.auto_login = stored;
    data.auto_login_value1 = QStringLiteral("operator");
    data.auto_login_value2 = QStringLiteral("elsewhere");
    const _PREFERENCE_DATA after = AfterOk(data, [clicks](UI::QPreferenceDialog* dialog) {
        for (int i = 0; i < clicks; ++i)
            Click(dialog->userPage()->autoLoginBox());
    });
    QCOMPARE(after.auto_login, on);
    QCOMPARE(after.auto_login_value1, on ? QStringLiteral("qorvy") : QString());
    QCOMPARE(after.auto_login_value2, on ? QStringLiteral("qorvy") : QString());
    // No widget of the dialog ever shows the password: the user ID is the password here, so
    // the pair is looked for in the file only.
    QVERIFY(!ReadBytes(PreferencePath()).contains("elsewhere"));
}

void tst_Preferences::osdItemsFollowTheEnableBox()
{
    _PREFERENCE_DATA data = m_baseline;
    // The camera name is off in the record as well, so that a box that is merely disabled can be
    // told from one that is unchecked.
    data.osd_enable = false;
    data.osd_camera_name = false;
    QGlobalConfig::GetInstance()->AdoptPreferenceData(data);
    std::unique_ptr<UI::QPreferenceDialog> dialog = Open();
    UI::QPreferenceDisplay* page = dialog->displayPage();
    Click(dialog->menuLabel(2));
    // The three boxes and their labels must change together. The labels keep their colour and drop
    // to an alpha of 77 out of 255, about 30 percent.
    const auto expectEnabled = [page](bool on) {
        for (UI::QColorCheckBox* box : {page->recordStatusBox(), page->cameraNameBox(), page->dateTimeBox()})
            QCOMPARE(box->isEnabled(), on);
        for (QLabel* label : page->itemLabels())
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(89, 106, 119, on ? 255 : 77));
    };
    expectEnabled(false);
    // Disabled boxes still show their own stored state, one on and one off.
    QVERIFY(page->recordStatusBox()->isChecked() && !page->cameraNameBox()->isChecked());
    dialog->grab().save(ScreenshotPath(QStringLiteral("preferences_display_osd_off.png")));
    Click(page->enableBox());
    expectEnabled(true);
    // Off and on again: the items must come back enabled, and the check after OK shows that the
    // toggling left their states alone.
    Click(page->enableBox());
    Click(page->enableBox());
    expectEnabled(true);
    Click(ButtonWithText(dialog.get(), QStringLiteral("OK")));
    const _PREFERENCE_DATA after = QGlobalConfig::GetInstance()->GetPreferenceData();
    QVERIFY(after.osd_enable && after.osd_record_status && !after.osd_camera_name && after.osd_datetime);
}

void tst_Preferences::previewFollowsTheClock()
{
    const QDateTime now(QDate(2026, 12, 16), QTime(19, 5, 30));
    // The clock stands still at 19:05:30, so a later change of the preview can come from the
    // format alone.
    CServiceClock::Set([now] { return now.toMSecsSinceEpoch(); });
    _PREFERENCE_DATA data = m_baseline;
    data.date_format = DATE_FORMAT_DMY;
    data.time_format = TIME_FORMAT_12H;
    QGlobalConfig::GetInstance()->AdoptPreferenceData(data);
    std::unique_ptr<UI::QPreferenceDialog> dialog = Open();
    UI::QPreferenceSystem* page = dialog->systemPage();
    QCOMPARE(page->previewLabel()->text(), QStringLiteral("16-12-2026 PM 07:05"));
    QVERIFY(Pick(page->timeCombo(), 1));
    // Directly after the pick the old text is still there, because the label is not redrawn by the
    // combo itself.
    QCOMPARE(page->previewLabel()->text(), QStringLiteral("16-12-2026 PM 07:05"));
    // The new format appears with a later refresh, within 1.5 seconds: PM 07:05 turns into 19:05.
    QTRY_COMPARE_WITH_TIMEOUT(page->previewLabel()->text(), QStringLiteral("16-12-2026 19:05"), 1500);
    // Gives the real clock back to the tests that follow.
    CServiceClock::Set(nullptr);
}

void tst_Preferences::restoreMinutes()
{
    _PREFERENCE_DATA data = m_baseline;
    data.auto_restore_min = 15;
    const _PREFERENCE_DATA after = AfterOk(data, [](UI::QPreferenceDialog* dialog) {
        UI::QPreferenceUser* page = dialog->userPage();
        Click(dialog->menuLabel(3));
        QVERIFY(!page->restoreEdit()->isEnabled());
        Click(page->restoreBox());
        QColorLineEdit* edit = page->restoreEdit();
        // Type() only moves the focus to this box and does not click it, so the restore option
        // stays on.
        QWidget* elsewhere = page->restoreBox();
        // The steps build on each other. 7 is taken; an empty text and 0 leave 7 in force; of 61
        // the edit accepts only the 6, which becomes the new value; 42 is taken whole. So 42 is
        // what OK stores after the last step.
        const struct
        {
            const char* typed;
            const char* shown;
            int kept;
        } steps[] = {{"7", "7", 7}, {"", "", 7}, {"0", "0", 7}, {"61", "6", 6}, {"42", "42", 42}};
        for (const auto& step : steps) {
            Type(edit, QLatin1String(step.typed), elsewhere);
            QCOMPARE(edit->text(), QLatin1String(step.shown));
            QCOMPARE(page->m_nRestoreMin, step.kept);
        }
    });
    QCOMPARE(after.auto_restore_min, 42);
    QVERIFY(after.auto_restore_enable);
}

void tst_Preferences::languageComboInEveryShippedLanguage()
{
    // The rows in order, each language written in its own script and therefore the same under
    // every translation. Row and stored value part at the end: 5 is not offered, so the last name
    // stands in row 5 but is stored as 6.
    const QStringList names{QStringLiteral("English"), QString::fromUtf8("한국어"), QStringLiteral("Italiano"),
                            QString::fromUtf8("日本語"), QString::fromUtf8("Pусский"), QString::fromUtf8("français")};
    for (const char* code : {"en", "ko", "it", "ja", "ru", "fr"}) {
        QTranslator translator;
        QVERIFY(translator.load(QCoreApplication::applicationDirPath() + "/translations/brevmont_" + code + ".qm"));
        // Installed before the dialog is built, so that its texts are created in this language.
        QCoreApplication::installTranslator(&translator);
        {
            // The inner block destroys the dialog before the translator is removed, since the
            // removal sends a language change to the widgets that still exist.
            std::unique_ptr<UI::QPreferenceDialog> dialog = Open();
            UI::QColorComboBox* combo = dialog->systemPage()->languageCombo();
            QStringList shown;
            for (int i = 0; i < combo->count(); ++i) {
                shown.append(combo->itemText(i));
                // Every name must be drawable with the combo's own font, whatever language is
                // active.
                QVERIFY2(AllGlyphsPresent(combo->itemText(i), combo->font()), qPrintable(combo->itemText(i)));
            }
            QCOMPARE(shown, names);
            QVERIFY2(TextsWithMissingGlyphs(dialog.get()).isEmpty(),
                     qPrintable(TextsWithMissingGlyphs(dialog.get()).join('|')));
            combo->showPopup();
            QTest::qWait(200);
            // The popup is a window of its own and would be missing from a grab of the dialog, so
            // the whole screen is taken.
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                ScreenshotPath(QStringLiteral("preferences_languages_%1.png").arg(QLatin1String(code))));
            combo->hidePopup();
        }
        QCoreApplication::removeTranslator(&translator);
    }
}

// The record a start of the program reads from the work folder, one FIELD line per key.
int DescribeStoredRecord(int argc, char** argv)
{
    // Set before the hub is first used, because Qt derives its standard folders from these two
    // names.
    QCoreApplication::setOrganizationName(QStringLiteral("ArDOVA SYSTEMS INC"));
    QCoreApplication::setApplicationName(QStringLiteral("DIZu2"));
    QApplication application(argc, argv);
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    hub->init();
    const QMap<QString, QString> record = Describe(hub->GetPreferenceData());
    // ReloadedRecord() parses exactly this form, so the prefix and the first equals sign must
    // match what it expects.
    for (auto it = record.cbegin(); it != record.cend(); ++it)
        std::fprintf(stdout, "FIELD %s=%s\n", qUtf8Printable(it.key()), qUtf8Printable(it.value()));
    return 0;
}

int main(int argc, char** argv)
{
    // Checked before anything else, so that the child started by ReloadedRecord() prints its
    // record and ends instead of running the tests, which would start further children.
    if (qgetenv("BREVMONT_SCENARIO") == "describe")
        return DescribeStoredRecord(argc, argv);
    QApplication application(argc, argv);
    tst_Preferences test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Preferences.moc"
