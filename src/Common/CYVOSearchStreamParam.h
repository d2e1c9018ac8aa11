#pragma once

#include "ISerializable.h"

#include <QString>
#include <QtGlobal>

// One recorded stream of a search session, handed to the plug-in as a "StreamInfo" document.
class CYVOSearchStreamParam : public ISerializable
{
public:
    void GetObjectData(CSerializationInfo& info) override;
    void SetObjectData(CSerializationInfo& info) override;

    int nStreamDataType = 0;
    int nChannel = -1;
    // Start of the stream as seconds since 1970-01-01T00:00:00 UTC.
    qint64 nPlaybackTime = 0;
    QString strProtocol = QStringLiteral("TCP");
};
