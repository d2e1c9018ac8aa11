// The Event tab of the real setup window on the real skin under Xvfb, over the hub's real
// SQLite configuration with four policies, a recorder of four channels and two cameras:
// the policy table with its lazy selectors, the setting dialogs driven by mouse, the
// weekly schedule by drags and header clicks, the filter, change detection, and the
// merge into the running configuration with the rows it stores.
#include "CConnectionWarningGuard.h"
#include "CDialogTestHub.h"
#include "CKitTestEnvironment.h"
#include "CPulseNullSink.h"
#include "CSetupFileChooser.h"
#include "CTestTone.h"
#include "EventTblRoles.h"
#include "QColorComboBox.h"
#include "QColorLineEdit.h"
#include "QEventDeviceListDialog.h"
#include "QEventDeviceTree.h"
#include "QEventDlg.h"
#include "QEventERecordDialog.h"
#include "QEventEventSpotDialog.h"
#include "QEventPTZPresetDialog.h"
#include "QEventPopupWindowSettingDialog.h"
#include "QEventRegisterDlg.h"
#include "QEventScheduleTableView.h"
#include "QEventSoundDialog.h"
#include "QPirelLineEdit.h"
#include "QEventTblDelegate.h"
#include "QEventTblHeaderView.h"
#include "QEventTblModel.h"
#include "QEventTblProxyModel.h"
#include "QEventTblView.h"
#include "QEventTriggerDialog.h"
#include "QEventTriggerTargetDialog.h"
#include "QGlobalConfig.h"
#include "QPirelButton.h"
#include "QPirelRadioBox.h"
#include "QSetupDeviceTreeListModel.h"
#include "QSetupDeviceTreeListProxyModel.h"
#include "QSetupTab.h"
#include "QTextColorButton.h"
#include "SetupBoxes.h"
#include "SetupEventDriving.h"
#include "DeviceViews.h"
#include "SetupMerge.h"
#include "SetupMetaTypes.h"
#include "SetupRoles.h"
#include "SqlFile.h"
#include "StatusTabRows.h"
#include "SvSetupContainer.h"
#include "SvSetupDlg.h"

#include <Basis/Common/CSkinEntry.h>
#include <Basis/Common/EventActionKeys.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDataStream>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMediaPlayer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace SetupEventDriving;

namespace {

using Values = QMap<QString, QString>;

// Channels given to the recorder. The row texts depend on it: the second policy's sources are the
// recorder and its channels, which read "1 NVR(s), 4 Camera(s)".
constexpr int kChannels = 4;

// Reads a stored value blob back with QDataStream's default settings, the way the map operator
// expects it. An empty blob gives an empty map, since a failed read leaves the map cleared.
QMap<QString, QString> DecodeValues(const QByteArray& blob)
{
    QMap<QString, QString> values;
    QDataStream stream(blob);
    stream >> values;
    return values;
}

// The same for a schedule blob: the key is the day from 1 to 7, the list holds one flag per hour.
QMap<int, QList<bool>> DecodeSchedule(const QByteArray& blob)
{
    QMap<int, QList<bool>> schedule;
    QDataStream stream(blob);
    stream >> schedule;
    return schedule;
}

// Builds a full schedule of seven days with 24 hours each. Days 1 to 5 are on in any case; days 6
// and 7 follow the argument. Week(false) gives day 5 as 24 times true and day 6 as 24 times false,
// with no day left out of the map.
QMap<int, QList<bool>> Week(bool weekendOn)
{
    QMap<int, QList<bool>> week;
    for (int day = 1; day <= 7; ++day)
        week.insert(day, QVector<bool>(24, weekendOn || day < 6).toList());
    return week;
}

} // namespace

// Drives the Event tab over one running configuration that initTestCase fills once. init gives
// each test a new window over a freshly loaded setup copy, so edits made there end with the test.
// Only closeWithYesStoresTheRows merges its copy into the running configuration, deleting one
// policy and adding another. It has to stay the last slot, because Qt Test runs the slots in the
// order declared and the others expect the four initial rows.
class tst_SetupEventPolicy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void cellTexts_data();
    void cellTexts();
    void tableShowsThePolicies();
    void columnWidths();
    void dialogsByMouse_data();
    void dialogsByMouse();
    void okWithoutDeviceChangesNothing();
    void selectorsChangeThePolicy();
    void scheduleByMouse();
    void scheduleFollowsTheSelection();
    void filterSelectAllAndDelete();
    void changeDetection();
    void soundPreview();
    void typedSoundPath_data();
    void typedSoundPath();
    void closeWithYesStoresTheRows();

private:
    // The setup window over a fresh setup copy of the hub, on its Event tab.
    bool Open();
    // The running configuration's device of the name, and the setup copy's.
    TySpDeviceInfo Device(const QString& name) const;
    TySpDeviceInfo SetupDevice(const QString& name) const;
    // The setup copy's policy behind a source row. The pointer is shared with the table, so a test
    // may hold it across a dialog or write through it and see the effect in the cells.
    TySpEventPolicy Policy(int row) const;
    // Rows are counted in the source model here and in the other helpers, so row numbers stay the
    // same while a filter hides rows.
    QModelIndex SourceCell(int row, int column) const;
    QRect ShownRect(int row, int column) const;
    // Presses the check box of the row's check cell.
    void PressCheck(int row);
    void SelectRow(int row);
    UI::QColorComboBox* Selector(int row, int column) const;

    CDialogTestHub m_hub;
    QTemporaryDir m_dir;
    // Declared before the window so that the window, which works on this configuration through a
    // raw pointer, is destroyed first.
    std::unique_ptr<QGlobalConfig> m_setup;
    std::unique_ptr<SvSetupDlg> m_window;
    // The page and its table belong to the window. Both pointers are stale once m_window is reset,
    // until Open sets them again.
    QEventRegisterDlg* m_page = nullptr;
    QEventTblView* m_table = nullptr;
    // The path kept in the sound policy. The tests compare its text and the file name shown; none
    // of them writes a file there.
    QString m_soundPath;
};

void tst_SetupEventPolicy::initTestCase()
{
    QVERIFY(m_hub.Start());
    RegisterSetupMetaTypes();
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    const struct
    {
        const char* name;
        const char* address;
    } cameras[] = {{"Cam 01", "127.0.0.1"}, {"Cam 02", "127.0.0.2"}};
    for (const auto& camera : cameras) {
        TySpDeviceInfo device = StatusTabRows::NewDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, camera.name, 1);
        device->SetAddress(QLatin1String(camera.address));
        QVERIFY(StatusTabRows::Store(device));
    }
    TySpDeviceInfo recorder = StatusTabRows::StoreRecorder(QStringLiteral("NVR"), kChannels, 1);
    QVERIFY(recorder);
    recorder->SetAddress(QStringLiteral("127.0.0.10"));
    // The address is set after StoreRecorder has stored the recorder, so a second write is needed
    // to get it into the database.
    QVERIFY(hub->UpdateDevice(recorder, true));

    // The recorder itself plus its four channels, five sources in all, used by the second policy.
    QList<TySpDeviceInfo> recorderAndChannels{recorder};
    recorderAndChannels += recorder->GetChildDevices();
    m_soundPath = m_dir.filePath(QStringLiteral("siren.wav"));
    // One policy to store, with the same numbers and value maps that the policy object carries.
    struct Stored
    {
        int in;
        Values inValues;
        QList<TySpDeviceInfo> sources;
        int out;
        Values outValues;
        QList<TySpDeviceInfo> targets;
        bool weekend;
    };
    // The order here is the row order of the table, and the tests address the policies by it: row
    // 0 is Trigger to Popup, row 1 Motion to PTZ preset, row 2 Alarm2 to Sound, row 3 VA Line to
    // emergency record. Row 0 is the one with the weekend off, which the schedule tests rely on.
    const QList<Stored> policies{
        {3, {{"TRIGGER", "0"}}, {Device("Cam 01")}, 1, {{"DWELL_TIME", "4"}, {"MONITOR", "0"}}, {Device("Cam 02")}, false},
        {2, {}, recorderAndChannels, 0, {{"PTZ_PRESET", "4"}}, {Device("Cam 01")}, true},
        {1, {}, {Device("Cam 02")}, 4, {{"SOUND_TYPE", ""}, {"SOUND_PATH", m_soundPath}}, {}, true},
        // A VA Line policy, a kind the selector does not offer.
        {4, {{"VALINE", "1"}}, {Device("Cam 02")}, 5, {}, {Device("NVR CH1")}, true},
    };
    // The devices put into these policies are the running configuration's objects; the setup
    // copies load their own.
    for (const Stored& stored : policies) {
        TySpEventPolicy policy = TySpEventPolicy::create();
        policy->eventin_type = stored.in;
        policy->eventin_value_map = stored.inValues;
        policy->eventin_devices = stored.sources;
        policy->eventout_type = stored.out;
        policy->eventout_value_map = stored.outValues;
        policy->eventout_devices = stored.targets;
        policy->event_schedule.schedule_map = Week(stored.weekend);
        QVERIFY(hub->CreateEventPolicy(policy, true));
    }
}

void tst_SetupEventPolicy::cleanupTestCase()
{
    // The window goes before its configuration, and the stored devices go while the hub is still
    // running.
    m_window.reset();
    m_setup.reset();
    StatusTabRows::RemoveAll();
    m_hub.Stop();
}

void tst_SetupEventPolicy::init()
{
    QVERIFY(Open());
}

void tst_SetupEventPolicy::cleanup()
{
    m_window.reset();
    m_setup.reset();
    // The chooser and the screen source are set through static calls and would otherwise stay in
    // force for the tests that follow.
    CSetupFileChooser::Set(nullptr);
    UI::QEventPopupWindowSettingDialog::SetScreenSource(nullptr);
    // Checked last, when the window and its configuration have already been taken down.
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

// Loads a new setup configuration, logs in the hub's user on it, opens the window and goes to the
// Event tab by a click. It reports failure by its result because QVERIFY can return only from a
// void function. closeWithYesStoresTheRows calls it a second time to stand for a restart.
bool tst_SetupEventPolicy::Open()
{
    // The old window must be gone before the next line deletes the configuration it points to.
    m_window.reset();
    m_setup.reset(new QGlobalConfig());
    m_setup->SetSkinLibrary(CKitTestEnvironment::Skin());
    m_setup->initLoadData();
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    // The user is looked up in the freshly loaded copy, so the login uses the password as it was
    // stored and the test needs none of its own.
    const TySpUserInfo user = m_setup->GetUser(hub->Get_LoginUser());
    if (!user || !m_setup->Set_LoginUser(hub->Get_LoginUser(), user->password, false))
        return false;
    m_window.reset(new SvSetupDlg(nullptr, {}, CKitTestEnvironment::Container(), m_setup.get()));
    m_window->show();
    QTabBar* bar = m_window->TabWidget()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(SvSetupDlg::EventTab).center());
    m_page = qobject_cast<QEventRegisterDlg*>(m_window->EventHost()->GetPage(0));
    if (!m_page || !QTest::qWaitForWindowExposed(m_window.get()))
        return false;
    m_table = m_page->Table();
    // Gives the event loop time to run, as the selectors in the table are made lazily and not with
    // the rows.
    QTest::qWait(50);
    return m_table && m_table->isVisible();
}

// Looks the device up by name in the running configuration and returns the first match, or null
// when none has the name. The names stored in initTestCase are therefore kept distinct.
TySpDeviceInfo tst_SetupEventPolicy::Device(const QString& name) const
{
    for (const TySpDeviceInfo& device : QGlobalConfig::GetInstance()->GetAllDevice(true)) {
        if (device->GetDeviceName(true) == name)
            return device;
    }
    return {};
}

// The setup copy has device objects of its own, so a device is carried over by its unique key.
// Policies in the table must be compared with these objects: the pointers from Device would differ
// even for the same camera. An unknown name gives null.
TySpDeviceInfo tst_SetupEventPolicy::SetupDevice(const QString& name) const
{
    const TySpDeviceInfo device = Device(name);
    return device ? m_setup->GetDeviceByUniqueKey(device->GetUniqueKey()) : TySpDeviceInfo();
}

QModelIndex tst_SetupEventPolicy::SourceCell(int row, int column) const
{
    return m_table->ItemModel()->index(row, column);
}

TySpEventPolicy tst_SetupEventPolicy::Policy(int row) const
{
    return SourceCell(row, 0).data(EVENT_ROLE_POLICY).value<TySpEventPolicy>();
}

// Maps the source cell through the proxy, because the view knows proxy indexes only. The row must
// pass the current filter; for a hidden row the mapped index is invalid and the rectangle is
// empty, which leaves no usable point to click.
QRect tst_SetupEventPolicy::ShownRect(int row, int column) const
{
    return m_table->visualRect(m_table->Proxy()->mapFromSource(SourceCell(row, column)));
}

UI::QColorComboBox* tst_SetupEventPolicy::Selector(int row, int column) const
{
    QModelIndex cell = SourceCell(row, column);
    return m_table->ItemModel()->GetComboPtrFromIndex(cell);
}

void tst_SetupEventPolicy::PressCheck(int row)
{
    // The box is drawn in the middle of its cell.
    QTest::mouseClick(m_table->viewport(), Qt::LeftButton, {}, ShownRect(row, EVENT_COL_CHECK).center());
}

void tst_SetupEventPolicy::SelectRow(int row)
{
    // A plain click, so rows selected earlier are dropped. Tests that extend or toggle the
    // selection click the same spot with Ctrl held.
    QTest::mouseClick(m_table->viewport(), Qt::LeftButton, {}, ShownRect(row, EVENT_COL_DEVICE).center()
                                                                     - QPoint(40, 0));
}

// One device reads as name and address; several are counted as recorders and cameras. The action
// adds its own ending, and since the stored values count from 0, a PTZ_PRESET of "4" reads "Preset
// 5". Without targets the text stays empty even when a value is set, except for sound, which shows
// its file name.
void tst_SetupEventPolicy::cellTexts_data()
{
    QTest::addColumn<QStringList>("devices");
    QTest::addColumn<int>("out");
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("deviceText");
    QTest::addColumn<QString>("targetText");

    QTest::newRow("none") << QStringList{} << 0 << Values{{"PTZ_PRESET", "4"}} << "" << "";
    QTest::newRow("one camera, preset") << QStringList{"Cam 01"} << 0 << Values{{"PTZ_PRESET", "4"}}
                                        << "Cam 01(127.0.0.1)" << "Cam 01(127.0.0.1) - Preset 5";
    QTest::newRow("missing key reads 0") << QStringList{"Cam 01"} << 1 << Values{} << "Cam 01(127.0.0.1)"
                                         << "Cam 01(127.0.0.1) - Monitor 1";
    // The same recorder given twice counts as two, so entries are counted, not distinct devices.
    QTest::newRow("two recorders and a camera, live window")
        << QStringList{"NVR", "NVR", "Cam 02"} << 2 << Values{{"WINDOW", "3"}} << "2 NVR(s), 1 Camera(s)"
        << "2 NVR(s), 1 Camera(s) - Live 4";
    // A recorder's channel counts as a camera: two cameras and NVR CH2 make three.
    QTest::newRow("three cameras, trigger") << QStringList{"Cam 01", "Cam 02", "NVR CH2"} << 3 << Values{{"TRIGGER", "1"}}
                                            << "3 Camera(s)" << "3 Camera(s) - Trigger 2";
    // Emergency record has no value to show, so the text ends with the devices.
    QTest::newRow("recorders only, emergency record") << QStringList{"NVR", "NVR"} << 5 << Values{} << "2 NVR(s)"
                                                      << "2 NVR(s)";
    QTest::newRow("sound: the file name with or without targets")
        << QStringList{"Cam 01"} << 4 << Values{{"SOUND_PATH", "/a/b/bell.wav"}} << "Cam 01(127.0.0.1)" << "bell.wav";
    QTest::newRow("sound without targets") << QStringList{} << 4 << Values{{"SOUND_PATH", "/a/b/bell.wav"}} << ""
                                           << "bell.wav";
}

// Works on a policy made here and on the two static text functions, so it neither touches the
// table nor changes the stored policies.
void tst_SetupEventPolicy::cellTexts()
{
    QFETCH(QStringList, devices);
    QFETCH(int, out);
    QFETCH(Values, values);
    QFETCH(QString, deviceText);
    QFETCH(QString, targetText);

    const TySpEventPolicy policy = TySpEventPolicy::create();
    for (const QString& name : devices)
        policy->eventout_devices << Device(name);
    policy->eventout_type = out;
    policy->eventout_value_map = values;
    QCOMPARE(QEventTblView::CreateEventDeviceString(policy->eventout_devices), deviceText);
    QCOMPARE(QEventTblView::CreateEventOutDeviceString(policy), targetText);
    // Reading a text adds nothing to the policy.
    QCOMPARE(policy->eventout_value_map, values);
}

void tst_SetupEventPolicy::tableShowsThePolicies()
{
    QCOMPARE(m_table->ItemModel()->rowCount(), 4);
    // In row 1 the recorder counts once as NVR and its four channels as cameras.
    const QStringList devices{"Cam 01(127.0.0.1)", "1 NVR(s), 4 Camera(s)", "Cam 02(127.0.0.2)", "Cam 02(127.0.0.2)"};
    // The stored values count from 0: MONITOR "0" is shown as Monitor 1 and PTZ_PRESET "4" as
    // Preset 5. The channel's address comes from the device, as this test does not set it.
    const QStringList targets{"Cam 02(127.0.0.2) - Monitor 1", "Cam 01(127.0.0.1) - Preset 5", "siren.wav",
                              "NVR CH1(" + Device("NVR CH1")->GetAddress() + ")"};
    for (int row = 0; row < 4; ++row) {
        QCOMPARE(SourceCell(row, EVENT_COL_DEVICE).data().toString(), devices.at(row));
        QCOMPARE(SourceCell(row, EVENT_COL_TARGET).data().toString(), targets.at(row));
    }
    // The selectors: made lazily, registered, and the event-in one of the trigger policy
    // with its add-more button.
    UI::QColorComboBox* in = Selector(0, EVENT_COL_IN);
    QVERIFY(in);
    // The selector the model has registered for the cell and the widget the view shows in it must
    // be one and the same object.
    QCOMPARE(m_table->indexWidget(m_table->Proxy()->mapFromSource(SourceCell(0, EVENT_COL_IN))), in);
    QCOMPARE(in->currentText(), QStringLiteral("Trigger"));
    QStringList offered;
    QList<int> data;
    for (int i = 0; i < in->count(); ++i) {
        offered << in->itemText(i);
        data << in->itemData(i).toInt();
    }
    QCOMPARE(offered, (QStringList{"Alarm1", "Alarm2", "Motion", "Trigger", "Audio Detection"}));
    // The item data is the event type and is not the same as the position: "Audio Detection"
    // stands at index 4 but carries 7. Code that picks an event-in entry by type therefore goes
    // through findData. Type 4, the VA Line one, has no entry at all.
    QCOMPARE(data, (QList<int>{0, 1, 2, 3, 7}));
    QCOMPARE(SourceCell(0, EVENT_COL_IN).data(EVENT_ROLE_KIND).toInt(), 12);
    QCOMPARE(SourceCell(1, EVENT_COL_IN).data(EVENT_ROLE_KIND).toInt(), 4);
    QCOMPARE(Selector(0, EVENT_COL_OUT)->currentText(), QStringLiteral("Popup"));
    // The VA Line policy shows no current entry and keeps its values.
    QCOMPARE(Selector(3, EVENT_COL_IN)->currentIndex(), -1);
    // Having no current entry must not be written back to the policy as a type.
    QCOMPARE(Policy(3)->eventin_type, 4);
    QCOMPARE(Policy(3)->eventin_value_map, (Values{{"VALINE", "1"}}));
    // Building a selector reaches no change slot: the stored values stay.
    QCOMPARE(Policy(0)->eventout_value_map, (Values{{"DWELL_TIME", "4"}, {"MONITOR", "0"}}));

    // The schedule panel under the table for the current row: weekend off, the legend.
    SelectRow(0);
    QTest::mouseClick(m_page->ScheduleButton(), Qt::LeftButton);
    QVERIFY(m_page->SchedulePanel()->isVisible());
    UI::QEventScheduleTableView* grid = m_page->ScheduleGrid();
    // The addresses are compared, not the contents: the grid edits the schedule inside the policy
    // itself and holds no copy.
    QCOMPARE(grid->EventScheduleData(), &Policy(0)->event_schedule);
    QTest::qWait(50);
    const QImage page = m_window->grab().toImage();
    QVERIFY(CKitTestEnvironment::SaveScreenshot(page, QStringLiteral("setup_event_tab.png")));
    const QImage cells = grid->viewport()->grab().toImage();
    // The colours drawn for an hour that is on and one that is off. They are sampled in the middle
    // of a cell at hour 10; row 0 has Friday (grid row 4) on and Saturday (grid row 5) off.
    const QColor on(64, 120, 16);
    const QColor off(8, 21, 32);
    const QPoint friday = grid->visualRect(grid->model()->index(4, 10)).center();
    const QPoint saturday = grid->visualRect(grid->model()->index(5, 10)).center();
    QCOMPARE(QColor(cells.pixel(friday)), on);
    QCOMPARE(QColor(cells.pixel(saturday)), off);
    // Labels without text are passed over; the remaining ones are compared in the order the panel
    // holds its children.
    const QList<QLabel*> labels = m_page->SchedulePanel()->findChildren<QLabel*>();
    QStringList legend;
    for (QLabel* label : labels) {
        if (!label->text().isEmpty())
            legend << label->text();
    }
    QCOMPARE(legend, (QStringList{"On", "Off"}));
}

// Uses a table of its own with no policies, so the widths depend on the table's size alone. At
// 1000 pixels the expected columns fill it exactly: 40 + 190 + 300 + 170 + 300.
void tst_SetupEventPolicy::columnWidths()
{
    QEventTblView table(nullptr, CKitTestEnvironment::Container());
    table.resize(1000, 300);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QList<int> widths;
    for (int column = 0; column < EVENT_COL_COUNT; ++column)
        widths << table.columnWidth(column);
    QCOMPARE(widths, (QList<int>{40, 190, 300, 170, 300}));
}

// The action is a small script of steps parted by "; ": "radio n", "device name", "combo key
// index", "folder" or "sources". An out of -1 leaves the event-out selector alone. An empty target
// expects no target devices, inValues counts only for the event-in column, and grab names the
// screenshot.
void tst_SetupEventPolicy::dialogsByMouse_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("out");
    QTest::addColumn<QString>("action");
    QTest::addColumn<Values>("inValues");
    QTest::addColumn<Values>("outValues");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("grab");

    // The buttons count from 0, so button 2 is the third trigger. The event-out values are those
    // stored for the row and have to survive an event-in edit.
    QTest::newRow("trigger 3") << 0 << int(EVENT_COL_IN) << -1 << "radio 2" << Values{{"TRIGGER", "2"}}
                               << Values{{"DWELL_TIME", "4"}, {"MONITOR", "0"}} << "Cam 02" << "event_trigger.png";
    QTest::newRow("preset 5 on a camera")
        << 1 << int(EVENT_COL_TARGET) << 0 << "device Cam 02; combo PTZ_PRESET 4" << Values{}
        << Values{{"PTZ_PRESET", "4"}} << "Cam 02" << "event_ptz_preset.png";
    QTest::newRow("popup 10 s on the second screen")
        << 1 << int(EVENT_COL_TARGET) << 1 << "device Cam 01; combo DWELL_TIME 9; combo MONITOR 1" << Values{}
        << Values{{"DWELL_TIME", "9"}, {"MONITOR", "1"}} << "Cam 01" << "event_popup.png";
    // The recorder is clicked in the tree, yet the target expected is its first channel and not
    // the recorder.
    QTest::newRow("event spot, recorder picks its first channel")
        << 1 << int(EVENT_COL_TARGET) << 2 << "device NVR; combo DWELL_TIME 2; combo WINDOW 3" << Values{}
        << Values{{"DWELL_TIME", "2"}, {"WINDOW", "3"}} << "NVR CH1" << "event_spot.png";
    QTest::newRow("trigger target output 2")
        << 1 << int(EVENT_COL_TARGET) << 3 << "device Cam 02; combo TRIGGER 1" << Values{}
        << Values{{"TRIGGER", "1"}} << "Cam 02" << "event_trigger_target.png";
    QTest::newRow("emergency record") << 1 << int(EVENT_COL_TARGET) << 5 << "device Cam 01" << Values{} << Values{}
                                      << "Cam 01" << "event_erecord.png";
    QTest::newRow("sound from the folder button")
        << 1 << int(EVENT_COL_TARGET) << 4 << "folder" << Values{}
        << Values{{"SOUND_TYPE", ""}, {"SOUND_PATH", "/sounds/bell.wav"}} << "" << "event_sound.png";
    // Confirms the list as it opened, so the sources and the stored preset must come out
    // unchanged.
    QTest::newRow("device list pre-ticks the recorder")
        << 1 << int(EVENT_COL_DEVICE) << -1 << "sources" << Values{} << Values{{"PTZ_PRESET", "4"}} << "Cam 01"
        << "event_device_list.png";
}

// Opens the dialog of one cell with its add-more button, plays the row's script in it, confirms
// with OK and then compares the policy and the cell text.
void tst_SetupEventPolicy::dialogsByMouse()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, out);
    QFETCH(QString, action);
    QFETCH(Values, inValues);
    QFETCH(Values, outValues);
    QFETCH(QString, target);
    QFETCH(QString, grab);

    // Pretends two screens with the first as primary, so "combo MONITOR 1" has an entry to choose
    // whatever display the test runs on.
    UI::QEventPopupWindowSettingDialog::SetScreenSource([] { return UI::QEventPopupWindowSettingDialog::Screens{2, 0}; });
    // Answers at once in place of a file dialog, which would otherwise wait for a user.
    CSetupFileChooser::Set([](CSetupFileChooser::Mode, QWidget*, const QString&, const QString&, const QString&) {
        return QStringLiteral("/sounds/bell.wav");
    });
    // The dialog changes this same object, so the checks at the end read the new values through
    // it. The sources are copied first to have something to compare with.
    const TySpEventPolicy policy = Policy(row);
    const QList<TySpDeviceInfo> sourcesBefore = policy->eventin_devices;
    // Done before the dialog is opened, since the type chosen decides which setting dialog the
    // target cell opens. Moving to another type also empties the targets and values, so what is
    // found afterwards was set in the dialog.
    if (out >= 0)
        Selector(row, EVENT_COL_OUT)->setCurrentIndex(out);

    bool done = false;
    // Set up before the button is pressed, because the handler has to work inside the modal
    // dialog. A failing check in it returns from the lambda alone; done then stays false and the
    // QTRY_VERIFY below fails the test.
    OnNextDialog<QDialog>([&](QDialog* dialog) {
        QTest::qWait(50);
        for (const QString& step : action.split(QStringLiteral("; "))) {
            const QStringList words = step.split(QLatin1Char(' '));
            // Inside the loop this hides the fetched target name. Only the device and combo steps
            // use it; the other steps cast the dialog to their own type.
            auto* target = qobject_cast<UI::QEventTargetDialog*>(dialog);
            if (words[0] == QLatin1String("radio")) {
                auto* trigger = qobject_cast<UI::QEventTriggerDialog*>(dialog);
                // Row 0 stores TRIGGER "0", so the first button must be the checked one before the
                // click.
                QCOMPARE(trigger->GetSelectButton(), 0);
                QTest::mouseClick(trigger->Box(words[1].toInt())->GetButton(), Qt::LeftButton);
            } else if (words[0] == QLatin1String("device")) {
                // Cuts off the seven characters of "device " instead of using the split words, as
                // the names contain spaces: "device Cam 02" gives "Cam 02". The tree shows the
                // setup copy's devices, hence SetupDevice.
                QVERIFY(ClickDevice(target->Tree(), SetupDevice(step.mid(7))));
            } else if (words[0] == QLatin1String("combo")) {
                // The second word is the key that names the value's combo box, the third the
                // entry's index, which equals the value stored for it.
                QVERIFY(ChooseInCombo(target->ValueCombo(words[1].toLatin1().constData()), words[2].toInt()));
            } else if (words[0] == QLatin1String("folder")) {
                auto* sound = qobject_cast<UI::QEventSoundDialog*>(dialog);
                QTest::mouseClick(sound->FolderButton(), Qt::LeftButton);
                QCOMPARE(sound->GetSoundFilePath(), QStringLiteral("/sounds/bell.wav"));
            } else if (words[0] == QLatin1String("sources")) {
                auto* list = qobject_cast<UI::QEventDeviceListDialog*>(dialog);
                QSetupDeviceTreeListModel* model = list->Tree()->GetSelectModel();
                // Each of the five sources must be ticked on its own, the channels as well as the
                // recorder; 2 is Qt::Checked.
                for (const TySpDeviceInfo& device : sourcesBefore)
                    QCOMPARE(model->findItem(device)->index().siblingAtColumn(0).data(SETUP_ROLE_CHECK).toInt(), 2);
            }
        }
        // Taken before OK, while the dialog is still on screen.
        QVERIFY(CKitTestEnvironment::SaveScreenshot(dialog->grab().toImage(), grab));
        QVERIFY(ClickOk(dialog));
        done = true;
    });
    PressAddMore(m_table, row, column);
    QTRY_VERIFY(done);
    // The comparisons wait until the dialog has gone, not just until OK was pressed.
    QTRY_VERIFY(!QApplication::activeModalWidget());

    if (column == EVENT_COL_IN)
        QCOMPARE(policy->eventin_value_map, inValues);
    QCOMPARE(policy->eventout_value_map, outValues);
    // The blob of the map edited is emptied.
    QVERIFY(column == EVENT_COL_IN ? policy->eventin_values.isEmpty()
                                   : column == EVENT_COL_DEVICE || policy->eventout_values.isEmpty());
    if (column == EVENT_COL_DEVICE) {
        QCOMPARE(policy->eventin_devices, sourcesBefore);
        QCOMPARE(SourceCell(row, EVENT_COL_DEVICE).data().toString(), QStringLiteral("1 NVR(s), 4 Camera(s)"));
        return;
    }
    if (target.isEmpty()) {
        QVERIFY(policy->eventout_devices.isEmpty());
        QVERIFY(policy->eventout_device_list.isEmpty());
        QCOMPARE(SourceCell(row, EVENT_COL_TARGET).data().toString(), QStringLiteral("bell.wav"));
    } else if (column == EVENT_COL_TARGET) {
        const TySpDeviceInfo device = SetupDevice(target);
        QCOMPARE(policy->eventout_devices, QList<TySpDeviceInfo>{device});
        // With a single target the list text is just that device's index, and it has to match the
        // device objects beside it.
        QCOMPARE(policy->eventout_device_list, QString::number(device->GetDeviceIndex()));
        QCOMPARE(SourceCell(row, EVENT_COL_TARGET).data().toString(), m_table->CreateEventOutDeviceString(policy));
    }
}

void tst_SetupEventPolicy::okWithoutDeviceChangesNothing()
{
    // The sound policy has no target; PTZ on it with nothing picked keeps the policy.
    const TySpEventPolicy policy = Policy(2);
    Selector(2, EVENT_COL_OUT)->setCurrentIndex(EVENT_OUT_PTZ);
    // Put in by hand so that the dialog opens on a value other than its first entry and the check
    // below can tell that it read the policy.
    policy->eventout_value_map.insert(QStringLiteral("PTZ_PRESET"), QStringLiteral("7"));
    bool done = false;
    OnNextDialog<UI::QEventPTZPresetDialog>([&](UI::QEventPTZPresetDialog* dialog) {
        QVERIFY(!dialog->GetSelectDevice());
        QCOMPARE(dialog->GetSelectPreset(), 7);
        QVERIFY(ClickOk(dialog));
        done = true;
    });
    PressAddMore(m_table, 2, EVENT_COL_TARGET);
    QTRY_VERIFY(done);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // The sound values are gone through the change of type, and the preset is the one inserted
    // above. With no target the cell stays blank although a preset is stored.
    QCOMPARE(policy->eventout_value_map, (Values{{"PTZ_PRESET", "7"}}));
    QVERIFY(policy->eventout_devices.isEmpty());
    QCOMPARE(SourceCell(2, EVENT_COL_TARGET).data().toString(), QString());

    // A monitor beyond today's screens stays unless another is picked.
    const TySpEventPolicy popup = Policy(0);
    // The value 3 would be the fourth monitor, but the screen source set next reports two.
    popup->eventout_value_map.insert(QStringLiteral("MONITOR"), QStringLiteral("3"));
    UI::QEventPopupWindowSettingDialog::SetScreenSource([] { return UI::QEventPopupWindowSettingDialog::Screens{2, 1}; });
    done = false;
    OnNextDialog<UI::QEventPopupWindowSettingDialog>([&](UI::QEventPopupWindowSettingDialog* dialog) {
        // No entry stands for the stored monitor, so none is selected. The second argument of
        // Screens is the primary screen's index, which puts the "(P)" on monitor 2.
        QCOMPARE(dialog->GetSelectMonitor(), -1);
        QComboBox* monitors = dialog->ValueCombo(EventActionKey::Monitor);
        QCOMPARE(monitors->itemText(0), QStringLiteral("1 Monitor"));
        QCOMPARE(monitors->itemText(1), QStringLiteral("2 Monitor(P)"));
        QVERIFY(ClickOk(dialog));
        done = true;
    });
    PressAddMore(m_table, 0, EVENT_COL_TARGET);
    QTRY_VERIFY(done);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // The -1 for no selection must not replace the stored "3", and the dwell time confirmed in the
    // same dialog stays too.
    QCOMPARE(popup->eventout_value_map.value(QStringLiteral("MONITOR")), QStringLiteral("3"));
    QCOMPARE(popup->eventout_value_map.value(QStringLiteral("DWELL_TIME")), QStringLiteral("4"));
}

void tst_SetupEventPolicy::selectorsChangeThePolicy()
{
    const TySpEventPolicy popup = Policy(0);
    // A new event-out type drops the targets, their index list and the values together, as they
    // belonged to the old action. A change of event-in type, further down, keeps the source
    // devices.
    Selector(0, EVENT_COL_OUT)->setCurrentIndex(EVENT_OUT_TRIGGER);
    QCOMPARE(popup->eventout_type, int(EVENT_OUT_TRIGGER));
    QVERIFY(popup->eventout_devices.isEmpty());
    QVERIFY(popup->eventout_value_map.isEmpty());
    QVERIFY(popup->eventout_device_list.isEmpty());
    QCOMPARE(SourceCell(0, EVENT_COL_TARGET).data().toString(), QString());

    const TySpEventPolicy motion = Policy(1);
    const QList<TySpDeviceInfo> sources = motion->eventin_devices;
    UI::QColorComboBox* in = Selector(1, EVENT_COL_IN);
    // Chosen by type through findData, since positions and types differ in this selector.
    in->setCurrentIndex(in->findData(int(QEventTblView::EVENTIN_TRIGGER)));
    QCOMPARE(motion->eventin_type, int(EVENT_IN_TRIGGER));
    QCOMPARE(SourceCell(1, EVENT_COL_IN).data(EVENT_ROLE_KIND).toInt(), 12);
    QTest::qWait(20);
    const QImage withButton = in->grab().toImage();
    in->setCurrentIndex(in->findData(int(QEventTblView::EVENTIN_MOTION)));
    QCOMPARE(SourceCell(1, EVENT_COL_IN).data(EVENT_ROLE_KIND).toInt(), 4);
    // Leaving the trigger type must leave no trigger value behind in the policy.
    QVERIFY(motion->eventin_value_map.isEmpty());
    QCOMPARE(motion->eventin_devices, sources);
    QVERIFY(withButton != in->grab().toImage());

    // A click on a selector selects its row, also in a filtered table.
    QTest::keyClicks(m_page->FilterField(), QStringLiteral("nvr"));
    // The filter keeps rows 1 and 3, whose texts contain "NVR", so source row 1 is now shown as
    // row 0.
    QTest::mouseClick(Selector(1, EVENT_COL_OUT), Qt::LeftButton, {}, QPoint(8, 8));
    // The selection is checked at the mapped row: taking the source row for a shown row would
    // select the VA Line policy instead.
    QTRY_VERIFY(m_table->selectionModel()->isRowSelected(m_table->Proxy()->mapFromSource(SourceCell(1, 0)).row(), {}));
    // The click also opened the selector's list; it is closed so that it does not stay up beyond
    // the test.
    Selector(1, EVENT_COL_OUT)->hidePopup();
}

void tst_SetupEventPolicy::scheduleByMouse()
{
    UI::QEventScheduleTableView* grid = m_page->ScheduleGrid();
    QWidget* cells = grid->viewport();
    // No policy current: nothing changes.
    QTest::mouseClick(m_page->ScheduleButton(), Qt::LeftButton);
    // A newly opened table has no current row, so the panel shows without a schedule. The clicks
    // that follow must cope with that and leave the cells off.
    QVERIFY(!grid->EventScheduleData());
    QTest::mouseClick(grid->CornerButton(), Qt::LeftButton);
    QTest::mouseClick(cells, Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 0)).center());
    QVERIFY(!grid->model()->index(0, 0).data(Qt::UserRole + 1).toBool());

    // Rows 0 and 1 selected, row 0 current; row 2 unselected.
    SelectRow(1);
    // The row clicked last becomes the current one, so the grid edits row 0 while row 1 is merely
    // selected with it.
    QTest::mouseClick(m_table->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      ShownRect(0, EVENT_COL_DEVICE).center() - QPoint(40, 0));
    const TySpEventPolicy edited = Policy(0);
    QCOMPARE(grid->EventScheduleData(), &edited->event_schedule);
    // A copy of the map, so that later edits cannot change what it is compared with.
    const auto unselectedBefore = Policy(2)->event_schedule.schedule_map;
    // Takes the day as the grid's row from 0 and adds 1 for the map's key: hour(4, 5) reads key 5,
    // Friday, at hour 5. Days or hours missing from the map read as off.
    const auto hour = [&](int day, int h) { return edited->event_schedule.schedule_map.value(day + 1).value(h); };
    const auto at = [&](int day, int h) { return grid->visualRect(grid->model()->index(day, h)).center(); };

    // Friday 4..6 on, Saturday 4..6 off: the band over both inverts each.
    QVERIFY(hour(4, 5) && !hour(5, 5));
    // Starts a band at Friday, hour 4. The move to Saturday, hour 6, makes it two days by three
    // hours, six cells, each inverted from its own state rather than set to one common value.
    QTest::mousePress(cells, Qt::LeftButton, {}, at(4, 4));
    // Built by hand so that the event carries the left button as held, which makes it part of the
    // drag.
    QMouseEvent wide(QEvent::MouseMove, at(5, 6), cells->mapToGlobal(at(5, 6)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(cells, &wide);
    QVERIFY(!hour(4, 4) && !hour(4, 6) && hour(5, 4) && hour(5, 6));
    QVERIFY(CKitTestEnvironment::SaveScreenshot(m_page->SchedulePanel()->grab().toImage(),
                                                QStringLiteral("setup_event_schedule_drag.png")));
    // Shrinking the band restores the cells it leaves.
    QMouseEvent narrow(QEvent::MouseMove, at(4, 5), cells->mapToGlobal(at(4, 5)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(cells, &narrow);
    // The band is now Friday 4 to 5. Friday 6 is on again and Saturday off again, so the inversion
    // starts from the state at the press and is not applied on top of the previous band.
    QVERIFY(!hour(4, 4) && !hour(4, 5) && hour(4, 6) && !hour(5, 4) && !hour(5, 6));
    // The serialised form is dropped while the drag is still going on, so it cannot disagree with
    // the edited map.
    QVERIFY(edited->event_schedule.event_schedule.isEmpty());
    QTest::mouseRelease(cells, Qt::LeftButton, {}, at(4, 5));
    // The other selected row takes the whole schedule, not just the cells of the band: row 1 had
    // its weekend on and now equals row 0. Row 2 is not selected and keeps its own.
    QCOMPARE(Policy(1)->event_schedule.schedule_map, edited->event_schedule.schedule_map);
    QCOMPARE(Policy(2)->event_schedule.schedule_map, unselectedBefore);

    // "MON" on unless all on, then off; "5" likewise; "ALL" for the week.
    QHeaderView* days = grid->verticalHeader();
    QHeaderView* hours = grid->horizontalHeader();
    // Clicks the header of the first grid row, Monday, which is key 1 in the map.
    const auto clickDay = [&] {
        QTest::mouseClick(days->viewport(), Qt::LeftButton, {},
                          QPoint(days->width() / 2, days->sectionViewportPosition(0) + 10));
    };
    const auto clickHour = [&] {
        QTest::mouseClick(hours->viewport(), Qt::LeftButton, {},
                          QPoint(hours->sectionViewportPosition(5) + 10, hours->height() / 2));
    };
    // With one hour off the day is not fully on, so the first click must fill it rather than clear
    // it. The map is changed behind the grid's back, so it is handed over again.
    edited->event_schedule.schedule_map[1][3] = false;
    grid->SetEventScheduleData(&edited->event_schedule);
    clickDay();
    QCOMPARE(edited->event_schedule.schedule_map.value(1), QVector<bool>(24, true).toList());
    clickDay();
    QCOMPARE(edited->event_schedule.schedule_map.value(1), QVector<bool>(24, false).toList());
    // Monday has just been cleared, so hour 5 is not on for the whole week and this click turns it
    // on for every day; the next one finds it on throughout and turns it off.
    clickHour();
    for (int day = 1; day <= 7; ++day)
        QVERIFY(edited->event_schedule.schedule_map.value(day).value(5));
    clickHour();
    for (int day = 1; day <= 7; ++day)
        QVERIFY(!edited->event_schedule.schedule_map.value(day).value(5));
    // Hour 5 is off, so the first click on the corner fills the week and the second clears it.
    QTest::mouseClick(grid->CornerButton(), Qt::LeftButton);
    QCOMPARE(edited->event_schedule.schedule_map, Week(true));
    QTest::mouseClick(grid->CornerButton(), Qt::LeftButton);
    for (int day = 1; day <= 7; ++day)
        QCOMPARE(edited->event_schedule.schedule_map.value(day), QVector<bool>(24, false).toList());
    // Clicks on the headers and the corner reach the selected rows just as a drag does.
    QCOMPARE(Policy(1)->event_schedule.schedule_map, edited->event_schedule.schedule_map);
    QCOMPARE(Policy(2)->event_schedule.schedule_map, unselectedBefore);

    // A schedule missing days shows them off; an edit completes the day.
    edited->event_schedule.schedule_map = {{1, {true, true}}};
    grid->SetEventScheduleData(&edited->event_schedule);
    // Monday's list has two entries: hour 1 is read from it, hour 2 lies past its end and Thursday
    // has no list at all. The last two must read as off without failing.
    QVERIFY(grid->model()->index(0, 1).data(Qt::UserRole + 1).toBool());
    QVERIFY(!grid->model()->index(0, 2).data(Qt::UserRole + 1).toBool());
    QVERIFY(!grid->model()->index(3, 2).data(Qt::UserRole + 1).toBool());
    QTest::mouseClick(cells, Qt::LeftButton, {}, at(3, 2));
    // Clicking Thursday, key 4, creates the missing day at its full length of 24 hours before
    // setting hour 2.
    QCOMPARE(edited->event_schedule.schedule_map.value(4).size(), 24);
    QVERIFY(edited->event_schedule.schedule_map.value(4).value(2));
}

void tst_SetupEventPolicy::scheduleFollowsTheSelection()
{
    UI::QEventScheduleTableView* grid = m_page->ScheduleGrid();
    SelectRow(2);
    // The grid follows the current row although the schedule panel has not been opened yet.
    QCOMPARE(grid->EventScheduleData(), &Policy(2)->event_schedule);
    // A ctrl-click on the only selected row leaves nothing current and no schedule.
    QTest::mouseClick(m_table->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      ShownRect(2, EVENT_COL_DEVICE).center() - QPoint(40, 0));
    QVERIFY(!m_table->currentIndex().isValid());
    QVERIFY(!grid->EventScheduleData());
    // "Schedule" shows the current row's schedule; a second click hides and empties it.
    SelectRow(1);
    QTest::mouseClick(m_page->ScheduleButton(), Qt::LeftButton);
    QVERIFY(m_page->SchedulePanel()->isVisible());
    QCOMPARE(grid->EventScheduleData(), &Policy(1)->event_schedule);
    QTest::mouseClick(m_page->ScheduleButton(), Qt::LeftButton);
    QVERIFY(!m_page->SchedulePanel()->isVisible());
    QVERIFY(!grid->EventScheduleData());
}

void tst_SetupEventPolicy::filterSelectAllAndDelete()
{
    QTest::keyClicks(m_page->FilterField(), QStringLiteral("CAM 01"));
    // The search ignores case and covers the devices and targets: row 0 has Cam 01 as source, row
    // 1 has it as target.
    QCOMPARE(m_table->Proxy()->rowCount(), 2);
    m_page->FilterField()->clear();
    // Row 1 is the motion policy, but a selector's text is not part of the search, so nothing
    // matches.
    QTest::keyClicks(m_page->FilterField(), QStringLiteral("Motion"));
    QCOMPARE(m_table->Proxy()->rowCount(), 0);
    m_page->FilterField()->clear();
    QCOMPARE(m_table->Proxy()->rowCount(), 4);

    // "cam 02" shows rows 0, 2 and 3; select-all ticks only those.
    QTest::keyClicks(m_page->FilterField(), QStringLiteral("cam 02"));
    QCOMPARE(m_table->Proxy()->rowCount(), 3);
    QEventTblHeaderView* header = m_table->Header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, header->CheckBoxRect().center());
    QTRY_COMPARE(SourceCell(0, 0).data(EVENT_ROLE_CHECK).toInt(), 2);
    QCOMPARE(SourceCell(1, 0).data(EVENT_ROLE_CHECK).toInt(), 0);
    QCOMPARE(SourceCell(3, 0).data(EVENT_ROLE_CHECK).toInt(), 2);
    // Unticking row 3 by its box; ticked row 1 while shown, then hidden again.
    PressCheck(3);
    QCOMPARE(SourceCell(3, 0).data(EVENT_ROLE_CHECK).toInt(), 0);
    m_page->FilterField()->clear();
    PressCheck(1);
    QCOMPARE(SourceCell(1, 0).data(EVENT_ROLE_CHECK).toInt(), 2);
    // Row 1 is ticked but hidden by this filter, so the ticks and the shown rows now differ.
    QTest::keyClicks(m_page->FilterField(), QStringLiteral("cam 02"));
    // The policies are remembered by guid, because the row numbers shift with the deletion.
    const QString kept1 = Policy(1)->event_policy_guid;
    const QString kept3 = Policy(3)->event_policy_guid;
    const QString gone2 = Policy(2)->event_policy_guid;
    SelectRow(2);
    QTest::mouseClick(m_page->DeleteButton(), Qt::LeftButton);
    m_page->FilterField()->clear();
    // Rows 0 and 2, ticked and shown, are gone. Row 1 stays in spite of its tick because the
    // filter hid it, and row 3 stays because it was unticked.
    QCOMPARE(m_table->ItemModel()->rowCount(), 2);
    QCOMPARE(Policy(0)->event_policy_guid, kept1);
    QCOMPARE(Policy(1)->event_policy_guid, kept3);
    // The deletion reaches the setup configuration at once, not just the table.
    QVERIFY(!m_setup->GetEventPolicy(gone2));
    QCOMPARE(m_setup->GetAllEventPolicy(true).size(), 2);
    // The registry follows the rows that moved up.
    UI::QColorComboBox* in = Selector(1, EVENT_COL_IN);
    QVERIFY(in);
    // This selector moved up from row 3 to row 1. Its change has to land on the policy it belongs
    // to and leave row 0 on Motion.
    in->setCurrentIndex(0);
    QCOMPARE(Policy(1)->eventin_type, int(EVENT_IN_ALARM_1));
    QCOMPARE(Policy(0)->eventin_type, int(EVENT_IN_MOTION));
}

void tst_SetupEventPolicy::changeDetection()
{
    // With true, the call returns 1 when the page differs from the last state it compared and 0
    // when it does not. It also takes over the present state, which is why a second call right
    // after a change returns 0.
    QCOMPARE(m_page->SaveToDlgItems(m_setup.get(), true), 0);
    QTest::mouseClick(m_page->AddButton(), Qt::LeftButton);
    QCOMPARE(m_table->ItemModel()->rowCount(), 5);
    const TySpEventPolicy added = Policy(4);
    // A new policy starts with the first preset, no target and the whole week on.
    QCOMPARE(added->eventout_value_map, (Values{{"PTZ_PRESET", "0"}}));
    QCOMPARE(added->event_schedule.schedule_map, Week(true));
    QCOMPARE(m_page->SaveToDlgItems(m_setup.get(), true), 1);
    QCOMPARE(m_page->SaveToDlgItems(m_setup.get(), true), 0);

    // An hour changed and changed back.
    SelectRow(0);
    UI::QEventScheduleTableView* grid = m_page->ScheduleGrid();
    QTest::mouseClick(m_page->ScheduleButton(), Qt::LeftButton);
    QTest::qWait(20);
    const QPoint cell = grid->visualRect(grid->model()->index(2, 7)).center();
    // The first click turns Wednesday's hour 7 off and the second turns it on again. The result
    // must be 0, as the contents are compared and an edit undone by hand does not count.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
    QCOMPARE(m_page->SaveToDlgItems(m_setup.get(), true), 0);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
    QCOMPARE(m_page->SaveToDlgItems(m_setup.get(), true), 1);
}

void tst_SetupEventPolicy::soundPreview()
{
    CPulseNullSink sink;
    QString error;
    // Without a sound server to record from there is nothing to measure, so the test is skipped
    // rather than failed.
    if (!sink.Start(&error))
        QSKIP(qPrintable(QStringLiteral("no PulseAudio sink: ") + error));
    const QString tone = m_dir.filePath(QStringLiteral("tone.wav"));
    const QString broken = m_dir.filePath(QStringLiteral("broken.wav"));
    // The second file is 4000 equal bytes with no WAVE header, for the case where nothing can be
    // played.
    for (const auto& file : {qMakePair(tone, CTestTone::File(16, 1, 22050, 0.6, 0.5)),
                             qMakePair(broken, QByteArray(4000, '\x5a'))}) {
        QFile out(file.first);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file.second);
    }
    UI::QEventSoundDialog dialog(m_table);
    // The dialog lives on the stack, so Qt must not delete it when it closes.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.show();
    // Plays a path through the Play button and returns the loudest sample heard in a second and a
    // half. Recording starts before the click so that the beginning is not missed. If it cannot
    // start, the result is -1, which fails the "louder than" checks as well as the comparison with
    // 0.
    const auto heard = [&](const QString& path) {
        dialog.SetSoundFilePath(path);
        if (!sink.StartRecording(8000, 1))
            return -1.0;
        QTest::mouseClick(dialog.PlayButton(), Qt::LeftButton);
        QTest::qWait(1500);
        dialog.Player()->stop();
        return CTestTone::Analyse(CTestTone::Channel(sink.StopRecording(), 1, 0), 8000, 0.01).peak;
    };
    // The built-in sound from the skin's resources; "USER MODE" empties the path.
    const QString builtIn = dialog.GetSoundFilePath();
    QVERIFY(builtIn.startsWith(QLatin1String("qrc:")));
    QVERIFY(heard(builtIn) > 0.01);
    dialog.SoundCombo()->setCurrentIndex(1);
    QVERIFY(dialog.GetSoundFilePath().isEmpty());
    dialog.SoundCombo()->setCurrentIndex(0);
    // The built-in item current, a file path still plays as a file.
    QVERIFY(heard(tone) > 0.1);
    // A file that cannot be played must give complete silence; falling back to the built-in sound
    // would be heard here. The path stays in the dialog.
    QCOMPARE(heard(broken), 0.0);
    QCOMPARE(dialog.GetSoundFilePath(), broken);
    // The previews ran without OK, so the policy keeps its own path.
    QCOMPARE(Policy(2)->eventout_value_map.value(QStringLiteral("SOUND_PATH")), m_soundPath);
}

// An empty refusal means the path is accepted; otherwise it is the reason that must appear in the
// message.
void tst_SetupEventPolicy::typedSoundPath_data()
{
    QTest::addColumn<QString>("name");
    // Null for no file.
    QTest::addColumn<QByteArray>("bytes");
    // The file is made this long with a hole after the bytes; 0 to leave it as written.
    QTest::addColumn<qint64>("length");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("a WAVE file is kept") << "typed.wav" << CTestTone::File(16, 1, 8000, 0.2, 0.3) << qint64(0) << "";
    // A default QByteArray is null, which typedSoundPath takes as the sign to create no file.
    QTest::newRow("no file there") << "gone.wav" << QByteArray() << qint64(0) << "No such file or directory";
    QTest::newRow("not a WAVE file") << "notes.wav" << QByteArray("a list of bells\n") << qint64(0)
                                     << "not a RIFF WAVE file";
    // Its float copy would be larger than the player makes one.
    const qint64 samples = 16 * 1024 * 1024;
    // The header announces 16 * 1024 * 1024 = 16777216 bytes of samples. The file is then
    // stretched to the header's size plus that number, so its length agrees with the header while
    // almost nothing is written.
    const QByteArray header = CTestTone::Header(8, 1, 8000, quint32(samples));
    QTest::newRow("too many samples") << "long.wav" << header << header.size() + samples
                                      << QStringLiteral("%1 bytes of samples are too many").arg(samples);
}

// A path typed into the Sound dialog's field is taken at OK as one picked with the folder
// button is, or refused with the reason while the dialog stays open.
void tst_SetupEventPolicy::typedSoundPath()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, length);
    QFETCH(QString, refusal);
    const QString path = m_dir.filePath(name);
    // Tests for null, not for empty, so that an empty file could be given as a case of its own.
    if (!bytes.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
        QVERIFY(length == 0 || file.resize(length));
    }
    const TySpEventPolicy policy = Policy(2);
    const Values before = policy->eventout_value_map;
    CBoxAnswerer answerer;
    bool stillOpen = false;
    bool done = false;
    OnNextDialog<UI::QEventSoundDialog>([&](UI::QEventSoundDialog* dialog) {
        // The field may already hold the policy's path; Ctrl+A selects it so that the typed text
        // replaces it.
        QTest::mouseClick(dialog->FileEdit(), Qt::LeftButton);
        QTest::keyClick(dialog->FileEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(dialog->FileEdit(), path);
        QVERIFY(ClickOk(dialog));
        // Noted inside the handler, right after OK: it shows whether the dialog accepted the path
        // or stayed open on the refusal.
        stillOpen = dialog->isVisible();
        done = true;
    });
    PressAddMore(m_table, 2, EVENT_COL_TARGET);
    QTRY_VERIFY(done);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    if (refusal.isEmpty()) {
        QVERIFY(!stillOpen);
        QVERIFY(answerer.Seen().isEmpty());
        QCOMPARE(policy->eventout_value_map.value(QStringLiteral("SOUND_PATH")), path);
        QCOMPARE(SourceCell(2, EVENT_COL_TARGET).data().toString(), name);
        return;
    }
    QVERIFY(stillOpen);
    // One message, naming both the file and the reason.
    QCOMPARE(answerer.Seen().size(), 1);
    QVERIFY2(answerer.Seen().first().contains(path) && answerer.Seen().first().contains(refusal),
             qPrintable(answerer.Seen().first()));
    // A refused path leaves the whole value map as it was, not just the path.
    QCOMPARE(policy->eventout_value_map, before);
}

void tst_SetupEventPolicy::closeWithYesStoresTheRows()
{
    // An edit, a deletion and a new Popup policy on Cam 01 for motion.
    Policy(1)->event_schedule.schedule_map[3][8] = false;
    // The map above was changed directly, past the grid, so the serialised form is cleared here as
    // an edit in the grid would do it.
    Policy(1)->event_schedule.event_schedule.clear();
    // Row 3 has no tick; being selected is enough for the Delete button.
    SelectRow(3);
    QTest::mouseClick(m_page->DeleteButton(), Qt::LeftButton);
    QTest::mouseClick(m_page->AddButton(), Qt::LeftButton);
    // New policies are appended: three rows are left after the deletion, so the new one is row 3.
    const int added = m_table->ItemModel()->rowCount() - 1;
    // The selectors of the new row are made lazily and must exist before they are used.
    QTest::qWait(50);
    Selector(added, EVENT_COL_IN)->setCurrentIndex(Selector(added, EVENT_COL_IN)->findData(int(QEventTblView::EVENTIN_MOTION)));
    Selector(added, EVENT_COL_OUT)->setCurrentIndex(EVENT_OUT_POPUP);
    const TySpEventPolicy fresh = Policy(added);
    // Set after both selectors, because a change of the event-out type empties targets and values.
    // The devices are the setup copy's, as elsewhere in this configuration.
    fresh->eventin_devices = {SetupDevice("Cam 01")};
    fresh->eventout_devices = fresh->eventin_devices;
    fresh->eventout_value_map = {{"DWELL_TIME", "4"}, {"MONITOR", "0"}};
    // Copies of what must be stored, taken before closing and in the configuration's order, which
    // the rows read by index are expected to follow.
    QList<QPair<Values, QMap<int, QList<bool>>>> expected;
    for (const TySpEventPolicy& policy : m_setup->GetAllEventPolicy(true))
        expected << qMakePair(policy->eventout_value_map, policy->event_schedule.schedule_map);

    // The texts of the devices and targets, to be compared with the table after reopening.
    QStringList before;
    for (const TySpEventPolicy& policy : m_setup->GetAllEventPolicy(true))
        before << QEventTblView::CreateEventDeviceString(policy->eventin_devices)
                + QEventTblView::CreateEventOutDeviceString(policy);

    CBoxAnswerer answerer(QStringLiteral("Yes"));
    QSignalSpy closed(m_window.get(), &SvSetupDlg::signalClose);
    QTest::mouseClick(m_window->CloseButton(), Qt::LeftButton);
    QTRY_COMPARE(closed.count(), 1);
    // Closing with Yes marks which part of the setup changed; the running configuration is brought
    // up to date by the merge below.
    QVERIFY(m_setup->m_nChangeConfig & QGlobalConfig::ChangeEvents);
    m_window.reset();
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    QVERIFY(SELVANTAV2::SetupMerge(m_setup.get(), hub, SELVANTAV2::DeviceViews({}), QGlobalConfig::ChangeEvents).Run());

    SqlFile file(m_hub.DatabasePath());
    // Four policies, less the deleted one, plus the new one. The file is read directly, so this
    // checks what was stored and not what is in memory.
    QCOMPARE(file.Scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_eventpolicy")).toInt(), 4);
    const QStringList indexes =
        file.Column(QStringLiteral("SELECT event_policy_index FROM tbl_eventpolicy ORDER BY event_policy_index"));
    for (int i = 0; i < indexes.size(); ++i) {
        const QString where = QStringLiteral(" FROM tbl_eventpolicy WHERE event_policy_index = ") + indexes.at(i);
        // Fetches the blob as hex text and decodes it, so that its bytes come through the query
        // unaltered.
        const auto blob = [&](const char* column) {
            return QByteArray::fromHex(file.Scalar(QStringLiteral("SELECT hex( %1 )").arg(QLatin1String(column)) + where)
                                           .toString()
                                           .toLatin1());
        };
        QCOMPARE(DecodeValues(blob("eventout_values")), expected.at(i).first);
        QCOMPARE(DecodeSchedule(blob("event_schedule")), expected.at(i).second);
    }
    // The new policy has the highest index. Its stored source must be the index of the running
    // configuration's camera.
    QCOMPARE(file.Scalar(QStringLiteral("SELECT eventin_device_list FROM tbl_eventpolicy WHERE event_policy_index = ")
                         + indexes.last())
                 .toString(),
             QString::number(Device("Cam 01")->GetDeviceIndex()));
    // The running configuration acts on the new policy.
    const QList<TySpEventPolicy> applying = hub->GetApplyEventPolicy(Device("Cam 01"), EVENT_IN_MOTION, 0);
    // The other motion policy listens to the recorder and its channels, not to Cam 01, so just the
    // new one applies.
    QCOMPARE(applying.size(), 1);
    QCOMPARE(applying.first()->eventout_type, int(EVENT_OUT_POPUP));
    // Compared with the running configuration's own object: after the merge the policy must not
    // point to a device of the setup copy.
    QCOMPARE(applying.first()->eventout_devices.value(0), Device("Cam 01"));

    // A restart shows the same table.
    QVERIFY(Open());
    QStringList after;
    for (int row = 0; row < m_table->ItemModel()->rowCount(); ++row)
        after << SourceCell(row, EVENT_COL_DEVICE).data().toString() + SourceCell(row, EVENT_COL_TARGET).data().toString();
    QCOMPARE(after, before);
    // A table just loaded from the stored rows must not count as changed.
    QCOMPARE(m_page->SaveToDlgItems(m_setup.get(), true), 0);
}

QTEST_MAIN(tst_SetupEventPolicy)
#include "tst_SetupEventPolicy.moc"
