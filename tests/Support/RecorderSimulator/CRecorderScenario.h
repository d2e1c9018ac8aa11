#pragma once

#include "CRecorderCatalogue.h"
#include "CRecorderClip.h"
#include "CRecorderClock.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QSharedPointer>
#include <QVector>

#include <cstdint>

// What a simulated recorder is and does: its login, capabilities, channels and
// their clips, status, configuration, logs, relay entries, recordings, and the
// misbehaviour it shows on demand.
struct CRecorderScenario {
    struct Channel {
        QSharedPointer<CRecorderClip> clip;      // the first stream's clip
        QSharedPointer<CRecorderClip> subClip;   // the second stream's; null: the first one's
        bool paced = true;                       // at the frame rate, else as fast as the peer reads
        double frameRate = 25;
        uint32_t audioType = 0;                  // 3 or 18: one audio packet beside each picture
    };

    struct StatusEntry {
        uint32_t connected = 1;
        uint32_t channel = 1;                    // 1-based
        QByteArray text;
        uint32_t frameRate = 0;
        uint32_t bitRate = 0;
        QByteArray resolution;
        uint32_t codec = 3;
        uint32_t recording = 0;
        uint8_t extendedFlag = 0;
        uint32_t extendedValue = 0;
    };

    struct LogRow {
        QDateTime time;                          // the recorder's wall clock
        QByteArray text;
    };

    // An entry of the event log (event numbers 2..6) or of the VA log (VA numbers 0..7).
    struct LogEntry {
        int channel = 0;
        uint32_t number = 0;
        QDateTime time;                          // UTC
    };

    struct PosEntry {
        int channel = 0;
        QByteArray text;
        QDateTime time;                          // UTC
    };

    struct RelayEntry {
        QByteArray id;
        QByteArray password;
        uint8_t result = 0;
        QByteArray address;                      // 4 bytes, most significant first
    };

    enum class BadFrame { None, Empty, UnknownCodec, AbsurdLength, AbsurdSize, TimeBack };
    enum class RelayFault { None, Silent, Oversized, BadMagic, Short };

    struct Misbehaviour {
        bool splitWrites = false;                // every packet written one byte at a time
        int garbageBytes = 0;                    // garbage ahead of every streamed packet
        bool unknownTypes = false;               // a packet of an unknown type (with a payload) ahead of every frame
        bool refuseLogin = false;
        bool silentLogin = false;                // no login reply at all
        bool finAfterLogin = false;              // closes right after the login reply
        bool resetMidFrame = false;              // sends half of the first frame, then resets
        BadFrame badFrame = BadFrame::None;
        int badFrameEvery = 10;                  // every n-th frame is the bad one
        uint32_t statusCount = 0;                // announced in status replies when set
        int statusDelayMs = 0;                   // status replies sent this long after their request
        bool oversizedText = false;              // capability text longer than any receiver accepts
        RelayFault relay = RelayFault::None;     // Short: the first 5 bytes of the reply, then FIN
    };

    // How an export ends once the range is sent, and its size answer.
    struct Export {
        bool reset = false;                      // end with a reset instead of FIN
        qint64 size = -1;                        // the size answer; -1: the catalogue's byte count
        bool sizeWithHeaders = false;            // the catalogue's count with a 76-byte header per frame
        int sizePercent = 100;                   // the catalogue's count (with headers) scaled
        int pictureEvery = 5;                    // a type-16 packet after every n-th video frame
        int withheldFrames = 0;                  // the range's last frames left out; the end still comes
        int stallAfterFrames = 0;                // then nothing more is sent, the connection stays (0: never)
    };

    // The firmware upload: answers, faults, and where it stops.
    struct Firmware {
        enum class Fault {
            None,
            SizeBeforeName,         // a size acknowledgement right after the announcement's
            DataAckUnasked,         // a chunk acknowledgement in place of the file name reply
            CompleteBeforeRequest,  // the completion acknowledgement in place of the last chunk's
            SendsComplete,          // the completion command in place of the announcement's reply
        };
        uint32_t nameResult = 1;                 // 1 or 100 accept, anything else refuses
        int32_t sizeDelta = 0;                   // added to the acknowledged size
        Fault fault = Fault::None;
        int stopAfterChunk = 0;                  // after this chunk: silence, or a reset (0: never)
        bool resetAtStop = false;
        int ackDelayMs = 0;                      // chunk acknowledgements this long after the chunk
    };

    QByteArray user = "admin";
    QByteArray password = "admin";
    bool loginExtras = false;
    uint32_t extrasMasks[3] = {0, 0, 0};
    uint8_t extrasFlags[5] = {0, 0, 0, 0, 0};
    QByteArray capabilities;                     // the capability text; empty: a reply without text
    QDateTime startTime = QDateTime(QDate(2016, 3, 5), QTime(14, 7, 9), Qt::UTC);
    QVector<Channel> channels;
    QVector<StatusEntry> status;                 // answered as entries or extended, as asked
    QMap<int, QByteArray> configs;               // camera configuration text per channel
    QVector<LogRow> systemLog;
    QVector<LogRow> eventLog;
    uint8_t scrambleStart = 0xA7;
    QVector<RelayEntry> relay;
    CRecorderCatalogue catalogue;
    QByteArray zone = "UTC";                     // the time zone of the recorder's wall clock (IANA id)
    QVector<LogEntry> events;
    QVector<LogEntry> vaEvents;
    QVector<PosEntry> pos;
    Misbehaviour misbehaviour;
    Export exportJob;
    Firmware firmware;

    CRecorderClock Clock() const;

    // Reads a JSON scenario; clips are files, or made with ffmpeg into clipDir.
    bool FromJson(const QJsonObject& json, const QString& clipDir, QString& error);
};
