/*
 * Finds the samples of a PCM WAVE file from the file's first 64 KiB. The bytes are read through Qt
 * or the C library, Parse walks the chunks up to the samples, and Keep stores the header in the
 * object or logs the reason for a refusal. The format chunk has to come first, because its frame
 * size is needed to cut the samples to whole frames.
 */
#include "CWaveFileInfo.h"

#include "CPcmConverter.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cstdio>

namespace {

constexpr quint16 kFormatPcm = 1;
constexpr quint16 kFormatExtensible = 0xFFFE;
constexpr quint16 kMaxChannels = 8;
constexpr quint32 kMaxSampleRate = 384000;
constexpr qint64 kChunkHeaderBytes = 8;
constexpr qint64 kFmtBytes = 16;
// The sub-format of an extensible "fmt " chunk: its first two bytes name the format.
constexpr qint64 kSubFormatOffset = 24;
// The samples are played as 32-bit floats.
constexpr int kFloatBytes = 4;

// Makes no bounds check: the caller has to know that both bytes lie inside the array.
quint16 U16(const QByteArray& bytes, qint64 at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 U32(const QByteArray& bytes, qint64 at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

bool IsPcm(const QByteArray& head, qint64 fmt, qint64 size)
{
    const quint16 format = U16(head, fmt);
    if (format == kFormatPcm)
        return true;
    // The size is tested before the sub-format is read: it ends at byte 26 of the chunk, and Parse
    // has checked that the head holds that many.
    return format == kFormatExtensible && size >= kSubFormatOffset + 2 && U16(head, fmt + kSubFormatOffset) == kFormatPcm;
}

bool ReadFormat(const QByteArray& head, qint64 fmt, qint64 size, CWaveFileInfo::Header& header, QString& reason)
{
    if (size < kFmtBytes) {
        reason = QStringLiteral("the format chunk is too short");
        return false;
    }
    if (!IsPcm(head, fmt, size)) {
        reason = QStringLiteral("the samples are not PCM (format %1)").arg(U16(head, fmt));
        return false;
    }
    header.channels = U16(head, fmt + 2);
    header.sampleRate = U32(head, fmt + 4);
    header.blockAlign = U16(head, fmt + 12);
    header.bitsPerSample = U16(head, fmt + 14);
    const quint16 bits = header.bitsPerSample;
    // A frame must be exactly the channels times the bytes of a sample: 2 channels of 16 bits need
    // a blockAlign of 2 * 16 / 8 = 4. This also keeps blockAlign above zero for the divisions by
    // it later on.
    if (header.channels < 1 || header.channels > kMaxChannels || header.sampleRate < 1
        || header.sampleRate > kMaxSampleRate || (bits != 8 && bits != 16 && bits != 24 && bits != 32)
        || header.blockAlign != header.channels * bits / 8) {
        reason = QStringLiteral("unusable format: %1 channels, %2 Hz, %3 bits, %4 bytes a frame")
                     .arg(header.channels).arg(header.sampleRate).arg(bits).arg(header.blockAlign);
        return false;
    }
    return true;
}

// Whether the samples' float copy stays within what the converter makes.
bool FloatCopyFits(const CWaveFileInfo::Header& header)
{
    // ReadFormat has limited the rate, so it fits an int. The rate stays the same and only the
    // frame grows: 4000 bytes of 16-bit stereo are 1000 frames, counted at 2 * 4 = 8 bytes each.
    const int rate = int(header.sampleRate);
    return CPcmConverter::OutputBytes(header.dataSize / header.blockAlign, rate, rate, header.channels * kFloatBytes)
           <= CPcmConverter::kMaxOutputBytes;
}

} // namespace

CWaveFileInfo::CWaveFileInfo(std::string path)
    : m_strPath(std::move(path))
{
}

bool CWaveFileInfo::Parse(const QByteArray& head, qint64 fileSize, Header& header, QString& reason)
{
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") {
        reason = QStringLiteral("not a RIFF WAVE file");
        return false;
    }
    bool haveFormat = false;
    qint64 at = 12;
    // The offset is 64 bits wide while a chunk size has 32, so adding them cannot overflow, and
    // each step moves on by at least the 8 header bytes, so the loop ends.
    while (at + kChunkHeaderBytes <= head.size()) {
        const QByteArray id = head.mid(int(at), 4);
        const qint64 size = U32(head, at + 4);
        const qint64 body = at + kChunkHeaderBytes;
        if (id == "fmt ") {
            // Only the 26 bytes that ReadFormat may look at must be in the head, or the whole
            // chunk when it is shorter.
            if (body + qMin(size, kSubFormatOffset + 2) > head.size()) {
                reason = QStringLiteral("the format chunk is cut short");
                return false;
            }
            if (!ReadFormat(head, body, size, header, reason))
                return false;
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                reason = QStringLiteral("no format chunk before the samples");
                return false;
            }
            // A chunk that claims more than the file holds is cut to the file's end, then to whole
            // frames: 1003 bytes with a blockAlign of 4 give 1000.
            const qint64 available = qMax<qint64>(0, qMin(size, fileSize - body));
            header.dataOffset = body;
            header.dataSize = available - available % header.blockAlign;
            if (header.dataSize == 0) {
                reason = QStringLiteral("no samples");
                return false;
            }
            if (!FloatCopyFits(header)) {
                reason = QStringLiteral("%1 bytes of samples are too many").arg(header.dataSize);
                return false;
            }
            return true;
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1);
    }
    reason = QStringLiteral("no samples in the first %1 bytes").arg(kMaxHeaderBytes);
    return false;
}

bool CWaveFileInfo::ReadHeader(const QString& path, Header& header, QString& reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
        return false;
    }
    return Parse(file.read(kMaxHeaderBytes), file.size(), header, reason);
}

// A refusal also frees the header of an earlier call, while a success overwrites it in place, so a
// pointer handed out before either dangles or shows the new values.
const CWaveFileInfo::Header* CWaveFileInfo::Keep(bool read, const Header& header, const QString& reason)
{
    if (!read) {
        qWarning("[CWaveFileInfo::GetWaveFileInfo] ERROR - %s: %s", m_strPath.c_str(), qUtf8Printable(reason));
        m_pHeader.reset();
        return nullptr;
    }
    if (!m_pHeader)
        m_pHeader = std::make_unique<Header>();
    *m_pHeader = header;
    return m_pHeader.get();
}

QString CWaveFileInfo::Fault(const QString& path)
{
    // A pipe would hold the reader up.
    const QFileInfo info(path);
    // A missing file passes this test, so that the error of opening it becomes the reason.
    if (info.exists() && !info.isFile())
        return QStringLiteral("not a regular file");
    Header header;
    QString reason;
    return ReadHeader(path, header, reason) ? QString() : reason;
}

const CWaveFileInfo::Header* CWaveFileInfo::GetWaveFileInfo(const QString& path)
{
    if (!path.isEmpty())
        m_strPath = path.toStdString();
    if (m_strPath.empty())
        return nullptr;
    Header header;
    QString reason;
    const bool read = ReadHeader(QString::fromStdString(m_strPath), header, reason);
    return Keep(read, header, reason);
}

const CWaveFileInfo::Header* CWaveFileInfo::GetWaveFileInfo(const std::string& path)
{
    if (!path.empty())
        m_strPath = path;
    if (m_strPath.empty())
        return nullptr;
    std::FILE* file = std::fopen(m_strPath.c_str(), "rb");
    if (!file)
        return nullptr;
    QByteArray head(int(kMaxHeaderBytes), Qt::Uninitialized);
    // The buffer shrinks to the bytes really read, since Parse takes its size as the limit for
    // every access.
    head.resize(int(std::fread(head.data(), 1, size_t(head.size()), file)));
    qint64 size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0)
        size = std::ftell(file);
    std::fclose(file);
    if (size < 0)
        return nullptr;
    Header header;
    QString reason;
    const bool read = Parse(head, size, header, reason);
    return Keep(read, header, reason);
}
