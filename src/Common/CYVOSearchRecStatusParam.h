#pragma once

#include "ISerializable.h"

#include <QDateTime>
#include <QtGlobal>

#include <vector>

// A recording status query and its answer ("RecordStatus").
class CYVOSearchRecStatusParam : public ISerializable
{
public:
    void GetObjectData(CSerializationInfo& info) override;
    void SetObjectData(CSerializationInfo& info) override;
    virtual void CopyFrom(const CYVOSearchRecStatusParam& other);

    int nChannel = -1;
    int nStatusUnit = 0;
    // Written as an unsigned 32-bit count of seconds since 1970 UTC.
    QDateTime dtRequestTime;
    int nOverlapID = -1;
    bool bRead = false;
    int nRange = 0;
    std::vector<quint16> listStatus;
};
