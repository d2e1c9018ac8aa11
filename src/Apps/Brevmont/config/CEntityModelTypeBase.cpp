#include "CEntityModelTypeBase.h"

#include "CEntityFieldVisitor.h"

void CEntityModelTypeBase::VisitFields(CEntityFieldVisitor& visitor)
{
    visitor.Int64("ModelTypeID", m_nModelTypeID);
    visitor.Text("Name", m_strName);
}
