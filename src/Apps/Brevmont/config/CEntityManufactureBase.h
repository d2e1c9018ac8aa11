#pragma once

#include "CEntityOf.h"

#include <QString>

// One manufacturer of the catalogue.
class CEntityManufactureBase : public CEntityOf<CEntityManufactureBase>
{
public:
    explicit CEntityManufactureBase(IDataStore* store = nullptr) : CEntityOf(store) {}

    static QString EntryName() { return QStringLiteral("Manufacture"); }

    qint64 GetKey() const override { return GetManufactureID(); }
    void SetKey(qint64 key) override { SetManufactureID(key); }

    virtual qint64 GetManufactureID() const { return m_nManufactureID; }
    virtual void SetManufactureID(qint64 value) { m_nManufactureID = value; }
    virtual QString GetName() const { return m_strName; }
    virtual void SetName(const QString& value) { m_strName = value; }

protected:
    void VisitFields(CEntityFieldVisitor& visitor) override;

private:
    qint64 m_nManufactureID = 0;
    QString m_strName;
};
