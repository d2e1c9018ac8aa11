#pragma once

#include "CCommandItem.h"
#include "CORVIX_PARAM_CALENDAR.h"
#include "CORVIX_PARAM_FL.h"
#include "CYVOSearchConnParam.h"
#include "NOTIFY_CALLBACK.h"
#include "RTSPConnParam.h"
#include "YVODefine.h"
#include "_EVENT_RECORD_DATA.h"

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVector>
#include <QWaitCondition>

#include <atomic>
#include <deque>
#include <memory>

class CCameraHandlerManager;
class CRTSPManager;
class CSearchManagerThread;
class QTcpSocket;

// Searches the recordings of a device through "/playback/search.php" on one
// kept-alive HTTP connection: record-presence calendars, first and last
// recording, events, thumbnails and clip sizes. Requests are queued and run in
// order on a worker thread; results reach the owner's message and stream
// callbacks on that thread. Recordings are played (search owner) or exported
// (export owner) over an RTSP stream whose frames and messages reach the owner
// on the stream's thread.
class CSearchManager : public QObject, public NOTIFY_CALLBACK
{
    Q_OBJECT
public:
    enum OwnerKind { SearchOwner, ExportOwner };

    // source is the address that the owner's callbacks receive as the sender.
    CSearchManager(CCameraHandlerManager* owner, unsigned long long source, OwnerKind kind = SearchOwner,
                   QObject* parent = nullptr);
    ~CSearchManager() override;

    // Connects to Address:Port of the parameters (stored first unless reuse) and
    // starts the worker. A running worker is stopped and joined first.
    bool Connect(const CYVOSearchConnParam& param, bool reuse);
    bool Connect(const QString& address, int port, const QString& user, const QString& password, int waitMs);
    bool Disconnect();
    bool IsConnected() const;
    void SetConnectParam(const CYVOSearchConnParam& param);
    CYVOSearchConnParam GetConnectParam() const;
    // Without a user and a password no authorisation is sent.
    void SetBase64String(const QString& user, const QString& password);
    // Reopens a stream that lost its connection and reconnects a search connection
    // that the device closed (not one closed by Disconnect).
    void DoCheckConnection();

    // The stream of the playback or export kind, created by the first OpenStream.
    bool OpenStream(const YVO_RTSP::_RTSP_CONN_PARAM* param);
    void CloseStream();
    bool IsConnectedStream() const;
    int GetPBStatus() const;
    void SetPlayDateTime(const QDateTime& time);
    bool ExportPlay(const QDateTime& from, const QDateTime& to);
    bool ExportStop();
    bool ForwardPlay(int speed);
    bool BackwardPlay(int speed);
    bool Pause(const QDateTime* time, bool setTime);
    bool StepFowardPlay(const QDateTime& at);
    bool StepBackwardPlay(const QDateTime& at);
    bool TimeJump();
    bool GotoFirst() { return true; }
    bool GotoLast() { return true; }
    void OnNotifyStream(_YVOSTREAMDATA* frame);
    void OnNotifyMsg(int type, int value) override;

    bool AddQueueFromGetTimeRange();
    // command: 1 minutes of count hours, 2 half hours of count hours, 3 count days.
    bool AddQueueFromGetRecStatus(int command, const QDateTime& time, int count);
    bool AddQueueFromGetExportSize(int command, const QDateTime& from, const QDateTime& to, int value, bool audio);
    bool AddQueueFromThumbnail(const QDateTime& time, unsigned long long value, int n);
    bool AddQueueFromGetEventList(const QDateTime& from, const QDateTime& to);
    bool AddQueueFromDisconnect();

    // Blocking: wait for the worker, at most the connection's wait time plus
    // the read time-out; 0 when it did not answer in time.
    unsigned long long GetExportSize(const QDateTime& from, const QDateTime& to, int value, bool audio);
    int GetEventList(const QDateTime& from, const QDateTime& to, const QList<int>& types);
    // The cached events first to last as "1|bit|yyyy-MM-dd|hh:mm:ss", joined by ",".
    QString GetEventList(unsigned long long first, unsigned long long last) const;

    static constexpr int kReadTimeoutMs = 3000;
    static constexpr int kDefaultWaitMs = 10000;
    static constexpr qint64 kKeepAliveMs = 15001;
    static constexpr int kMaxDays = 186;
    static constexpr int kMaxHalfHourHours = 744;
    static constexpr int kMaxMinuteHours = 24;

private:
    friend class CSearchManagerThread;
    using Item = QSharedPointer<CCommandItem>;

    template <typename Operation>
    bool WithStream(Operation operation) const;
    void StopWorker();
    void PushItem(const Item& item);
    Item PopItem();
    static Item MakeItem(int command, const QDateTime& first = {}, const QDateTime& second = {}, int value = 0,
                         bool flag = false);
    bool Queue(int command, const QDateTime& first = {}, const QDateTime& second = {}, int value = 0,
               bool flag = false);
    bool WaitFor(const Item& item);
    void Pause(int ms, bool untilQueued);
    void Notify(unsigned int type, unsigned long long param, int value);
    void NotifyMap(unsigned int type, const QVector<quint32>& values, const QDateTime& start, int count);

    // Worker side.
    void run();
    void RunCommand(CCommandItem& item);
    void DropSocket();
    bool SocketOpen();
    bool Exchange(const QString& query, QByteArray& body);
    QByteArray GetRequest(const QString& query) const;
    int RecvData(QByteArray& response);
    int GetDayList(CORVIX_PARAM_CALENDAR& calendar, const QDate& month);
    int GetMinuteList(CORVIX_PARAM_CALENDAR& calendar, const QDateTime& hour);
    int Get1DayList(const QDateTime& start, int days);
    int Get30MinuteList(const QDateTime& start, int hours);
    int GetMinuteList(const QDateTime& start, int hours);
    int SendMinuteMap(const QDateTime& start, int hours, bool halfHours);
    int CollectMinutes(const QDateTime& start, int hours, int maxHours, QVector<quint32>& minutes);
    bool GotoFL(CORVIX_PARAM_FL& record, int direction);
    bool GetDateTimeRange(QDateTime* two);
    int GetTimeRange();
    void KeepAlive();
    int GetThumbnailData(const QDateTime& time);
    int CalcExportSize(const QDateTime& from, const QDateTime& to, bool audio);
    int GetEventRecList(const QDateTime& from, const QDateTime& to);

    CCameraHandlerManager* m_owner;
    unsigned long long m_source;
    const bool m_exportOwner;
    CSearchManagerThread* m_thread;
    QTcpSocket* m_socket = nullptr; // the worker's while it runs
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_connected{false};
    std::atomic<bool> m_lost{false}; // the device closed the connection
    qint64 m_lastKeepAlive = 0;

    QMutex m_connectMutex;         // one Connect at a time
    mutable QMutex m_paramMutex;
    CYVOSearchConnParam m_param;
    std::atomic<int> m_waitMs{0};  // the connection's wait time
    mutable QMutex m_tokenMutex;
    QString m_token;

    mutable QRecursiveMutex m_streamMutex; // the owner may call back from a stream message
    std::unique_ptr<CRTSPManager> m_stream;

    mutable QMutex m_queueMutex;
    QWaitCondition m_queueChanged;
    std::deque<Item> m_queue;

    QMutex m_doneMutex;
    QWaitCondition m_done;

    mutable QMutex m_resultMutex;
    QList<_EVENT_RECORD_DATA> m_events;
    QList<int> m_eventTypes;
    unsigned long long m_exportSize = 0;
};
