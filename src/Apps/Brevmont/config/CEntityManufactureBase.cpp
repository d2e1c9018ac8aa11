#include "CEntityManufactureBase.h"

#include "CEntityFieldVisitor.h"

void CEntityManufactureBase::VisitFields(CEntityFieldVisitor& visitor)
{
    visitor.Int64("ManufactureID", m_nManufactureID);
    visitor.Text("Name", m_strName);
}
