#pragma once

#include "Timeb64.h"

#include <QString>

#include <cstring>

namespace KUV {

// One device event as the event manager queues it.
struct _META_INFO_T
{
    static constexpr int kDataBytes = 144;

    unsigned int nEventCode = 0;
    QString strDeviceGuid;
    __timeb64 time{};
    qint64 nReserved = 0;
    // The start of the reporter's event data; the rest is zero.
    unsigned char data[kDataBytes]{};
    bool bReserved1 = false;
    bool bReserved2 = false;
    QString strText;

    // The first word of the event data: the event's number.
    quint32 FirstWord() const
    {
        quint32 word = 0;
        std::memcpy(&word, data, sizeof(word));
        return word;
    }
};

} // namespace KUV
