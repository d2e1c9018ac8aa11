/*
 * Reads little fields out of the raw login and packet bytes kept for a connection, and filters
 * packets by type; a negative code matches every code.
 */
#include "CRecorderRecord.h"

#include "CRecorderWire.h"

uint32_t CRecorderRecord::ConnectionClass() const
{
    return CRecorderWire::Get32(login, 40);
}

QVector<QByteArray> CRecorderRecord::Packets(uint32_t type, int code) const
{
    QVector<QByteArray> found;
    for (const QByteArray& packet : packets) {
        if (CRecorderWire::Get32(packet, 8) == type && (code < 0 || CRecorderWire::Get32(packet, 12) == uint32_t(code)))
            found.append(packet);
    }
    return found;
}
