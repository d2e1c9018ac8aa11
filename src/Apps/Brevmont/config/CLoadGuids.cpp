#include "CLoadGuids.h"

#include <QUuid>

CLoadGuids::CLoadGuids() : m_random(QRandomGenerator::securelySeeded()) {}

QString CLoadGuids::Next()
{
    quint32 words[4];
    m_random.fillRange(words);
    // The version and variant bits of a random UUID, as RFC 4122 sets them.
    const auto half = [](quint32 word) { return static_cast<ushort>(word & 0xffff); };
    const auto byte = [](quint32 word, int shift) { return static_cast<uchar>((word >> shift) & 0xff); };
    const QUuid uuid(words[0], half(words[1]), static_cast<ushort>((half(words[1] >> 16) & 0x0fff) | 0x4000),
                     static_cast<uchar>((byte(words[2], 0) & 0x3f) | 0x80), byte(words[2], 8), byte(words[2], 16),
                     byte(words[2], 24), byte(words[3], 0), byte(words[3], 8), byte(words[3], 16), byte(words[3], 24));
    return uuid.toString();
}
