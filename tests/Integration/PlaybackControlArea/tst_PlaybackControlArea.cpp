#include "CConnectionWarningGuard.h"
#include "CExportExecuter.h"
#include "CKitTestEnvironment.h"
#include "CMp4Probe.h"
#include "CPBManage.h"
#include "CRecorderExportService.h"
#include "CRecorderEngineSetup.h"
#include "CRecorderRecordInfo.h"
#include "CRecorderSimulator.h"
#include "CRecorderWire.h"
#include "CVistrel.h"
#include "CYVOManage.h"
#include "ChannelNameRectItem.h"
#include "ClipExportSetupDlg.h"
#include "ConfigDatabaseFixture.h"
#include "DeviceRecInfoScene.h"
#include "DeviceRecinfoView.h"
#include "DispPanel.h"
#include "ExportStatusDlg.h"
#include "JOVPlayBackCtrlManager.h"
#include "JOVPlayBackDeviceRootInfoWidget.h"
#include "JOVPlayBackFuncWidget.h"
#include "JOVSearchCalendar.h"
#include "PlayBackCtrlWidget.h"
#include "PsButton.h"
#include "QCommonTblListModel.h"
#include "QProgressCellItem.h"
#include "QProgressItem.h"
#include "QExportTblView.h"
#include "QJvLabel.h"
#include "QTextColorButton.h"
#include "ResultTblRoles.h"
#include "SelectableTextBrowser.h"
#include "TimeLineExportRangeItem.h"
#include "TimeLineGraphicsScene.h"
#include "TimeLineGraphicsView.h"
#include "TimelineSeconds.h"
#include "UserAuthority.h"
#include "singleton.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextTable>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

constexpr int kWaitMs = 30000;
constexpr int kChannels = 4;
constexpr uint32_t kSearchClass = 127;
constexpr int kMinuteMapCode = 90;
constexpr int kDayMapCode = 92;
constexpr int kExportSizeCode = 62;
constexpr int kExportStartCode = 63;
constexpr int kRecorderIndex = 7;
constexpr int kLongWaitMs = 180000;
constexpr uint32_t kAllChannelMask = 0xF;
constexpr double kFrameSeconds = 0.04;

quint64 Wall(const QDate& day, const QTime& time)
{
    return quint64(QDateTime(day, time, Qt::UTC).toSecsSinceEpoch());
}

// Wall clock 15:30 of the 28th: every channel records.
const quint64 kAllChannels = Wall(QDate(2017, 10, 28), QTime(15, 30));

quint64 RequestWall(const QByteArray& packet)
{
    auto word = [&packet](int offset) { return int(CRecorderWire::Get32(packet, offset)); };
    return Wall(QDate(word(20), word(24), word(28)), QTime(word(32), word(36)));
}

// An export's wall-clock range as the recorder's instants.
CRecorderExportService::Range RecorderRange(const CRecorderScenario& scenario, quint64 from, quint64 to)
{
    const CRecorderClock clock = scenario.Clock();
    CRecorderExportService::Range range;
    range.mask = kAllChannelMask;
    range.from = clock.Instant(TimelineSeconds::ToDateTime(from), false);
    range.to = clock.Instant(TimelineSeconds::ToDateTime(to), false);
    return range;
}

CExportExecuter& Executer()
{
    return YVOCOMMON::singleton<CExportExecuter>::getInstance();
}

QCommonTblListModel* TaskModel()
{
    return *Executer().TaskListModel();
}

// The task's row in the status list; -1 when it has none.
int RowIndex(quint64 id)
{
    QCommonTblListModel* model = TaskModel();
    for (int row = 0; model && row < model->rowCount(); ++row) {
        if (model->item(row, 0)->data(ROLE_ROW_RECORD).value<ExportTaskInfo>().ullTaskID == id)
            return row;
    }
    return -1;
}

ExportTaskInfo RowOf(quint64 id)
{
    const int row = RowIndex(id);
    return row < 0 ? ExportTaskInfo() : TaskModel()->item(row, 0)->data(ROLE_ROW_RECORD).value<ExportTaskInfo>();
}

// The text the status list shows as the task's file name.
QString RowText(quint64 id)
{
    const int row = RowIndex(id);
    return row < 0 ? QString() : TaskModel()->item(row, 0)->text();
}

// The row's result text ("Completed", "Failed: ..."), and its action.
QPair<QString, QString> ResultOf(quint64 id)
{
    const int row = RowIndex(id);
    if (row < 0)
        return {};
    const auto* progress = dynamic_cast<QProgressCellItem*>(TaskModel()->item(row, 2));
    return {progress ? progress->Progress()->resultText() : QString(), TaskModel()->item(row, 3)->text()};
}

int RowsOf(quint64 id)
{
    QCommonTblListModel* model = TaskModel();
    int rows = 0;
    for (int row = 0; model && row < model->rowCount(); ++row)
        rows += model->item(row, 0)->data(ROLE_ROW_RECORD).value<ExportTaskInfo>().ullTaskID == id;
    return rows;
}

// The row changes of the task list as the GUI saw them, and whether any came from elsewhere.
struct RowTrace
{
    explicit RowTrace(QCommonTblListModel* model)
    {
        auto record = [this, model](const QModelIndex& first) {
            if (QThread::currentThread() != qApp->thread())
                offThread = true;
            rows << model->item(first.row(), 0)->data(ROLE_ROW_RECORD).value<ExportTaskInfo>();
        };
        connections << QObject::connect(
            model, &QStandardItemModel::dataChanged, model,
            [this, record, model](const QModelIndex& first, const QModelIndex&, const QVector<int>& roles) {
                record(first);
                // One record write per row update.
                const ExportTaskInfo info = model->item(first.row(), 0)->data(ROLE_ROW_RECORD).value<ExportTaskInfo>();
                if (roles.contains(ROLE_ROW_RECORD) && info.nState == ExportTaskInfo::StateRunning && info.nProgress > 0)
                    ++progressUpdates[info.ullTaskID];
            },
            Qt::DirectConnection);
        connections << QObject::connect(model, &QStandardItemModel::rowsInserted, model,
                                        [record, model](const QModelIndex&, int first) { record(model->index(first, 0)); },
                                        Qt::DirectConnection);
        connections << QObject::connect(model, &QStandardItemModel::rowsRemoved, model, [this] {
            if (QThread::currentThread() != qApp->thread())
                offThread = true;
        }, Qt::DirectConnection);
    }
    ~RowTrace()
    {
        for (const QMetaObject::Connection& connection : connections)
            QObject::disconnect(connection);
    }
    QList<ExportTaskInfo> Of(quint64 id) const
    {
        QList<ExportTaskInfo> of;
        for (const ExportTaskInfo& info : rows)
            if (info.ullTaskID == id && (of.isEmpty() || of.last().nState != info.nState
                                         || of.last().nProgress != info.nProgress))
                of << info;
        return of;
    }
    QList<ExportTaskInfo> rows;
    QMap<quint64, int> progressUpdates;
    bool offThread = false;
    QList<QMetaObject::Connection> connections;
};

// Counts the executer's progress messages.
std::atomic<int> g_progressMessages{0};
void CountProgress(unsigned message, quint64, quint64)
{
    if (message == CExportExecuter::MSG_PROGRESS)
        ++g_progressMessages;
}

} // namespace

// The control area of a playback tab over the recorder simulator: layout, heights, caption
// strip, recording calendar and the export flow from the function bar through the export
// executer to MP4 files, with the status list's Cancel, Open and Retry.
class tst_PlaybackControlArea : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dateTimeLabel_data();
    void dateTimeLabel();
    void layoutHeightsAndCaption();
    void calendarMarksRecordedDays();
    void exportRangeRowsLeaveTheViewAlone();
    void exportRunsToCompletion();
    void failedExportIsRetried();
    void exportsOfOtherLengths_data();
    void exportsOfOtherLengths();
    void exportIntoTakenNamesNamesTheFilesWritten();
    void cutExportFailsWithItsReasonAndIsRetried();
    void retryTakesTheRowsThatCameLate();
    void recorderEndsTheExport_data();
    void recorderEndsTheExport();
    void exportFolder_data();
    void exportFolder();
    void cancelAndResetLeaveOtherFilesAlone();
    void nothingIsAddedWithoutAChoiceOrTheRight();
    void concurrentMessagesAndActions();

private:
    QSharedPointer<CYVOManage> PlaybackSession() const;
    void Connect();
    void LogIn(quint64 authority);
    JOVPlayBackFuncWidget* Bar() const { return m_area->getPBFuncWidget(); }
    ClipExportSetupDlg* Dialog() const { return Bar()->exportDialog(); }
    // Opens the export dialog through the bar's button and waits for the estimate.
    void OpenDialog();
    // Waits for the recording-information rows of the dialog's range.
    void WaitForRows();
    void CheckRecorderRow();
    void ClickText(QWidget* parent, const QString& text);
    // Presses the action cell of the task's row in the status list.
    void PressAction(quint64 id);
    // Accepts the dialog and answers the new task's id.
    quint64 Accept();
    quint64 ExportRange(quint64 start, quint64 end);
    // Each channel's file of a completed export against the recorder's frames of the range;
    // the row names the files and its size is what they hold.
    void CheckExportedFiles(quint64 id, quint64 start, quint64 end);
    // The same for the files a task kept, of the channels given (0-based).
    void CheckKeptFiles(quint64 id, quint64 start, quint64 end, const QList<int>& channels);
    // A recorder of the scenario with the export behaviour; null when it did not start.
    std::unique_ptr<CRecorderSimulator> StartRecorder(const CRecorderScenario::Export& job) const;
    // The video frames the recorder has sent to export sessions.
    quint64 ExportFramesSent() const;
    QString Folder() const { return m_exportDir.path(); }
    // A started recorder that resets the export connection after the range; null when it did not start.
    std::unique_ptr<CRecorderSimulator> StartResettingRecorder() const;
    // Points the recorder's stream and search sessions at that port.
    void PointRecorderAt(int port);

    QTemporaryDir m_clipDir;
    QTemporaryDir m_exportDir;
    CRecorderScenario m_scenario;
    std::unique_ptr<CRecorderSimulator> m_simulator;
    std::unique_ptr<CRecorderEngineSetup> m_setup;
    std::unique_ptr<ConfigDatabaseFixture> m_database;
    std::unique_ptr<SELVANTAV2::DispPanel> m_panel;
    std::unique_ptr<JOVPlayBackCtrlManager> m_manager;
    std::unique_ptr<PlayBackCtrlWidget> m_area;
    QList<QUrl> m_opened;
    QGlobalConfig* m_hub = nullptr;
};

void tst_PlaybackControlArea::initTestCase()
{
    CConnectionWarningGuard::Install();
    QLocale::setDefault(QLocale::c());
    QVERIFY(CKitTestEnvironment::Skin());
    m_hub = QGlobalConfig::GetInstance();
    QVERIFY(m_clipDir.isValid());
    QFile file(qEnvironmentVariable("BREVMONT_SOURCE_DIR") + "/tests/Integration/PlaybackTimeline/timeline-scenario.json");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString error;
    QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    // A half hour in which all four channels record: wall clock 15:00 to 15:30 of the 28th.
    QJsonArray recordings = json.value("recordings").toArray();
    recordings.append(QJsonObject{{"channel", 3}, {"start", "2017-10-28T13:00:00Z"}, {"end", "2017-10-28T13:30:00Z"},
                                  {"event", 0}});
    json["recordings"] = recordings;
    QVERIFY2(m_scenario.FromJson(json, m_clipDir.path(), error), qPrintable(error));
    Executer().RegisterHandler(&CountProgress, 0);
}

void tst_PlaybackControlArea::init()
{
    QVERIFY(m_exportDir.isValid());
    m_simulator = std::make_unique<CRecorderSimulator>(m_scenario);
    QVERIFY(m_simulator->Start());
    m_setup = std::make_unique<CRecorderEngineSetup>(m_simulator->GetPorts().command, kChannels);
    m_setup->recorder->SetDeviceIndex(kRecorderIndex);
    const QStringList names{"Lobby", "Gate", "Yard", "Dock"};
    for (int channel = 0; channel < kChannels; ++channel) {
        m_setup->cameras[channel]->SetParentDeviceIndex(kRecorderIndex);
        m_setup->cameras[channel]->SetDeviceName(names.at(channel));
    }
    m_setup->registry->Add(JV_DEVICE_TYPE_ARDOVA_NVR, m_setup->recorder->GetGuid(),
                           CRecorderEngineSetup::kGenericRecorderModel, false);
    QGlobalConfig::SetInstance(m_setup->config.get());
    m_setup->config->SetSkinLibrary(CKitTestEnvironment::Skin());
    _PREFERENCE_DATA preference = m_setup->config->GetPreferenceData();
    preference.video_path = Folder();
    preference.date_format = DATE_FORMAT_YMD;
    preference.time_format = TIME_FORMAT_24H;
    m_setup->config->AdoptPreferenceData(preference);
    LogIn(UserAuthority::All);
    m_database = std::make_unique<ConfigDatabaseFixture>();
    QVERIFY(m_database->IsReady());
    m_manager = std::make_unique<JOVPlayBackCtrlManager>(m_setup->config.get(), &m_database->Database());
    m_manager->setSkin(CKitTestEnvironment::Skin());
    m_panel = std::make_unique<SELVANTAV2::DispPanel>();
    QVERIFY(m_panel->GetVistrel()->Create(kChannels, QRect(0, 0, 320, 240), false, m_panel.get()));
    m_panel->GetVistrel()->SetViewLayout(2);
    m_manager->getPBManagePtr()->SetDisplayControl(m_panel.get());
    m_area = std::make_unique<PlayBackCtrlWidget>(m_manager.get(), CKitTestEnvironment::Skin(), nullptr);
    Bar()->setUrlOpener([this](const QUrl& url) {
        m_opened << url;
        return true;
    });
    m_area->resize(1280, m_area->getCurrentDefaultHeight());
    m_area->move(0, 500);
    m_area->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_area.get()));
    Connect();
}

void tst_PlaybackControlArea::cleanup()
{
    std::vector<_EXPORTTASK> tasks;
    Executer().GetTasks(tasks);
    for (const _EXPORTTASK& task : tasks)
        Executer().RemoveTask(task.ullTaskID);
    QCoreApplication::processEvents();
    QTRY_COMPARE_WITH_TIMEOUT(TaskModel() ? TaskModel()->rowCount() : 0, 0, kWaitMs);
    // A removed task may still be starting on the executer's thread, which reads the
    // configuration of this case: the thread ends before the configuration goes.
    Executer().Stop();
    Executer().Start();
    m_area.reset();
    if (m_manager)
        m_manager->uninitialize();
    m_manager.reset();
    m_panel.reset();
    QGlobalConfig::SetInstance(m_hub);
    m_setup.reset();
    m_database.reset();
    m_simulator.reset();
    QDir(Folder()).removeRecursively();
    QDir().mkpath(Folder());
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

std::unique_ptr<CRecorderSimulator> tst_PlaybackControlArea::StartRecorder(const CRecorderScenario::Export& job) const
{
    CRecorderScenario scenario = m_scenario;
    scenario.exportJob = job;
    auto recorder = std::make_unique<CRecorderSimulator>(scenario);
    if (!recorder->Start())
        return nullptr;
    return recorder;
}

std::unique_ptr<CRecorderSimulator> tst_PlaybackControlArea::StartResettingRecorder() const
{
    CRecorderScenario::Export resetting;
    resetting.reset = true;
    return StartRecorder(resetting);
}

void tst_PlaybackControlArea::PointRecorderAt(int port)
{
    m_setup->recorder->SetStreamPort(port);
    m_setup->recorder->SetSearchPort(port);
}

QSharedPointer<CYVOManage> tst_PlaybackControlArea::PlaybackSession() const
{
    const QSharedPointer<CYVOManage> live = m_setup->registry->GetSharedPtr(0);
    return QSharedPointer<CYVOManage>::create(live->GetID(), live->GetDeviceType(), live->GetDeviceGuid(),
                                              live->GetModelID(), m_setup->registry->GetGlobalConfig(), false);
}

void tst_PlaybackControlArea::Connect()
{
    std::list<_PLAYBACKDEVICEINFO> set;
    for (int view = 0; view < kChannels; ++view)
        set.push_back({view, m_setup->cameras.at(view)->GetGuid()});
    QSignalSpy spans(m_manager.get(), &JOVPlayBackCtrlManager::updateRecInfo);
    QVERIFY(m_manager->changeDevice(PlaybackSession(), set));
    QTRY_VERIFY_WITH_TIMEOUT(spans.count() > 0, kWaitMs);
    QVERIFY(m_manager->ForwardPlay());
    QVERIFY(!m_manager->IsStop());
}

void tst_PlaybackControlArea::LogIn(quint64 authority)
{
    const QString id = QStringLiteral("operator%1").arg(authority);
    TySpUserInfo user(new _JV_USER_INFO());
    user->id = id;
    user->password = QStringLiteral("pw");
    user->authority = authority;
    m_setup->config->CreateUser(user, false);
    QVERIFY(m_setup->config->Set_LoginUser(id, QStringLiteral("pw"), false));
    emit m_setup->config->ChangeLogginStatus(true);
}

void tst_PlaybackControlArea::ClickText(QWidget* parent, const QString& text)
{
    for (UI::QTextColorButton* button : parent->findChildren<UI::QTextColorButton*>()) {
        if (button->text() == text) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    QFAIL(qPrintable("no button " + text));
}

void tst_PlaybackControlArea::OpenDialog()
{
    const int sizeRequests = m_simulator->Logins().size();
    QTest::mouseClick(Bar()->button(JOVPlayBackFuncWidget::ExportButton), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(Dialog()->isVisible(), kWaitMs);
    WaitForRows();
    Q_UNUSED(sizeRequests);
}

void tst_PlaybackControlArea::WaitForRows()
{
    QTRY_VERIFY_WITH_TIMEOUT(m_manager->minuteRowsCover(Dialog()->exportStart(), Dialog()->exportEnd()), kWaitMs);
}

void tst_PlaybackControlArea::CheckRecorderRow()
{
    QExportTblView* table = Dialog()->channelTable();
    const QRect row = table->visualRect(table->model()->index(0, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(row.left() + 28, row.center().y()));
    QCOMPARE(Dialog()->getCheckedDevices().size(), kChannels);
}

quint64 tst_PlaybackControlArea::Accept()
{
    const quint64 id = _EXPORTTASK::ullNextTaskID;
    ClickText(Dialog(), QStringLiteral("Export"));
    return id;
}

void tst_PlaybackControlArea::PressAction(quint64 id)
{
    QTRY_COMPARE(RowsOf(id), 1);
    QExportTblView* table = Bar()->statusDialog()->table();
    const int row = RowIndex(id);
    QVERIFY2(row >= 0, "no row");
    const QRect cell = table->visualRect(TaskModel()->index(row, 3));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

// An export of the four channels over the given range through the dialog; answers the task id.
quint64 tst_PlaybackControlArea::ExportRange(quint64 start, quint64 end)
{
    OpenDialog();
    m_manager->setExportRange(start, end);
    WaitForRows();
    CheckRecorderRow();
    return Accept();
}

void tst_PlaybackControlArea::CheckExportedFiles(quint64 id, quint64 start, quint64 end)
{
    QCOMPARE(Executer().FindTaskBy(id).nResult, EXPORT_TASK_RESULT_SUCCEEDED);
    const std::map<int, int> frames =
        CRecorderExportService::Frames(m_simulator->Scenario(), RecorderRange(m_simulator->Scenario(), start, end), false);
    QVERIFY(!frames.empty());
    QList<int> channels;
    for (const auto& entry : frames)
        channels << entry.first;
    CheckKeptFiles(id, start, end, channels);
}

void tst_PlaybackControlArea::CheckKeptFiles(quint64 id, quint64 start, quint64 end, const QList<int>& channels)
{
    const _EXPORTTASK task = Executer().FindTaskBy(id);
    const std::map<int, int> frames =
        CRecorderExportService::Frames(m_simulator->Scenario(), RecorderRange(m_simulator->Scenario(), start, end), false);
    QCOMPARE(task.listOutputFiles.size(), channels.size());
    quint64 bytes = 0;
    QStringList names;
    for (const int channel : channels) {
        const int count = frames.at(channel);
        const QString mark = QStringLiteral("[%1]").arg(channel + 1);
        const QStringList files = task.listOutputFiles.filter(mark);
        QCOMPARE(files.size(), 1);
        QVERIFY2(QFileInfo::exists(files.first()), qPrintable(files.first()));
        names << QFileInfo(files.first()).fileName();
        CMp4Probe probe;
        QVERIFY2(probe.Load(files.first()), qPrintable(files.first()));
        QVERIFY2(probe.TrackOf("video").readFrames == count,
                 qPrintable(QString("%1: %2 frames, %3 recorded").arg(files.first()).arg(probe.TrackOf("video").readFrames).arg(count)));
        // The frames' times run from the first to the last at the recording's rate.
        const QVector<CMp4Probe::Packet> packets = probe.PacketsOf("video");
        QCOMPARE(packets.size(), count);
        const double span = packets.last().ptsTime - packets.first().ptsTime;
        QVERIFY2(qAbs(span - (count - 1) * kFrameSeconds) < kFrameSeconds,
                 qPrintable(QString("%1: frames over %2 s").arg(files.first()).arg(span)));
        bytes += quint64(QFileInfo(files.first()).size());
    }
    QCOMPARE(RowOf(id).ullSize, bytes);
    if (!names.isEmpty())
        QCOMPARE(RowText(id), names.join(", "));
}

quint64 tst_PlaybackControlArea::ExportFramesSent() const
{
    quint64 frames = 0;
    for (const CRecorderRecord& record : m_simulator->Records()) {
        if (!record.Packets(CRecorderWire::Control, kExportStartCode).isEmpty())
            frames += record.framesSent;
    }
    return frames;
}

void tst_PlaybackControlArea::dateTimeLabel_data()
{
    QTest::addColumn<int>("dateFormat");
    QTest::addColumn<int>("timeFormat");
    QTest::addColumn<quint64>("time");
    QTest::addColumn<QString>("text");
    const quint64 afternoon = Wall(QDate(2017, 10, 28), QTime(15, 30, 5));
    QTest::newRow("ymd 24h") << 0 << 1 << afternoon << "2017.10.28 15:30:05";
    QTest::newRow("dmy 24h") << 1 << 1 << afternoon << "28.10.2017 15:30:05";
    QTest::newRow("mdy 24h") << 2 << 1 << afternoon << "10.28.2017 15:30:05";
    QTest::newRow("ymd AP") << 0 << 0 << afternoon << "2017.10.28 PM03:30:05";
    QTest::newRow("mdy AP morning") << 2 << 0 << Wall(QDate(2017, 10, 28), QTime(9, 1, 2)) << "10.28.2017 AM09:01:02";
    QTest::newRow("mdy 24h at 0") << 2 << 1 << quint64(0) << "01.01.1970 00:00:00";
}

// The label follows each date and time preference and the play time.
void tst_PlaybackControlArea::dateTimeLabel()
{
    QFETCH(int, dateFormat);
    QFETCH(int, timeFormat);
    QFETCH(quint64, time);
    QFETCH(QString, text);
    _PREFERENCE_DATA preference = m_setup->config->GetPreferenceData();
    preference.date_format = SYSTEM_DATE_FORMAT(dateFormat);
    preference.time_format = SYSTEM_TIME_FORMAT(timeFormat);
    m_setup->config->AdoptPreferenceData(preference);
    emit m_setup->config->signalPreferenceChange();
    QCoreApplication::processEvents();
    Bar()->changePlayTime(time);
    QCOMPARE(Bar()->dateTimeLabel()->text(), text);
}

// The parts in place, the heights the tab is told, the caption button and the rows.
void tst_PlaybackControlArea::layoutHeightsAndCaption()
{
    QCOMPARE(Bar()->geometry(), QRect(0, 0, 186, 62));
    QCOMPARE(m_area->captionStrip()->geometry(), QRect(0, 62, 186, 20));
    QCOMPARE(m_area->timelineView()->geometry().top(), 0);
    QCOMPARE(m_area->timelineView()->geometry().left(), 186);
    QCOMPARE(m_area->timelineView()->height(), 82);
    for (int index = 0; index < JOVPlayBackFuncWidget::ButtonCount; ++index)
        QVERIFY(Bar()->button(index)->isVisible());
    QCOMPARE(m_area->captionStrip()->caption()->text().left(4), QStringLiteral("reco"));
    QCOMPARE(m_area->captionStrip()->caption()->toolTip(), m_setup->recorder->GetDeviceName(true));

    QSignalSpy heights(m_area.get(), &PlayBackCtrlWidget::widgetHeightChange);
    QCOMPARE(m_area->getCurrentDefaultHeight(), 102);
    QCOMPARE(m_area->getMaximumHeight(), 102);
    QTest::mouseClick(Bar()->button(JOVPlayBackFuncWidget::ThumbnailButton), Qt::LeftButton);
    QVERIFY(m_manager->isShowThumbnail());
    QCOMPARE(m_area->getCurrentDefaultHeight(), 183);
    QCOMPARE(m_area->getMaximumHeight(), 183);
    QCOMPARE(Bar()->height(), 62 + 81);
    QCOMPARE(m_area->timelineView()->height(), 82 + 81);
    UI::PsButton* caption = m_area->captionStrip()->infoButton();
    QTest::mouseClick(caption, Qt::LeftButton);
    QVERIFY(caption->IsSelected());
    QVERIFY(m_area->recInfoView()->isVisible());
    QCOMPARE(m_area->getCurrentDefaultHeight(), 183 + 92);
    QCOMPARE(m_area->getMaximumHeight(), 183 + 22 * kChannels);
    QCOMPARE(heights.count(), 2);
    m_area->resize(1280, m_area->getCurrentDefaultHeight());
    QTRY_COMPARE(m_area->height(), 275);
    QCoreApplication::processEvents();
    QVERIFY(CKitTestEnvironment::SaveScreenshot(
        m_area->grab().toImage(),
        QString("playback-control-area-%1.png").arg(qEnvironmentVariable("TZ", "UTC").replace('/', '_'))));
    const QList<ChannelNameRectItem*>& names = m_area->recInfoView()->recInfoScene()->nameCells();
    QCOMPARE(names.size(), kChannels);
    QCOMPARE(names.at(0)->m_strName, QStringLiteral("Lobby"));
    QCOMPARE(names.at(3)->m_strName, QStringLiteral("Dock"));

    // A wheel over the rows zooms the timeline as over the timeline.
    const int index = m_manager->rangeIndex();
    emit m_area->recInfoView()->signalMouseWheel(-120);
    QTRY_VERIFY(m_area->timelineView()->timelineScene()->sceneRangeIndex() != index);

    // Switching thumbnails off makes the next switch-on ask again.
    QTest::mouseClick(Bar()->button(JOVPlayBackFuncWidget::ThumbnailButton), Qt::LeftButton);
    QCOMPARE(m_area->getCurrentDefaultHeight(), 102 + 92);
    QCOMPARE(Bar()->height(), 62);

    // Another device closes the rows.
    Connect();
    QVERIFY(!caption->IsSelected());
    QVERIFY(!m_area->recInfoView()->isVisible());
    QVERIFY(!m_manager->isChildDeviceRecInfoShow());
    QCOMPARE(m_area->getCurrentDefaultHeight(), 102);

    // A recorder of eight channels: eight rows at most.
    m_setup->recorder->SetDeviceMaxChannel(8);
    Connect();
    QTest::mouseClick(Bar()->button(JOVPlayBackFuncWidget::ThumbnailButton), Qt::LeftButton);
    QTest::mouseClick(caption, Qt::LeftButton);
    QCOMPARE(m_manager->channelCount(), 8);
    QCOMPARE(m_area->getCurrentDefaultHeight(), 275);
    QCOMPARE(m_area->getMaximumHeight(), 359);

    // Without a device the press changes nothing.
    JOVPlayBackCtrlManager idle(m_setup->config.get(), nullptr);
    idle.setSkin(CKitTestEnvironment::Skin());
    PlayBackCtrlWidget empty(&idle, CKitTestEnvironment::Skin(), nullptr);
    empty.show();
    QTest::mouseClick(empty.captionStrip()->infoButton(), Qt::LeftButton);
    QVERIFY(!empty.captionStrip()->infoButton()->IsSelected());
    QVERIFY(!empty.recInfoView()->isVisible());
    QCOMPARE(empty.captionStrip()->caption()->text(), QStringLiteral("REC Information"));
}

// The calendar opens above the bar, asks the day maps of the months it turns to and marks
// the recorded days; picking a day shows that day.
void tst_PlaybackControlArea::calendarMarksRecordedDays()
{
    JOVSearchCalendar* calendar = Bar()->calendar();
    const int dayMaps = m_simulator->Logins(kSearchClass).value(0).Packets(CRecorderWire::Control, kDayMapCode).size();
    QTest::mouseClick(Bar()->dateTimeLabel(), Qt::LeftButton);
    QTRY_VERIFY(calendar->isVisible());
    const QPoint bar = Bar()->mapToGlobal(QPoint(0, 0));
    QCOMPARE(calendar->geometry().topLeft(), QPoint(bar.x() + 2, bar.y() - calendar->height() - 4));
    // It opens on the day of the play time, the recordings' month, not on the workstation's date.
    const QDate played = TimelineSeconds::ToDateTime(m_manager->playTime()).date();
    QCOMPARE(played.month(), 10);
    QCOMPARE(calendar->currentDate(), played);
    auto search = [this] { return m_simulator->Logins(kSearchClass).value(0).Packets(CRecorderWire::Control, kDayMapCode); };
    QTRY_COMPARE_WITH_TIMEOUT(search().size(), dayMaps + 1, kWaitMs);
    QCOMPARE(RequestWall(search().last()), Wall(QDate(2017, 10, 1), QTime(0, 0)));

    // To the recorded month: September, then the next month button.
    calendar->setDate(QDate(2017, 9, 20));
    QTest::mouseClick(calendar->findChild<UI::PsButton*>("NextMonth"), Qt::LeftButton);
    QCOMPARE(calendar->currentDate().month(), 10);
    QTRY_COMPARE_WITH_TIMEOUT(search().size(), dayMaps + 2, kWaitMs);
    QCOMPARE(RequestWall(search().last()), Wall(QDate(2017, 10, 1), QTime(0, 0)));
    // The marks come with the month's day map.
    QTRY_VERIFY_WITH_TIMEOUT(m_manager->getDevice1DayRecInfo(-1, Wall(QDate(2017, 10, 28), QTime(0, 0))) != 0, kWaitMs);
    QCoreApplication::processEvents();
    // Monday-first: 1 October 2017 is a Sunday.
    QCOMPARE(calendar->cellDate(0, 0), QDate(2017, 9, 25));
    QCOMPARE(calendar->cellDate(0, 6), QDate(2017, 10, 1));
    QCOMPARE(calendar->cellDate(5, 6), QDate(2017, 11, 5));
    const QImage grab = calendar->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(CKitTestEnvironment::SaveScreenshot(
        grab, QString("playback-calendar-%1.png").arg(qEnvironmentVariable("TZ", "UTC").replace('/', '_'))));
    // Probes: the most inked pixel of each cell's digits, told apart among the three colours.
    SelectableTextBrowser* grid = calendar->dayGrid();
    const QColor background(17, 33, 48);
    auto distance = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    const QList<QColor> colours{JOVSearchCalendar::kOtherMonthDay, JOVSearchCalendar::kRecordedDay, QColor(Qt::white)};
    auto cellColour = [&](int row, int column) {
        const QPoint origin = grid->viewport()->mapTo(calendar, QPoint(0, 0));
        const int width = grid->viewport()->width() / 7;
        const QRect cell(origin.x() + column * width + 2, origin.y() + row * 30 + 2, width - 4, 26);
        QColor inked = background;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (distance(grab.pixelColor(x, y), background) > distance(inked, background))
                    inked = grab.pixelColor(x, y);
        QColor nearest = colours.first();
        for (const QColor& colour : colours)
            if (distance(inked, colour) < distance(inked, nearest))
                nearest = colour;
        return nearest;
    };
    const CRecorderRecordInfo catalogue(m_simulator->Scenario());
    int recordedDays = 0;
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 7; ++column) {
            const QDate day = calendar->cellDate(row, column);
            bool recorded = false;
            for (int channel = 0; channel < kChannels; ++channel)
                recorded = recorded || catalogue.Kind(channel, CRecorderRecordInfo::kDay, QDateTime(day, QTime(0, 0), Qt::UTC)) != 0;
            const QColor expected = day.month() != 10 ? JOVSearchCalendar::kOtherMonthDay
                                    : recorded        ? JOVSearchCalendar::kRecordedDay
                                                      : QColor(Qt::white);
            recordedDays += day.month() == 10 && recorded;
            QVERIFY2(cellColour(row, column) == expected,
                     qPrintable(day.toString(Qt::ISODate) + " " + cellColour(row, column).name()));
        }
    }
    QCOMPARE(recordedDays, 2);
    QTest::mouseClick(calendar->findChild<UI::PsButton*>("PreMonth"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(search().size(), dayMaps + 3, kWaitMs);
    QCOMPARE(RequestWall(search().last()), Wall(QDate(2017, 9, 1), QTime(0, 0)));

    // Picking a day: that day from 00:00, whatever the zone, and the one-day preset.
    QSignalSpy picked(calendar, &JOVSearchCalendar::selectTimeRange);
    calendar->setTimeRange(QDate(2020, 3, 1));
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.first().at(0).value<quint64>(), Wall(QDate(2020, 3, 1), QTime(0, 0)));
    QCOMPARE(picked.first().at(1).value<quint64>(), Wall(QDate(2020, 3, 2), QTime(0, 0)));
    calendar->setTimeRange(QDate(2017, 10, 28));
    QCOMPARE(m_manager->viewStartTime(), Wall(QDate(2017, 10, 28), QTime(0, 0)));
    QCOMPARE(m_manager->viewEndTime(), Wall(QDate(2017, 10, 29), QTime(0, 0)));
    QCOMPARE(m_manager->rangeIndex(), 3);
    QVERIFY(m_manager->viewRange(3) == 86400);
}

// The proposal, the device's estimate, the recorder row, the task and its row through to
// four MP4 files; Open gets the folder. A second tab lists the same task once.
// Picker steps outside the viewed span, each before the rows of the last one came: one request
// at a time, the next for the range of the moment, and none of the answers becomes the view's.
void tst_PlaybackControlArea::exportRangeRowsLeaveTheViewAlone()
{
    m_manager->setCurrPlayTime(kAllChannels);
    OpenDialog();
    auto asked = [this] { return m_simulator->Logins(kSearchClass).value(0).Packets(CRecorderWire::Control, kMinuteMapCode); };
    const int before = asked().size();
    QSignalSpy viewRows(m_manager.get(), &JOVPlayBackCtrlManager::updateRecInfo);
    // Channel 0 records at 05:00 and channel 3 at 22:30 of the 28th, wall clock.
    const quint64 first = Wall(QDate(2017, 10, 28), QTime(5, 0));
    const quint64 second = Wall(QDate(2017, 10, 28), QTime(22, 30));
    const quint64 last = Wall(QDate(2017, 10, 29), QTime(11, 0));
    for (const quint64 start : {first, second, last})
        QVERIFY(!m_manager->minuteRowsCover(start, start + 60));
    m_manager->setExportRange(first, first + 60);
    m_manager->setExportRange(second, second + 60);
    m_manager->setExportRange(last, last + 60);
    QTRY_VERIFY_WITH_TIMEOUT(m_manager->minuteRowsCover(last, last + 60), kWaitMs);
    QCOMPARE(viewRows.count(), 0);
    QCOMPARE(m_manager->getDevice1MinRecInfo(-1, first, nullptr), 0);
    QCOMPARE(m_manager->getDevice1MinRecInfo(-1, second, nullptr), 0);
    const QVector<QByteArray> requests = asked().mid(before);
    QCOMPARE(requests.size(), 2);
    QCOMPARE(RequestWall(requests.at(0)), first - 60);
    QCOMPARE(RequestWall(requests.at(1)), last - 60);
}

void tst_PlaybackControlArea::exportRunsToCompletion()
{
    JOVPlayBackCtrlManager second(m_setup->config.get(), nullptr);
    second.setSkin(CKitTestEnvironment::Skin());
    PlayBackCtrlWidget secondTab(&second, CKitTestEnvironment::Skin(), nullptr);
    auto now = std::make_shared<QDateTime>(QDate(2030, 1, 1), QTime(0, 0), Qt::UTC);
    JOVPlayBackFuncWidget::SetProgressClock([now] { return *now = now->addMSecs(300); });
    const auto restore = qScopeGuard([] { JOVPlayBackFuncWidget::SetProgressClock([] { return QDateTime::currentDateTime(); }); });
    const int progressBefore = g_progressMessages;

    const quint64 play = kAllChannels;
    m_manager->setCurrPlayTime(play);
    QSignalSpy proposed(Bar(), &JOVPlayBackFuncWidget::prepareExport);
    const int estimates = m_simulator->Records().size();
    OpenDialog();
    QCOMPARE(proposed.count(), 1);
    QCOMPARE(Dialog()->exportStart(), play - 30);
    QCOMPARE(Dialog()->exportEnd(), play + 30);
    TimeLineExportRangeItem* box = m_area->timelineView()->timelineScene()->exportRangeItem();
    QVERIFY(box->isVisible());
    QCOMPARE(box->exportStart(), play - 30);
    QCOMPARE(box->exportEnd(), play + 30);
    QVERIFY(!Dialog()->findChild<UI::PsButton*>("ViewerSelect")->isEnabled());
    QVERIFY(!Dialog()->findChild<UI::PsButton*>("PasswordSelect")->isEnabled());
    QCOMPARE(Dialog()->channelTable()->model()->rowCount(), 1 + kChannels);
    QCOMPARE(Dialog()->sizeText(), QStringLiteral("File Size: 0MB"));
    CheckRecorderRow();
    QTest::mouseClick(Dialog()->findChild<UI::PsButton*>("FileSizeRefresh"), Qt::LeftButton);
    QTest::mouseClick(Dialog()->findChild<UI::PsButton*>("FileSizeRefresh"), Qt::LeftButton);
    const qint64 estimate = CRecorderExportService::Bytes(m_simulator->Scenario(),
                                                          RecorderRange(m_simulator->Scenario(), play - 30, play + 30), false);
    QTRY_COMPARE_WITH_TIMEOUT(Dialog()->sizeText(), QCommonTblListModel::SizeText(quint64(estimate)), kWaitMs);
    QVERIFY(m_simulator->Records().size() >= estimates + 2);
    QVERIFY(CKitTestEnvironment::SaveScreenshot(Dialog()->grab().toImage(), "playback-export-dialog.png"));

    RowTrace trace(TaskModel());
    const quint64 id = Accept();
    QCOMPARE(id, quint64(1));
    QTRY_VERIFY(Bar()->statusDialog()->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(RowOf(id).nState, int(ExportTaskInfo::StateCompleted), kWaitMs);
    QCOMPARE(RowOf(id).nProgress, 100);
    QCOMPARE(RowsOf(id), 1);
    QCOMPARE(RowText(id), QStringLiteral("20171028152930_[1].mp4, 20171028152930_[2].mp4, "
                                         "20171028152930_[3].mp4, 20171028152930_[4].mp4"));
    CheckExportedFiles(id, play - 30, play + 30);
    const QList<ExportTaskInfo> seen = trace.Of(id);
    QVERIFY(!trace.offThread);
    QVERIFY(seen.size() >= 3);
    QCOMPARE(seen.first().nState, int(ExportTaskInfo::StateWaiting));
    // Until the files are written the row names the path's pattern.
    QCOMPARE(seen.first().strFileName, QStringLiteral("20171028152930_[CH].mp4"));
    QCOMPARE(seen.at(1).nState, int(ExportTaskInfo::StateRunning));
    QCOMPARE(seen.last().nState, int(ExportTaskInfo::StateCompleted));
    // The clock moves 0.3 s a message: one progress message in four moves the row.
    const int progressRows = trace.progressUpdates.value(id);
    const int messages = g_progressMessages - progressBefore;
    QVERIFY2(progressRows >= 1 && progressRows <= (messages - 1) / 4,
             qPrintable(QString("%1 rows, %2 messages").arg(progressRows).arg(messages)));
    for (const ExportTaskInfo& info : seen)
        QVERIFY(info.nState == ExportTaskInfo::StateCompleted || info.nProgress <= 99);
    QVERIFY(CKitTestEnvironment::SaveScreenshot(Bar()->statusDialog()->grab().toImage(), "playback-export-status.png"));

    QCOMPARE(QDir(Folder()).entryList(QDir::Files).size(), kChannels);

    PressAction(id);
    QTRY_COMPARE(m_opened.size(), 1);
    QCOMPARE(m_opened.first(), QUrl::fromLocalFile(Folder()));

    // At the end of the recording the proposal is the last minute.
    m_manager->setCurrPlayTime(m_manager->recEndSeconds() + 100);
    Dialog()->reject();
    OpenDialog();
    QCOMPARE(Dialog()->exportEnd(), m_manager->recEndSeconds());
    QCOMPARE(Dialog()->exportStart(), m_manager->recEndSeconds() - 60);
    Dialog()->reject();
}

// A dropped export shows "Failed"; the files that hold the range stay; Retry runs it again
// under its id to "Completed", beside them.
void tst_PlaybackControlArea::failedExportIsRetried()
{
    // The export session meets a recorder that resets the connection after the range.
    const std::unique_ptr<CRecorderSimulator> dropping = StartResettingRecorder();
    QVERIFY(dropping);
    m_manager->setCurrPlayTime(kAllChannels);
    OpenDialog();
    CheckRecorderRow();
    PointRecorderAt(dropping->GetPorts().command);
    const quint64 id = Accept();
    QTRY_COMPARE_WITH_TIMEOUT(RowOf(id).nState, int(ExportTaskInfo::StateFailed), kWaitMs);
    QCOMPARE(RowOf(id).nProgress, 100);
    QCOMPARE(TaskModel()->item(0, 3)->text(), QStringLiteral("Retry"));
    QCOMPARE(Executer().GetTaskResult(id), EXPORT_TASK_RESULT_FAILED);
    QCOMPARE(RowOf(id).strReason, QStringLiteral("The connection to the recorder was lost."));
    // The reset came after the range, and with it what the client had not read yet: the files
    // that hold the range all the same stay.
    QList<int> kept;
    for (const QString& file : Executer().FindTaskBy(id).listOutputFiles)
        kept << QRegularExpression("\\[(\\d+)\\]").match(file).captured(1).toInt() - 1;
    CheckKeptFiles(id, kAllChannels - 30, kAllChannels + 30, kept);
    QCOMPARE(QDir(Folder()).entryList(QDir::Files).size(), kept.size());
    PointRecorderAt(m_simulator->GetPorts().command);
    PressAction(id);
    QTRY_COMPARE_WITH_TIMEOUT(RowOf(id).nState, int(ExportTaskInfo::StateCompleted), kWaitMs);
    QCOMPARE(RowsOf(id), 1);
    QCOMPARE(Executer().FindTaskBy(id).ullTaskID, id);
    QCOMPARE(Executer().GetTaskResult(id), EXPORT_TASK_RESULT_SUCCEEDED);
    QCOMPARE(QDir(Folder()).entryList(QDir::Files).size(), kept.size() + kChannels);
}

void tst_PlaybackControlArea::exportsOfOtherLengths_data()
{
    QTest::addColumn<quint64>("start");
    QTest::addColumn<quint64>("seconds");
    const quint64 all = Wall(QDate(2017, 10, 28), QTime(15, 10));
    QTest::newRow("1 s") << all << quint64(1);
    QTest::newRow("7 s") << all + 13 << quint64(7);
    QTest::newRow("95 s") << all + 100 << quint64(95);
    // Channel 3 stops recording at 15:30 wall clock: the range goes on with three channels.
    QTest::newRow("across the end of a recording") << Wall(QDate(2017, 10, 28), QTime(15, 29)) << quint64(150);
}

// Ranges of other lengths than the proposal's minute: each file holds the recorder's frames
// of the range, no more and no fewer.
void tst_PlaybackControlArea::exportsOfOtherLengths()
{
    QFETCH(quint64, start);
    QFETCH(quint64, seconds);
    const quint64 id = ExportRange(start, start + seconds);
    QTRY_COMPARE_WITH_TIMEOUT(RowOf(id).nState, int(ExportTaskInfo::StateCompleted), kWaitMs);
    CheckExportedFiles(id, start, start + seconds);
}

// A second export under the same proposed names finds them taken: it writes numbered files
// beside the first ones, and its row names them.
void tst_PlaybackControlArea::exportIntoTakenNamesNamesTheFilesWritten()
{
    const quint64 from = Wall(QDate(2017, 10, 28), QTime(15, 10));
    const quint64 first = ExportRange(from, from + 5);
    QTRY_COMPARE_WITH_TIMEOUT(RowOf(first).nState, int(ExportTaskInfo::StateCompleted), kWaitMs);
    Bar()->statusDialog()->hide();
    const quint64 again = ExportRange(from + 5, from + 10);
    QTRY_COMPARE_WITH_TIMEOUT(RowOf(again).nState, int(ExportTaskInfo::StateCompleted), kWaitMs);
    CheckExportedFiles(again, from + 5, from + 10);
    QStringList numbered;
    for (const QString& file : Executer().FindTaskBy(first).listOutputFiles)
        numbered << QFileInfo(file).completeBaseName() + " (2).mp4";
    QCOMPARE(numbered.size(), kChannels);
    QCOMPARE(RowText(again), numbered.join(", "));
    QCOMPARE(QDir(Folder()).entryList(QDir::Files).size(), 2 * kChannels);
    QCoreApplication::processEvents();
    QVERIFY(CKitTestEnvironment::SaveScreenshot(Bar()->statusDialog()->grab().toImage(), "playback-export-numbered.png"));
}

// The recorder goes away in the middle of an export: the row says "Failed" and why, no file
// is left under any name, and Retry with the recorder back writes the whole range.
void tst_PlaybackControlArea::cutExportFailsWithItsReasonAndIsRetried()
{
    const quint64 from = Wall(QDate(2017, 10, 28), QTime(15, 0));
    const quint64 to = from + 600;
    const quint64 id = ExportRange(from, to);
    QTRY_VERIFY_WITH_TIMEOUT(ExportFramesSent() > 1000, kLongWaitMs);
    m_simulator->Stop();
    QTRY_COMPARE_WITH_TIMEOUT(RowOf(id).nState, int(ExportTaskInfo::StateFailed), kWaitMs);
    const QString reason = RowOf(id).strReason;
    // The time of the shortest file's last frame, of the range's end; no file holds the range.
    QVERIFY2(QRegularExpression("^The recording ends at \\d\\d:\\d\\d:\\d\\d of 15:10:00\\.$").match(reason).hasMatch(),
             qPrintable(reason));
    QCOMPARE(RowOf(id).ullSize, quint64(0));
    QCOMPARE(Executer().GetTaskResult(id), EXPORT_TASK_RESULT_FAILED);
    QCOMPARE(TaskModel()->item(0, 2)->toolTip(), "Failed: " + reason);
    QCOMPARE(TaskModel()->item(0, 3)->text(), QStringLiteral("Retry"));
    QVERIFY2(QDir(Folder()).entryList(QDir::Files).isEmpty(), qPrintable(QDir(Folder()).entryList(QDir::Files).join(", ")));
    QCoreApplication::processEvents();
    QVERIFY(CKitTestEnvironment::SaveScreenshot(Bar()->statusDialog()->grab().toImage(), "playback-export-failed.png"));

    QVERIFY(m_simulator->Restart());
    PressAction(id);
    QTRY_COMPARE_WITH_TIMEOUT(RowOf(id).nState, int(ExportTaskInfo::StateCompleted), kLongWaitMs);
    QVERIFY(RowOf(id).strReason.isEmpty());
    CheckExportedFiles(id, from, to);
}

// An export accepted before the rows of its range came owes the whole range; channel 3's
// recording ends inside it, so it fails. Retry, with the rows there, owes what was recorded.
void tst_PlaybackControlArea::retryTakesTheRowsThatCameLate()
{
    const quint64 from = Wall(QDate(2017, 10, 28), QTime(15, 29));
    const quint64 to = from + 150;
    m_manager->setCurrPlayTime(Wall(QDate(2017, 10, 28), QTime(4, 0)));
    OpenDialog();
    // Nothing is handled before the acceptance, so the rows' answer waits in the queue.
    m_manager->setExportRange(from, to);
    QVERIFY(!m_manager->minuteRowsCover(from, to));
    CheckRecorderRow();
    const quint64 id = Accept();
    QTRY_COMPARE_WITH_TIMEOUT(RowOf(id).nState, int(ExportTaskInfo::StateFailed), kWaitMs);
    QCOMPARE(RowOf(id).strReason, QStringLiteral("The recording ends at 15:29:59 of 15:31:30."));
    QTRY_VERIFY_WITH_TIMEOUT(m_manager->minuteRowsCover(from, to), kWaitMs);
    PressAction(id);
    QTRY_COMPARE_WITH_TIMEOUT(RowOf(id).nState, int(ExportTaskInfo::StateCompleted), kWaitMs);
    CheckExportedFiles(id, from, to);
}

void tst_PlaybackControlArea::recorderEndsTheExport_data()
{
    QTest::addColumn<bool>("withHeaders");
    QTest::addColumn<int>("sizePercent");
    QTest::addColumn<int>("withheld");
    QTest::addColumn<int>("stallAfter");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QList<int>>("kept");
    const QList<int> all{0, 1, 2, 3};
    const QString shortEnd = QStringLiteral("Failed: The recording ends at 15:10:19 of 15:10:20.");
    // 20 s of four channels at 25 frames a second: 2000 frames, the range's last 40 are 2 %.
    QTest::newRow("announced with its frame headers") << true << 100 << 0 << 0 << "Completed" << all;
    QTest::newRow("announced exactly") << false << 100 << 0 << 0 << "Completed" << all;
    QTest::newRow("announced 2 % less, the tail dropped") << false << 98 << 40 << 0 << shortEnd << QList<int>{};
    // The last frames of channels 3 and 4: the files of channels 1 and 2 hold the range and stay.
    QTest::newRow("the last two frames held back") << false << 100 << 2 << 0 << shortEnd << QList<int>{0, 1};
    QTest::newRow("silent for good after half") << false << 100 << 0 << 1000
                                                << "Failed: The recorder stopped sending." << QList<int>{};
}

// However the recorder counts the size it announces, an export that it ends is "Completed"
// exactly when every file holds the range; a short or stalled one fails with its reason and
// Retry, and keeps only the files that hold their range, whose bytes the row shows.
void tst_PlaybackControlArea::recorderEndsTheExport()
{
    QFETCH(bool, withHeaders);
    QFETCH(int, sizePercent);
    QFETCH(int, withheld);
    QFETCH(int, stallAfter);
    QFETCH(QString, result);
    QFETCH(QList<int>, kept);
    CRecorderScenario::Export job;
    job.sizeWithHeaders = withHeaders;
    job.sizePercent = sizePercent;
    job.withheldFrames = withheld;
    job.stallAfterFrames = stallAfter;
    const std::unique_ptr<CRecorderSimulator> recorder = StartRecorder(job);
    QVERIFY(recorder);
    // A short limit only for the recorder that falls silent: a busy machine may leave the
    // others' frames seconds apart.
    if (stallAfter > 0)
        Executer().SetStallLimit(std::chrono::seconds(2));
    const auto restore = qScopeGuard([] { Executer().SetStallLimit(CExportExecuter::kStallLimit); });
    const quint64 from = Wall(QDate(2017, 10, 28), QTime(15, 10));
    const quint64 to = from + 20;
    PointRecorderAt(recorder->GetPorts().command);
    const quint64 id = ExportRange(from, to);
    const int state = result == "Completed" ? ExportTaskInfo::StateCompleted : ExportTaskInfo::StateFailed;
    QTRY_COMPARE_WITH_TIMEOUT(RowOf(id).nState, state, kWaitMs);
    QCOMPARE(ResultOf(id), qMakePair(result, QString(state == ExportTaskInfo::StateCompleted ? "Open" : "Retry")));
    CheckKeptFiles(id, from, to, kept);
    QCOMPARE(QDir(Folder()).entryList(QDir::Files).size(), kept.size());
}

void tst_PlaybackControlArea::exportFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("made");
    // A fresh account: the proposed videos folder of an empty home does not exist yet.
    QTest::newRow("fresh account") << "home/Videos" << true;
    QTest::newRow("below a plain file") << "plain/Videos" << false;
}

// The export folder is made with its parents; one that cannot be made is named in the row.
void tst_PlaybackControlArea::exportFolder()
{
    QFETCH(QString, folder);
    QFETCH(bool, made);
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath("home"));
    QFile plain(root.filePath("plain"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QByteArray home = qgetenv("HOME");
    const QByteArray videos = qgetenv("XDG_VIDEOS_DIR");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", home);
        qputenv("XDG_VIDEOS_DIR", videos);
        qputenv("XDG_CONFIG_HOME", config);
    });
    qputenv("HOME", root.filePath(QFileInfo(folder).path()).toUtf8());
    qunsetenv("XDG_VIDEOS_DIR");
    qputenv("XDG_CONFIG_HOME", root.filePath("config").toUtf8());
    const QString target = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    QCOMPARE(target, root.filePath(folder));
    _PREFERENCE_DATA preference = m_setup->config->GetPreferenceData();
    preference.video_path = target;
    m_setup->config->AdoptPreferenceData(preference);
    // The export dialog proposes the folder of the preferences it was made with.
    m_area = std::make_unique<PlayBackCtrlWidget>(m_manager.get(), CKitTestEnvironment::Skin(), nullptr);
    m_area->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_area.get()));
    const quint64 from = Wall(QDate(2017, 10, 28), QTime(15, 10));
    const quint64 id = ExportRange(from, from + 5);
    QCOMPARE(QFileInfo(Executer().FindTaskBy(id).strFilePath).absolutePath(), target);
    if (made) {
        QTRY_COMPARE_WITH_TIMEOUT(RowOf(id).nState, int(ExportTaskInfo::StateCompleted), kWaitMs);
        CheckExportedFiles(id, from, from + 5);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(RowOf(id).nState, int(ExportTaskInfo::StateFailed), kWaitMs);
    QCOMPARE(RowOf(id).strReason, QStringLiteral("The folder %1 cannot be made.").arg(target));
}

// Cancel of a waiting task keeps a file of its name; Cancel of a running one leaves nothing
// under its names; "Reset Status" takes only finished rows.
void tst_PlaybackControlArea::cancelAndResetLeaveOtherFilesAlone()
{
    const quint64 from = Wall(QDate(2017, 10, 28), QTime(12, 0));
    const quint64 finished = ExportRange(from, from + 20);
    QTRY_COMPARE_WITH_TIMEOUT(RowOf(finished).nState, int(ExportTaskInfo::StateCompleted), kWaitMs);
    const QStringList finishedFiles = QDir(Folder()).entryList(QDir::Files);

    Bar()->statusDialog()->hide();
    const quint64 running = ExportRange(from + 60, from + 4 * 3600);
    Bar()->statusDialog()->hide();
    const quint64 waiting = ExportRange(from + 120, from + 180);
    const QString taken = Folder() + "/20171028120200_[1].mp4";
    QFile user(taken);
    QVERIFY(user.open(QIODevice::WriteOnly));
    user.write("the user's own file");
    user.close();
    QTRY_COMPARE_WITH_TIMEOUT(RowOf(running).nState, int(ExportTaskInfo::StateRunning), kWaitMs);
    QCOMPARE(RowOf(waiting).nState, int(ExportTaskInfo::StateWaiting));

    ClickText(Bar()->statusDialog(), QStringLiteral("Reset Status"));
    QTRY_COMPARE(RowsOf(finished), 0);
    QCOMPARE(RowsOf(running), 1);
    QCOMPARE(RowsOf(waiting), 1);

    PressAction(waiting);
    QTRY_COMPARE(RowsOf(waiting), 0);
    QVERIFY(user.open(QIODevice::ReadOnly));
    QCOMPARE(user.readAll(), QByteArray("the user's own file"));
    user.close();

    PressAction(running);
    QTRY_COMPARE(RowsOf(running), 0);
    QCOMPARE(Executer().FindTaskBy(running).ullTaskID, quint64(0));
    QTest::qWait(500);
    QStringList left = QDir(Folder()).entryList(QDir::Files);
    left.removeAll(QFileInfo(taken).fileName());
    QCOMPARE(left, finishedFiles);
}

// A cancelled dialog, a dialog without channels and a user without the backup right add nothing.
void tst_PlaybackControlArea::nothingIsAddedWithoutAChoiceOrTheRight()
{
    const quint64 next = _EXPORTTASK::ullNextTaskID;
    QSignalSpy ended(Bar(), &JOVPlayBackFuncWidget::prepareEndExport);
    OpenDialog();
    ClickText(Dialog(), QStringLiteral("Cancel"));
    QCOMPARE(ended.count(), 1);
    OpenDialog();
    ClickText(Dialog(), QStringLiteral("Export"));
    QCOMPARE(ended.count(), 2);
    QCoreApplication::processEvents();
    QCOMPARE(_EXPORTTASK::ullNextTaskID, next);
    QCOMPARE(TaskModel() ? TaskModel()->rowCount() : 0, 0);
    QVERIFY(!Bar()->statusDialog()->isVisible());

    LogIn(UserAuthority::Live | UserAuthority::Playback);
    QVERIFY(!Bar()->button(JOVPlayBackFuncWidget::ExportButton)->isEnabled());
    Bar()->Export();
    QVERIFY(!Dialog()->isVisible());
    LogIn(UserAuthority::Backup);
    QVERIFY(Bar()->button(JOVPlayBackFuncWidget::ExportButton)->isEnabled());
}

// Three tasks on the real executer while the GUI adds, cancels and retries: every change
// reaches the list on the GUI thread and nothing locks up.
void tst_PlaybackControlArea::concurrentMessagesAndActions()
{
    const std::unique_ptr<CRecorderSimulator> dropping = StartResettingRecorder();
    QVERIFY(dropping);
    const quint64 from = Wall(QDate(2017, 10, 28), QTime(13, 0));
    OpenDialog();
    Dialog()->reject();
    RowTrace trace(TaskModel());
    QElapsedTimer limit;
    limit.start();
    PointRecorderAt(dropping->GetPorts().command);
    const quint64 failed = ExportRange(from, from + 30);
    Bar()->statusDialog()->hide();
    QTRY_COMPARE_WITH_TIMEOUT(RowOf(failed).nState, int(ExportTaskInfo::StateFailed), kWaitMs);
    PointRecorderAt(m_simulator->GetPorts().command);
    QList<quint64> ids;
    for (int task = 1; task <= 3; ++task) {
        ids << ExportRange(from + task * 600, from + task * 600 + 30);
        Bar()->statusDialog()->hide();
    }
    // While the first runs: retry the failed one, cancel a waiting one, add another.
    PressAction(failed);
    PressAction(ids[1]);
    ids << ExportRange(from + 2400, from + 2430);
    QTRY_COMPARE(RowsOf(ids[1]), 0);
    for (const quint64 id : {failed, ids[0], ids[2], ids[3]})
        QTRY_COMPARE_WITH_TIMEOUT(RowOf(id).nState, int(ExportTaskInfo::StateCompleted), kWaitMs);
    QVERIFY(limit.elapsed() < 120000);
    QVERIFY(!trace.offThread);
    QCOMPARE(TaskModel()->rowCount(), 4);
}

QTEST_MAIN(tst_PlaybackControlArea)
#include "tst_PlaybackControlArea.moc"
