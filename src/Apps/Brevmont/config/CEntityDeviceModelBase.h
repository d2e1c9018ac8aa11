#pragma once

#include "CEntityOf.h"

#include <QString>

// One device model of the catalogue: the entries it refers to, channel counts, ports, flags
// and the connection parameter text of a camera or recorder model.
class CEntityDeviceModelBase : public CEntityOf<CEntityDeviceModelBase>
{
public:
    explicit CEntityDeviceModelBase(IDataStore* store = nullptr) : CEntityOf(store) {}

    static QString EntryName() { return QStringLiteral("DeviceModel"); }

    qint64 GetKey() const override { return GetDeviceModelID(); }
    void SetKey(qint64 key) override { SetDeviceModelID(key); }

    virtual qint64 GetDeviceModelID() const { return m_nDeviceModelID; }
    virtual void SetDeviceModelID(qint64 value) { m_nDeviceModelID = value; }
    virtual QString GetName() const { return m_strName; }
    virtual void SetName(const QString& value) { m_strName = value; }
    virtual qint64 GetManufactureID() const { return m_nManufactureID; }
    virtual void SetManufactureID(qint64 value) { m_nManufactureID = value; }
    virtual qint64 GetProtocolID() const { return m_nProtocolID; }
    virtual void SetProtocolID(qint64 value) { m_nProtocolID = value; }
    virtual qint64 GetDeviceTypeID() const { return m_nDeviceTypeID; }
    virtual void SetDeviceTypeID(qint64 value) { m_nDeviceTypeID = value; }
    virtual qint64 GetModelTypeID() const { return m_nModelTypeID; }
    virtual void SetModelTypeID(qint64 value) { m_nModelTypeID = value; }
    virtual int GetMaxVideo() const { return m_nMaxVideo; }
    virtual void SetMaxVideo(int value) { m_nMaxVideo = value; }
    virtual int GetMaxAudio() const { return m_nMaxAudio; }
    virtual void SetMaxAudio(int value) { m_nMaxAudio = value; }
    virtual int GetMaxSensor() const { return m_nMaxSensor; }
    virtual void SetMaxSensor(int value) { m_nMaxSensor = value; }
    virtual int GetMaxRelay() const { return m_nMaxRelay; }
    virtual void SetMaxRelay(int value) { m_nMaxRelay = value; }
    virtual int GetMainPort() const { return m_nMainPort; }
    virtual void SetMainPort(int value) { m_nMainPort = value; }
    virtual int GetStreamPort1() const { return m_nStreamPort1; }
    virtual void SetStreamPort1(int value) { m_nStreamPort1 = value; }
    virtual int GetStreamPortType1() const { return m_nStreamPortType1; }
    virtual void SetStreamPortType1(int value) { m_nStreamPortType1 = value; }
    virtual int GetStreamPort2() const { return m_nStreamPort2; }
    virtual void SetStreamPort2(int value) { m_nStreamPort2 = value; }
    virtual int GetStreamPortType2() const { return m_nStreamPortType2; }
    virtual void SetStreamPortType2(int value) { m_nStreamPortType2 = value; }
    virtual int GetStreamPort3() const { return m_nStreamPort3; }
    virtual void SetStreamPort3(int value) { m_nStreamPort3 = value; }
    virtual int GetStreamPortType3() const { return m_nStreamPortType3; }
    virtual void SetStreamPortType3(int value) { m_nStreamPortType3 = value; }
    virtual int GetSetupPort() const { return m_nSetupPort; }
    virtual void SetSetupPort(int value) { m_nSetupPort = value; }
    virtual int GetHttpPort() const { return m_nHttpPort; }
    virtual void SetHttpPort(int value) { m_nHttpPort = value; }
    virtual int GetHttpsPort() const { return m_nHttpsPort; }
    virtual void SetHttpsPort(int value) { m_nHttpsPort = value; }
    virtual bool GetUseWebPort() const { return m_bUseWebPort; }
    virtual void SetUseWebPort(bool value) { m_bUseWebPort = value; }
    virtual int GetProtocolType() const { return m_nProtocolType; }
    virtual void SetProtocolType(int value) { m_nProtocolType = value; }
    virtual bool GetUseProtocolType() const { return m_bUseProtocolType; }
    virtual void SetUseProtocolType(bool value) { m_bUseProtocolType = value; }
    virtual QString GetLoginID() const { return m_strLoginID; }
    virtual void SetLoginID(const QString& value) { m_strLoginID = value; }
    virtual QString GetPassword() const { return m_strPassword; }
    virtual void SetPassword(const QString& value) { m_strPassword = value; }
    virtual QString GetWebSubUR() const { return m_strWebSubUR; }
    virtual void SetWebSubUR(const QString& value) { m_strWebSubUR = value; }
    virtual bool GetUsePTZ() const { return m_bUsePTZ; }
    virtual void SetUsePTZ(bool value) { m_bUsePTZ = value; }
    virtual bool GetUseSearch() const { return m_bUseSearch; }
    virtual void SetUseSearch(bool value) { m_bUseSearch = value; }
    virtual bool GetUseSetup() const { return m_bUseSetup; }
    virtual void SetUseSetup(bool value) { m_bUseSetup = value; }
    virtual int GetExportMethod() const { return m_nExportMethod; }
    virtual void SetExportMethod(int value) { m_nExportMethod = value; }
    virtual QString GetConnectionParam() const { return m_strConnectionParam; }
    virtual void SetConnectionParam(const QString& value) { m_strConnectionParam = value; }

protected:
    void VisitFields(CEntityFieldVisitor& visitor) override;

private:
    qint64 m_nDeviceModelID = 0;
    QString m_strName;
    qint64 m_nManufactureID = 0;
    qint64 m_nProtocolID = 0;
    qint64 m_nDeviceTypeID = 0;
    qint64 m_nModelTypeID = 0;
    int m_nMaxVideo = 0;
    int m_nMaxAudio = 0;
    int m_nMaxSensor = 0;
    int m_nMaxRelay = 0;
    int m_nMainPort = 0;
    int m_nStreamPort1 = 0;
    int m_nStreamPortType1 = 0;
    int m_nStreamPort2 = 0;
    int m_nStreamPortType2 = 0;
    int m_nStreamPort3 = 0;
    int m_nStreamPortType3 = 0;
    int m_nSetupPort = 0;
    int m_nHttpPort = 0;
    int m_nHttpsPort = 0;
    bool m_bUseWebPort = false;
    int m_nProtocolType = 0;
    bool m_bUseProtocolType = false;
    QString m_strLoginID;
    QString m_strPassword;
    QString m_strWebSubUR;
    bool m_bUsePTZ = false;
    bool m_bUseSearch = false;
    bool m_bUseSetup = false;
    int m_nExportMethod = 0;
    QString m_strConnectionParam;
};
