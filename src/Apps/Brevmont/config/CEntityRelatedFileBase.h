#pragma once

#include "CEntityOf.h"

#include <QString>

// One related file entry of the catalogue.
class CEntityRelatedFileBase : public CEntityOf<CEntityRelatedFileBase>
{
public:
    explicit CEntityRelatedFileBase(IDataStore* store = nullptr) : CEntityOf(store) {}

    static QString EntryName() { return QStringLiteral("RelatedFile"); }

    qint64 GetKey() const override { return GetRelatedFileID(); }
    void SetKey(qint64 key) override { SetRelatedFileID(key); }

    virtual qint64 GetRelatedFileID() const { return m_nRelatedFileID; }
    virtual void SetRelatedFileID(qint64 value) { m_nRelatedFileID = value; }
    virtual int GetUsageType() const { return m_nUsageType; }
    virtual void SetUsageType(int value) { m_nUsageType = value; }
    virtual QString GetFileName() const { return m_strFileName; }
    virtual void SetFileName(const QString& value) { m_strFileName = value; }
    virtual QString GetPath() const { return m_strPath; }
    virtual void SetPath(const QString& value) { m_strPath = value; }
    virtual int GetInstallAction() const { return m_nInstallAction; }
    virtual void SetInstallAction(int value) { m_nInstallAction = value; }

protected:
    void VisitFields(CEntityFieldVisitor& visitor) override;

private:
    qint64 m_nRelatedFileID = 0;
    int m_nUsageType = 0;
    QString m_strFileName;
    QString m_strPath;
    int m_nInstallAction = 0;
};
