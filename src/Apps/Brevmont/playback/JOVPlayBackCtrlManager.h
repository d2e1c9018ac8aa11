#pragma once

#include "CRecordedExtent.h"
#include "CRecordingMap.h"
#include "DeviceInfo.h"
#include "ThumbnailDecoder.h"
#include "YVOSearchMessageCallback.h"
#include "_PLAYBACKDEVICEINFO.h"

#include <QMutex>
#include <QObject>
#include <QRectF>
#include <QSharedPointer>
#include <QTimer>

#include <list>
#include <map>

class CPBManage;
class CYVOManage;
class QGlobalConfig;
class QWidget;
class stBookMarkItem;
namespace Database {
class QConfigDatabase;
}
namespace GUI_SKIN {
class CSkinEntry;
}

// The timeline's tick spacing of one zoom step: tick, labelled and major step in seconds.
struct _stDisplayForm1
{
    quint64 nTick = 0;
    quint64 nLabel = 0;
    quint64 nMajor = 0;
};

// The model behind a playback tab's timeline: the recorded span, the view window with
// its presets, the play time, the device's recording maps, bookmarks, thumbnails and the
// export range. Times are timeline seconds: the device's wall clock counted from
// 1970-01-01 00:00 as if it were UTC. The device session calls back on its own thread;
// those calls copy what they get and hand it to this object's thread, the only one that
// writes the state the widgets read.
class JOVPlayBackCtrlManager : public QObject, public YVOSearchMessageCallback
{
    Q_OBJECT

public:
    using MinuteMap = CRecordingMap<COMMONDEFINE::CH_REC_MINUTE_INFO>;
    using SlotMap = CRecordingMap<COMMONDEFINE::element>;
    static constexpr int kThumbnailWidth = 125;
    static constexpr int kThumbnailHeight = 78;
    static constexpr int kThumbnailBytes = kThumbnailWidth * kThumbnailHeight * 4;
    static constexpr quint64 kMinuteMapMaxRange = 86400;
    static constexpr quint64 kHalfHourMapMaxRange = 2592000;
    static constexpr quint64 kDayMapMaxRange = 15552000;

    JOVPlayBackCtrlManager(QGlobalConfig* config, Database::QConfigDatabase* database, QObject* parent = nullptr);
    ~JOVPlayBackCtrlManager() override;

    // ---- Lifetime -------------------------------------------------------------
    void initialize(quint64 start, quint64 end);
    void uninitialize();
    void resetRecInfo();
    void setPBManage(CPBManage* manager) { m_pPBManage = manager; }
    CPBManage* getPBManagePtr() const { return m_pPBManage; }
    void setSkin(GUI_SKIN::CSkinEntry* skin) { m_pSkin = skin; }
    GUI_SKIN::CSkinEntry* getSkin() const { return m_pSkin; }
    QGlobalConfig* globalConfig() const { return m_pConfig; }
    Database::QConfigDatabase* configDatabase() const { return m_pDatabase; }
    void setOwnerPanel(QWidget* panel) { m_pOwnerPanel = panel; }
    QWidget* getOwnerPanel() const { return m_pOwnerPanel; }
    bool isChildDeviceRecInfoShow() const { return m_bShowChannelRows; }

    // ---- View -------------------------------------------------------------------
    void modifyViewRange(quint64 = 0, quint64 = 0);
    void shiftView(quint64&& delta);
    quint64 nextViewRange();
    quint64 preViewRange();
    quint64 viewRange(int index);
    int rangeIndex() const { return m_nRangeIndex; }
    quint64 firstViewRange() const { return m_nRangePresets[0]; }
    quint64 lastViewRange() const { return m_nRangePresets[3]; }
    void setViewStartTime(const quint64& time) { m_nViewStart = time; }
    void setViewEndTime(const quint64& time) { m_nViewEnd = time; }
    quint64 viewStartTime() const { return m_nViewStart; }
    quint64 viewEndTime() const { return m_nViewEnd; }
    quint64 recStartSeconds() const { return m_nRecStart; }
    quint64 recEndSeconds() const { return m_nRecEnd; }
    quint64 playTime() const { return m_nPlayTime; }
    bool viewContain(const quint64& t) const;
    bool recContain(const quint64& t) const;
    double timeToPos(const QRectF& rect, const quint64& t) const;
    quint64 posToTime(const QRectF& rect, const double& x) const;
    QDateTime recStartTime(Qt::TimeSpec timeSpec) const;
    QDateTime recEndTime(Qt::TimeSpec timeSpec) const;
    const std::map<quint64, _stDisplayForm1>& displayForms() const { return m_mapDisplayForms; }

    // ---- Recording maps ---------------------------------------------------------
    int getDevice1MinRecInfo(const int& channel, const quint64& t, bool* flag) const;
    bool getDevice30MinRecInfo(const int& channel, const quint64& t) const;
    int getDevice1DayRecInfo(const int& channel, const quint64& t) const;
    const MinuteMap* getDevice1MinRecInfo() const { return &m_minuteMap; }
    const SlotMap* getDevice30MinRecInfo() const { return &m_halfHourMap; }
    const SlotMap* getDevice1DayRecInfo() const { return &m_dayMap; }
    const SlotMap* getDevice1DayRecRange() const { return &m_dayMap; }
    // What the channel's recording owes an export of the range by the minute rows; the whole
    // range where they do not cover it.
    CRecordedExtent recordedExtent(int channel, quint64 start, quint64 end) const;
    // Whether the minute rows of the view, or those asked for the export range, cover the
    // range and the minute before it.
    bool minuteRowsCover(quint64 start, quint64 end) const;

    // ---- Play commands ----------------------------------------------------------
    void GoToFirst();
    void GoToLast();
    bool ForwardPlay();
    void BackwardPlay() {}
    void FastForward();
    void FastRewind();
    int GetPlaySpeed();
    bool IsStop();

    // ---- Device and session -----------------------------------------------------
    bool changeDevice(QSharedPointer<CYVOManage> session, QSharedPointer<DEVICE_INFO> device, int channel);
    bool changeDevice(QSharedPointer<CYVOManage> session, std::list<_PLAYBACKDEVICEINFO> set);
    void disconnectDevice();
    void closeChannelStream(int channel, bool flag);
    void setYVOManage(QSharedPointer<CYVOManage> session) { m_spSession = session; }
    QSharedPointer<CYVOManage> getYVOManagePtr() const { return m_spSession; }
    QSharedPointer<DEVICE_INFO> getDeviceInfo() const { return m_spDevice; }
    bool isCurrentSession(QSharedPointer<DEVICE_INFO> device) const;
    // While the device's playback connection is lost: the manager tries again every
    // kReconnectMs and, when it is back, plays on from the play time it shows.
    bool isDeviceAway() const { return m_bDeviceAway; }
    static constexpr int kReconnectMs = 10000;
    int channelCount() const { return m_nChannelCount; }
    void setThumbnailChannel(int channel) { m_nThumbnailChannel = channel; }
    int thumbnailChannel() const { return m_nThumbnailChannel; }

    // ---- Bookmarks ----------------------------------------------------------------
    // The table owns an inserted item; the timeline reads the table on this object's thread.
    bool insertBookMark(quint64 time, stBookMarkItem* item);
    bool findBookMark(const quint64& time);
    bool deleteBookMark(quint64 time, int index);
    void bookMarkClear();
    const std::map<quint64, stBookMarkItem*>& bookMarks() const { return m_mapBookmarks; }

    // ---- Thumbnails and export ----------------------------------------------------
    bool isShowThumbnail() const { return m_bShowThumbnail; }
    quint64 thumbnailTimeinterval() { return getThumbnailTimeoffset(); }
    void requestThumbnail(quint64 start, quint64 end, int);
    // Forgets the last thumbnail request, so that the next one is sent again.
    void resetThumbnailRequest() { m_lastThumbnailRequest = ThumbnailRequest(); }
    quint64 getExportStartTime() const { return m_nExportStart; }
    quint64 getExportEndTime() const { return m_nExportEnd; }
    bool startExport();

    // ---- Gesture flags the timeline widgets write ---------------------------------
    bool m_bPlayInView = true;
    bool m_bPlayHandleDragged = false;
    bool m_bViewDragged = false;

    // ---- Session callbacks (the session's thread) ---------------------------------
    void OnYVOThumbnailDataCallback(CYVOManage* session, unsigned long long time, unsigned char* data, int length,
                                    int codec) override;
    void OnConnect(CYVOManage* session) override;
    void OnDisconnect(CYVOManage* session) override;
    void OnRecStartEndInfoCallback(CYVOManage* session, const QDateTime& first, const QDateTime& last) override;
    void OnDeviceRec1MinInfo(CYVOManage* session, COMMONDEFINE::REC_RANGE_1MIN_INFO_EX* info) override;
    void OnDeviceRec30MinInfo(CYVOManage* session, COMMONDEFINE::REC_RANGE_30MIN_INFO_EX* info) override;
    void OnDeviceRec1DayInfo(CYVOManage* session, COMMONDEFINE::REC_RANGE_1DAY_INFO_EX* info) override;
    void OnExportSize(CYVOManage* session, unsigned long long size) override;
    bool IsInstPlayMode() override { return false; }
    int GetInstPlayThreadCount() override { return 1; }

signals:
    void changeDevice(TySpDeviceInfo device);
    void changeViewRange(const quint64& start, const quint64& end);
    void changePlayTime(const quint64& time);
    void changeRangeIndex(int index);
    void requestRecInfo(quint64 start, quint64 range);
    void updateRecInfo(quint64 start, quint64 end);
    void changeExportRange(quint64 start, quint64 end);
    // Emitted on this object's thread; the picture is valid during the emission only.
    void receviceThumbnailData(quint64 time, uchar* data, int length);
    quint64 getThumbnailTimeoffset();
    void clearThumbnail();
    void signalExportSize(quintptr session, quint64 size);
    // A bookmark could not be written or deleted in the configuration database.
    void bookmarkStoreFailed(const QString& message);
    // The device of the tab went away (true) or came back (false).
    void deviceAwayChanged(bool away);

public slots:
    void setViewTime(quint64 start, quint64 end, bool bcalander);
    void setViewTime(quint64 start, quint64 end) { setViewTime(start, end, false); }
    void setCurrPlayTime(const quint64& time);
    bool requestDeviceRecInfo(quint64 time, quint64 range);
    bool requestDevice1MinRecInfo(quint64 time, quint64 range);
    bool requestDevice30MinRecInfo(quint64 time, quint64 range);
    bool requestDevice1DayRecInfo(quint64 time, quint64 range);
    void pause();
    void resum();
    void setExportRange(quint64 start, quint64 end);
    void setShowThumbnail(bool bShow) { m_bShowThumbnail = bShow; }
    void setChildDeviceRecInfoShow(bool bShow) { m_bShowChannelRows = bShow; }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    struct ThumbnailRequest
    {
        quint64 nStart = 0;
        quint64 nEnd = 0;
        quint64 nInterval = 0;
        int nChannel = 0;
    };

    void FillDisplayForms();
    // Asks the device for the minute rows of an export range that the view's rows do not cover.
    void AskExportRows(quint64 start, quint64 end);
    void FollowPlayTime();
    void StoreRecSpan(quint64 first, quint64 last);
    void DeleteBookmarkItems();
    void LoadBookmarks(const TySpDeviceInfo& root);
    // The recorder of a recorder channel, else the device; null when the recorder is unknown.
    TySpDeviceInfo RootDevice(const TySpDeviceInfo& device) const;
    bool SwitchDevice(const QSharedPointer<CYVOManage>& session, const TySpDeviceInfo& device,
                      std::list<_PLAYBACKDEVICEINFO>& set);
    bool SameSessionAs(const TySpDeviceInfo& device) const;
    void StepSpeed(bool faster);
    void DeviceLost(CYVOManage* session);
    void DeviceBack(CYVOManage* session);
    void TryReconnect();
    // Plays on from the play time shown, in the direction and speed it played before the loss.
    void ResumeAfterReturn();
    void SetDeviceAway(bool away);
    // After a jump: the views whose channels recorded nothing at the time of the jump show the
    // no-video picture; decided when the minute map of that time is there.
    void ShowNoVideoWhereUnrecorded();
    void ReportBookmarkFailure(const QString& message);
    // Runs work on this object's thread unless the callbacks are detached; takes the callback lock.
    void PostFromCallback(std::function<void()> work);

    QSharedPointer<CYVOManage> m_spSession;
    CPBManage* m_pPBManage = nullptr;
    quint64 m_nRangePresets[4] = {3600, 14400, 43200, 86400};
    int m_nRangeIndex = 0;
    quint64 m_nRecStart = 0;
    quint64 m_nRecEnd = 0;
    quint64 m_nPlayTime = 0;
    quint64 m_nViewStart = 0;
    quint64 m_nViewEnd = 0;
    quint64 m_nExportStart = 0;
    quint64 m_nExportEnd = 0;
    MinuteMap m_minuteMap;
    // The minute rows of an export range the view's rows do not cover, asked for on their own
    // (the start asked for while the answer is awaited, else 0).
    MinuteMap m_exportMinuteMap;
    quint64 m_nExportRowsAsked = 0;
    SlotMap m_halfHourMap;
    SlotMap m_dayMap;
    bool m_bFirstSpanHandled = false;
    QMutex m_bookmarkLock;
    std::map<quint64, stBookMarkItem*> m_mapBookmarks;
    std::map<quint64, _stDisplayForm1> m_mapDisplayForms;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    int m_nChannelCount = 32;
    int m_nThumbnailChannel = 0;
    int m_nFollowTimer = 0;
    int m_nSpanTimer = 0;
    QSharedPointer<DEVICE_INFO> m_spDevice;
    QWidget* m_pOwnerPanel = nullptr;
    bool m_bShowThumbnail = false;
    ThumbnailDecoder m_thumbnailDecoder;
    ThumbnailRequest m_lastThumbnailRequest;
    bool m_bShowChannelRows = false;
    QGlobalConfig* m_pConfig = nullptr;
    Database::QConfigDatabase* m_pDatabase = nullptr;
    QMutex m_callbackLock;
    bool m_bCallbacksDetached = false;
    bool m_bDeviceAway = false;
    QTimer m_reconnectTimer;
    // The time of the last jump whose views wait for its minute map; 0 for none.
    quint64 m_nNoVideoTime = 0;
};
