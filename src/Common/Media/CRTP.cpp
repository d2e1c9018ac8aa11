/*
 * Turns the RTP packets of one stream into video frames, audio units and metadata for a callback.
 * OnReceive parses a packet, finds its media by payload type and calls the handler for the codec.
 * The video handlers gather payloads in m_frame up to the packet with the marker bit; m_bFrameOpen
 * tells that a frame is being gathered, and m_bLost holds frames back after a gap until decoding
 * can start again. All handlers share one m_record, whose data points into the packet or a member
 * buffer, so the callback must not keep that pointer.
 */
#include "CRTP.h"

#include "CBitReader.h"
#include "CDecodeMjpeg.h"
#include "H264FrameKind.h"
#include "IRTPOwner.h"

#include <QDateTime>
#include <QDebug>

#include <ctime>

namespace {

const char kEndOfImage[2] = {char(0xFF), char(0xD9)};
const char kVopStartCode[4] = {0, 0, 1, char(0xB6)};
constexpr int kMaxFrameSize = 16 * 1024 * 1024;
constexpr int kMaxParameterSetsSize = 64 * 1024;
constexpr int kInitialFrameCapacity = 256 * 1024;
constexpr int kRtpJpegHeader = 8;
constexpr int kRtpJpegRestartHeader = 4;
constexpr int kMaxAuFieldBits = 32;
constexpr unsigned long long kBadPacketLogInterval = 1000;

bool StartsWith(const QByteArray& data, int from, std::initializer_list<unsigned char> bytes)
{
    if (from < 0 || data.size() - from < int(bytes.size()))
        return false;
    int i = from;
    for (unsigned char b : bytes) {
        if (static_cast<unsigned char>(data[i++]) != b)
            return false;
    }
    return true;
}

// Frame type of the first VOP: vop_coding_type I, P, B, S.
int VopFrameType(const QByteArray& frame)
{
    // The start code begins with zero bytes, so its length is given and not searched for. The top
    // two bits of the byte behind it are the type: 0x40 >> 6 is 1, a P frame. A start code with
    // nothing behind it gives FrameUnknown.
    const int vop = frame.indexOf(QByteArray::fromRawData(kVopStartCode, 4));
    if (vop < 0 || vop + 4 >= frame.size())
        return RTPFrame::FrameUnknown;
    static const int kTypes[4] = {RTPFrame::FrameKey, RTPFrame::FrameP, RTPFrame::FrameB, RTPFrame::FrameUnknown};
    return kTypes[static_cast<unsigned char>(frame[vop + 4]) >> 6];
}

// True when a VOP start code follows a video object layer start code.
bool HasVopAfterVol(const QByteArray& frame)
{
    for (int pos = 0; pos + 4 <= frame.size(); ++pos) {
        // Video object layer start codes end in 0x20 to 0x2F, so the low four bits are masked off.
        // The first one found decides the answer.
        if (StartsWith(frame, pos, {0, 0, 1}) && (static_cast<unsigned char>(frame[pos + 3]) & 0xF0) == 0x20) {
            return frame.indexOf(QByteArray::fromRawData(kVopStartCode, 4), pos + 4) >= 0;
        }
    }
    return false;
}

int AudioCodecOf(int sdpCodec)
{
    switch (sdpCodec) {
    case CSDP::CodecLinearPcm: return RTPFrame::AudioLinearPcm;
    case CSDP::CodecPcmu: return RTPFrame::AudioPcmu;
    case CSDP::CodecPcma: return RTPFrame::AudioPcma;
    // G.726 is the one remaining codec for which OnReceive calls _OnReceiveAudio.
    default: return RTPFrame::AudioG726;
    }
}

} // namespace

CRTP::CRTP(IRTPOwner* owner, int streamType) : m_pOwner(owner)
{
    m_record.streamType = streamType;
    // A reserved buffer keeps its capacity when it is emptied for the next frame.
    m_frame.reserve(kInitialFrameCapacity);
}

CRTP::~CRTP() = default;

void CRTP::SetNotifyStreamFunction(const std::function<void(const RTPFrame*)>& function)
{
    m_notify = function;
}

int CRTP::OnReceive(const char* data, unsigned length)
{
    // The handlers return nothing, so a rise of this counter is how a packet dropped inside them
    // turns into the result -1.
    const unsigned long long badBefore = m_nBadPackets;
    // Capped at the largest int, so that the cast cannot give a negative length.
    if (!m_packet.SetRTP(reinterpret_cast<const unsigned char*>(data), int(qMin(length, 0x7FFFFFFFu))))
        return CountBadPacket("malformed RTP header");
    CSDP* sdp = m_pOwner ? m_pOwner->GetSDP() : nullptr;
    CSDP::_media_t* media = sdp ? sdp->GetMediaFmt(m_packet.GetPayloadType()) : nullptr;
    // A media's codec belongs to one payload type; packets of its other formats are not read.
    if (!media || media->codecPayloadType != m_packet.GetPayloadType())
        return 0;
    media->lastPacketTime = time(nullptr);

    switch (media->codec) {
    case CSDP::CodecJpeg:
        m_record.mediaType = RTPFrame::MediaVideo;
        _OnReceiveVideoMJpeg(media);
        break;
    case CSDP::CodecMpeg4:
        m_record.mediaType = RTPFrame::MediaVideo;
        _OnReceiveVideoMpeg4(media);
        break;
    case CSDP::CodecH264:
        m_record.mediaType = RTPFrame::MediaVideo;
        _OnReceiveVideoH264(media);
        break;
    case CSDP::CodecLinearPcm:
    case CSDP::CodecPcmu:
    case CSDP::CodecPcma:
    case CSDP::CodecG726:
        _OnReceiveAudio(media);
        break;
    case CSDP::CodecAac:
        _OnReceiveAudioAAC(media);
        break;
    case CSDP::CodecMetadata:
        _OnReceiveMetadata();
        break;
    default:
        break;
    }
    return m_nBadPackets == badBefore ? 0 : -1;
}

int CRTP::CountBadPacket(const char* reason)
{
    // Logs the first dropped packet and then one in every thousand: the 1st, the 1001st, the
    // 2001st.
    if (m_nBadPackets++ % kBadPacketLogInterval == 0)
        qDebug("[CRTP::OnReceive] ERROR - packet dropped: %s (%llu dropped)", reason, m_nBadPackets);
    return -1;
}

void CRTP::CheckSequence()
{
    const int sequence = m_packet.GetSequence();
    if (IsRtpSequenceGap(m_nLastSequence, sequence)) {
        m_bLost = true;
        // The part gathered so far can no longer be completed. m_bLost stays set until a handler
        // meets a point where decoding can resume.
        DropFrame();
    }
    m_nLastSequence = sequence;
}

void CRTP::DropFrame()
{
    m_frame.resize(0);
    m_bFrameOpen = false;
}

bool CRTP::FrameFits(qint64 extra)
{
    // Compares with the room left, so no sum can overflow however large extra is.
    if (extra <= kMaxFrameSize - m_frame.size())
        return true;
    // A frame that never ends is given up; the stream resumes at the next key point.
    CountBadPacket("frame too large");
    DropFrame();
    m_bLost = true;
    return false;
}

bool CRTP::AppendToFrame(const unsigned char* data, int length)
{
    if (!FrameFits(length))
        return false;
    m_frame.append(reinterpret_cast<const char*>(data), length);
    return true;
}

void CRTP::SetPictureSize(CSDP::_media_t* media, int width, int height)
{
    if (width == m_record.video.width && height == m_record.video.height)
        return;
    media->width = m_record.video.width = width;
    media->height = m_record.video.height = height;
}

void CRTP::DeliverVideo(const QByteArray& frame)
{
    m_record.data = reinterpret_cast<const unsigned char*>(frame.constData());
    m_record.length = frame.size();
    Deliver();
}

void CRTP::Deliver()
{
    // Asked for every record, so delivery stops as soon as the owner is no longer open, even
    // between the access units of one packet.
    if (m_notify && m_pOwner && m_pOwner->IsOpened())
        m_notify(&m_record);
}

bool CRTP::UpdateDataTime()
{
    RTPFrame::Time time;
    // The time in the packet's header extension is preferred and the local clock stands in for it.
    // Clock time is split, so 5250 ms becomes 5 s and 250 ms.
    if (m_packet.HasExtensionTime()) {
        time.seconds = m_packet.GetExtensionSeconds();
        time.milliseconds = static_cast<uint16_t>(m_packet.GetExtensionMilliseconds());
    } else {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        time.seconds = now / 1000;
        time.milliseconds = static_cast<uint16_t>(now % 1000);
    }
    m_record.receiveTime = m_record.frameTime = time;
    if (!m_pOwner)
        return false;
    // Only a packet with its own time can lead to true here, and the H.264 handler then holds its
    // frame back; the other handlers ignore the answer. Without such a time the owner is told with
    // a null pointer.
    if (m_packet.HasExtensionTime())
        return m_pOwner->UpdateReceivedTime(&time);
    m_pOwner->UpdateReceivedTime(nullptr);
    return false;
}

void CRTP::_OnReceiveVideoMJpeg(CSDP::_media_t* media)
{
    m_record.video.codec = RTPFrame::VideoJpeg;
    m_record.video.frameType = RTPFrame::FrameKey;
    CheckSequence();
    const unsigned char* payload = m_packet.GetPayload();
    const int length = m_packet.GetPayloadLength();
    // The first test guards the read of payload[4] in the second. Types from 64 on carry a restart
    // header, so they need at least 12 bytes instead of 8.
    if (length < kRtpJpegHeader || length < kRtpJpegHeader + (payload[4] >= 64 ? kRtpJpegRestartHeader : 0)) {
        CountBadPacket("short RTP/JPEG header");
        return;
    }
    int headerSize = kRtpJpegHeader + (payload[4] >= 64 ? kRtpJpegRestartHeader : 0);
    // A 24-bit number, high byte first: 0x00, 0x05, 0xDC is 1500. Offset 0 marks the first packet
    // of a frame.
    const int fragmentOffset = payload[1] << 16 | payload[2] << 8 | payload[3];
    if (fragmentOffset == 0) {
        if (!m_pMjpeg)
            m_pMjpeg = std::make_unique<CDecodeMjpeg>();
        const unsigned char* header = m_pMjpeg->SetJpegHeaderData(payload, length);
        if (!header) {
            CountBadPacket("bad RTP/JPEG frame header");
            DropFrame();
            return;
        }
        SetPictureSize(media, m_pMjpeg->Width(), m_pMjpeg->Height());
        // A first packet starts afresh even when the frame before it never got its marker.
        m_frame.resize(0);
        m_frame.append(reinterpret_cast<const char*>(header), m_pMjpeg->FindJpegHeaderSize());
        m_bFrameOpen = true;
        // The first packet's header may also carry quantisation tables, so its length comes from
        // the helper and replaces the 8 or 12 worked out above.
        headerSize = m_pMjpeg->FindRtpjpegHeaderSize();
        // A JPEG frame needs no other frame to be decoded, so each first packet ends a loss.
        m_bLost = false;
    }
    // Later fragments are passed over while no first packet has opened a frame, as there is no
    // JPEG header to append them to.
    if (!m_bFrameOpen || !AppendToFrame(payload + headerSize, length - headerSize))
        return;
    if (!m_packet.GetMarker())
        return;
    if (!m_bLost && FrameFits(sizeof(kEndOfImage))) {
        m_frame.append(kEndOfImage, sizeof(kEndOfImage));
        // Must come before the delivery, because it puts the times into the shared record.
        UpdateDataTime();
        DeliverVideo(m_frame);
    }
    // Only marks the frame as finished; the bytes stay until the next frame empties the buffer.
    m_bFrameOpen = false;
}

void CRTP::_OnReceiveVideoMpeg4(CSDP::_media_t* media)
{
    m_record.video.codec = RTPFrame::VideoMpeg4;
    CheckSequence();
    if (!m_bFrameOpen) {
        m_frame.resize(0);
        m_bFrameOpen = true;
    }
    if (!AppendToFrame(m_packet.GetPayload(), m_packet.GetPayloadLength()) || !m_packet.GetMarker())
        return;
    // Decoding can start at a visual object sequence, or at a VOP behind a VOL.
    if (StartsWith(m_frame, 0, {0, 0, 1, 0xB0}) || HasVopAfterVol(m_frame))
        m_bLost = false;
    // The size is taken even from a frame that is then held back because of a loss.
    int width = m_record.video.width, height = m_record.video.height;
    const auto* bytes = reinterpret_cast<const unsigned char*>(m_frame.constData());
    if (mp4_parse_vol(bytes, m_frame.size(), &width, &height) == 1 && width > 0 && height > 0)
        SetPictureSize(media, width, height);
    if (!m_bLost) {
        m_record.video.frameType = VopFrameType(m_frame);
        UpdateDataTime();
        DeliverVideo(m_frame);
    }
    m_bFrameOpen = false;
}

void CRTP::_OnReceiveVideoH264(CSDP::_media_t* media)
{
    m_record.video.codec = RTPFrame::VideoH264;
    CheckSequence();
    const auto* payload = m_packet.GetPayload();
    const int length = m_packet.GetPayloadLength();
    if (length < 1) {
        CountBadPacket("empty H.264 payload");
        return;
    }
    // The low five bits of the first byte are the NAL unit type: 0x67 gives 7, a sequence
    // parameter set.
    const int type = payload[0] & 0x1F;
    if (type == 7) {
        // m_pSps doubles as a flag: once it exists, DeliverStreamParameterSets sends nothing.
        if (!m_pSps)
            m_pSps = std::make_unique<seq_parameter_set_rbsp_t>();
        ProcH264SPS(media, payload + 1, length - 1);
    }
    if (!m_bFrameOpen) {
        m_frame.resize(0);
        m_bFrameOpen = true;
    }
    // Start codes make an aggregation packet at most twice its length.
    if (!FrameFits(qint64(length) * 2 + 4))
        return;
    int written = 0;
    if (FixRTP_H264Headers(m_frame, &written, reinterpret_cast<const char*>(payload), length) != 0) {
        // A start code begins with a zero byte, which reads as type 0. Such a payload is taken as
        // it is only while the frame is empty; otherwise the packet counts as bad and the frame
        // stays open.
        if (type != 0 || !m_frame.isEmpty()) {
            CountBadPacket("unsupported or malformed H.264 payload");
            return;
        }
        m_frame.append(reinterpret_cast<const char*>(payload), length); // an Annex B byte stream
    }
    if (!m_packet.GetMarker())
        return;

    int nalType = -1;
    // The classification has to run before m_bLost is read, since it clears the flag at a key
    // point and keeps parameter sets even while frames are held back.
    if (ClassifyH264Frame(media, &nalType) && !m_bLost) {
        // When the sets have just gone out as a frame of their own they are not repeated.
        // Otherwise a key frame with an IDR slice (type 5) gets the kept sets in front.
        if (!DeliverStreamParameterSets(media) && nalType == 5 && m_record.video.frameType == RTPFrame::FrameKey
            && !m_parameterSets.isEmpty())
            m_frame.prepend(m_parameterSets);
        if (!UpdateDataTime())
            DeliverVideo(m_frame);
    }
    m_bFrameOpen = false;
}

// Before the first frame of a stream whose parameter sets came only with the session
// description, those sets are delivered as a frame of their own.
bool CRTP::DeliverStreamParameterSets(CSDP::_media_t* media)
{
    // The first 5 bytes are a start code and the NAL header, so a configuration of 5 bytes or
    // fewer holds no set to read. An existing m_pSps means that a sequence set was already
    // handled.
    if (m_pSps || media->decoderConfig.size() <= 5)
        return false;
    m_pSps = std::make_unique<seq_parameter_set_rbsp_t>();
    int width = m_record.video.width, height = m_record.video.height;
    const auto* config = reinterpret_cast<const unsigned char*>(media->decoderConfig.constData());
    if (find_sps_dimensions(config + 5, static_cast<unsigned long>(media->decoderConfig.size() - 5), m_pSps.get(),
                            &width, &height))
        SetPictureSize(media, width, height);
    if (m_parameterSets.isEmpty())
        m_parameterSets = media->decoderConfig;
    UpdateDataTime();
    DeliverVideo(m_parameterSets);
    return true;
}

bool CRTP::ClassifyH264Frame(CSDP::_media_t* media, int* nalType)
{
    // The type is worked out afresh for every frame: nothing carries over from the last one.
    H264FrameKind kind = ::ClassifyH264Frame(m_frame);
    if (kind.strayStartCode)
        m_frame.remove(0, 4);
    // Noted now, because kind is worked out again below, after the kept sets have been put into
    // the frame.
    const bool ownSequenceSet = kind.spsAt >= 0;
    // Led by parameter sets: each is kept; slices behind them go out behind every kept set,
    // sequence sets before picture sets, so that a decoder can start at the frame.
    if (kind.parameterSetsLead) {
        // Sets known from the session description only are kept as the first ones.
        if (m_parameterSets.isEmpty() && media->decoderConfig.size() > 5)
            m_parameterSets = media->decoderConfig;
        // A frame with parameter sets but no slice ends here: its sets are kept for later frames
        // and nothing is delivered.
        if (!KeepParameterSets(kind.unitAt))
            return false;
        LeadWithParameterSets(kind.unitAt);
        // Putting in the kept sets has moved the units, and TakeParameterSets cuts by these
        // offsets.
        kind = ::ClassifyH264Frame(m_frame);
    }
    *nalType = kind.nalType;
    m_record.video.frameType = kind.frameType;
    if (ownSequenceSet)
        TakeParameterSets(media, kind);
    if (kind.keyPoint)
        m_bLost = false;
    return true;
}

bool CRTP::KeepParameterSets(int from)
{
    bool slices = false;
    for (const QByteArray& unit : H264AnnexBUnits(m_frame, from)) {
        const int type = H264NalType(unit, 4);
        if (type == 7 || type == 8)
            KeepParameterSet(unit);
        // The loop does not stop at the first slice (type 1 or 5), so sets standing behind one are
        // kept as well.
        slices |= type == 1 || type == 5;
    }
    return slices;
}

void CRTP::LeadWithParameterSets(int from)
{
    // Bytes before the offset stay in front. The frame's own sets are left out below so that none
    // goes out twice, which is why KeepParameterSets has to run first.
    QByteArray frame = m_frame.left(from) + m_parameterSets;
    for (const QByteArray& unit : H264AnnexBUnits(m_frame, from)) {
        const int type = H264NalType(unit, 4);
        if (type != 7 && type != 8)
            frame += unit;
    }
    m_frame = frame;
}

void CRTP::KeepParameterSet(const QByteArray& unit)
{
    // Sequence sets before picture sets; a set replaces the kept one of its type and id.
    const int type = H264NalType(unit, 4);
    const int id = H264ParameterSetId(unit);
    QByteArray kept;
    bool placed = false;
    for (const QByteArray& old : H264AnnexBUnits(m_parameterSets, 0)) {
        const int oldType = H264NalType(old, 4);
        const bool same = oldType == type && H264ParameterSetId(old) == id;
        // With sequence set 0 and picture set 0 kept, a new sequence set 1 goes in ahead of the
        // picture set: S0, S1, P0. A set with the same type and id takes the place of the old one,
        // which is then not copied.
        if (!placed && (same || (type == 7 && oldType == 8))) {
            kept += unit;
            placed = true;
        }
        if (!same)
            kept += old;
    }
    // Reached by a new picture set, by a sequence set with no picture set kept, and by the very
    // first set.
    if (!placed)
        kept += unit;
    // Over the limit the new set is refused and the sets kept before stay as they were.
    if (kept.size() > kMaxParameterSetsSize) {
        CountBadPacket("parameter sets too large");
        return;
    }
    m_parameterSets = kept;
}

// The frame's sequence and picture parameter sets become the media's decoder configuration.
void CRTP::TakeParameterSets(CSDP::_media_t* media, const H264FrameKind& kind)
{
    const QByteArray sps = m_frame.mid(kind.spsAt, kind.spsLength);
    const QByteArray pps = m_frame.mid(kind.ppsAt, kind.ppsLength);
    // Stored before ProcH264SPS runs, since that copies the configuration into m_parameterSets
    // when the picture size changes.
    media->decoderConfig = sps + pps;
    media->parameterSets[0] = sps;
    media->parameterSets[1] = pps;
    // Skips the 4-byte start code and the NAL header; ProcH264SPS turns away a length that is then
    // 0 or less.
    ProcH264SPS(media, reinterpret_cast<const unsigned char*>(sps.constData()) + 5, kind.spsLength - 5);
}

void CRTP::ProcH264SPS(CSDP::_media_t* media, const unsigned char* sps, int length)
{
    if (!m_pSps)
        m_pSps = std::make_unique<seq_parameter_set_rbsp_t>();
    int width = m_record.video.width, height = m_record.video.height;
    if (length <= 0 || !find_sps_dimensions(sps, static_cast<unsigned long>(length), m_pSps.get(), &width, &height))
        return;
    if (width == m_record.video.width && height == m_record.video.height)
        return;
    SetPictureSize(media, width, height);
    // With a new picture size the collection starts again from the media's configuration, dropping
    // the sets gathered so far.
    m_parameterSets = media->decoderConfig;
}

void CRTP::SetAudioFormat(int codec, int parameter, int rate)
{
    m_record.mediaType = RTPFrame::MediaAudio;
    m_record.audio.codec = codec;
    // With the same parameter and rate the decoder configuration stays. Otherwise it belongs to
    // the former format and is cleared; the AAC handler then sets its own.
    if (parameter == m_record.audio.parameter && rate == m_record.audio.rate)
        return;
    m_record.audio.parameter = parameter;
    m_record.audio.rate = rate;
    m_record.audio.config = nullptr;
    m_record.audio.configLength = 0;
}

void CRTP::_OnReceiveAudio(CSDP::_media_t* media)
{
    if (m_record.streamType == RTPFrame::StreamPlayback)
        return;
    SetAudioFormat(AudioCodecOf(media->codec), media->codecParameter, media->clockRate);
    // Points straight into the packet without copying, so the bytes last only as long as the
    // packet's own.
    m_record.data = m_packet.GetPayload();
    m_record.length = m_packet.GetPayloadLength();
    UpdateDataTime();
    Deliver();
}

// RFC 3640: the AU headers section names the size of every access unit that follows
// it; each access unit is delivered alone, with the AudioSpecificConfig beside it.
void CRTP::_OnReceiveAudioAAC(CSDP::_media_t* media)
{
    if (m_record.streamType == RTPFrame::StreamPlayback || !m_packet.GetMarker())
        return;
    const int sizeBits = media->aacSizeLength;
    const int indexBits = media->aacIndexLength;
    const int deltaBits = media->aacIndexDeltaLength;
    // The field sizes come from the media description. ReadBits returns 32 bits, so a wider field
    // would lose its upper part.
    if (sizeBits < 0 || sizeBits > kMaxAuFieldBits || indexBits < 0 || indexBits > kMaxAuFieldBits || deltaBits < 0
        || deltaBits > kMaxAuFieldBits) {
        CountBadPacket("unusable AU header sizes");
        return;
    }
    const unsigned char* payload = m_packet.GetPayload();
    const int length = m_packet.GetPayloadLength();
    std::vector<std::pair<int, int>> units; // offset and size of each access unit
    if (sizeBits == 0) {
        // Without a size field the payload has no AU headers and is one access unit as a whole.
        units.emplace_back(0, length);
    } else {
        if (length < 2)
            return void(CountBadPacket("short AU headers"));
        const int headerBits = payload[0] << 8 | payload[1];
        // The header length is in bits and is rounded up to whole bytes: 16 bits take 2 bytes, so
        // the data starts at offset 4.
        int offset = 2 + (headerBits + 7) / 8;
        if (offset > length)
            return void(CountBadPacket("AU headers past the payload"));
        CBitReader bits(payload + 2, size_t(offset - 2));
        // The first AU header holds the index field, later ones the delta field. With 13 size bits
        // and 3 for either, 32 header bits give two units. A rest too short for a whole header is
        // ignored, and as sizeBits is above 0 here the loop moves on each time.
        for (int used = 0; used + sizeBits + (units.empty() ? indexBits : deltaBits) <= headerBits;) {
            const int auxBits = units.empty() ? indexBits : deltaBits;
            const int size = int(bits.ReadBits(sizeBits));
            bits.ReadBits(auxBits);
            used += sizeBits + auxBits;
            // Checked while the units are collected, so a size that runs past the end drops the
            // packet before any of its units is delivered.
            if (size > length - offset)
                return void(CountBadPacket("access unit past the payload"));
            units.emplace_back(offset, size);
            offset += size;
        }
    }
    if (media->codecParameter != m_record.audio.parameter || media->aacSampleRate != m_record.audio.rate) {
        SetAudioFormat(RTPFrame::AudioAac, media->codecParameter, media->aacSampleRate);
        // The record points into this member, which therefore has to hold the bytes until the
        // format changes again.
        m_aacConfig = media->decoderConfig;
        m_record.audio.config = reinterpret_cast<const unsigned char*>(m_aacConfig.constData());
        m_record.audio.configLength = m_aacConfig.size();
    }
    // Set for every packet, because another handler may have used the record since, even if the
    // audio format is the same.
    m_record.mediaType = RTPFrame::MediaAudio;
    m_record.audio.codec = RTPFrame::AudioAac;
    // One call serves all the units, so they share the packet's time.
    UpdateDataTime();
    for (const auto& unit : units) {
        m_record.data = payload + unit.first;
        m_record.length = unit.second;
        Deliver();
    }
}

void CRTP::_OnReceiveMetadata()
{
    m_record.mediaType = RTPFrame::MediaMetadata;
    m_record.data = m_packet.GetPayload();
    m_record.length = m_packet.GetPayloadLength();
    qDebug() << QByteArray::fromRawData(reinterpret_cast<const char*>(m_record.data), m_record.length);
    Deliver();
}
