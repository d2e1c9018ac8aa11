#include "CLoadGuids.h"

#include <algorithm>

CLoadGuids::CLoadGuids(int count) : m_random(QRandomGenerator::securelySeeded())
{
    m_ordered.reserve(size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        m_ordered.push_back(Random());
    // Field by field, as the text's hexadecimal digits read.
    std::sort(m_ordered.begin(), m_ordered.end(), [](const QUuid& a, const QUuid& b) {
        if (a.data1 != b.data1)
            return a.data1 < b.data1;
        if (a.data2 != b.data2)
            return a.data2 < b.data2;
        if (a.data3 != b.data3)
            return a.data3 < b.data3;
        return std::lexicographical_compare(std::begin(a.data4), std::end(a.data4), std::begin(b.data4),
                                            std::end(b.data4));
    });
}

QString CLoadGuids::Next()
{
    return (m_nNext < m_ordered.size() ? m_ordered[m_nNext++] : Random()).toString();
}

QUuid CLoadGuids::Random()
{
    quint32 words[4];
    m_random.fillRange(words);
    // The version and variant bits of a random UUID, as RFC 4122 sets them.
    const auto half = [](quint32 word) { return static_cast<ushort>(word & 0xffff); };
    const auto byte = [](quint32 word, int shift) { return static_cast<uchar>((word >> shift) & 0xff); };
    return QUuid(words[0], half(words[1]), static_cast<ushort>((half(words[1] >> 16) & 0x0fff) | 0x4000),
                 static_cast<uchar>((byte(words[2], 0) & 0x3f) | 0x80), byte(words[2], 8), byte(words[2], 16),
                 byte(words[2], 24), byte(words[3], 0), byte(words[3], 8), byte(words[3], 16), byte(words[3], 24));
}
