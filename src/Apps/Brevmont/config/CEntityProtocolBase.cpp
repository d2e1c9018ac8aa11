#include "CEntityProtocolBase.h"

#include "CEntityFieldVisitor.h"

void CEntityProtocolBase::VisitFields(CEntityFieldVisitor& visitor)
{
    visitor.Int64("ProtocolID", m_nProtocolID);
    visitor.Text("Name", m_strName);
    visitor.Text("FileName", m_strFileName);
    visitor.Text("FileExtName", m_strFileExtName);
}
