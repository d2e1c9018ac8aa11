/*
 * Builds the strip and runs clip export from the proposed range to the finished row. Export opens
 * the setup dialog, exportSetupFinish turns the choice into a task for the executer, and the
 * executer's messages come back through ExecuterMessageHandler, which changes the shared status
 * map under g_statusLock and posts row changes to the status dialog. The end of a task takes a
 * second step, onExportFinish, queued to the bar's own thread. A bar enters g_liveBars before it
 * registers its handler and leaves the set before it unregisters.
 */
#include "JOVPlayBackFuncWidget.h"

#include "CExportExecuter.h"
#include "ClipExportSetupDlg.h"
#include "ExportStatusDlg.h"
#include "ExportTaskBuilder.h"
#include "JOVPlayBackCtrlManager.h"
#include "JOVSearchCalendar.h"
#include "KitSkin.h"
#include "PsButton.h"
#include "QGlobalConfig.h"
#include "QJvLabel.h"
#include "ResultMetaTypes.h"
#include "TimelineSeconds.h"
#include "UserAuthority.h"
#include "singleton.h"

#include <Basis/Common/CSkinEntry.h>

#include <QBoxLayout>
#include <QDebug>
#include <QDesktopServices>
#include <QDialog>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <QUrl>

#include <map>

namespace {

// Seconds, like the play time: Export proposes a clip of kProposalSpan that ends kProposalHalf
// after the play time, which puts the play time in its middle.
constexpr quint64 kProposalHalf = 30;
constexpr quint64 kProposalSpan = 60;
constexpr quint64 kCalendarRequestSpan = 2592000;
constexpr int kCalendarGap = 4;
constexpr int kTooltipMs = 1000;
constexpr quint16 kLabelFont = 40;
constexpr int kHoverColour = 14;
constexpr int kNormalColour = 0;

struct ButtonRow
{
    const char* name;
    unsigned attributes;
    quint32 image;
    const char* tooltip;
};

// Indexed by the Button enum, so the rows must keep the enum's order: BuildButtons reads row 1 for
// ExportButton. The context given to QT_TRANSLATE_NOOP is the class name, under which tr() looks
// the text up at run time.
const ButtonRow kButtonRows[] = {
    {"event search", 0, 45, QT_TRANSLATE_NOOP("JOVPlayBackFuncWidget", "Event Search")},
    {"export", 0, 46, QT_TRANSLATE_NOOP("JOVPlayBackFuncWidget", "Export")},
    {"thumbnail", UI::PsButton::ePSA_Select, 47, QT_TRANSLATE_NOOP("JOVPlayBackFuncWidget", "Thumbnail")},
    {"bookmark", 0, 48, QT_TRANSLATE_NOOP("JOVPlayBackFuncWidget", "Bookmark")},
};

// The status rows of every bar, the bars that may take messages and the progress
// throttle's last-taken time: process-wide, under one lock that is never held while the
// executer is called or the GUI thread is waited for.
QMutex g_statusLock;
std::map<quint64, ExportTaskInfo> g_mapTaskStatusInfo;
// Addresses to compare against, not owned: a message's context is used as a bar only while it is
// in this set.
QSet<const JOVPlayBackFuncWidget*> g_liveBars;
// Invalid until the first progress message, and again after SetProgressClock; TakeProgress reads
// that as a fresh start.
QDateTime g_lastProgress;
JOVPlayBackFuncWidget::Clock g_progressClock = [] { return QDateTime::currentDateTime(); };
JOVPlayBackFuncWidget::SearchDialogFactory g_searchFactory;

// The tab's skin, else the configuration hub's.
GUI_SKIN::CSkinEntry* SkinOf(const JOVPlayBackCtrlManager* manager)
{
    // The result can be null when there is no hub, so m_pSkin is tested before the direct calls on
    // it.
    if (manager->getSkin() || !manager->globalConfig())
        return manager->getSkin();
    return manager->globalConfig()->GetSkinLibrary();
}

ExportTaskInfo NewRow(const _EXPORTTASK& task)
{
    // State, progress and reason keep the defaults of ExportTaskInfo until later messages set
    // them.
    ExportTaskInfo info;
    info.ullTaskID = task.ullTaskID;
    info.strFileName = QFileInfo(task.strFilePath).fileName();
    info.ullSize = task.ullSize;
    return info;
}

// The names (no folder) of the files, in their order.
QString FileNames(const QStringList& files)
{
    QStringList names;
    for (const QString& file : files)
        names << QFileInfo(file).fileName();
    return names.join(QStringLiteral(", "));
}

} // namespace

JOVPlayBackFuncWidget::JOVPlayBackFuncWidget(JOVPlayBackCtrlManager* manager, QWidget* parent, QColor background)
    : ColorWidget(parent, background),
      m_pManager(manager),
      m_pSkin(SkinOf(manager)),
      m_pExecuter(&YVOCOMMON::singleton<CExportExecuter>::getInstance()),
      m_urlOpener([](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
    // Comes before the connections: a queued connection copies its arguments, so Qt must know
    // their types by then.
    RegisterResultMetaTypes();
    setFixedSize(186, 62);
    auto* main = new QVBoxLayout(this);
    main->setSpacing(0);
    main->setContentsMargins(0, 0, 0, 0);
    main->setAlignment(Qt::AlignTop);
    main->addSpacing(9);

    // A placeholder; slotPreferenceChange below replaces it with the play time before the
    // constructor returns.
    m_pDateTimeLabel = new UI::QJvLabel(QStringLiteral("0000.00.00 00:00:00"), this);
    m_pDateTimeLabel->setMargin(0);
    m_pDateTimeLabel->setIndent(0);
    m_pDateTimeLabel->setAlignment(Qt::AlignCenter);
    const QColor hover = KitSkin::DefineColour(m_pSkin, kHoverColour);
    m_pDateTimeLabel->setOverTextColor(hover);
    m_pDateTimeLabel->setSelectedTextColor(hover);
    m_pDateTimeLabel->setNormalTextColor(KitSkin::DefineColour(m_pSkin, kNormalColour));
    if (QFont* font = m_pSkin ? m_pSkin->get_font(kLabelFont) : nullptr)
        m_pDateTimeLabel->setFont(*font);
    m_pDateTimeLabel->setFixedHeight(28);
    main->addWidget(m_pDateTimeLabel);
    main->addSpacing(7);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    BuildButtons(row);
    main->addLayout(row);
    main->addSpacing(9);

    connect(this, &JOVPlayBackFuncWidget::signalShowThumbanil, m_pManager, &JOVPlayBackCtrlManager::setShowThumbnail);
    // Held by a unique_ptr because it is made without this widget as parent, so Qt's parent-child
    // clean-up would not delete it.
    m_pCalendar = std::make_unique<JOVSearchCalendar>(m_pManager, m_pSkin);
    connect(m_pDateTimeLabel, &UI::QJvLabel::clicked, this, &JOVPlayBackFuncWidget::showCalandar);
    connect(m_pManager, &JOVPlayBackCtrlManager::changePlayTime, this, &JOVPlayBackFuncWidget::changePlayTime);
    connect(m_pCalendar.get(), &JOVSearchCalendar::selectTimeRange, m_pManager,
            qOverload<quint64, quint64, bool>(&JOVPlayBackCtrlManager::setViewTime));

    m_pExportDialog = new ClipExportSetupDlg(m_pManager, m_pSkin, this);
    // Export shows this dialog without waiting for it, so the user's answer arrives through this
    // signal.
    connect(m_pExportDialog, &QDialog::finished, this, &JOVPlayBackFuncWidget::exportSetupFinish);
    connect(m_pManager, &JOVPlayBackCtrlManager::signalExportSize, m_pExportDialog, &ClipExportSetupDlg::slotExportSize);
    m_pStatusDialog = new ExportStatusDlg(m_pManager, m_pSkin, m_pExecuter->TaskListModel(), this);

    QGlobalConfig* config = m_pManager->globalConfig();
    if (config)
        m_pExecuter->SetGlobalConfig(config);
    m_pExecuter->Start();
    {
        // Before RegisterHandler, because the handler drops messages for a bar that is not in the
        // set; the other way round, an early message could be lost.
        QMutexLocker locker(&g_statusLock);
        g_liveBars.insert(this);
    }
    // The bar's address travels as the context number and is cast back in ExecuterMessageHandler.
    // The destructor must pass the same pair to unregister.
    m_pExecuter->RegisterHandler(&JOVPlayBackFuncWidget::ExecuterMessageHandler, reinterpret_cast<quint64>(this));
    slotPreferenceChange();
    updateExportRight();

    // Must stay queued: ApplyMessage emits this while it holds g_statusLock, and onExportFinish
    // takes the same non-recursive lock, so a direct call would deadlock.
    connect(this, &JOVPlayBackFuncWidget::exportFinish, this, &JOVPlayBackFuncWidget::onExportFinish,
            Qt::QueuedConnection);
    connect(m_pStatusDialog, &ExportStatusDlg::signalExportStatusUserChange, this,
            &JOVPlayBackFuncWidget::exportStatusUserChange, Qt::QueuedConnection);
    connect(m_pStatusDialog, &ExportStatusDlg::clearFinishTask, this, &JOVPlayBackFuncWidget::clearFinishTask);
    if (config) {
        connect(config, &QGlobalConfig::signalPreferenceChange, this, &JOVPlayBackFuncWidget::slotPreferenceChange,
                Qt::QueuedConnection);
        connect(config, &QGlobalConfig::ChangeLogginStatus, this, &JOVPlayBackFuncWidget::updateExportRight);
    }
}

// Taking the lock waits for a message that is being applied to this bar; once the bar is out of
// the set, later ones pass it by. Only then is the handler unregistered, with the lock released,
// since the executer is not called under it.
JOVPlayBackFuncWidget::~JOVPlayBackFuncWidget()
{
    {
        QMutexLocker locker(&g_statusLock);
        g_liveBars.remove(this);
    }
    m_pExecuter->UnregisterHandler(&JOVPlayBackFuncWidget::ExecuterMessageHandler, reinterpret_cast<quint64>(this));
}

void JOVPlayBackFuncWidget::BuildButtons(QBoxLayout* row)
{
    // The gaps add up to 14 + 3 * 22 + 14 = 94 pixels, which leaves 92 of the strip's 186 for the
    // four buttons.
    row->addSpacing(14);
    for (int index = 0; index < ButtonCount; ++index) {
        const ButtonRow& entry = kButtonRows[index];
        auto* button = new UI::PsButton(this, entry.attributes, QLatin1String(entry.name));
        button->setObjectName(QLatin1String(entry.name));
        const GUI_SKIN::BUTTONIMG* set = m_pSkin ? m_pSkin->get_button_image(entry.image) : nullptr;
        // The selectable thumbnail button gets its images one by one, with the normal image in two
        // places. Without an image set it is dressed like the others.
        if (set && index == ThumbnailButton)
            button->LoadImageEx(set->img_normal, set->img_hover, set->img_pressed, set->img_normal, set->img_disabled,
                                5);
        else
            KitSkin::DressPsButton(button, m_pSkin, entry.image);
        button->ActiveTooltip(QString(), kTooltipMs);
        button->setToolTip(tr(entry.tooltip));
        m_pButtons[index] = button;
        row->addWidget(button);
        row->addSpacing(index + 1 < ButtonCount ? 22 : 14);
    }
    connect(m_pButtons[SearchButton], &QPushButton::clicked, this, &JOVPlayBackFuncWidget::showSearchDlg);
    connect(m_pButtons[ExportButton], &QPushButton::clicked, this, &JOVPlayBackFuncWidget::Export);
    // Follows the selection rather than the click, so the slot is told the new state and passes it
    // on to the manager through signalShowThumbanil.
    connect(m_pButtons[ThumbnailButton], &UI::PsButton::signalSelectChange, this,
            &JOVPlayBackFuncWidget::slotShowThumbanil);
    // Joined to a signal, not a slot: the bar only announces the click, and the bookmark is made
    // by whoever connects to addBookMark.
    connect(m_pButtons[BookmarkButton], &QPushButton::clicked, this, &JOVPlayBackFuncWidget::addBookMark);
}

// One factory serves every bar. Until one is set, showSearchDlg returns without opening anything.
void JOVPlayBackFuncWidget::SetSearchDialogFactory(SearchDialogFactory factory)
{
    g_searchFactory = std::move(factory);
}

// The clock must be callable, as TakeProgress calls it untested. Clearing the last-taken time
// keeps times of the old clock from being compared with those of the new one.
void JOVPlayBackFuncWidget::SetProgressClock(Clock clock)
{
    QMutexLocker locker(&g_statusLock);
    g_progressClock = std::move(clock);
    g_lastProgress = QDateTime();
}

// ---- Date-time label and calendar -----------------------------------------------------

void JOVPlayBackFuncWidget::updateDateTimeFormat()
{
    QGlobalConfig* config = m_pManager->globalConfig();
    if (!config)
        return;
    // A date or time setting that matches no case leaves the format already held in place.
    const _PREFERENCE_DATA preference = config->GetPreferenceData();
    switch (preference.date_format) {
    case DATE_FORMAT_YMD: m_strDateFormat = QStringLiteral("yyyy.MM.dd"); break;
    case DATE_FORMAT_DMY: m_strDateFormat = QStringLiteral("dd.MM.yyyy"); break;
    case DATE_FORMAT_MDY: m_strDateFormat = QStringLiteral("MM.dd.yyyy"); break;
    default: break;
    }
    switch (preference.time_format) {
    // AP puts the day-half marker in front and makes hh count to 12: in an English locale 13:05:09
    // shows as PM01:05:09.
    case TIME_FORMAT_12H: m_strTimeFormat = QStringLiteral("APhh:mm:ss"); break;
    case TIME_FORMAT_24H: m_strTimeFormat = QStringLiteral("hh:mm:ss"); break;
    default: break;
    }
}

// The label is redrawn at once with the unchanged play time, so a new format shows even when no
// changePlayTime signal follows. The formats must be read first.
void JOVPlayBackFuncWidget::slotPreferenceChange()
{
    updateDateTimeFormat();
    changePlayTime(m_pManager->playTime());
}

void JOVPlayBackFuncWidget::changePlayTime(const quint64& time)
{
    const QDateTime shown = TimelineSeconds::ToDateTime(time);
    const QLocale locale;
    m_pDateTimeLabel->setText(locale.toString(shown, m_strDateFormat) + QLatin1Char(' ')
                              + locale.toString(shown, m_strTimeFormat));
}

QString JOVPlayBackFuncWidget::dateTimeText() const
{
    return m_pDateTimeLabel->text();
}

void JOVPlayBackFuncWidget::showCalandar()
{
    // The day of the play time on the timeline's clock, the device's wall clock: the month
    // of the recordings played, whatever the workstation's date.
    const QDate shown = TimelineSeconds::ToDateTime(m_pManager->playTime()).date();
    // The request starts at midnight on the first of the shown month, built as UTC so that the
    // workstation's time zone cannot shift it. For a play time on 17 March it starts on 1 March at
    // 00:00.
    m_pManager->requestDevice1DayRecInfo(
        TimelineSeconds::FromDateTime(QDateTime(QDate(shown.year(), shown.month(), 1), QTime(0, 0), Qt::UTC)),
        kCalendarRequestSpan);
    // The calendar opens above the strip: a height of 200 gives y = -204, so its lower edge ends 4
    // pixels over the strip's top.
    m_pCalendar->move(mapToGlobal(QPoint(2, -(m_pCalendar->height() + kCalendarGap))));
    m_pCalendar->show();
    m_pCalendar->setDate(shown);
}

void JOVPlayBackFuncWidget::showSearchDlg()
{
    if (m_pManager->IsStop() || !g_searchFactory)
        return;
    std::unique_ptr<QDialog> popup(g_searchFactory(m_pManager, m_pSkin));
    if (!popup)
        return;
    popup->setWindowFlags(popup->windowFlags() | Qt::WindowStaysOnTopHint);
    // The unique_ptr deletes the popup after exec() returns; deletion on close as well would free
    // it twice.
    popup->setAttribute(Qt::WA_DeleteOnClose, false);
    popup->setFocus();
    popup->exec();
}

void JOVPlayBackFuncWidget::slotShowThumbanil(bool show)
{
    emit signalShowThumbanil(show);
}

// ---- Export ----------------------------------------------------------------------------

void JOVPlayBackFuncWidget::updateExportRight()
{
    // This only greys the button. Export and Retry ask for the same right again, since they can be
    // reached without it.
    m_pButtons[ExportButton]->setEnabled(UserAuthority::MayAct(UserAuthority::Backup));
}

// Looks the played device up in the configuration hub by its GUID. The result is empty when
// nothing is played or there is no hub, so callers must test it.
TySpDeviceInfo JOVPlayBackFuncWidget::PlayedDevice() const
{
    const TySpDeviceInfo played = m_pManager->getDeviceInfo();
    QGlobalConfig* config = m_pManager->globalConfig();
    return played && config ? config->GetDevice(played->GetGuid()) : TySpDeviceInfo();
}

void JOVPlayBackFuncWidget::Export()
{
    if (m_pManager->IsStop() || !UserAuthority::MayAct(UserAuthority::Backup))
        return;
    const TySpDeviceInfo device = PlayedDevice();
    if (!device)
        return;
    const quint64 play = m_pManager->playTime();
    const quint64 recStart = m_pManager->recStartSeconds();
    const quint64 recEnd = m_pManager->recEndSeconds();
    // With a recording end of 5000, a play time of 1000 gives 970 to 1030. A play time of 5000 has
    // nothing after it, so the clip becomes the last minute, 4940 to 5000.
    const quint64 end = play < recEnd ? play + kProposalHalf : recEnd;
    const quint64 start = end - kProposalSpan;
    m_pExportDialog->initState(device, recStart, recEnd, start, end);
    // The manager holds the range from the proposal on, with the recording rows it needs.
    m_pManager->setExportRange(start, end);
    emit prepareExport(start, end);
    m_pExportDialog->setModal(true);
    m_pExportDialog->show();
    m_pExportDialog->raise();
    m_pExportDialog->activateWindow();
}

// Answers the prepareExport of Export. prepareEndExport goes out before any early return, so a
// cancelled dialog ends the preparation too.
void JOVPlayBackFuncWidget::exportSetupFinish(int result)
{
    emit prepareEndExport();
    if (result == QDialog::Rejected || m_pExportDialog->getCheckDevice() == 0)
        return;
    // Looked up anew, because the played device may have changed or gone while the dialog was
    // open.
    const TySpDeviceInfo device = PlayedDevice();
    if (!device)
        return;
    QSet<QString> checked;
    for (const TySpDeviceInfo& channel : m_pExportDialog->getCheckedDevices())
        checked.insert(channel->GetGuid());
    const ClipExportChoice choice = m_pExportDialog->choice();
    _EXPORTTASK task = ExportTaskBuilder::Build(*device, checked, choice);
    // Without the rows of the range each channel owes the whole range.
    FillRecorded(task);
    m_pExecuter->AddTask(task);
    showExportStatus();
}

void JOVPlayBackFuncWidget::showExportStatus()
{
    m_pStatusDialog->setModal(true);
    m_pStatusDialog->show();
    m_pStatusDialog->raise();
    m_pStatusDialog->activateWindow();
}

void JOVPlayBackFuncWidget::clearFinishTask()
{
    // Passes a task status, where a row action passes a task ID. The rows leave the map and the
    // list when MSG_REMOVED is applied.
    m_pExecuter->RemoveTask(EXPORT_TASK_STATUS_DONE);
}

// ---- Executer messages -------------------------------------------------------------------

void JOVPlayBackFuncWidget::ExecuterMessageHandler(unsigned message, quint64 taskId, quint64 context)
{
    // Only an address so far: the bar may already be destroyed, so nothing may be read through it
    // until the set, checked under the lock, still holds it.
    auto* bar = reinterpret_cast<JOVPlayBackFuncWidget*>(context);
    // The executer is asked before the status lock is taken.
    CExportExecuter& executer = YVOCOMMON::singleton<CExportExecuter>::getInstance();
    const _EXPORTTASK task = executer.FindTaskBy(taskId);
    const int progress = message == CExportExecuter::MSG_PROGRESS ? executer.GetTaskProgress(taskId) : 0;
    QMutexLocker locker(&g_statusLock);
    if (g_liveBars.contains(bar))
        bar->ApplyMessage(message, taskId, task, progress);
}

// Lets through at most one progress message a second; the caller holds g_statusLock. The first
// message only starts the count: at 10:00:00 it is refused, another in the same second is refused,
// and one at 10:00:01 is taken.
bool JOVPlayBackFuncWidget::TakeProgress()
{
    const QDateTime now = g_progressClock();
    if (g_lastProgress.isValid() && g_lastProgress.secsTo(now) < 1)
        return false;
    const bool first = !g_lastProgress.isValid();
    g_lastProgress = now;
    return !first;
}

// The row is copied into the call, so later changes of the map do not reach it. Posting does not
// wait, which allows it under the lock, and Qt drops the call if the dialog is destroyed first.
void JOVPlayBackFuncWidget::PostRow(void (ExportStatusDlg::*change)(ExportTaskInfo), const ExportTaskInfo& info)
{
    QMetaObject::invokeMethod(
        m_pStatusDialog, [dialog = m_pStatusDialog, change, info] { (dialog->*change)(info); }, Qt::QueuedConnection);
}

// The caller holds g_statusLock and has already fetched task and progress from the executer. Apart
// from MSG_ADDED and MSG_ENDED, a message about a task with no row changes nothing in the map or
// the list.
void JOVPlayBackFuncWidget::ApplyMessage(unsigned message, quint64 taskId, const _EXPORTTASK& task, int progress)
{
    const auto row = g_mapTaskStatusInfo.find(taskId);
    const bool listed = row != g_mapTaskStatusInfo.end();
    switch (message) {
    case CExportExecuter::MSG_ADDED: {
        const ExportTaskInfo info = NewRow(task);
        g_mapTaskStatusInfo[taskId] = info;
        PostRow(&ExportStatusDlg::InsertExportStatus, info);
        break;
    }
    case CExportExecuter::MSG_REMOVED:
        if (listed) {
            // Posted before the erase, which would leave the iterator dangling.
            PostRow(&ExportStatusDlg::RemoveStatusListItem, row->second);
            g_mapTaskStatusInfo.erase(row);
        }
        break;
    case CExportExecuter::MSG_STARTED:
        if (listed) {
            row->second.nState = ExportTaskInfo::StateRunning;
            PostRow(&ExportStatusDlg::UpdateExportStatus, row->second);
        }
        break;
    case CExportExecuter::MSG_ENDED:
        // The row is not touched here: its final values need calls to the executer, which must not
        // happen under the lock.
        emit exportFinish(taskId);
        break;
    case CExportExecuter::MSG_PROGRESS:
        // TakeProgress runs first, so a message refused by the other two tests still uses up its
        // second. A progress of 100 is not shown from here; onExportFinish sets it together with
        // the result.
        if (TakeProgress() && listed && progress <= 99) {
            row->second.nProgress = progress;
            row->second.nState = ExportTaskInfo::StateRunning;
            PostRow(&ExportStatusDlg::UpdateExportStatus, row->second);
        }
        break;
    case CExportExecuter::MSG_SIZE:
        if (listed) {
            row->second.ullSize = task.ullSize;
            PostRow(&ExportStatusDlg::UpdateExportStatus, row->second);
        }
        break;
    default:
        break;
    }
}

void JOVPlayBackFuncWidget::onExportFinish(quint64 taskId)
{
    // First the task's final clean-up, which makes an ended task's size the size it kept.
    m_pExecuter->TaskEndProc(taskId);
    // Read after TaskEndProc and before the lock, so that result, size and file names are the
    // final ones.
    const _EXPORTTASK task = m_pExecuter->FindTaskBy(taskId);
    const bool completed = task.nResult == EXPORT_TASK_RESULT_SUCCEEDED;
    QMutexLocker locker(&g_statusLock);
    const auto row = g_mapTaskStatusInfo.find(taskId);
    // The row may have been removed while this call waited in the queue.
    if (row == g_mapTaskStatusInfo.end())
        return;
    row->second.nProgress = 100;
    // Any result other than success counts as failed, and that state is what makes a later row
    // action retry the task.
    row->second.nState = completed ? ExportTaskInfo::StateCompleted : ExportTaskInfo::StateFailed;
    row->second.strReason = completed ? QString() : task.strFailure;
    // What was written and kept, not the estimate.
    row->second.ullSize = task.ullSize;
    // The row names the files as written, numbered where a name was taken already.
    if (!task.listOutputFiles.isEmpty())
        row->second.strFileName = FileNames(task.listOutputFiles);
    PostRow(&ExportStatusDlg::UpdateExportStatus, row->second);
}

// ---- Row actions -------------------------------------------------------------------------

void JOVPlayBackFuncWidget::exportStatusUserChange(EXPORT_TASK_INFO info)
{
    const _EXPORTTASK task = m_pExecuter->FindTaskBy(info.ullTaskID);
    // The same user action means something else in each state: it cancels a waiting or running
    // task, opens the folder of a completed one and retries a failed one. The state is the one the
    // row carried when the signal was sent.
    switch (info.nState) {
    case ExportTaskInfo::StateWaiting:
    case ExportTaskInfo::StateRunning:
        // Files are written under a temporary name: nothing under the output names is the task's.
        m_pExecuter->RemoveTask(info.ullTaskID);
        break;
    case ExportTaskInfo::StateCompleted:
        // Opens the folder, not the clip: /clips/a.avi leads to /clips.
        m_urlOpener(QUrl::fromLocalFile(QFileInfo(task.strFilePath).absolutePath()));
        break;
    case ExportTaskInfo::StateFailed:
        Retry(info.ullTaskID);
        break;
    default:
        break;
    }
    qDebug("user command");
}

void JOVPlayBackFuncWidget::FillRecorded(_EXPORTTASK& task) const
{
    const TySpDeviceInfo played = m_pManager->getDeviceInfo();
    const quint64 start = TimelineSeconds::FromDateTime(task.dtStart);
    const quint64 end = TimelineSeconds::FromDateTime(task.dtEnd);
    // The manager's rows describe the played device only, so a task of another device must not be
    // filled from them. This matters for Retry, where the user may have switched devices since.
    if (!played || played->GetGuid() != task.strDeviceID || !m_pManager->minuteRowsCover(start, end))
        return;
    for (const int channel : task.listChannels)
        task.mapRecorded[channel] = m_pManager->recordedExtent(channel, start, end);
}

void JOVPlayBackFuncWidget::Retry(quint64 taskId)
{
    // The right is checked again because another user may have logged in since the task was made.
    if (!UserAuthority::MayAct(UserAuthority::Backup))
        return;
    _EXPORTTASK again = m_pExecuter->FindTaskBy(taskId);
    // An ID of 0 marks an empty result: the task is no longer with the executer, so there is
    // nothing to repeat.
    if (again.ullTaskID == 0)
        return;
    // The copy above has to come first, as the task cannot be looked up once it is removed.
    m_pExecuter->RemoveTask(taskId);
    // Clears what the failed run left behind, its session included, and keeps the request itself:
    // device, channels, range and path.
    again.nStatus = EXPORT_TASK_STATUS_READY;
    again.nResult = EXPORT_TASK_RESULT_NONE;
    again.nProgressDone = 0;
    again.strFailure.clear();
    again.pSession = nullptr;
    // Rows that came after the task was made tell what its recording owes now.
    FillRecorded(again);
    m_pExecuter->AddTask(again);
}
