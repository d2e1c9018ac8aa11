#pragma once

#include "ArModelDefineUtilV2.h"
#include "DeviceInfo.h"

#include <QString>

class QDeviceInfo;
struct _STREAMINFO;

// Turns a device description from the discovery library into a device record: model type,
// device type, catalogue ids, streams and, for a recorder, one child record per channel.
// The model catalogue is read on first use and kept.
class CDeviceTyping
{
public:
    struct Options {
        bool copyVideoAnalytics = false;  // the description's video-analytics kind and text
        bool markStreams = false;         // the stream list chooses the high and low stream
    };

    // The catalogue beside the program.
    CDeviceTyping();
    explicit CDeviceTyping(Options options);
    CDeviceTyping(Options options, const QString& cataloguePath);

    // "ModelList.xml" beside the program.
    static QString DefaultCataloguePath();

    // A new record; null when the catalogue cannot be read or the model is not supported.
    TySpDeviceInfo ConvertDeviceInfo(QDeviceInfo* description);
    // Fills an existing record (its address stays); false, with nothing changed, when the
    // catalogue cannot be read or either is null.
    bool SetDeviceInfo(const TySpDeviceInfo& record, QDeviceInfo* description);
    // The streams, the options and the PTZ service of a camera's description, nothing else.
    void SetMedia(const TySpDeviceInfo& record, QDeviceInfo* description) const;
    // Types the working record; JV_DEVICE_TYPE_UNKNOWN when the catalogue cannot be read or
    // the model is not supported.
    JV_DEVICE_TYPE DeviceTypeFromDeviceInfo(const TySpDeviceInfo& working, QDeviceInfo* description, bool onvif);

    // Copies the connection and typing data of source into target.
    static void SetDeviceInfo(const TySpDeviceInfo& target, const TySpDeviceInfo& source);
    // Rebuilds the recorder's child records, one per channel; false for a null record.
    static bool AddChildDevice(const TySpDeviceInfo& recorder);
    static _DEVICE_STREAM_INFO StreamRecord(const _STREAMINFO& stream);
    // The device service of an ONVIF device at host and its web port, the port left out
    // when it is the scheme's own.
    static QString OnvifServiceUri(bool ssl, const QString& host, unsigned int port);

private:
    bool LoadCatalogue();
    // The catalogue's model type of the model, else (when ownTypeCounts) the one the ONVIF
    // search gave the description, else the one its "model_type" value stands for.
    QString ResolveModelType(QDeviceInfo& description, bool ownTypeCounts) const;
    // Sets the type and catalogue ids of the record's model type; false for a model type
    // outside the table on a device without exactly one channel (nothing set then).
    static bool ApplyModelType(DEVICE_INFO& record, unsigned int channels);
    void Fill(const TySpDeviceInfo& record, QDeviceInfo& description) const;
    static void SetOptions(DEVICE_INFO& record, const QDeviceInfo& description);
    void AddStreams(DEVICE_INFO& record, QDeviceInfo& description) const;

    Options m_options;
    QString m_strCataloguePath;
    ArModelDefineUtilV2 m_catalogue;
};
