#pragma once

#include "CEntityOf.h"

#include <QString>

// One model type of the catalogue.
class CEntityModelTypeBase : public CEntityOf<CEntityModelTypeBase>
{
public:
    explicit CEntityModelTypeBase(IDataStore* store = nullptr) : CEntityOf(store) {}

    static QString EntryName() { return QStringLiteral("ModelType"); }

    qint64 GetKey() const override { return GetModelTypeID(); }
    void SetKey(qint64 key) override { SetModelTypeID(key); }

    virtual qint64 GetModelTypeID() const { return m_nModelTypeID; }
    virtual void SetModelTypeID(qint64 value) { m_nModelTypeID = value; }
    virtual QString GetName() const { return m_strName; }
    virtual void SetName(const QString& value) { m_strName = value; }

protected:
    void VisitFields(CEntityFieldVisitor& visitor) override;

private:
    qint64 m_nModelTypeID = 0;
    QString m_strName;
};
