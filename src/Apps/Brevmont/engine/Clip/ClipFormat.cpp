#include "ClipFormat.h"

#include "CORVIX_CAP_DATA.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QVector>

namespace ClipFormat {

namespace {

// A little-endian writer into a byte array.
class LeBytes
{
public:
    explicit LeBytes(QByteArray& bytes)
        : m_stream(&bytes, QIODevice::WriteOnly)
    {
        m_stream.setByteOrder(QDataStream::LittleEndian);
    }
    LeBytes& operator<<(uint32_t value)
    {
        m_stream << quint32(value);
        return *this;
    }
    LeBytes& operator<<(uint64_t value)
    {
        m_stream << quint64(value);
        return *this;
    }
    template <class T> LeBytes& operator<<(const std::vector<T>& values)
    {
        for (const T value : values)
            *this << value;
        return *this;
    }
    void Zeros(int count) { m_stream.writeRawData(QByteArray(count, '\0').constData(), count); }
    void Raw(const QByteArray& bytes) { m_stream.writeRawData(bytes.constData(), bytes.size()); }

private:
    QDataStream m_stream;
};

} // namespace

uint32_t VideoCodecId(uint32_t codecCode)
{
    switch (codecCode) {
    case Engine::CAP_VIDEO_MJPEG: return 1;
    case Engine::CAP_VIDEO_MPEG4: return 2;
    case Engine::CAP_VIDEO_H264: return 5;
    case Engine::CAP_VIDEO_H265: return 9;
    default: return 0;
    }
}

uint32_t AudioCodecId(uint32_t codecCode)
{
    switch (codecCode) {
    case 0:
    case 1: return codecCode;
    case Engine::CAP_AUDIO_G711U: return 3;
    case Engine::CAP_AUDIO_G711A: return 4;
    case Engine::CAP_AUDIO_G726: return 5;
    case Engine::CAP_AUDIO_AAC: return 6;
    default: return 0;
    }
}

uint32_t DateOf(int year, int month, int day)
{
    return uint32_t(year * 10000 + month * 100 + day);
}

uint32_t TimeOf(int hour, int minute, int second, int milliseconds)
{
    return uint32_t(hour * 10000000 + minute * 100000 + second * 1000 + milliseconds);
}

QByteArray PasswordCheck(const QString& password)
{
    if (password.isEmpty())
        return QByteArray(kPasswordCheckSize, '\0');
    QByteArray codePoints;
    LeBytes writer(codePoints);
    for (const uint codePoint : password.toUcs4())
        writer << uint32_t(codePoint);
    const QByteArray digest =
        QCryptographicHash::hash(codePoints.left(password.length()), QCryptographicHash::Md5).toHex();
    return digest + QByteArray(1, '\0');
}

QByteArray NameField(const QString& name)
{
    QByteArray field = name.toUtf8().left(kNameSize);
    field.append(QByteArray(kNameSize - field.size(), '\0'));
    return field;
}

QByteArray FileHeader::Bytes() const
{
    QByteArray bytes;
    LeBytes out(bytes);
    out << 1u << 10100u << 1u;
    out.Zeros(1036);
    out << 1u << 1u << nChannels << nChannels << uint32_t(kExtraDataSize) << uint32_t(kExtraDataSize);
    out.Zeros(12);
    out << nFirstDate << nFirstTime << nEndPos << nLastDate << nLastTime << nIndexPos << nBlockCount;
    out.Raw(passwordCheck.leftJustified(kPasswordCheckSize, '\0', true));
    out.Zeros(103);
    out << nOwnPos;
    out.Zeros(kFileHeaderSize - 1264);
    return bytes;
}

void StreamHeader::Reset(int channels)
{
    nFirstPos = nOwnPos = nNextPos = 0;
    video.assign(size_t(channels), VideoDesc());
    audio.assign(size_t(channels), AudioDesc());
    for (int index = 0; index < channels; ++index)
        video[size_t(index)].nIndex = audio[size_t(index)].nIndex = uint32_t(index);
}

QByteArray StreamHeader::Head() const
{
    QByteArray bytes;
    LeBytes(bytes) << uint32_t(KIND_STREAM) << nFirstPos << nOwnPos << nNextPos;
    return bytes;
}

QByteArray StreamHeader::Bytes() const
{
    QByteArray bytes = Head();
    QByteArray rest;
    LeBytes out(rest);
    for (const VideoDesc& desc : video) {
        out << desc.nCodec << 0u << desc.nIndex << desc.nWidth << desc.nHeight;
        out.Zeros(20 + kExtraDataSize);
    }
    for (const AudioDesc& desc : audio) {
        out << desc.nCodec << 0u << desc.nIndex << desc.nSampleRate << desc.nBitRate << 0u;
        out.Zeros(kExtraDataSize);
    }
    return bytes + rest;
}

void BlockHeader::Reset(int channels)
{
    *this = BlockHeader();
    const size_t n = size_t(channels);
    for (auto* array : {&firstFrame, &firstKeyFrame, &videoBytes, &audioBytes, &videoRunning, &audioRunning})
        array->assign(n, 0);
    for (auto* array : {&keyFrameSize, &videoFrames, &audioFrames})
        array->assign(n, 0);
}

int BlockHeader::Size(int channels)
{
    return kBlockFixedSize + 56 * channels + 32 + 8 * PresenceWords(channels);
}

QByteArray BlockHeader::Bytes() const
{
    const int channels = int(firstFrame.size());
    QByteArray bytes;
    LeBytes out(bytes);
    out << uint32_t(KIND_BLOCK) << nNumber << 0u << nBytes << 0u << nStreamPos << nPrevPos << nOwnPos << nEndPos
        << nStartDate << nStartTime << nLastDate << nLastTime;
    out << firstFrame << firstKeyFrame << keyFrameSize << videoFrames << audioFrames << 0u;
    out << videoBytes << audioBytes << uint64_t(0) << videoRunning << audioRunning << uint64_t(0);
    const int words = PresenceWords(channels);
    out << nVideoPresence;
    out.Zeros(4 * (words - 1));
    out << nAudioPresence;
    out.Zeros(4 * (words - 1));
    out << uint64_t(0) << 0u;
    return bytes;
}

QByteArray FrameHeader::Bytes() const
{
    QByteArray bytes;
    LeBytes(bytes) << uint32_t(KIND_FRAME) << 0u << nIndex << nLength << 0u << nMedia << nKey << nDate << nTime
                   << nBlockPos << nLastKeyPos << nNextPos;
    return bytes;
}

} // namespace ClipFormat
