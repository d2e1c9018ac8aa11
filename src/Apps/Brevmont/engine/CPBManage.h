/*
 * Declares a playback front end that keeps a playback's values itself and leaves streaming and
 * searching to a session set from outside. Event searches take two steps: a GetReq call has the
 * session fill a member, and a GetRes or list getter then copies that member out. Text searches
 * instead hand their result straight to the caller. Session, panel and callback are raw pointers
 * that this class never deletes, and the session must outlive the manager or be replaced first,
 * because the destructor still calls it. Speed and direction are atomics, while state and play
 * time have a mutex each.
 */
#pragma once

#include "CBitArray.h"
#include "CMessageSender.h"
#include "PlaybackRecords.h"
#include "PlaybackTypes.h"
#include "_EventItem.h"
#include "_TEXTIN_FILTER_ITEM.h"

#include <QDateTime>
#include <QMutex>
#include <QString>

#include <atomic>
#include <list>
#include <string>
#include <vector>

class CYVOManage;
class YVOSearchMessageCallback;

namespace SELVANTAV2 {
class DispPanel;
}

// The playback manager of one playback: the state word, the play time, the speed
// level and the direction; turns play commands into calls on its main session and
// announces every change as a numbered message. No lock of its own is held while it
// calls the session or sends a message, and its two locks are never held together.
class CPBManage : public CMessageSender
{
public:
    // State word: low 16 bits the kind of play, bit 16 paused.
    enum PBState : int {
        PB_STOPPED = 0,
        // The state tests accept this value and PB_FORWARD_KIND like the plain directions, but
        // Connect and DoPlay store only PB_BACKWARD and PB_FORWARD. SetPBState can bring in the
        // others.
        PB_BACKWARD_KIND = 1,
        PB_BACKWARD = 2,
        PB_FORWARD = 4,
        PB_FORWARD_KIND = 8,
        // A flag above the kinds that is combined with them: forward and paused is 0x10004. Test
        // it with &, since comparing the word with PB_FORWARD fails while paused.
        PB_PAUSED = 0x10000,
    };
    // Messages to the playback stream.
    enum Message : unsigned {
        // Carries no time; a receiver reads it with GetPlayTime. State, speed and direction
        // messages likewise carry no value.
        MSG_TIME = 0,
        MSG_STATE = 1,
        MSG_SPEED = 2,
        MSG_OVERLAP_RESET = 3,
        MSG_DIRECTION = 4,
        MSG_STEP = 5,
        MSG_JUMP = 6,
        // The parameter is the channel, and this is the one message sent asynchronously.
        MSG_REFRESH = 7,
        // The parameter is 1 for month, 2 for day, 4 for hour, 8 for minute, or 0xFFFFFFFF after a
        // reset.
        MSG_INDEX = 8,
        // Sent at the end of the destructor, after a playback that was not stopped has been
        // disconnected. A receiver must not keep the sender's address beyond it.
        MSG_DESTROYED = 9,
        MSG_SESSION = 10,
    };
    // Times held back by the play-time filter, in seconds.
    static constexpr unsigned kTimeFilterSeconds = 59;

    explicit CPBManage(PLAYBACK_MANAGE_TYPE type = PLAYBACK_MANAGE_SEARCH);
    ~CPBManage() override;

    // ---- Wiring -------------------------------------------------------------
    void SetMainSession(CYVOManage* session);
    CYVOManage* GetMainSession() const { return m_pSession; }
    void SetDisplayControl(SELVANTAV2::DispPanel* panel) { m_pDisplayControl = panel; }
    SELVANTAV2::DispPanel* GetDisplayControl() const { return m_pDisplayControl; }
    // The pointer is handed to the session when a playback connects, so set it before Connect; a
    // later change takes effect only with the next connection.
    void SetPBCallbackInterface(YVOSearchMessageCallback* callback) { m_pCallback = callback; }
    YVOSearchMessageCallback* GetPBCallbackInterface() const { return m_pCallback; }

    // ---- State, time, speed ---------------------------------------------------
    int GetPBState();
    // Stores the whole word, pause bit included, and does not call the session; Pause and Resume
    // do both.
    void SetPBState(int state);
    void SetPauseState(bool paused);
    // A copy of the play time, taken under the time lock.
    QDateTime GetPlayTime();
    int GetSpeed() const { return m_nSpeed; }
    bool GetDirection() const { return m_bForward; }
    int GetOverlapSection() const { return m_nOverlapSection; }
    // True only while MSG_OVERLAP_RESET is being sent, so it is of use inside a receiver that is
    // called directly.
    bool IsOverlapReset() const { return m_bOverlapReset; }
    // The connection of the playback is lost: a playback that plays pauses, and its state is
    // kept for TakeStateBeforeLoss. A second call keeps the state of the first.
    void PauseForLoss();
    // The state the playback had when its connection was lost while it played, forgotten
    // once taken; PB_STOPPED when it did not play then.
    int TakeStateBeforeLoss();

    // ---- Play control -------------------------------------------------------
    bool Connect(QDateTime time, SELVANTAV2::DispPanel* panel, PLAYBACK_DIRECTION direction);
    bool Connect(PLAYBACK_DIRECTION direction);
    void Forward(int speed);
    void Backward(int speed);
    void DoPlay(bool forward, int speed);
    void Speed(int level);
    // Does nothing when already stopped or paused, so the flag of a second call does not reach the
    // session.
    void Pause(bool flag);
    void Resume();
    void StepForward();
    void StepBackward();
    void TimeJump(int year, int month, int day, int hour, int minute, int second);
    void TimeJump(const QDateTime& time);
    void TimeJump(_EventItem*) {}
    void GoToFirst(const QDateTime& time) { TimeJump(time); }
    void GoToLast(const QDateTime& time) { TimeJump(time); }
    // Stores the time without telling the session, for times that come from the playback itself;
    // TimeJump is the call that moves the stream.
    void SetPlaybackTimeCore(QDateTime time, bool filter);
    // Without a session it only forgets the state saved at a loss; state, speed and direction stay
    // as they are.
    void Disconnect();
    void Refresh(int channel);
    void Preview();
    void RemovePlaybackDevice(unsigned long id, bool flag);
    void RemovePlaybackDeviceAll();
    int GetFrameQueueSize();
    bool UpdateRecRange();
    bool UpdateRangeRec1Min(const QDateTime& time, int count);
    bool UpdateRangeRec30Min(const QDateTime& time, int count);
    bool UpdateRangeRec1Day(const QDateTime& time, int count);
    bool requestThumbnail(int channel, QDateTime time, quint64 key, int n);

    // ---- Record-presence index ----------------------------------------------
    void ResetIndex();
    void UpdateMonthIndex(const QDateTime& time);
    void UpdateDayIndex(const QDateTime& time, bool flag);
    void UpdateHourIndex(const QDateTime& time);
    void UpdateMinuteIndex(const QDateTime& time);
    bool IsUpdated(INDEX_TYPE level) const;

    // ---- Export pass-through --------------------------------------------------
    bool ConnectExportSession() const { return m_pSession != nullptr; }
    bool IsExportConnected() const { return m_pSession != nullptr; }
    bool Export(const QDateTime&, const QDateTime&) const { return m_pSession != nullptr; }
    bool CancelExport() const { return m_pSession != nullptr; }
    void DisconnectExportSession() {}
    void OpenExportStream(std::wstring, unsigned) {}
    void CloseExportStream(std::wstring, unsigned) {}
    void CloseExportStreamAll(unsigned) {}
    void SetExportClipPath(QString) {}
    void SetExportClipPassword(QString) {}
    void SetExportFormat(KUVMANAGE_EXPORT_FORMAT) {}
    bool PauseExport() { return false; }
    bool ResumeExport() { return false; }
    void GetExportEstimate(std::list<int>& channels, const QDateTime& from, const QDateTime& to, unsigned options,
                           bool flag);
    KUVMANAGE_EXPORT_FORMAT GetSupportExportFormat() const;

    // ---- Searches (CPBManageSearch.cpp) ---------------------------------------
    bool GetReqEventCnt(const QDateTime& from, const QDateTime& to, std::vector<int>& types, int option);
    bool GetReqEventCnt(std::vector<QString>* devices, const QDateTime& from, const QDateTime& to,
                        std::vector<int>& types, int option);
    bool GetReqEventSearch(const QDateTime& from, const QDateTime& to, int first, int last, std::vector<int>& types,
                           int option);
    bool GetReqEventSearch(std::vector<QString>* devices, const QDateTime& from, const QDateTime& to, int first,
                           int last, std::vector<int>& types, int option);
    bool GetReqVAEventCnt(std::vector<QString>* devices, const QDateTime& from, const QDateTime& to,
                          std::vector<int>& types, int option);
    bool GetReqVAEventSearch(std::vector<QString>* devices, const QDateTime& from, const QDateTime& to, int first,
                             int last, std::vector<int>& types, int option);
    // Gives the count of the last GetReqEventCnt, or 0 before the first one. The search methods do
    // not change it.
    void GetResEventCnt(int& count) const { count = m_nEventCount; }
    void GetResVAEventCnt(int& count) const { count = m_nVAEventCount; }
    // Adds to the end of the caller's vector without clearing it, as the other list getters do;
    // pass an empty one to get just the stored items.
    void GetEventList(std::vector<_EventItem>& out) const;
    void GetVAEventList(std::vector<_EventItem>& out) const;
    // Returns -1 without a session, which a caller must tell from a count of 0.
    int GetReqTextInCnt(QDateTime from, QDateTime to, std::vector<_TEXTIN_FILTER_ITEM>* filters, int option);
    bool GetReqTextInSearch(int page, QDateTime from, QDateTime to, std::vector<_TEXTIN_FILTER_ITEM>* filters,
                            std::vector<_EventItem>* out, int option);
    bool GetReqTextInDetail(_EventItem item, std::vector<QString>* lines);
    bool GetOverlapIDs(const QDateTime& time, std::vector<int>* ids);
    int GetRecordingOverlapIDs(const QDateTime&, std::vector<int>*) { return 0; }
    int GetRecordingOverlapID(int) { return 0; }
    int GetRecordingOverlapID(_EventItem*) { return 0; }
    bool GetReqEventSearchFromBegin(const QDateTime&, const QDateTime&, int, std::vector<int>&, int,
                                    std::vector<_EventItem>*) { return false; }
    bool GetReqLprCnt(const QDateTime&, const QDateTime&, const QString&) { return false; }
    bool GetReqLprSearch(int, const QDateTime&, const QDateTime&, const QString&) { return false; }
    bool GetFavoritePBCnt(const QDateTime&, const QDateTime&, QString, int) { return false; }
    bool GetInsertFavorite(QString*, QDateTime, QString, int, int) { return false; }
    bool GetDeleteFavorite(QString*) { return false; }
    bool GetFavoritePB(const QDateTime&, const QDateTime&, QString, int) { return false; }
    bool GetFavoritePBStream(QString) { return false; }
    bool GetReqFrameSource() { return false; }
    void GetFrameSourceList(std::vector<_FRAME_SOURCE>& out) const;
    void GetFavoritePBList(std::vector<FavoriteItem>& out) const;
    void GetFavoriteAssignments(std::vector<TileAssignment>& out) const;
    int GetFrameSourceCount() const { return int(m_vecFrameSources.size()); }
    // Returns the nID of the first source whose two names both match, or -1.
    int GetFrameID(QString a, QString b) const;
    void GetResFavoritePBCnt(int& count) const { count = m_nFavoriteCount; }
    void GetResDbInsertRet(int& result) const { result = m_nInsertResult; }
    void GetResDbDeleteRet(int& result) const { result = m_nDeleteResult; }
    void ResetFrameSourcesFlag() { m_bFrameSources = true; }

    // ---- Code tables ----------------------------------------------------------
    static QString MatchingFrameType(COMMONDEFINE::_FRAME_TYPE code, int subType, QString value);
    static QString MatchingFrameTypeToString(int type, int, QString);
    static int MatchingEventType(EVENTTYPE type);

    // The session's messages: 0 search connection up, 1 and 2 playback side down.
    static void OnKuvNotification(unsigned message, quint64 parameter, quint64 context);

private:
    void Notify(Message message, quint64 parameter = 0, bool asynchronous = false);
    // Stores the state word; true when it changed (message 1 sent).
    bool StoreState(int state);
    void StoreSpeed(int speed);
    void StoreDirection(bool forward);
    void ResetIndexBits();
    void OnKuvNotificationCore(unsigned message);
    void Step(bool forward);

    // One flag for each level from month to minute, indexed by INDEX_TYPE; seconds have no flag,
    // and IsUpdated answers false for them.
    bool m_bIndexUpdated[4] = {false, false, false, false};
    CBitArray m_monthIndex{12};
    CBitArray m_dayIndex{31};
    CBitArray m_hourIndex{25};
    CBitArray m_minuteIndex{60};
    CBitArray m_secondIndex{60};
    int m_nIndexYear = 0;
    std::vector<_FRAME_SOURCE> m_vecFrameSources;
    // Emptied at the start of each event search that has a session, then filled through its
    // address. Copies given out by GetEventList are not affected.
    std::vector<_EventItem> m_vecEvents;
    std::vector<_EventItem> m_vecVAEvents;
    std::vector<FavoriteItem> m_vecFavorites;
    std::vector<TileAssignment> m_vecAssignments;
    int m_nEventCount = 0;
    int m_nVAEventCount = 0;
    int m_nOverlapSection = 0;
    bool m_bOverlapReset = false;
    int m_nFavoriteCount = 0;
    // Starts at -1, so that a reader can tell "no result yet" from 0.
    int m_nInsertResult = -1;
    int m_nDeleteResult = -1;
    // Read and written under m_mtTime once the object is built. Its clock fields are local time
    // labelled as UTC, so do not convert it to local time for display.
    QDateTime m_dtPlayTime;
    std::atomic<int> m_nSpeed{1};
    int m_nState = PB_STOPPED;
    // Not PB_STOPPED only between a loss during play and the next TakeStateBeforeLoss or
    // Disconnect.
    int m_nStateBeforeLoss = PB_STOPPED;   // under the state lock
    // Guards both state fields. Release it before taking m_mtTime, sending a message or calling
    // the session.
    QMutex m_mtState;
    QMutex m_mtTime;
    const PLAYBACK_MANAGE_TYPE m_eType;
    SELVANTAV2::DispPanel* m_pDisplayControl = nullptr;
    std::atomic<bool> m_bForward{false};
    // Null until SetMainSession is called; methods that use it test it first and then do nothing
    // or return a failure value.
    CYVOManage* m_pSession = nullptr;
    bool m_bFrameSources = true;
    YVOSearchMessageCallback* m_pCallback = nullptr;
};
