#pragma once

#include "Scoutra/ScoutraExport.h"
#include "Scoutra/ScoutraRecords.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

// The full description of one device: read from the key=value text a device serves, or
// filled by the ONVIF search. The program reads the members directly.
class SCOUTRA_EXPORT QDeviceInfo : public QObject {
    Q_OBJECT
public:
    // The stream table's size: its keys are the low byte of a stream index.
    static constexpr int kMaxStreams = 256;

    explicit QDeviceInfo(QObject* parent);
    ~QDeviceInfo() override;

    // Fills the members from the text, whatever it holds; true only when it is a description:
    // text that gives at least one of the keys the description is read from. The text is read
    // as Latin-1, so a name in another encoding is kept, not refused.
    bool readDeviceInfo(QByteArray text);
    bool setDeviceInfo();
    void setUserAuthentication(QString user, QString password);
    // Keeps an entry that exists already under the low byte of index.
    void setStreamInfo(unsigned short index, _STREAMINFO stream);
    // Copies every field of the stream.
    bool getStreamInfo(unsigned short index, _STREAMINFO& stream)
    {
        const auto it = m_mapStreamInfo.constFind(static_cast<unsigned char>(index));
        if (it == m_mapStreamInfo.constEnd())
            return false;
        stream.strUri = it->strUri;
        stream.strResolution = it->strResolution;
        stream.strCodec = it->strCodec;
        stream.nReserved = it->nReserved;
        stream.nRateControl = it->nRateControl;
        stream.ucFrameRate = it->ucFrameRate;
        stream.nBitrate = it->nBitrate;
        stream.ucGop = it->ucGop;
        stream.ucStreamIndex = it->ucStreamIndex;
        stream.ucChannel = it->ucChannel;
        return true;
    }
    QString getParamValueToString(QString key, QString defaultValue);
    int getParamValueToNumber(QString key, int defaultValue);
    void SetStringModelType(QString const& type);
    QString GetStringModelType();

    QString m_strAddress;
    QString m_strZeroConfAddress;
    QString m_strDeviceName;
    QString m_strModel;
    QString m_strUserID;
    QString m_strPassword;
    QString m_strMAC;
    QString m_strMACDecimal;
    QString m_strMACAddress;
    QString m_strFisheyeLensModel;
    int32_t m_nFisheyeLensModelCode = 0;
    QString m_strPTZOption;
    QString m_strPtzServiceUri;        // ONVIF: the device's PTZ service, empty without one
    QString m_strOptions;
    QString m_strSeries;
    QString m_strFirmware;
    QString m_strManufacturer;
    QString m_strModelType;
    int32_t m_nVAType = 0;             // 0 none, 1 vca_option, 2 va_iv_option
    QString m_strVAOption;
    uint16_t m_usStreamPort = 554;
    uint16_t m_usHttpPort = 80;
    uint16_t m_usHttpsPort = 443;
    uint16_t m_usSecondaryPort = 7000;
    int32_t m_nModelTypeFlag = 0;      // 1 when m_strModelType names the model type
    int32_t m_nDeviceKind = 0;         // 0 camera, 1 recorder
    QMap<unsigned char, _STREAMINFO> m_mapStreamInfo;
    bool m_bSSL = false;
    bool m_bPTZ = false;
    bool m_bFisheye = false;
    int32_t m_nVersion = 0;
    int32_t m_nTotalChannel = 0;
    int32_t m_nTotalStream = 0;
    QMap<QString, QVariant> m_mapParam;
    int32_t m_nResult = 0;

private:
    void ReadCommon();
    void ReadRecorder();
    void ReadCamera();
    void ReadMac();
    void ReadStreams();
    void ReadPtzOption(const QStringList& words);
    void ReadFisheye(const QStringList& words);
    // Each notes in m_bKeyRead that the description gave the key asked for.
    bool Has(const QString& key) const;
    QString Value(const QString& key, const QString& defaultValue = QString()) const;
    qint64 Number(const QString& key, qint64 defaultValue) const;

    mutable bool m_bKeyRead = false;
};
