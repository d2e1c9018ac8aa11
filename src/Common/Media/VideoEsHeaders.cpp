/*
 * Turns H.264 RTP payloads into Annex B units and reads picture sizes out of H.264 and MPEG-4
 * headers. FixRTP_H264Headers picks the handling by NAL type and appends to the caller's frame, so
 * fragments have to arrive in order and go to the same frame. The two size parsers step through
 * the bit fields in stream order. A field without use must still be consumed, or all later ones
 * would be read from the wrong bits.
 */
#include "VideoEsHeaders.h"

#include "CBitReader.h"
#include "ZigzagScan.h"

#include <algorithm>

namespace {

constexpr int kMaxPictureSide = 16384;
constexpr uint32_t kMaxPocCycle = 256;

// Maps the position in the coded order to the index in a matrix stored row by row: the third value
// goes to index 4, the start of the second row.
constexpr int kZigzag4x4[16] = {0, 1, 4, 8, 5, 2, 3, 6, 9, 12, 13, 10, 7, 11, 14, 15};

int NalType(char byte)
{
    return static_cast<unsigned char>(byte) & 0x1F;
}

void AppendNal(QByteArray& frame, const char* nal, int length)
{
    frame.append(kAnnexBStartCode, 4);
    frame.append(nal, length);
}

// Checks every aggregation unit of a STAP-A payload before anything is appended.
bool IsWellFormedStapA(const unsigned char* payload, int length)
{
    // Starts behind the STAP-A header byte. Each unit has a 16-bit size in front, so a unit of 3
    // bytes moves the position from 1 to 6. One or two bytes left at the end are ignored.
    int pos = 1;
    while (length - pos > 2) {
        const int size = payload[pos] << 8 | payload[pos + 1];
        if (size == 0 || size > length - pos - 2)
            return false;
        pos += 2 + size;
    }
    return true;
}

int AppendStapA(QByteArray& frame, const char* payload, int length)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(payload);
    // Checked as a whole first, so a damaged payload leaves the frame as it was.
    if (!IsWellFormedStapA(bytes, length))
        return -1;
    for (int pos = 1; length - pos > 2;) {
        const int size = bytes[pos] << 8 | bytes[pos + 1];
        AppendNal(frame, payload + pos + 2, size);
        pos += 2 + size;
    }
    return 0;
}

int AppendFuA(QByteArray& frame, int* written, const char* payload, int length)
{
    // Needs the FU indicator, the FU header and at least one byte of data.
    if (length < 3)
        return -1;
    const auto header = static_cast<unsigned char>(payload[1]);
    // The start bit marks the first fragment. Only there are the start code and the NAL header
    // written; later fragments just continue the unit.
    if (header & 0x80) {
        frame.append(kAnnexBStartCode, 4);
        // Rebuilds the NAL header from the top three bits of the indicator and the type in the FU
        // header: 0x7C and 0x85 give 0x65, an IDR slice.
        frame.append(char((payload[0] & 0xE0) | (header & 0x1F)));
        *written = length + 3;
    } else {
        *written = length - 2;
    }
    frame.append(payload + 2, length - 2);
    return 0;
}

void ReadScalingList(CBitReader& bits, int32_t* list, int size, const int* scan, int32_t* useDefault)
{
    int last = 8, next = 8;
    for (int i = 0; i < size; ++i) {
        if (next != 0) {
            // Adding 512 keeps the sum positive before the modulo, since the delta's remainder can
            // go down to -255.
            next = (last + bits.ReadSE() % 256 + 512) % 256;
            *useDefault = i == 0 && next == 0;
        }
        // Once next is 0, no more deltas are coded and the last value fills the rest. If that
        // happens at the first entry, the list is filled with 8 and the flag tells that the
        // default matrix applies.
        const int value = next == 0 ? last : next;
        list[scan[i]] = value;
        last = value;
    }
}

void ReadScalingMatrix(CBitReader& bits, int lists, seq_parameter_set_rbsp_t* sps)
{
    // Without a record from the caller the lists are still decoded, into this one, to keep the bit
    // position right.
    seq_parameter_set_rbsp_t ignored;
    seq_parameter_set_rbsp_t* target = sps ? sps : &ignored;
    for (int i = 0; i < lists; ++i) {
        // A list that is not present leaves its entry in the record untouched.
        if (!bits.ReadFlag())
            continue;
        if (i < 6)
            ReadScalingList(bits, target->ScalingList4x4[i], 16, kZigzag4x4, &target->UseDefaultScalingMatrixFlag[i]);
        else
            ReadScalingList(bits, target->ScalingList8x8[i - 6], 64, kZigzag8x8,
                            &target->UseDefaultScalingMatrixFlag[i]);
    }
}

bool HasChromaFields(unsigned profile)
{
    return profile == 100 || profile == 110 || profile == 122 || profile == 244 || profile == 44;
}

// Number of bits needed for values below resolution, at least 1.
int TimeIncrementBits(uint32_t resolution)
{
    int bits = 1;
    // A resolution of 25 has 24 as its largest value, which gives 5 bits; 0 and 1 give 1 bit.
    for (uint32_t v = resolution > 0 ? resolution - 1 : 0; v > 1; v >>= 1)
        ++bits;
    return bits;
}

int FindVolStart(const unsigned char* data, int length)
{
    // Looks for 00 00 01 followed by a byte from 0x20 to 0x2F, with at least one byte behind it.
    for (int pos = 0; length - pos >= 5; ++pos) {
        if (data[pos] == 0 && data[pos + 1] == 0 && data[pos + 2] == 1 && (data[pos + 3] & 0xF0) == 0x20)
            return pos;
    }
    return -1;
}

} // namespace

// Returns 0 when the payload was taken and -1 when not, in which case nothing was appended. The
// byte count in written is set for single units and FU-A fragments; a STAP-A leaves it as it was.
int FixRTP_H264Headers(QByteArray& frame, int* written, const char* payload, int length)
{
    int ignored = 0;
    written = written ? written : &ignored;
    if (!payload || length < 1)
        return -1;
    const int type = NalType(payload[0]);
    if (type >= 1 && type <= 23) {
        AppendNal(frame, payload, length);
        *written = length + 4;
        return 0;
    }
    if (type == 24)
        return AppendStapA(frame, payload, length);
    if (type == 28)
        return AppendFuA(frame, written, payload, length);
    return -1;
}

// Expects data to start at profile_idc, behind the NAL header byte. Returns 1 with the cropped
// size, or 0 with width and height unchanged. Scaling lists go into sps as they are read, so it
// may be altered even when the result is 0.
int find_sps_dimensions(const unsigned char* data, unsigned long length, seq_parameter_set_rbsp_t* sps, int* width,
                        int* height)
{
    if (!data || !width || !height)
        return 0;
    CBitReader bits(data, length);
    const uint32_t profile = bits.ReadBits(8);
    bits.SkipBits(16); // constraint flags and level_idc
    bits.ReadUE();     // seq_parameter_set_id
    uint32_t chromaFormat = 1;
    bool separatePlanes = false;
    if (HasChromaFields(profile)) {
        chromaFormat = bits.ReadUE();
        if (chromaFormat == 3)
            separatePlanes = bits.ReadFlag();
        bits.ReadUE(); // bit_depth_luma_minus8
        bits.ReadUE(); // bit_depth_chroma_minus8
        bits.SkipBits(1);
        if (bits.ReadFlag())
            ReadScalingMatrix(bits, chromaFormat == 3 ? 12 : 8, sps);
    }
    bits.ReadUE(); // log2_max_frame_num_minus4
    const uint32_t pocType = bits.ReadUE();
    if (pocType == 0) {
        bits.ReadUE();
    } else if (pocType == 1) {
        bits.SkipBits(1);
        bits.ReadSE();
        bits.ReadSE();
        const uint32_t cycle = std::min(bits.ReadUE(), kMaxPocCycle);
        // The cap and the overrun check keep a damaged count from running the loop billions of
        // times.
        for (uint32_t i = 0; i < cycle && !bits.IsOverrun(); ++i)
            bits.ReadSE();
    }
    bits.ReadUE(); // max_num_ref_frames
    bits.SkipBits(1);
    // Held in 64 bits because the coded value can be close to 2^32, which the additions and
    // products below would overflow in 32 bits.
    const int64_t widthInMbs = int64_t(bits.ReadUE()) + 1;
    const int64_t heightInMapUnits = int64_t(bits.ReadUE()) + 1;
    const bool frameMbsOnly = bits.ReadFlag();
    if (!frameMbsOnly)
        bits.SkipBits(1); // mb_adaptive_frame_field_flag
    bits.SkipBits(1);     // direct_8x8_inference_flag
    int64_t w = widthInMbs * 16;
    // Without frame-only coding a map unit covers two macroblock rows, 32 lines.
    int64_t h = heightInMapUnits * (frameMbsOnly ? 16 : 32);
    if (bits.ReadFlag()) {
        // Each declarator is evaluated fully before the next, so the four offsets are read in
        // stream order.
        const int64_t left = bits.ReadUE(), right = bits.ReadUE(), top = bits.ReadUE(), bottom = bits.ReadUE();
        const bool monochrome = separatePlanes || chromaFormat == 0;
        const int64_t unitX = monochrome || chromaFormat == 3 ? 1 : 2;
        // For 1080 lines, 68 units give 1088; in 4:2:0 a bottom offset of 4 takes off 2 * 4 = 8.
        // With field coding the step doubles to 4.
        const int64_t unitY = (monochrome || chromaFormat != 1 ? 1 : 2) * (frameMbsOnly ? 1 : 2);
        w -= unitX * (left + right);
        h -= unitY * (top + bottom);
    }
    // The overrun is tested once here, which covers all the reads above.
    if (bits.IsOverrun() || w <= 0 || h <= 0 || w > kMaxPictureSide || h > kMaxPictureSide)
        return 0;
    *width = int(w);
    *height = int(h);
    return 1;
}

// Returns 1 when the header was read. For a shape other than rectangular that happens without
// setting width and height, so the caller has to give them a value beforehand. Either pointer may
// be null.
int mp4_parse_vol(const unsigned char* data, int length, int* width, int* height)
{
    if (!data || length < 5)
        return 0;
    const int start = FindVolStart(data, length);
    if (start < 0)
        return 0;
    CBitReader bits(data + start + 4, size_t(length - start - 4));
    bits.SkipBits(1 + 8); // random_accessible_vol, video_object_type_indication
    uint32_t verid = 1;
    if (bits.ReadFlag()) {
        verid = bits.ReadBits(4);
        bits.SkipBits(3);
    }
    if (bits.ReadBits(4) == 15)
        bits.SkipBits(16); // par_width, par_height
    if (bits.ReadFlag()) {
        bits.SkipBits(3); // chroma_format, low_delay
        if (bits.ReadFlag())
            bits.SkipBits(79);
    }
    const uint32_t shape = bits.ReadBits(2);
    if (shape == 3 && verid != 1)
        bits.SkipBits(4);
    // A marker bit must be 1; a 0 shows that the fields are not where they are expected, so
    // parsing stops.
    if (!bits.ReadFlag())
        return 0;
    const uint32_t resolution = bits.ReadBits(16);
    if (!bits.ReadFlag())
        return 0;
    if (bits.ReadFlag())
        bits.SkipBits(size_t(TimeIncrementBits(resolution)));
    if (shape != 0)
        return bits.IsOverrun() ? 0 : 1;
    bits.SkipBits(1);
    // Width and height have 13 bits each, with a marker bit before each that is skipped.
    const int w = int(bits.ReadBits(13));
    bits.SkipBits(1);
    const int h = int(bits.ReadBits(13));
    if (bits.IsOverrun())
        return 0;
    if (width)
        *width = w;
    if (height)
        *height = h;
    return 1;
}
