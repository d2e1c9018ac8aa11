#pragma once

#include "CEntityOf.h"

#include <QString>

// One protocol of the catalogue: names the device interface library that serves a device.
class CEntityProtocolBase : public CEntityOf<CEntityProtocolBase>
{
public:
    explicit CEntityProtocolBase(IDataStore* store = nullptr) : CEntityOf(store) {}

    static QString EntryName() { return QStringLiteral("Protocol"); }

    qint64 GetKey() const override { return GetProtocolID(); }
    void SetKey(qint64 key) override { SetProtocolID(key); }

    virtual qint64 GetProtocolID() const { return m_nProtocolID; }
    virtual void SetProtocolID(qint64 value) { m_nProtocolID = value; }
    virtual QString GetName() const { return m_strName; }
    virtual void SetName(const QString& value) { m_strName = value; }
    virtual QString GetFileName() const { return m_strFileName; }
    virtual void SetFileName(const QString& value) { m_strFileName = value; }
    virtual QString GetFileExtName() const { return m_strFileExtName; }
    virtual void SetFileExtName(const QString& value) { m_strFileExtName = value; }

protected:
    void VisitFields(CEntityFieldVisitor& visitor) override;

private:
    qint64 m_nProtocolID = 0;
    QString m_strName;
    QString m_strFileName;
    QString m_strFileExtName;
};
