/*
 * Gives a session one object for the search side of a device plug-in: it connects, opens streams,
 * asks for recordings, sends playback commands and runs event searches. Queries report success as
 * a bool and hand their answer back through a reference parameter, while stream data reaches
 * handlers registered on the search adapter, as CYVOSearchStream does for YVO_HANDLER_STREAM. The
 * overlap section and the play time outlast a call. Both have to be set before the commands that
 * use them, so the order of calls matters.
 */
#pragma once

#include "CYVOHandlerAdapter.h"

#include <QDateTime>

#include <list>
#include <vector>

// Forward declarations are enough here because the three classes appear only as references or
// return types in declarations. A source file that creates one or calls these methods with one
// needs the full definition.
class CYVOSearchEventParam;
class CYVOSearchOverlappedInfoParam;
class CYVOSearchRecStatusParam;

// The search area of a device plug-in: the playback connection and streams,
// recording maps and range, overlapped sections, playback commands, export size
// estimates, event and text-input searches and thumbnails.
class CYVOSearchAdapter : public CYVOHandlerAdapter
{
public:
    static constexpr const char* kName = "CYVOSearchAdapter";
    static const HandlerNames kHandlers;

    CYVOSearchAdapter() : CYVOHandlerAdapter(kHandlers) {}
    // Playback command types.
    enum PlaybackType { PB_STOP = 0, PB_FORWARD = 1, PB_BACKWARD = 2, PB_PREVIOUS_STEP = 3, PB_NEXT_STEP = 4,
                        // The numbers are written out because DoPlayback takes the type as a plain
                        // int. A new command needs its own unused value, and the compiler does not
                        // catch a number outside this list.
                        PB_SEEK_FIRST = 5, PB_SEEK_LAST = 6, PB_SEEK = 7 };
    // Recording-status units.
    enum RecordStatusUnit { REC_START_END = 6, REC_1MIN = 7, REC_30MIN = 8, REC_1DAY = 9 };

    int GetAdapterType() const override { return 1; }

    bool Connect(const QString& address, int port, int streamPort, int searchPort, const QString& user,
                 const QString& password, const QString& modelParam, unsigned int oemCode, bool isAsync,
                 int waitTime);
    void Disconnect();
    bool IsConnected();
    bool OpenStream(unsigned long long dataType, int channel, const QDateTime& time, const QString& protocol);
    // The list is a non-const reference, unlike in the searches below, so a temporary cannot be
    // passed and the signature allows the caller's list to be changed.
    bool OpenStreamEx(unsigned long long dataType, std::list<int>& channels, const QDateTime& time);
    void CloseStream(unsigned long long dataType, int channel);
    void CloseStreamAll(unsigned long long dataType);
    bool IsStreamOpened(unsigned long long dataType, int channel);

    // Asks for a recording map; it arrives later as a message.
    bool GetRecordStatus(int unit, const QDateTime& time, int range);
    // Asks for the status of one channel and parses the answer into result.
    bool GetRecordStatus(int unit, int channel, const QDateTime& time, CYVOSearchRecStatusParam& result);
    bool requestRecStartEndInfo();

    bool GetOverlappedInfo(const QDateTime& time, CYVOSearchOverlappedInfoParam& result, bool dst);
    bool SelectOverlappedSection(const QDateTime& time, int overlappedId);

    // The time is a pointer here, so a command can be sent without one; the named commands below
    // take a reference or no time at all.
    void DoPlayback(int type, float speed, const QDateTime* time, bool resume);
    void ForwardPlay(float speed, bool resume);
    void BackwardPlay(float speed);
    void PreviousStep(const QDateTime& time);
    void NextStep(const QDateTime& time);
    void SeekFirst();
    void SeekLast();
    void Seek(const QDateTime& time, bool isStop);
    void StopPlay(const QDateTime& time, bool useTime);

    unsigned long long CalcExportDataSize(const std::list<int>& channels, const QDateTime& start,
                                          const QDateTime& end, int overlappedId, bool includeViewer, bool flag,
                                          bool stream1);

    bool GetEventCount(const std::list<int>& channels, const std::vector<int>& types, int n, const QDateTime& start,
                       const QDateTime& end, int& count);
    // The index range picks one page of the hits. It only has meaning against a count taken with
    // the same channels, types and period, so call GetEventCount with equal arguments first.
    bool GetEvents(const std::list<int>& channels, const std::vector<int>& types, int n, const QDateTime& start,
                   const QDateTime& end, int startIndex, int endIndex, QString& text);
    bool GetVAEventCount(const std::list<int>& channels, const std::vector<int>& types, int n,
                         const QDateTime& start, const QDateTime& end, int& count);
    bool GetVAEvents(const std::list<int>& channels, const std::vector<int>& types, int n, const QDateTime& start,
                     const QDateTime& end, int startIndex, int endIndex, QString& text);
    // The text filter and the limit are part of the search itself, so GetPosEvents has to get the
    // same values as this count for its indexes to fit.
    bool GetPosEventCount(const std::list<int>& channels, const QDateTime& start, const QDateTime& end,
                          const QString& filter, int maxLimits, int& count);
    bool GetPosEvents(const std::list<int>& channels, const QDateTime& start, const QDateTime& end, int startIndex,
                      int endIndex, const QString& filter, int maxLimits, QString& text);

    bool requestThumbnail(int channel, const QDateTime& time, unsigned long long context, int value);
    void SetViewLayout(int layout);
    // Later playback commands carry the type also when the plug-in lacks the function.
    void SetPlaybackStreamType(int type);

    // The section sent with playback commands, event searches, the channel status
    // query and export estimates; the session sets it before the calls that use one.
    void SetOverlapID(int overlapId) { m_nOverlapID = overlapId; }
    int GetOverlapID() const { return m_nOverlapID; }
    // The time the next forward play starts from.
    void SetPlayTime(const QDateTime& time) { m_dtPlayTime = time; }

private:
    // The section is an argument here and not read from m_nOverlapID, so the caller decides which
    // one is asked for. The answer comes back as text in reply, apart from the int result.
    int QueryRecordStatus(int unit, int channel, const QDateTime& time, int overlapId, int range, QString& reply);
    CYVOSearchEventParam EventParam(const std::list<int>& channels, const QDateTime& start, const QDateTime& end) const;
    CYVOSearchEventParam PosParam(const std::list<int>& channels, const QDateTime& start, const QDateTime& end,
                                  const QString& filter, int maxLimits) const;
    bool QueryCount(int id, const char* name, const char* operation, CYVOSearchEventParam& param, int& count);
    bool QueryText(int id, const char* name, const char* operation, CYVOSearchEventParam& param, QString& text);
    bool EventCount(int id, const char* name, const char* operation, const std::list<int>& channels,
                    const std::vector<int>& types, const QDateTime& start, const QDateTime& end, int& count);
    bool EventPage(int id, const char* name, const char* operation, const std::list<int>& channels,
                   const std::vector<int>& types, const QDateTime& start, const QDateTime& end, int startIndex,
                   int endIndex, QString& text);

    // Stays at -1 until SetOverlapID is called or other code of the class changes it, so a session
    // that skips the setter works with -1.
    int m_nOverlapID = -1;
    // Starts as a null QDateTime, for which isValid() is false, until a time is set.
    QDateTime m_dtPlayTime;
    bool m_bUseTime = true;
    bool m_bIsStop = true;
    int m_nStreamQuality = 2;
};
