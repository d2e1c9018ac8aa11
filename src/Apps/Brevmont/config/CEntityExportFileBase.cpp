#include "CEntityExportFileBase.h"

#include "CEntityFieldVisitor.h"

void CEntityExportFileBase::VisitFields(CEntityFieldVisitor& visitor)
{
    visitor.Int64("ExportFileID", m_nExportFileID);
    visitor.Int64("ProtocolID", m_nProtocolID);
    visitor.Int64("RelatedFileID", m_nRelatedFileID);
}
