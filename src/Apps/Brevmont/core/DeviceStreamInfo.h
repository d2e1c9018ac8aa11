#pragma once

#include <QMetaType>
#include <QString>

// One stream of a device as its stream list describes it.
struct _DEVICE_STREAM_INFO
{
    QString strName{QLatin1String("")};
    QString strResolution{QLatin1String("")};
    QString strCodec;
    int nCodecID = 0;
    unsigned char ucFrameRate = 0;
    unsigned int nBitRate = 0;
    unsigned char ucGop = 0;
    unsigned char ucStreamID = 0;
    unsigned char ucChannelID = 0;
};

Q_DECLARE_METATYPE(_DEVICE_STREAM_INFO)
