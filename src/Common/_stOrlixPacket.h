#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// The relay lookup packet: a 6-byte head (magic, type, result code, payload
// length), then a payload scrambled with a running key. Integers are
// little-endian. Used by the recorder plug-in and by the program's own lookup.
struct _stOrlixPacket {
    static constexpr uint16_t kMagic = 0x6AF1;
    static constexpr uint8_t kTypeLookup = 4;
    static constexpr size_t kHeadSize = 6;
    static constexpr size_t kLookupPayloadSize = 17;
    static constexpr size_t kLookupFieldSize = 8;
    static constexpr size_t kRequestSize = 76;
    // The largest reply a receiver buffers; a longer one is refused.
    static constexpr size_t kMaxReplySize = 4096;

    enum ParseResult { NeedMore, Refused, Complete };

    uint8_t nType = 0;
    uint8_t nResult = 0;
    QByteArray payload;           // unscrambled

    // XORs count bytes with the key sequence start, start - 1, start - 2, ...
    static void Scramble(uint8_t* bytes, size_t count, uint8_t start);
    // The 76-byte lookup request: id and password cut to 8 bytes each, zero-filled.
    static QByteArray LookupRequest(const QByteArray& id, const QByteArray& password, uint8_t scrambleStart);

    // Reads one packet from the start of bytes into this record. NeedMore while
    // the head or payload is incomplete; Refused when the magic is wrong or the
    // packet exceeds kMaxReplySize. used is the packet's size when Complete.
    ParseResult Parse(const uint8_t* bytes, size_t size, uint8_t scrambleStart, size_t& used);

    // "a.b.c.d" from the first four payload bytes of a reply with result 0; empty
    // when the result is not 0, the payload is short, or the address is
    // 0.0.0.0, broadcast or multicast.
    QString Address() const;
    // The text of the result code; codes above 10 leave text as it is.
    void GetErrorCodeString(QString& text) const;
};
