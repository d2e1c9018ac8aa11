#pragma once

#include "YVODefine.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QVector>

// Copies of the frames and messages a plug-in hands out, kept for the test thread.
class FrameCollector
{
public:
    struct Message
    {
        uint32_t type = 0;
        int value = 0;
        uint32_t eventCode = 0;   // message 50
        uint64_t streamData = 0;  // messages 3 and 4
    };

    void AddFrame(const _YVOSTREAMDATA* frame);
    void AddMessage(const _YVONOTIFYMSG* message);
    void Clear();

    int VideoFrameCount() const;
    QVector<QByteArray> VideoFrames() const;
    // The frame time (seconds since 1970) of every video frame.
    QVector<qint64> VideoFrameTimes() const;
    int KeyFrameCount() const;
    // Pictures FFmpeg decodes from the video frames so far, and its bitstream errors.
    int DecodedPictures(int* errors = nullptr, QSize* size = nullptr) const;
    QList<Message> Messages() const;
    int MessageCount(uint32_t type) const;

    // Callbacks for YVOLIVE_RegisterHandler; the context is the collector.
    static void OnFrame(unsigned long long source, _YVOSTREAMDATA* frame, void* context);
    static void OnMessage(unsigned long long source, _YVONOTIFYMSG* message, void* context);

private:
    mutable QMutex m_mutex;
    QVector<QByteArray> m_video;
    QVector<qint64> m_videoTimes;
    uint32_t m_codec = 0;
    int m_keyFrames = 0;
    QList<Message> m_messages;
};
