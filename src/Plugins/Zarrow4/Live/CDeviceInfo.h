#pragma once

#include <QString>

// A camera's live status texts as the device checker last read them.
struct CDeviceInfo
{
    QString strVideoCodec;
    QString strResolution;
    QString strFrameRate;
    QString strBitRate;
    QString strRecording; // nothing reads the recording state of a camera: stays empty
    QString strReserved1;
    QString strReserved2;
    QString strReserved3;
    QString strFirmware;
};
