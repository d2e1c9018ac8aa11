#include "CEntityDeviceTypeBase.h"

#include "CEntityFieldVisitor.h"

void CEntityDeviceTypeBase::VisitFields(CEntityFieldVisitor& visitor)
{
    visitor.Int64("DeviceTypeID", m_nDeviceTypeID);
    visitor.Text("Name", m_strName);
    visitor.Bool("IPDevice", m_bIPDevice);
}
