#include "CCodecJpeg.h"

#include "Corvix/Corvix.h"
#include "JpegSegments.h"
#include "RtpJpegHeader.h"

#include <cstring>
#include <initializer_list>

namespace Corvix {

namespace {

constexpr char kEndOfImage[2] = {char(0xFF), char(0xD9)};

unsigned char* Put(unsigned char* out, std::initializer_list<unsigned char> bytes)
{
    for (unsigned char b : bytes)
        *out++ = b;
    return out;
}

unsigned char High(int value)
{
    return static_cast<unsigned char>(value >> 8);
}

unsigned char Low(int value)
{
    return static_cast<unsigned char>(value);
}

} // namespace

int CCodecJpeg::GetCodec() const
{
    return CORVIX_VIDEO_JPEG;
}

int CCodecJpeg::MakeHeader(unsigned char* out, int type, int width, int height, const unsigned char* lumaTable,
                           const unsigned char* chromaTable, unsigned short restartInterval)
{
    unsigned char* at = Put(out, {0xFF, 0xD8});
    at = WriteJpegQuantTable(at, 0, lumaTable);
    at = WriteJpegQuantTable(at, 1, chromaTable);
    at = WriteJpegHuffmanTables(at);
    // Types 0 and 64 are 4:2:2, the others 4:2:0.
    const unsigned char sampling = (type & 1) ? 0x22 : 0x21;
    at = Put(at, {0xFF, 0xC0, 0x00, 0x11, 0x08, High(height), Low(height), High(width), Low(width), 0x03, 0x00,
                  sampling, 0x00, 0x01, 0x11, 0x01, 0x02, 0x11, 0x01});
    if (restartInterval != 0)
        at = Put(at, {0xFF, 0xDD, 0x00, 0x04, High(restartInterval), Low(restartInterval)});
    at = Put(at, {0xFF, 0xDA, 0x00, 0x0C, 0x03, 0x00, 0x00, 0x01, 0x11, 0x02, 0x11, 0x00, 0x3F, 0x00});
    return int(at - out);
}

bool CCodecJpeg::RecvStream(const RTP_HDR* hdr, const unsigned char* payload, int length, QByteArray& frame,
                            int& width, int& height, bool& keyFrame, bool& parameterSet)
{
    parameterSet = false;
    RtpJpegHeader header;
    if (!ReadRtpJpegHeader(payload, length, &header))
        return false;
    if (header.fragmentOffset == 0) {
        unsigned char jpeg[kHeaderSizeWithRestart];
        const unsigned char* tables = m_tables.Select(header, payload);
        const int size = MakeHeader(jpeg, header.type, header.width, header.height, tables,
                                    tables + CRtpJpegTables::kSize / 2,
                                    static_cast<unsigned short>(header.restartInterval));
        frame = QByteArray(reinterpret_cast<const char*>(jpeg), size);
        width = header.width;
        height = header.height;
    } else if (frame.isEmpty()) {
        return false; // the frame's first packet is missing
    }
    frame.append(reinterpret_cast<const char*>(payload) + header.headerLength, length - header.headerLength);
    if (hdr && hdr->Marker()) {
        keyFrame = true;
        if (!frame.endsWith(QByteArray::fromRawData(kEndOfImage, 2)))
            frame.append(kEndOfImage, 2);
    }
    return true;
}

} // namespace Corvix
