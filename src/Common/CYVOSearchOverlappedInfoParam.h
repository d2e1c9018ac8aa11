#pragma once

#include "ISerializable.h"

#include <QDateTime>
#include <QtGlobal>

#include <list>

// The overlapped (repeated-time) sections at a time, asked for and answered ("OverlappedInfo").
class CYVOSearchOverlappedInfoParam : public ISerializable
{
public:
    void GetObjectData(CSerializationInfo& info) override;
    void SetObjectData(CSerializationInfo& info) override;
    virtual void CopyFrom(const CYVOSearchOverlappedInfoParam& other);

    QDateTime dtPlaybackTime;
    bool bDst = true;
    // Section identifiers are 8 bits wide; reading keeps the low 8 bits of each value.
    std::list<quint8> listOverlappedIDs;
};
