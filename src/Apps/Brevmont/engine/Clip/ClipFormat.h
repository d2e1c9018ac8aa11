#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// The records of the clip container file: little-endian, packed, positions are byte
// offsets from the start of the file. Each record knows its size and its bytes.
namespace ClipFormat {

constexpr int kFileHeaderSize = 4096;
constexpr int kNameSize = 256;
constexpr int kStreamHeadSize = 28;
constexpr int kVideoDescSize = 40;
constexpr int kAudioDescSize = 24;
constexpr int kExtraDataSize = 1024;
constexpr int kBlockFixedSize = 68;
constexpr int kFrameHeaderSize = 60;
constexpr int kMaxChannels = 32;
constexpr int kPasswordCheckSize = 33;

// Field offsets inside a frame record that are rewritten when the channel's next record comes.
constexpr int kFrameLastKeyOffset = 44;
constexpr int kFrameNextOffset = 52;
// Field offset of the next-header position inside a stream header.
constexpr int kStreamNextOffset = 20;

enum Kind : uint32_t { KIND_STREAM = 3, KIND_BLOCK = 4, KIND_FRAME = 5 };

// Codec identifiers in the file for the frame records' codec codes.
uint32_t VideoCodecId(uint32_t codecCode);
uint32_t AudioCodecId(uint32_t codecCode);
// yyyymmdd and hhmmssmmm.
uint32_t DateOf(int year, int month, int day);
uint32_t TimeOf(int hour, int minute, int second, int milliseconds);
// 32 lowercase hex digits of the MD5 over the first length() bytes of the password as
// 32-bit little-endian code points, then a NUL; 33 zero bytes for an empty password.
QByteArray PasswordCheck(const QString& password);
// The name field: UTF-8 cut at 256 bytes, zero-padded.
QByteArray NameField(const QString& name);

struct FileHeader
{
    uint32_t nChannels = 0;
    uint32_t nFirstDate = 0;
    uint32_t nFirstTime = 0;
    uint64_t nEndPos = 0;
    uint32_t nLastDate = 0;
    uint32_t nLastTime = 0;
    uint64_t nIndexPos = 0;
    uint32_t nBlockCount = 0;
    QByteArray passwordCheck = QByteArray(kPasswordCheckSize, '\0');
    uint64_t nOwnPos = 0;

    QByteArray Bytes() const;
};

struct VideoDesc
{
    uint32_t nCodec = 0;
    uint32_t nIndex = 0;
    uint32_t nWidth = 0;
    uint32_t nHeight = 0;
};

struct AudioDesc
{
    uint32_t nCodec = 0;
    uint32_t nIndex = 0;
    uint32_t nSampleRate = 0;
    uint32_t nBitRate = 0;
};

struct StreamHeader
{
    uint64_t nFirstPos = 0;
    uint64_t nOwnPos = 0;
    uint64_t nNextPos = 0;
    std::vector<VideoDesc> video;
    std::vector<AudioDesc> audio;

    void Reset(int channels);
    QByteArray Head() const;
    QByteArray Bytes() const;
};

struct BlockHeader
{
    uint32_t nNumber = 0;
    uint32_t nBytes = 0;
    uint64_t nStreamPos = 0;
    uint64_t nPrevPos = 0;
    uint64_t nOwnPos = 0;
    uint64_t nEndPos = 0;
    uint32_t nStartDate = 0;
    uint32_t nStartTime = 0;
    uint32_t nLastDate = 0;
    uint32_t nLastTime = 0;
    std::vector<uint64_t> firstFrame;
    std::vector<uint64_t> firstKeyFrame;
    std::vector<uint32_t> keyFrameSize;
    std::vector<uint32_t> videoFrames;
    std::vector<uint32_t> audioFrames;
    std::vector<uint64_t> videoBytes;
    std::vector<uint64_t> audioBytes;
    std::vector<uint64_t> videoRunning;
    std::vector<uint64_t> audioRunning;
    uint32_t nVideoPresence = 0;
    uint32_t nAudioPresence = 0;

    // Zeroes every field and sizes the per-channel arrays.
    void Reset(int channels);
    static int Size(int channels);
    QByteArray Bytes() const;
};

struct FrameHeader
{
    uint32_t nIndex = 0;
    uint32_t nLength = 0;
    uint32_t nMedia = 0;
    uint32_t nKey = 0;
    uint32_t nDate = 0;
    uint32_t nTime = 0;
    uint64_t nBlockPos = 0;
    uint64_t nLastKeyPos = 0;
    uint64_t nNextPos = 0;

    QByteArray Bytes() const;
};

// Presence words per kind: (channels - 1) / 32 + 1.
inline int PresenceWords(int channels) { return (channels - 1) / 32 + 1; }

} // namespace ClipFormat
