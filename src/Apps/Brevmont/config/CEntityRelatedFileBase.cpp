#include "CEntityRelatedFileBase.h"

#include "CEntityFieldVisitor.h"

void CEntityRelatedFileBase::VisitFields(CEntityFieldVisitor& visitor)
{
    visitor.Int64("RelatedFileID", m_nRelatedFileID);
    visitor.Int32("UsageType", m_nUsageType);
    visitor.Text("FileName", m_strFileName);
    visitor.Text("Path", m_strPath);
    visitor.Int32("InstallAction", m_nInstallAction);
}
