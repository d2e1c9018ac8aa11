#pragma once

#include "CEntityOf.h"

#include <QString>

// One device type of the catalogue.
class CEntityDeviceTypeBase : public CEntityOf<CEntityDeviceTypeBase>
{
public:
    explicit CEntityDeviceTypeBase(IDataStore* store = nullptr) : CEntityOf(store) {}

    static QString EntryName() { return QStringLiteral("DeviceType"); }

    qint64 GetKey() const override { return GetDeviceTypeID(); }
    void SetKey(qint64 key) override { SetDeviceTypeID(key); }

    virtual qint64 GetDeviceTypeID() const { return m_nDeviceTypeID; }
    virtual void SetDeviceTypeID(qint64 value) { m_nDeviceTypeID = value; }
    virtual QString GetName() const { return m_strName; }
    virtual void SetName(const QString& value) { m_strName = value; }
    virtual bool GetIPDevice() const { return m_bIPDevice; }
    virtual void SetIPDevice(bool value) { m_bIPDevice = value; }

protected:
    void VisitFields(CEntityFieldVisitor& visitor) override;

private:
    qint64 m_nDeviceTypeID = 0;
    QString m_strName;
    bool m_bIPDevice = false;
};
