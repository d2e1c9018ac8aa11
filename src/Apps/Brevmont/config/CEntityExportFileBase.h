#pragma once

#include "CEntityOf.h"

#include <QString>

// One export file entry of the catalogue: joins a protocol to a related file.
class CEntityExportFileBase : public CEntityOf<CEntityExportFileBase>
{
public:
    explicit CEntityExportFileBase(IDataStore* store = nullptr) : CEntityOf(store) {}

    static QString EntryName() { return QStringLiteral("ExportFile"); }

    qint64 GetKey() const override { return GetExportFileID(); }
    void SetKey(qint64 key) override { SetExportFileID(key); }

    virtual qint64 GetExportFileID() const { return m_nExportFileID; }
    virtual void SetExportFileID(qint64 value) { m_nExportFileID = value; }
    virtual qint64 GetProtocolID() const { return m_nProtocolID; }
    virtual void SetProtocolID(qint64 value) { m_nProtocolID = value; }
    virtual qint64 GetRelatedFileID() const { return m_nRelatedFileID; }
    virtual void SetRelatedFileID(qint64 value) { m_nRelatedFileID = value; }

protected:
    void VisitFields(CEntityFieldVisitor& visitor) override;

private:
    qint64 m_nExportFileID = 0;
    qint64 m_nProtocolID = 0;
    qint64 m_nRelatedFileID = 0;
};
