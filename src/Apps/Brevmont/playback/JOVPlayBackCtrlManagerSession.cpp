/*
 * Carries out what the playback tab asks for: play, jump and speed commands go to the playback
 * manager, and device switches, bookmarks, thumbnails and the export range are handled beside
 * them. Session callbacks are handed to this object's thread before they touch the tab's state, so
 * the commands and the loss handling never overlap there. The play time links the parts:
 * setCurrPlayTime bounds it, sends it to the device and announces it, and after a lost connection
 * playback goes on from it. A loss passes through DeviceLost, then TryReconnect as often as
 * needed, then DeviceBack. Callbacks from a session the tab has already left are ignored there by
 * comparing pointers.
 */
#include "JOVPlayBackCtrlManager.h"

#include "BookmarkGraphicsItem.h"
#include "CPBManage.h"
#include "CYVOManage.h"
#include "CYVOManager.h"
#include "DeviceType.h"
#include "QColorMessageBox.h"
#include "QConfigDatabase.h"
#include "QGlobalConfig.h"
#include "TimelineSeconds.h"

#include <QDebug>
#include <QMetaObject>

namespace {

// StepSpeed sends no level above this one.
constexpr int kFastestLevel = 5;
constexpr int kSlowestLevel = 1;

// Matches whole state values instead of testing bits, so a further bit on a state makes it a
// different one here.
bool IsForwardPlay(int state)
{
    return state == CPBManage::PB_FORWARD || state == CPBManage::PB_FORWARD_KIND;
}

// Stopped is a whole value, while paused is a bit that can stand beside others; hence the
// comparison for one and the mask for the other.
bool IsPausedOrStopped(int state)
{
    return state == CPBManage::PB_STOPPED || (state & CPBManage::PB_PAUSED);
}

} // namespace

// ---- Play commands ------------------------------------------------------------------

void JOVPlayBackCtrlManager::pause()
{
    m_pPBManage->Pause(false);
}

void JOVPlayBackCtrlManager::resum()
{
    m_pPBManage->Resume();
}

void JOVPlayBackCtrlManager::GoToFirst()
{
    m_pPBManage->Pause(false);
    m_pPBManage->GoToFirst(TimelineSeconds::ToDateTime(m_nRecStart));
}

void JOVPlayBackCtrlManager::GoToLast()
{
    m_pPBManage->Pause(false);
    m_pPBManage->GoToLast(TimelineSeconds::ToDateTime(m_nRecEnd));
}

// Toggles between pause and forward play. True means that play was started from a pause; false
// means that it was paused just now or that there is no main session.
bool JOVPlayBackCtrlManager::ForwardPlay()
{
    if (!m_pPBManage->GetMainSession())
        return false;
    if (m_pPBManage->GetPBState() & CPBManage::PB_PAUSED) {
        m_pPBManage->Forward(1);
        return true;
    }
    m_pPBManage->Pause(true);
    return false;
}

void JOVPlayBackCtrlManager::StepSpeed(bool faster)
{
    // FastForward speeds forward play up and slows any other play down, FastRewind the other way
    // round; slowing down from the slowest level turns the direction instead.
    const bool forward = IsForwardPlay(m_pPBManage->GetPBState());
    const int level = m_pPBManage->GetSpeed();
    // True when request and direction agree. Backward play at level 3 with FastForward gives
    // false, so the level drops to 2; at level 1 the same request starts forward play at level 1.
    const bool speedUp = faster == forward;
    if (speedUp) {
        if (level < kFastestLevel)
            m_pPBManage->Speed(level + 1);
    } else if (level > kSlowestLevel) {
        m_pPBManage->Speed(level - 1);
    } else if (faster) {
        m_pPBManage->Forward(kSlowestLevel);
    } else {
        m_pPBManage->Backward(kSlowestLevel);
    }
}

void JOVPlayBackCtrlManager::FastForward()
{
    StepSpeed(true);
}

void JOVPlayBackCtrlManager::FastRewind()
{
    StepSpeed(false);
}

// The sign carries the direction: backward play at level 3 gives -3, and 0 means paused or
// stopped.
int JOVPlayBackCtrlManager::GetPlaySpeed()
{
    const int state = m_pPBManage->GetPBState();
    if (IsPausedOrStopped(state))
        return 0;
    const int level = m_pPBManage->GetSpeed();
    return IsForwardPlay(state) ? level : -level;
}

// A missing playback manager counts as stopped, so this can be asked before one is set.
bool JOVPlayBackCtrlManager::IsStop()
{
    return !m_pPBManage || m_pPBManage->GetPBState() == CPBManage::PB_STOPPED;
}

void JOVPlayBackCtrlManager::setCurrPlayTime(const quint64& time)
{
    // Times past the recorded end fall back to it: with an end of 1000, 1200 becomes 1000. While
    // no span is known the end is 0, and so is the result.
    m_nPlayTime = std::min(time, m_nRecEnd);
    const QDateTime at = TimelineSeconds::ToDateTime(m_nPlayTime);
    // During a drag of the play handle the device gets no jump for each position; only the time
    // shown follows.
    if (!m_bPlayHandleDragged && m_pPBManage) {
        m_pPBManage->TimeJump(at);
        m_nNoVideoTime = m_nPlayTime;
        ShowNoVideoWhereUnrecorded();
    }
    if (m_pPBManage)
        m_pPBManage->SetPlaybackTimeCore(at, true);
    emit changePlayTime(m_nPlayTime);
}

// ---- Device and session ---------------------------------------------------------------

TySpDeviceInfo JOVPlayBackCtrlManager::RootDevice(const TySpDeviceInfo& device) const
{
    // A parent index of 0 marks a device that is its own root. A null device comes back as it is,
    // so callers test the result.
    if (!device || device->GetParentDeviceIndex() == 0)
        return device;
    return m_pConfig ? m_pConfig->GetDevice(device->GetParentGuid()) : TySpDeviceInfo();
}

bool JOVPlayBackCtrlManager::changeDevice(QSharedPointer<CYVOManage> session, QSharedPointer<DEVICE_INFO> device,
                                          int channel)
{
    std::list<_PLAYBACKDEVICEINFO> set{{channel, device ? device->GetGuid() : QString()}};
    return device && SwitchDevice(session, device, set);
}

// The first entry alone decides which device the tab shows; the session still receives the whole
// list.
bool JOVPlayBackCtrlManager::changeDevice(QSharedPointer<CYVOManage> session, std::list<_PLAYBACKDEVICEINFO> set)
{
    if (set.empty() || !m_pConfig)
        return false;
    const TySpDeviceInfo device = m_pConfig->GetDevice(set.front().strGuid);
    return device && SwitchDevice(session, device, set);
}

bool JOVPlayBackCtrlManager::SwitchDevice(const QSharedPointer<CYVOManage>& session, const TySpDeviceInfo& device,
                                          std::list<_PLAYBACKDEVICEINFO>& set)
{
    const TySpDeviceInfo root = RootDevice(device);
    // Tested before anything is changed, so an unknown recorder leaves the current device and
    // session in place.
    if (!root)
        return false;
    m_spDevice = root;
    // Recording maps and bookmarks belong to the session's device, so they are renewed only for
    // another session. Adding a channel of the same recorder keeps them and playback goes on.
    if (session != m_spSession) {
        const int state = m_pPBManage->GetPBState();
        if (!IsPausedOrStopped(state))
            m_pPBManage->Pause(true);
        m_pPBManage->Disconnect();
        SetDeviceAway(false);
        resetRecInfo();
        LoadBookmarks(root);
        m_bFirstSpanHandled = false;
        m_spSession = session;
    }
    m_nChannelCount = int(root->GetDeviceMaxChannel());
    // Also done for an unchanged session, so that newly chosen channels reach it. The list lives
    // in the calling changeDevice and is gone once that returns.
    if (m_spSession)
        m_spSession->PresetPlaybackDevice(m_pPBManage, this, &set);
    emit changeDevice(root);
    return true;
}

void JOVPlayBackCtrlManager::disconnectDevice()
{
    m_pPBManage->Disconnect();
    SetDeviceAway(false);
    m_pPBManage->SetMainSession(nullptr);
    m_spSession.reset();
    m_spDevice.reset();
    resetRecInfo();
    // A null device tells the receivers that the tab shows none.
    emit changeDevice(TySpDeviceInfo());
}

void JOVPlayBackCtrlManager::closeChannelStream(int channel, bool flag)
{
    m_pPBManage->RemovePlaybackDevice(static_cast<unsigned long>(channel), flag);
}

// Compares device GUIDs, not pointers, so another session object for the same device still
// matches. The caller must have checked that m_spSession is set.
bool JOVPlayBackCtrlManager::SameSessionAs(const TySpDeviceInfo& device) const
{
    CYVOManager* registry = m_pConfig ? m_pConfig->GetYVOManager() : nullptr;
    const QSharedPointer<CYVOManage> live = registry ? registry->GetSharedPtr(device->GetManagerID()) : nullptr;
    return live && live->GetDeviceGuid() == m_spSession->GetDeviceGuid();
}

bool JOVPlayBackCtrlManager::isCurrentSession(QSharedPointer<DEVICE_INFO> device) const
{
    if (!m_spSession || !device)
        return false;
    const JV_DEVICE_TYPE type = device->GetDeviceType();
    if (IsNVRDevice(type))
        return SameSessionAs(device);
    if (IsNVRCamera(type)) {
        const TySpDeviceInfo recorder = m_pConfig ? m_pConfig->GetDevice(device->GetParentGuid()) : TySpDeviceInfo();
        // A recorder channel is judged by its recorder. If that is unknown the channel counts as
        // current, as do device types that none of these tests match.
        return !recorder || SameSessionAs(recorder);
    }
    if (IsCameraDevice(type))
        return SameSessionAs(device);
    return true;
}

// ---- Bookmarks ------------------------------------------------------------------------

void JOVPlayBackCtrlManager::DeleteBookmarkItems()
{
    std::map<quint64, stBookMarkItem*> items;
    {
        QMutexLocker locker(&m_bookmarkLock);
        // The swap empties the table under the lock and the items are deleted after it is
        // released, so no destructor runs while the lock is held.
        items.swap(m_mapBookmarks);
    }
    for (auto& entry : items)
        delete entry.second;
}

void JOVPlayBackCtrlManager::bookMarkClear()
{
    DeleteBookmarkItems();
}

void JOVPlayBackCtrlManager::LoadBookmarks(const TySpDeviceInfo& root)
{
    QList<tagBookmarkStruct> rows;
    if (m_pDatabase)
        m_pDatabase->selectTblBookmarks(rows, int(root->GetDeviceIndex()));
    // Must come before the lock below: it takes the same mutex, which is not recursive, and would
    // otherwise deadlock.
    DeleteBookmarkItems();
    QMutexLocker locker(&m_bookmarkLock);
    for (const tagBookmarkStruct& row : rows) {
        // The table holds one bookmark per second; of two rows with the same time the first is
        // kept.
        if (m_mapBookmarks.count(row.datetime))
            continue;
        auto* item = new BookmarkGraphicsItem;
        item->m_strName = row.bookmark_name;
        item->m_nTime = row.datetime;
        item->m_nBookmarkIndex = row.bookmark_index;
        m_mapBookmarks.emplace(row.datetime, item);
    }
}

bool JOVPlayBackCtrlManager::findBookMark(const quint64& time)
{
    QMutexLocker locker(&m_bookmarkLock);
    return m_mapBookmarks.count(time) != 0;
}

void JOVPlayBackCtrlManager::ReportBookmarkFailure(const QString& message)
{
    qWarning() << "[JOVPlayBackCtrlManager::ReportBookmarkFailure]" << message;
    emit bookmarkStoreFailed(message);
    // The signal goes out in any case; the message box also needs a panel and a container.
    SvContainer* container = m_pConfig ? m_pConfig->GetSvContainer() : nullptr;
    if (!m_pOwnerPanel || !container)
        return;
    auto* box = new QColorMessageBox(QColorMessageBox::Warning, tr("Playback timeline"), message,
                                     QColorMessageBox::DoneOnly, m_pOwnerPanel, container);
    // show() returns at once and no pointer to the box is kept, so it has to delete itself when
    // closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

// The table takes the item over only when this returns true; after false it still belongs to the
// caller.
bool JOVPlayBackCtrlManager::insertBookMark(quint64 time, stBookMarkItem* item)
{
    if (!item || findBookMark(time))
        return false;
    tagBookmarkStruct row;
    if (m_spDevice) {
        row.device_index = int(m_spDevice->GetDeviceIndex());
        row.parent_device_index = int(m_spDevice->GetParentDeviceIndex());
    }
    row.device_channel = -1;
    row.bookmark_name = item->m_strName;
    row.datetime = time;
    if (!m_pDatabase || !m_pDatabase->insertTblBookmarks(&row)) {
        ReportBookmarkFailure(tr("The bookmark could not be saved."));
        return false;
    }
    // Read back after the insertion, because deleteBookMark finds the database row by this index.
    item->m_nBookmarkIndex = row.bookmark_index;
    QMutexLocker locker(&m_bookmarkLock);
    return m_mapBookmarks.emplace(time, item).second;
}

bool JOVPlayBackCtrlManager::deleteBookMark(quint64 time, int index)
{
    // The database goes first, so that a failed deletion leaves the bookmark on the timeline.
    if (!m_pDatabase || !m_pDatabase->deleteTblBookmark(index)) {
        ReportBookmarkFailure(tr("The bookmark could not be deleted."));
        return false;
    }
    stBookMarkItem* item = nullptr;
    {
        QMutexLocker locker(&m_bookmarkLock);
        const auto found = m_mapBookmarks.find(time);
        if (found == m_mapBookmarks.end())
            return false;
        item = found->second;
        m_mapBookmarks.erase(found);
    }
    delete item;
    return true;
}

// ---- Thumbnails -------------------------------------------------------------------------

void JOVPlayBackCtrlManager::requestThumbnail(quint64 start, quint64 end, int)
{
    if (start == 0 || end == 0)
        return;
    const quint64 interval = getThumbnailTimeoffset();
    // The interval is the return value of a signal and is 0 when no slot is connected; the
    // remainders below would then divide by zero.
    if (interval == 0)
        return;
    start -= start % interval;
    // Aligning to the interval makes nearby views ask for the same pictures. With interval 60,
    // 1000 to 1300 becomes 960 to 1380: the end drops to 1260 and gains two intervals, which gives
    // a count of 8.
    end = end - end % interval + 2 * interval;
    ThumbnailRequest& last = m_lastThumbnailRequest;
    // Scrolling within one interval yields the same aligned request, which is not sent twice.
    if (last.nStart == start && last.nEnd == end && last.nInterval == interval && last.nChannel == m_nThumbnailChannel)
        return;
    // The pictures shown belong to the former channel and must go before those of the new one
    // arrive.
    if (last.nChannel != m_nThumbnailChannel)
        emit clearThumbnail();
    last = {start, end, interval, m_nThumbnailChannel};
    const quint64 count = (end - start) / interval + 1;
    qDebug() << "thumbnail start time : " << start << "thumbnail end time : " << end << "gap :" << interval
             << "count :" << count;
    m_pPBManage->requestThumbnail(m_nThumbnailChannel, TimelineSeconds::ToDateTime(start), interval, int(count));
}

void JOVPlayBackCtrlManager::OnYVOThumbnailDataCallback(CYVOManage*, unsigned long long time, unsigned char* data,
                                                        int length, int codec)
{
    // The callback lock keeps the decoder to one thread and lets the destructor wait for a decode.
    QMutexLocker locker(&m_callbackLock);
    if (m_bCallbacksDetached)
        return;
    const AVCodecID codecId = AVCodecID(codec);
    if (!m_thumbnailDecoder.isOpen())
        m_thumbnailDecoder.open_codec(codecId);
    else if (m_thumbnailDecoder.codecId() != codecId)
        m_thumbnailDecoder.reopen_codec(codecId);
    // Room for 125 x 78 pixels of 4 bytes, 39000 bytes in all. A frame that cannot be decoded is
    // dropped without a signal.
    QByteArray picture(kThumbnailBytes, '\0');
    int size = kThumbnailBytes;
    if (!m_thumbnailDecoder.decode(data, length, kThumbnailWidth, kThumbnailHeight,
                                   reinterpret_cast<uchar*>(picture.data()), &size))
        return;
    qDebug() << "[JOVPlayBackCtrlManager::OnYVOThumbnailDataCallback]" << time;
    // Each picture travels in its own buffer; receivers copy it during the emission.
    QMetaObject::invokeMethod(
        this,
        [this, time, picture, size]() mutable {
            emit receviceThumbnailData(time, reinterpret_cast<uchar*>(picture.data()), size);
        },
        Qt::QueuedConnection);
}

void JOVPlayBackCtrlManager::OnConnect(CYVOManage* session)
{
    qDebug() << "onConnect";
    // The session pointer is only compared later, not dereferenced, so it may outlive its session
    // in the queue.
    PostFromCallback([this, session] { DeviceBack(session); });
}

void JOVPlayBackCtrlManager::OnDisconnect(CYVOManage* session)
{
    PostFromCallback([this, session] { DeviceLost(session); });
}

// ---- A device that goes away and comes back ------------------------------------------

void JOVPlayBackCtrlManager::SetDeviceAway(bool away)
{
    // Stopped even when the flag is already false, so that no attempt follows a device switch.
    if (!away)
        m_reconnectTimer.stop();
    if (m_bDeviceAway == away)
        return;
    m_bDeviceAway = away;
    emit deviceAwayChanged(away);
}

void JOVPlayBackCtrlManager::DeviceLost(CYVOManage* session)
{
    if (!m_spSession || session != m_spSession.data())
        return;
    if (!m_bDeviceAway)
        qDebug("[JOVPlayBackCtrlManager::DeviceLost] INFO - the playback connection is lost; tried again every %d s",
               kReconnectMs / 1000);
    m_pPBManage->PauseForLoss();
    SetDeviceAway(true);
    // Starting a running timer begins its wait anew, so a loss reported during an attempt puts the
    // next one off by a full interval.
    m_reconnectTimer.start();
}

void JOVPlayBackCtrlManager::TryReconnect()
{
    if (!m_bDeviceAway || !m_spSession)
        return;
    // The next attempt follows unless this one connects.
    m_reconnectTimer.start();
    // Success here means only that the attempt was started; the connection itself is reported
    // through OnConnect, which leads to DeviceBack.
    if (!m_spSession->ReconnectPlaybackStream(m_pPBManage, this, TimelineSeconds::ToDateTime(m_nPlayTime)))
        qDebug("[JOVPlayBackCtrlManager::TryReconnect] ERROR - the playback connection could not be started");
}

void JOVPlayBackCtrlManager::DeviceBack(CYVOManage* session)
{
    // An ordinary connect, with no loss before it, ends here and does not disturb playback.
    if (!m_bDeviceAway || !m_spSession || session != m_spSession.data())
        return;
    qDebug("[JOVPlayBackCtrlManager::DeviceBack] INFO - the playback connection is back");
    m_reconnectTimer.stop();
    // Playback is restored before the flag changes, so receivers of deviceAwayChanged(false) find
    // it already going on.
    ResumeAfterReturn();
    SetDeviceAway(false);
}

void JOVPlayBackCtrlManager::ResumeAfterReturn()
{
    const int lost = m_pPBManage->TakeStateBeforeLoss();
    // A saved state of stopped gives nothing to restore, so the present state decides. Both are
    // read before the jump below, which could change them.
    const int state = lost != CPBManage::PB_STOPPED ? lost : m_pPBManage->GetPBState();
    setCurrPlayTime(m_nPlayTime);
    // A tab that was paused returns to its play time but does not start playing.
    if (IsPausedOrStopped(state))
        return;
    if (IsForwardPlay(state))
        m_pPBManage->Forward(m_pPBManage->GetSpeed());
    else
        m_pPBManage->Backward(m_pPBManage->GetSpeed());
}

// ---- Export ---------------------------------------------------------------------------------

void JOVPlayBackCtrlManager::OnExportSize(CYVOManage* session, unsigned long long size)
{
    PostFromCallback([this, session, size] { emit signalExportSize(quintptr(session), size); });
}

void JOVPlayBackCtrlManager::setExportRange(quint64 start, quint64 end)
{
    if (start == m_nExportStart && end == m_nExportEnd)
        return;
    // Stored before the signal, so a receiver that sets the same range again returns at the check
    // above instead of looping.
    m_nExportStart = start;
    m_nExportEnd = end;
    emit changeExportRange(start, end);
    // What the recording-information rows show of the range decides when its export holds it.
    AskExportRows(start, end);
}

bool JOVPlayBackCtrlManager::startExport()
{
    qDebug() << "[JOVPlayBackCtrlManager::startExport]" << TimelineSeconds::ToDateTime(m_nExportStart)
             << TimelineSeconds::ToDateTime(m_nExportEnd);
    return true;
}
