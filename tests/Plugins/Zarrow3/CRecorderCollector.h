#pragma once

#include "REC_RANGE_INFO_EX.h"
#include "YVODefine.h"

#include <QByteArray>
#include <QDateTime>
#include <QMutex>
#include <QVector>

#include <memory>

// Copies of what a live or search handle hands to its message and stream callbacks.
class CRecorderCollector
{
public:
    struct Frame {
        uint32_t origin = 0;
        uint32_t media = 0;
        uint32_t channel = 0;
        QByteArray payload;
        uint32_t codec = 0;
        uint32_t width = 0;
        uint32_t height = 0;
        uint32_t frameType = 0;
        uint8_t property1 = 0;
        uint8_t property2 = 0;
        uint32_t audioParam = 0;
        uint32_t sampleRate = 0;
        int64_t time = 0;
        uint16_t milliseconds = 0;
        int64_t receiveTime = 0;
        uint16_t receiveMilliseconds = 0;
        uint32_t syncPlay = 0;
    };
    struct Message {
        uint32_t type = 0;
        int32_t value = 0;
        uint8_t hasExtras = 0;
        uint8_t flags[5] = {};
        uint64_t masks[3] = {};
        uint32_t channel = 0;          // message 4: the stream's channel; 50: the event's
        uint64_t streamType = 0;
        uint32_t eventType = 0;
        int32_t eventValue = 0;
        int32_t eventIndex = 0;
        uint64_t eventTime = 0;
        uint64_t param = 0;            // the number of a message without payload (55, 80, 81)
        int64_t exportSize = 0;        // message 73
        QDateTime rangeCurrent;        // message 56
        QDateTime rangeFirst;
        QDateTime rangeLast;
        std::shared_ptr<COMMONDEFINE::REC_RANGE_1MIN_INFO_EX> minuteMap;     // message 57
        std::shared_ptr<COMMONDEFINE::REC_RANGE_30MIN_INFO_EX> halfHourMap;  // message 58
        std::shared_ptr<COMMONDEFINE::REC_RANGE_1DAY_INFO_EX> dayMap;        // message 59
    };

    QVector<Frame> Frames() const;
    QVector<Frame> Frames(uint32_t media, uint32_t channel) const;
    QVector<Message> Messages() const;
    QVector<Message> Messages(uint32_t type) const;
    int Count(uint32_t type) const { return Messages(type).size(); }
    void Clear();

    static void OnFrame(unsigned long long source, _YVOSTREAMDATA* frame, void* context);
    static void OnMessage(unsigned long long source, _YVONOTIFYMSG* message, void* context);

private:
    mutable QMutex m_mutex;
    QVector<Frame> m_frames;
    QVector<Message> m_messages;
};
