/*
 * Turns received RTP packets into capture records for the device. The worker runs a derived
 * stream's DoJob, which passes packets to OnVideoPacket or OnAudioPacket. Video goes through
 * CheckRTP for header and sequence, then the codec appends its payload to m_frame until a packet
 * with the marker sends the frame through GetStream and Deliver; audio goes out packet by packet.
 * Frame state, codec and owner are shared without a lock, so Attach belongs before Start, and
 * Close ends the worker before it releases the codec.
 */
#include "CBaseRTPStream.h"

#include "CBaseDev.h"
#include "CThread.h"
#include "RtpBitField.h"

#include <QtDebug>

#include <cstring>

namespace Corvix {

namespace {

// NTP counts from 1900 and Unix from 1970: 70 years with 17 leap days are 25567 days of 86400
// seconds.
constexpr int64_t kNtpToUnixSeconds = 2208988800LL;
constexpr int kMaxFrameRate = 30;
constexpr int kFrameRateMargin = 3;
// The extension flag's place in the converted first word, behind two version bits and the padding
// bit.
constexpr uint32_t kExtensionBit = 1u << 3;
// Start codes and rebuilt headers make a frame grow by more than the payload it takes.
constexpr int kAppendSlack = 1024;
constexpr unsigned long long kDropLogInterval = 1000;

// Copies the bytes because a header word in a packet need not be aligned for a direct 32-bit read.
uint32_t Word(const unsigned char* data)
{
    uint32_t word;
    std::memcpy(&word, data, sizeof(word));
    return word;
}

} // namespace

// The stream's worker: its hooks are the stream's.
class CBaseRTPStream::CWorker : public CThread
{
public:
    explicit CWorker(CBaseRTPStream& stream) : m_stream(stream) {}

    bool OnThreadStart() override { return m_stream.OnThreadStart(); }
    bool DoJob() override { return m_stream.DoJob(); }
    void OnExit() override { m_stream.OnExit(); }
    void OnNormalExit() override { m_stream.OnNormalExit(); }
    void OnAbnormalExit() override { m_stream.OnAbnormalExit(); }

private:
    CBaseRTPStream& m_stream;
};

CBaseRTPStream::CBaseRTPStream(int timeFormat)
    : m_worker(std::make_unique<CWorker>(*this)), m_nTimeFormat(timeFormat), m_lastMedia(std::chrono::steady_clock::now())
{
    // Both meters stay off until OnThreadStart turns them on.
    m_fps.Reset(false);
    m_tsFps.Reset(false);
}

CBaseRTPStream::~CBaseRTPStream()
{
    // The derived destructors call Close already, as the worker uses their DoJob and buffers; here
    // it covers the base's own members.
    Close();
}

void CBaseRTPStream::Init()
{
    m_nTag = -1;
    m_nChannel = -1;
    // Together with m_bHaveSequence this keeps the first packet from counting as a gap, whatever
    // its sequence number.
    m_bPrevMarker = true;
    m_bHaveSequence = false;
    m_nLastSequence = 0;
    m_bFrameLost = false;
    m_bKeyFrame = false;
    m_frame.clear();
    m_bClipExport = false;
    m_nFrameCounter = 0;
}

void CBaseRTPStream::Attach(CBaseDev* owner, int tag, int channel, std::unique_ptr<CRTPCodec> codec)
{
    m_pOwner = owner;
    m_nTag = tag;
    m_nChannel = channel;
    m_codec = std::move(codec);
}

bool CBaseRTPStream::Start()
{
    // Starts the silence clock afresh, so time spent idle before the start does not count as
    // silence.
    NoteMedia();
    return m_worker->CreateThread(QStringLiteral("CorvixStream"));
}

bool CBaseRTPStream::IsRunning() const
{
    return m_worker->IsRunning();
}

bool CBaseRTPStream::NeedToExit() const
{
    return m_worker->NeedToExit();
}

bool CBaseRTPStream::IsSilent() const
{
    return std::chrono::steady_clock::now() - m_lastMedia > std::chrono::seconds(kSilenceSeconds);
}

bool CBaseRTPStream::Close()
{
    m_worker->DeleteThread();
    // A worker that is still running may be using the codec and the frame, so neither is touched
    // on this path.
    if (!m_worker->Wait(kCloseWaitSeconds))
        return false;
    m_codec.reset();
    Init();
    return true;
}

bool CBaseRTPStream::OnThreadStart()
{
    ResetFPS(true);
    NoteMedia();
    // Having no codec is not a failure: audio is still delivered, while OnVideoPacket drops the
    // video.
    return m_codec ? m_codec->InitCodec(this) : true;
}

// The close is asked for by command because Close waits for the worker, and this hook runs on that
// worker.
void CBaseRTPStream::OnAbnormalExit()
{
    if (!m_pOwner)
        return;
    _CORVIX_CMD_DATA cmd;
    CBaseDev::MakeCommand(&cmd, QString::fromLatin1(m_pOwner->GetId()), CORVIX_CMD_CLOSE_VIDEO,
                          static_cast<unsigned long>(m_nTag), static_cast<unsigned long>(m_nChannel), 1);
    m_pOwner->Command(&cmd);
}

void CBaseRTPStream::ResetFPS(bool enable)
{
    m_fps.Reset(enable);
    m_tsFps.Reset(enable);
}

void CBaseRTPStream::IncDecFPS(int step)
{
    // Only the timestamp meter is moved, since its rate is the one GetStream puts into the record.
    m_tsFps.IncDecFps(step);
}

void CBaseRTPStream::SetPictureSize(int width, int height)
{
    m_nWidth = width;
    m_nHeight = height;
}

bool CBaseRTPStream::NetworkOrder() const
{
    return !m_pOwner || m_pOwner->IsNetworkOrder();
}

bool CBaseRTPStream::ReadHeader(const unsigned char* data, int length, RTP_HDR* hdr)
{
    *hdr = RTP_HDR();
    if (!m_packet.SetRTP(data, length))
        return false;
    for (int i = 0; i < 3; ++i)
        hdr->word[i] = Word(data + 4 * i);
    const bool convert = NetworkOrder();
    if (convert) {
        // The numbers are field widths in bits and must add up to 32: version, padding, extension,
        // CSRC count, marker, payload type, sequence.
        hdr->word[0] = EndianBitField(hdr->word[0], {2, 1, 1, 4, 1, 7, 16});
        hdr->word[1] = Endian4(hdr->word[1]);
        hdr->word[2] = Endian4(hdr->word[2]);
    }
    if (hdr->Version() != 2)
        return false;
    if (!hdr->Extension())
        return true;
    if (!m_packet.HasExtensionTime()) {
        // Some other extension: the flag is cleared so that FillRecord does not read the zeroed
        // time words as a time. The packet itself stays usable.
        hdr->word[0] &= ~uint64_t(kExtensionBit);
        return true;
    }
    const unsigned char* extension = data + m_packet.GetHeaderLength();
    const unsigned char* words = m_packet.GetExtensionData();
    // Word 3 is the extension's own header, words 4 and 5 are the NTP seconds and fraction. The
    // flags in word 6 are read only if the extension has at least 12 bytes, which keeps the read
    // inside it.
    hdr->word[3] = Word(extension);
    hdr->word[4] = Word(words);
    hdr->word[5] = Word(words + 4);
    hdr->word[6] = m_packet.GetExtensionLength() >= 12 ? Word(words + 8) : 0;
    if (convert) {
        hdr->word[3] = EndianBitField(hdr->word[3], {16, 16});
        hdr->word[4] = Endian4(hdr->word[4]);
        hdr->word[5] = Endian4(hdr->word[5]);
        hdr->word[6] = EndianBitField(hdr->word[6], {1, 1, 1, 5, 13, 1, 1, 1, 8});
    }
    return true;
}

bool CBaseRTPStream::CheckRTP(const unsigned char* data, int length, RTP_HDR* hdr)
{
    if (!ReadHeader(data, length, hdr))
        return false;
    const uint16_t sequence = hdr->Sequence();
    // The cast makes the count wrap: after 65535 the expected number is 0, where plain int
    // arithmetic would expect 65536 and report a gap. A jump straight after a marker is not a gap,
    // as no frame is being built then.
    const bool gap = m_bHaveSequence && !m_bPrevMarker && sequence != uint16_t(m_nLastSequence + 1);
    // A gap loses the frame being built; the sequence is taken up again from here.
    m_nLastSequence = sequence;
    m_bHaveSequence = true;
    m_bPrevMarker = hdr->Marker();
    if (gap) {
        m_bFrameLost = true;
        return false;
    }
    return hdr->CsrcCount() == 0;
}

void CBaseRTPStream::FillRecord(const RTP_HDR* hdr, CORVIX_CAP_DATA* rec, int mediaType) const
{
    // Zeroing first leaves the time at 0 for packets without the extension and keeps the device id
    // terminated, since at most its size less one is copied.
    std::memset(rec, 0, sizeof(*rec));
    if (m_pOwner)
        std::memcpy(rec->szDevId, m_pOwner->GetId(), strnlen(m_pOwner->GetId(), sizeof(rec->szDevId) - 1));
    rec->nMediaType = mediaType;
    rec->nStreamTag = m_nTag;
    rec->nChannel = m_nChannel;
    if (hdr && hdr->Extension()) {
        rec->nSeconds = int64_t(hdr->NtpSeconds()) - kNtpToUnixSeconds;
        // The product needs 64 bits. An NTP fraction of 0x80000000 gives 500 ms; in the other
        // format 250000 microseconds give 250 ms.
        rec->nMilliseconds = m_nTimeFormat > 1 ? uint32_t(uint64_t(hdr->NtpFraction()) * 1000 / 0xFFFFFFFFu)
                                               : hdr->NtpFraction() / 1000;
    }
}

void CBaseRTPStream::GetStream(const RTP_HDR* hdr, CORVIX_CAP_DATA* rec, const unsigned char* data, int length,
                               bool keyFrame, uint64_t frameNo, int width, int height, bool keepRate)
{
    FillRecord(hdr, rec, CORVIX_MEDIA_VIDEO);
    rec->nMilliseconds16 = static_cast<uint16_t>(rec->nMilliseconds);
    rec->nCodec = m_codec ? m_codec->GetCodec() : 0;
    // The record only points at the caller's bytes. For a frame being built they are m_frame's,
    // which is emptied after delivery, so a receiver that keeps them needs a copy.
    rec->pData = const_cast<uint8_t*>(data);
    rec->nLength = length;
    rec->info.video.bKeyFrame = keyFrame ? 1 : 0;
    rec->info.video.nFrameNo = frameNo;
    rec->info.video.nWidth = static_cast<uint16_t>(width);
    rec->info.video.nHeight = static_cast<uint16_t>(height);
    // With keepRate, or without a header, the meters are left alone, so such a record does not
    // alter the measured rate.
    if (!keepRate && hdr) {
        m_fps.GetFps(uint64_t(rec->nSeconds), int(rec->nMilliseconds));
        m_tsFps.GetFps(hdr->Timestamp());
    }
    // The reported rate is the measured one plus 3, capped at 30: 25 is reported as 28, and 29 as
    // 30 instead of 32.
    const int rate = m_tsFps.GetRate() + kFrameRateMargin;
    rec->info.video.nFrameRate = static_cast<uint8_t>(rate > kMaxFrameRate ? kMaxFrameRate : rate);
}

void CBaseRTPStream::GetStream(const RTP_HDR* hdr, CORVIX_CAP_DATA* rec, bool keepRate)
{
    // The frame number comes from the same counter DeliverVideo uses, so both kinds of video
    // record share one numbering.
    GetStream(hdr, rec, reinterpret_cast<const unsigned char*>(m_frame.constData()), m_frame.size(), m_bKeyFrame,
              m_nFrameCounter++, m_nWidth, m_nHeight, keepRate);
}

bool CBaseRTPStream::GetStream(const RTP_HDR* hdr, CORVIX_CAP_DATA* rec, const unsigned char* data, int length)
{
    if (!m_pOwner || m_pOwner->GetAudioCodec() == 0)
        return false;
    FillRecord(hdr, rec, CORVIX_MEDIA_AUDIO);
    rec->nCodec = m_pOwner->GetAudioCodec();
    rec->pData = const_cast<uint8_t*>(data);
    rec->nLength = length;
    rec->info.audio = m_pOwner->GetAudioFormat();
    return true;
}

void CBaseRTPStream::GetStream(const RTP_HDR* hdr, CORVIX_CAP_DATA* rec, const char* text)
{
    FillRecord(hdr, rec, CORVIX_MEDIA_TEXT);
    // The length stays 0 from FillRecord; only the pointer describes the text.
    rec->pData = reinterpret_cast<uint8_t*>(const_cast<char*>(text));
}

void CBaseRTPStream::Deliver(CORVIX_CAP_DATA* rec) const
{
    if (m_pOwner)
        m_pOwner->Capture(rec);
}

void CBaseRTPStream::DeliverVideo(const RTP_HDR* hdr, const QByteArray& data, bool keyFrame, bool keepRate)
{
    CORVIX_CAP_DATA rec;
    GetStream(hdr, &rec, reinterpret_cast<const unsigned char*>(data.constData()), data.size(), keyFrame,
              m_nFrameCounter++, m_nWidth, m_nHeight, keepRate);
    Deliver(&rec);
}

// The frame being built is given up; with the marker the next packet starts a new one.
void CBaseRTPStream::DropFrame(bool marker)
{
    m_frame.resize(0);
    m_bKeyFrame = false;
    m_bFrameLost = !marker;
    // Counts calls, thus each packet of a lost frame and not just each frame. The log gets calls
    // 1, 1001, 2001 and so on.
    if (m_nDropped++ % kDropLogInterval == 0)
        qDebug("[CBaseRTPStream::OnVideoPacket] ERROR - frame dropped (%llu in all)", m_nDropped);
}

void CBaseRTPStream::OnVideoPacket(const unsigned char* data, int length)
{
    RTP_HDR hdr;
    const bool accepted = CheckRTP(data, length, &hdr);
    if (hdr.Version() != 2)
        return; // not an RTP packet at all
    NoteMedia();
    // Tested before accepted, because CheckRTP sets the flag for a gap and also rejects that
    // packet. If 12 follows 10 inside a frame, 12 and its successors are dropped; when 14 carries
    // the marker, 15 starts the next frame.
    if (m_bFrameLost) {
        DropFrame(hdr.Marker());
        return;
    }
    if (!accepted)
        return;
    const int payloadLength = m_packet.GetPayloadLength();
    bool parameterSet = false;
    // The size is tested before the codec may append. With a payload of 1400 bytes the frame may
    // hold up to 16777216 - 2800 - 1024 = 16773392 bytes; beyond that it is dropped and the codec
    // is not called.
    if (!m_codec || m_frame.size() > kMaxFrameBytes - 2 * payloadLength - kAppendSlack
        || !m_codec->RecvStream(&hdr, m_packet.GetPayload(), payloadLength, m_frame, m_nWidth, m_nHeight, m_bKeyFrame,
                                parameterSet)) {
        DropFrame(hdr.Marker());
        return;
    }
    if (!hdr.Marker())
        return;
    // A marker can arrive with nothing collected; then no record is sent and no frame number is
    // used up.
    if (!m_frame.isEmpty()) {
        CORVIX_CAP_DATA rec;
        GetStream(&hdr, &rec, false);
        Deliver(&rec);
    }
    m_frame.resize(0);
    m_bKeyFrame = false;
}

void CBaseRTPStream::OnAudioPacket(const unsigned char* data, int length)
{
    RTP_HDR hdr;
    // ReadHeader is used instead of CheckRTP because the sequence state belongs to the video, and
    // audio numbers would show up there as gaps.
    if (!ReadHeader(data, length, &hdr))
        return;
    NoteMedia();
    CORVIX_CAP_DATA rec;
    if (hdr.CsrcCount() == 0 && GetStream(&hdr, &rec, m_packet.GetPayload(), m_packet.GetPayloadLength()))
        Deliver(&rec);
}

} // namespace Corvix
