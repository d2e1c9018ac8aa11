/*
 * Parses a session description into media records and indexes them by payload type and control
 * URL. SetSDP walks the text once: lines before the first m line fill session defaults, and each m
 * line opens a record that copies them and receives the a and c lines that follow. Static payload
 * types and rtpmap lines choose a record's codec, then fmtp lines fill in that codec's parameters,
 * so line order matters. The lookup maps hold plain pointers to the records, so a new parse
 * invalidates every pointer handed out before.
 */
#include "CSDP.h"

#include "Base64.h"
#include "CBitReader.h"
#include "VideoEsHeaders.h"

#include <QDebug>
#include <QLoggingCategory>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>

namespace {

// The parameter texts of the session description; debug output, off unless enabled
// ("zarrow4.sdp.debug=true" in the logging rules).
Q_LOGGING_CATEGORY(lcSdpParameters, "zarrow4.sdp", QtInfoMsg)

constexpr int kMaxPayloadType = 127;

int Lower(char c)
{
    // The cast is needed because tolower is undefined for negative values other than EOF, which
    // bytes above 127 become where char is signed.
    return std::tolower(static_cast<unsigned char>(c));
}

bool IsDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool StartsWithNoCase(const std::string& text, const char* prefix, size_t from = 0)
{
    const size_t length = std::strlen(prefix);
    // Clamping from to the text size keeps the unsigned subtraction from wrapping when from lies
    // past the end.
    if (text.size() - std::min(from, text.size()) < length)
        return false;
    for (size_t i = 0; i < length; ++i) {
        if (Lower(text[from + i]) != Lower(prefix[i]))
            return false;
    }
    return true;
}

bool EqualsNoCase(const std::string& text, const char* other)
{
    return text.size() == std::strlen(other) && StartsWithNoCase(text, other);
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string Trimmed(const std::string& text)
{
    size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

std::vector<std::string> Tokens(const std::string& text)
{
    // Splitting at runs of spaces and tabs means repeated, leading or trailing blanks give no
    // empty tokens, so callers can use positions in the result as field numbers.
    std::vector<std::string> tokens;
    size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && IsBlank(text[pos]))
            ++pos;
        const size_t start = pos;
        while (pos < text.size() && !IsBlank(text[pos]))
            ++pos;
        if (pos > start)
            tokens.push_back(text.substr(start, pos - start));
    }
    return tokens;
}

// The leading decimal number of text (after blanks), clamped to int; 0 when there is none.
int ToInt(const std::string& text, size_t from = 0)
{
    size_t pos = from;
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    long long value = 0;
    // Clamping at each digit keeps value at or below INT_MAX, so the next multiplication by ten
    // cannot overflow long long. Parsing stops at the first non-digit: "49170/2" gives 49170.
    for (; pos < text.size() && IsDigit(text[pos]); ++pos)
        value = std::min<long long>(value * 10 + (text[pos] - '0'), INT_MAX);
    return static_cast<int>(value);
}

bool IsNumber(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

// The array size is deduced from the target, so a longer text is cut to N - 1 characters and the
// terminating zero still fits.
template <size_t N>
void CopyBounded(char (&target)[N], const std::string& text)
{
    const size_t length = std::min(text.size(), N - 1);
    std::memcpy(target, text.data(), length);
    target[length] = 0;
}

// The value of a format parameter name (with its '='), matched case-insensitively at the
// start of a parameter; the value ends at ';'. False when the parameter is absent.
bool FindParameter(const std::string& params, const char* name, std::string* value)
{
    for (size_t pos = 0; pos < params.size(); ++pos) {
        // Without this test a search for "mode=" would also match inside "packetization-mode=1".
        const bool atStart = pos == 0 || params[pos - 1] == ';' || IsBlank(params[pos - 1]);
        if (!atStart || !StartsWithNoCase(params, name, pos))
            continue;
        const size_t begin = pos + std::strlen(name);
        const size_t end = params.find(';', begin);
        *value = Trimmed(params.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        return true;
    }
    return false;
}

// Decodes Base64 text; empty when it does not decode to at least one byte.
QByteArray DecodeBase64(const std::string& text)
{
    qCDebug(lcSdpParameters, ">>> %s", text.c_str());
    // This copy is handed to base64_decode as its only buffer, so the decoded bytes are read back
    // from it and cut to the returned count, while text stays untouched.
    QByteArray bytes(text.data(), static_cast<int>(text.size()));
    const int count =
        base64_decode(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<unsigned int>(bytes.size()));
    return count > 0 ? bytes.left(count) : QByteArray();
}

QByteArray WithStartCode(const QByteArray& nal)
{
    // The length is given explicitly because an Annex B start code begins with zero bytes, where
    // construction from a zero-terminated string would stop.
    return QByteArray(kAnnexBStartCode, 4) + nal;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    const int lower = Lower(c);
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

QByteArray DecodeHex(const std::string& text)
{
    QByteArray bytes;
    // Two digits make one byte, and a last digit without a partner becomes the high half: "121"
    // gives 0x12 0x10. A bad digit ends the decoding but keeps the bytes before it.
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]);
        const int low = i + 1 < text.size() ? HexDigit(text[i + 1]) : 0;
        if (high < 0 || low < 0) {
            qDebug("AAC Config 에러야~~~~~");
            break;
        }
        bytes.append(static_cast<char>(high << 4 | low));
    }
    return bytes;
}

// Reads 5 bits of object type, 4 of rate index and 4 of channel configuration. The bytes 0x12 0x10
// start with 00010, 0100 and 0010, which gives object type 2, 44100 Hz and 2 channels. Rate and
// channels are stored only once all the bits were there.
void ReadAudioSpecificConfig(const QByteArray& config, CSDP::_media_t* media)
{
    static const int kSampleRates[16] = {96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050,
                                         16000, 12000, 11025, 8000,  7350,  0,     0,     0};
    CBitReader bits(reinterpret_cast<const unsigned char*>(config.constData()), static_cast<size_t>(config.size()));
    media->aacObjectType = static_cast<int>(bits.ReadBits(5));
    const uint32_t index = bits.ReadBits(4);
    // Index 15 announces an explicit 24-bit rate, so 5 + 4 + 24 + 4 = 37 bits are needed, and four
    // bytes hold only 32.
    if (index == 15 && config.size() <= 4)
        return;
    const int rate = index != 15 ? kSampleRates[index] : static_cast<int>(bits.ReadBits(24));
    const int channels = static_cast<int>(bits.ReadBits(4));
    // A configuration cut short leaves what it does not hold.
    if (bits.IsOverrun())
        return;
    media->aacSampleRate = rate;
    media->aacChannels = channels;
}

struct CodecMapping
{
    const char* name;
    int kind;
    int codec;
    int parameter; // -1: unchanged
};

// Names are compared whole and without regard to case. The last column ends up in codecParameter;
// in the G726 rows it is the bit rate the name stands for, so G726-32 gives 32000.
constexpr CodecMapping kCodecs[] = {
    {"MP4V-ES", CSDP::KindVideo, CSDP::CodecMpeg4, -1},
    {"H264", CSDP::KindVideo, CSDP::CodecH264, -1},
    {"H265", CSDP::KindVideo, CSDP::CodecH265, -1},
    {"JPEG", CSDP::KindVideo, CSDP::CodecJpeg, -1},
    {"PCMU", CSDP::KindAudio, CSDP::CodecPcmu, 8000},
    {"PCMA", CSDP::KindAudio, CSDP::CodecPcma, 8000},
    {"G726-16", CSDP::KindAudio, CSDP::CodecG726, 16000},
    {"G726-24", CSDP::KindAudio, CSDP::CodecG726, 24000},
    {"G726-32", CSDP::KindAudio, CSDP::CodecG726, 32000},
    {"G726-40", CSDP::KindAudio, CSDP::CodecG726, 40000},
    {"mpeg4-generic", CSDP::KindAudio, CSDP::CodecAac, -1},
    {"vnd.onvif.metadata", CSDP::KindMetadata, CSDP::CodecMetadata, -1},
};

// The codec of an encoding name; false for a name the table does not know.
bool LookUpCodec(const std::string& name, CodecMapping* mapping)
{
    for (const CodecMapping& entry : kCodecs) {
        if (EqualsNoCase(name, entry.name)) {
            *mapping = entry;
            return true;
        }
    }
    // Linear PCM: L8, L16, L20, L24 ...
    if (name.size() > 1 && Lower(name[0]) == 'l' && IsNumber(name.substr(1))) {
        *mapping = {nullptr, CSDP::KindAudio, CSDP::CodecLinearPcm, ToInt(name, 1)};
        return true;
    }
    return false;
}

// Position of a payload type in the media's format list; -1 when it is not listed.
int FormatIndex(const CSDP::_media_t* media, int payloadType)
{
    const auto it = std::find(media->payloadTypes.begin(), media->payloadTypes.end(), payloadType);
    return it == media->payloadTypes.end() ? -1 : static_cast<int>(it - media->payloadTypes.begin());
}

// True when the mapping of payloadType may set the media's codec: the first listed
// format with a known mapping decides.
bool MayDecideCodec(const CSDP::_media_t* media, int payloadType)
{
    const int index = FormatIndex(media, payloadType);
    if (index < 0)
        return false;
    // The lower list position wins. With formats 96 97, a mapping of 97 sets the codec at first, a
    // later one of 96 replaces it, and another of 97 is then refused. Equality lets the deciding
    // type be mapped again, as when an rtpmap line repeats a static type.
    return media->codecPayloadType < 0 || index <= FormatIndex(media, media->codecPayloadType);
}

void ApplyStaticPayloadType(CSDP::_media_t* media, int payloadType)
{
    // Types are offered in list order, so the first static one in the list is taken. An rtpmap
    // line for a type listed before it can still replace the choice later.
    if (!MayDecideCodec(media, payloadType) || media->codecPayloadType >= 0)
        return;
    switch (payloadType) {
    case 0:
    case 8:
        media->kind = CSDP::KindAudio;
        media->codec = payloadType == 0 ? CSDP::CodecPcmu : CSDP::CodecPcma;
        media->codecParameter = 16;
        media->clockRate = 8000;
        break;
    case 26:
        media->kind = CSDP::KindVideo;
        media->codec = CSDP::CodecJpeg;
        break;
    default:
        return;
    }
    media->codecPayloadType = payloadType;
}

// The value lists the sets separated by commas: the first is stored as SPS, the second as PPS, and
// further ones are ignored. If the SPS does not decode, the record stays as it was; if the PPS is
// missing or does not decode, the SPS is kept alone.
void ApplyH264Parameters(const std::string& params, CSDP::_media_t* media)
{
    std::string sets;
    if (!FindParameter(params, "sprop-parameter-sets=", &sets))
        return;
    const size_t comma = sets.find(',');
    const QByteArray sps = DecodeBase64(sets.substr(0, comma));
    if (sps.isEmpty())
        return;
    media->decoderConfig = WithStartCode(sps);
    media->parameterSets[0] = WithStartCode(sps);
    if (comma == std::string::npos)
        return;
    const size_t next = sets.find(',', comma + 1);
    const size_t ppsLength = next == std::string::npos ? std::string::npos : next - comma - 1;
    const QByteArray pps = DecodeBase64(sets.substr(comma + 1, ppsLength));
    if (pps.isEmpty())
        return;
    media->decoderConfig += WithStartCode(pps);
    media->parameterSets[1] = WithStartCode(pps);
}

void ApplyH265Parameters(const std::string& params, CSDP::_media_t* media)
{
    static const char* const kSets[3] = {"sprop-vps=", "sprop-sps=", "sprop-pps="};
    std::string value;
    for (int i = 0; i < 3; ++i) {
        if (!FindParameter(params, kSets[i], &value))
            continue;
        const QByteArray set = DecodeBase64(value);
        if (set.isEmpty())
            continue;
        // Each set has its own parameter, so they are appended one at a time; the order of kSets
        // puts VPS before SPS before PPS however the text orders them.
        media->decoderConfig += WithStartCode(set);
        media->parameterSets[i] = WithStartCode(set);
    }
    // One positive value is enough to set the flag; a parameter that is absent, zero or not a
    // number leaves it alone.
    for (const char* name : {"sprop-max-don-diff=", "sprop-depack-buf-nalus="}) {
        if (FindParameter(params, name, &value) && ToInt(value) > 0)
            media->decodingOrderNumbers = true;
    }
}

// A field changes only when its parameter is present. Unlike the H.264 and H.265 sets, the config
// bytes are stored without a start code, since they are an AudioSpecificConfig and not a NAL unit.
void ApplyAacParameters(const std::string& params, CSDP::_media_t* media)
{
    std::string value;
    if (FindParameter(params, "mode=", &value))
        CopyBounded(media->aacMode, value);
    if (FindParameter(params, "config=", &value)) {
        media->decoderConfig = DecodeHex(value);
        ReadAudioSpecificConfig(media->decoderConfig, media);
    }
    if (FindParameter(params, "sizelength=", &value))
        media->aacSizeLength = ToInt(value);
    if (FindParameter(params, "indexlength=", &value))
        media->aacIndexLength = ToInt(value);
    if (FindParameter(params, "indexdeltalength=", &value))
        media->aacIndexDeltaLength = ToInt(value);
    if (FindParameter(params, "bitrate=", &value))
        media->codecParameter = ToInt(value);
}

} // namespace

CSDP::CSDP() = default;

CSDP::CSDP(const char* text)
{
    // Parsing runs before a caller can reach SetControlAddr; a description that needs a base URL
    // has to go through SetSDP afterwards.
    SetSDP(text);
}

CSDP::~CSDP() = default;

void CSDP::Clear()
{
    // m_baseUrl is left out on purpose of order: SetSDP clears first and still needs the address
    // set before it. The records and both maps must be emptied together, because the maps point at
    // the records.
    m_session = Session();
    m_media.clear();
    m_payloadMap.clear();
    m_controlMap.clear();
}

// Call this before SetSDP: control URLs are built during parsing and are not rebuilt when the base
// changes. Null keeps the earlier base.
void CSDP::SetControlAddr(const char* url)
{
    if (url)
        m_baseUrl = url;
}

// The record stays owned by this object, so the pointer is good only until the next Clear or
// SetSDP. An index out of range gives null.
CSDP::_media_t* CSDP::GetMedia(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_media.size())
        return nullptr;
    return m_media[static_cast<size_t>(index)].get();
}

CSDP::_media_t* CSDP::GetMediaFmt(int payloadType) const
{
    const auto it = m_payloadMap.find(payloadType);
    return it == m_payloadMap.end() ? nullptr : it->second;
}

CSDP::_media_t* CSDP::GetMedia(const char* controlUrl) const
{
    if (!controlUrl)
        return nullptr;
    // The key is the URL as HandleControl resolved it, compared exactly, not the raw text of the
    // attribute.
    const auto it = m_controlMap.find(controlUrl);
    return it == m_controlMap.end() ? nullptr : it->second;
}

void CSDP::SetSDP(const char* text)
{
    Clear();
    if (!text)
        return;
    // Each m line takes two channel numbers, as interleaved RTP and RTCP do: the first media
    // starts at 0, the second at 2, the third at 4.
    int channelBase = 0;
    _media_t* current = nullptr;
    const char* line = text;
    while (*line) {
        const size_t length = std::strcspn(line, "\r\n");
        const std::string content(line, length);
        line += length;
        // Skipping the whole run of line ends treats CR LF, a lone CR or LF and blank lines alike.
        while (*line == '\r' || *line == '\n')
            ++line;
        if (content.size() < 2)
            continue;
        // Drops the type letter and the character after it; the size check above keeps substr in
        // range, and a two-character line gives an empty body.
        const std::string body = content.substr(2);
        switch (content[0]) {
        case 'm': {
            auto media = std::make_unique<_media_t>();
            media->channelBase = channelBase;
            channelBase += 2;
            // Moving the unique_ptr into m_media passes on ownership but not the record's address,
            // so current stays usable while later lines are read.
            current = media.get();
            m_media.push_back(std::move(media));
            HandleMLine(body, current);
            break;
        }
        case 'a':
            HandleALine(body, current);
            break;
        case 'c':
            HandleCLine(body, current);
            break;
        default:
            break;
        }
    }
}

void CSDP::HandleMLine(const std::string& text, _media_t* media)
{
    // Session values are copied as defaults at this point; the media's own a and c lines then
    // overwrite or extend the copies.
    media->controlUrl = m_session.control;
    CopyBounded(media->connectionAddress, m_session.address);
    media->ttl = m_session.ttl;
    media->addressCount = static_cast<int>(m_session.addressCount);
    const std::vector<std::string> tokens = Tokens(text);
    if (!tokens.empty())
        CopyBounded(media->mediaType, tokens[0]);
    if (tokens.size() > 1) {
        media->port = ToInt(tokens[1]);
        // A port field of "49170/2" gives port 49170 and count 2; without a slash the count is 1.
        const size_t slash = tokens[1].find('/');
        media->portCount = slash == std::string::npos ? 1 : ToInt(tokens[1], slash + 1);
    }
    if (tokens.size() > 2)
        CopyBounded(media->protocol, tokens[2]);
    for (size_t i = 3; i < tokens.size(); ++i) {
        // Formats that are not plain numbers, such as "*", are skipped. A very long digit string
        // is clamped by ToInt and so still fails the upper bound.
        if (!IsNumber(tokens[i]) || ToInt(tokens[i]) > kMaxPayloadType)
            continue;
        const int payloadType = ToInt(tokens[i]);
        // The type must be in the list before the next call, because MayDecideCodec refuses types
        // it cannot find there.
        media->payloadTypes.push_back(static_cast<uint16_t>(payloadType));
        ApplyStaticPayloadType(media, payloadType);
        m_payloadMap.emplace(payloadType, media);
    }
}

void CSDP::HandleALine(const std::string& text, _media_t* media)
{
    // Control is the one attribute read before the first m line, when media is null; rtpmap and
    // fmtp need a record to write to.
    if (StartsWithNoCase(text, "control:"))
        HandleControl(text.substr(8), media);
    else if (media && StartsWithNoCase(text, "rtpmap:"))
        HandleRtpmap(text.substr(7), media);
    else if (media && StartsWithNoCase(text, "fmtp:"))
        HandleFmtp(text.substr(5), media);
}

void CSDP::HandleControl(const std::string& value, _media_t* media)
{
    // At session level "*" names the description's own URL, so it is not stored as a prefix for
    // the media.
    if (!media) {
        if (value.empty() || value[0] != '*')
            m_session.control = value;
        return;
    }
    // An empty value becomes 0, which is neither letter, digit nor slash. The cast keeps isalpha
    // and isdigit defined for bytes above 127.
    const unsigned char first = value.empty() ? 0 : static_cast<unsigned char>(value[0]);
    if (StartsWithNoCase(value, "rtsp://")) {
        media->controlUrl = value;
    } else if (std::isalpha(first)) {
        // A relative name replaces the inherited session control with one built on the base URL,
        // with exactly one slash added if the base lacks it: base "cam" and "trackID=1" give
        // "cam/trackID=1".
        media->controlUrl = m_baseUrl;
        if (!m_baseUrl.empty() && m_baseUrl.back() != '/')
            media->controlUrl += '/';
        media->controlUrl += value;
    } else if (std::isdigit(first) || first == '/') {
        media->controlUrl = value;
    } else if (!m_session.control.empty() && m_session.control.back() == '/') {
        media->controlUrl += value[0] == '/' ? value.substr(1) : value;
    } else {
        media->controlUrl += first == '/' ? value : "/" + value;
    }
    m_controlMap.emplace(media->controlUrl, media);
}

void CSDP::HandleRtpmap(const std::string& value, _media_t* media)
{
    const int payloadType = ToInt(value);
    const size_t blank = value.find_first_of(" \t");
    if (FormatIndex(media, payloadType) < 0 || blank == std::string::npos)
        return;
    const std::string mapping = Trimmed(value.substr(blank));
    const size_t slash = mapping.find('/');
    const std::string name = mapping.substr(0, slash);
    CodecMapping codec;
    const bool known = LookUpCodec(name, &codec);
    // A known name must pass the list-order rule. An unknown one is recorded only while no codec
    // is decided, so it cannot overwrite the name and clock rate of a format in use.
    if (known ? !MayDecideCodec(media, payloadType) : media->codecPayloadType >= 0)
        return;
    CopyBounded(media->encodingName, name);
    // "L16/44100/2" gives 44100, since ToInt stops at the second slash; the channel count is not
    // read.
    media->clockRate = slash == std::string::npos ? 0 : ToInt(mapping, slash + 1);
    if (!known)
        return;
    media->kind = codec.kind;
    media->codec = codec.codec;
    media->codecPayloadType = payloadType;
    if (codec.parameter >= 0)
        media->codecParameter = codec.parameter;
}

void CSDP::HandleFmtp(const std::string& value, _media_t* media)
{
    const int payloadType = ToInt(value);
    const size_t blank = value.find_first_of(" \t");
    // Parameters count only for the payload type that decided the codec, so they take effect only
    // after that type's rtpmap line; those of other listed formats are ignored.
    if (payloadType != media->codecPayloadType || blank == std::string::npos)
        return;
    const std::string params = value.substr(blank + 1);
    switch (media->codec) {
    case CodecH265:
        ApplyH265Parameters(params, media);
        break;
    case CodecH264:
        ApplyH264Parameters(params, media);
        break;
    case CodecAac:
        ApplyAacParameters(params, media);
        break;
    default:
        break;
    }
    qCDebug(lcSdpParameters, ">>> %s", params.c_str());
}

void CSDP::HandleCLine(const std::string& text, _media_t* media)
{
    const std::vector<std::string> tokens = Tokens(text);
    if (tokens.size() < 3)
        return;
    const std::string& field = tokens[2];
    const size_t slash = field.find('/');
    const std::string address = field.substr(0, slash);
    // A field of the form address/127/3 gives TTL 127 and address count 3; a part that is absent
    // is stored as 0.
    const size_t second = slash == std::string::npos ? std::string::npos : field.find('/', slash + 1);
    const int ttl = slash == std::string::npos ? 0 : ToInt(field, slash + 1);
    const int count = second == std::string::npos ? 0 : ToInt(field, second + 1);
    if (media) {
        CopyBounded(media->connectionAddress, address);
        media->ttl = ttl;
        media->addressCount = count;
    } else {
        CopyBounded(m_session.address, address);
        m_session.ttl = static_cast<uint8_t>(ttl);
        m_session.addressCount = static_cast<uint32_t>(count);
    }
}
