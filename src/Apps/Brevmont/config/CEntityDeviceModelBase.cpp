#include "CEntityDeviceModelBase.h"

#include "CEntityFieldVisitor.h"

void CEntityDeviceModelBase::VisitFields(CEntityFieldVisitor& visitor)
{
    visitor.Int64("DeviceModelID", m_nDeviceModelID);
    visitor.Text("Name", m_strName);
    visitor.Int64("ManufactureID", m_nManufactureID);
    visitor.Int64("ProtocolID", m_nProtocolID);
    visitor.Int64("DeviceTypeID", m_nDeviceTypeID);
    visitor.Int64("ModelTypeID", m_nModelTypeID);
    visitor.Int32("MaxVideo", m_nMaxVideo);
    visitor.Int32("MaxAudio", m_nMaxAudio);
    visitor.Int32("MaxSensor", m_nMaxSensor);
    visitor.Int32("MaxRelay", m_nMaxRelay);
    visitor.Int32("MainPort", m_nMainPort);
    visitor.Int32("StreamPort1", m_nStreamPort1);
    visitor.Int32("StreamPortType1", m_nStreamPortType1);
    visitor.Int32("StreamPort2", m_nStreamPort2);
    visitor.Int32("StreamPortType2", m_nStreamPortType2);
    visitor.Int32("StreamPort3", m_nStreamPort3);
    visitor.Int32("StreamPortType3", m_nStreamPortType3);
    visitor.Int32("SetupPort", m_nSetupPort);
    visitor.Int32("HttpPort", m_nHttpPort);
    visitor.Int32("HttpsPort", m_nHttpsPort);
    visitor.Bool("UseWebPort", m_bUseWebPort);
    visitor.Int32("ProtocolType", m_nProtocolType);
    visitor.Bool("UseProtocolType", m_bUseProtocolType);
    visitor.Text("LoginID", m_strLoginID);
    visitor.Text("Password", m_strPassword);
    visitor.Text("WebSubUR", m_strWebSubUR);
    visitor.Bool("UsePTZ", m_bUsePTZ);
    visitor.Bool("UseSearch", m_bUseSearch);
    visitor.Bool("UseSetup", m_bUseSetup);
    visitor.Int32("ExportMethod", m_nExportMethod);
    visitor.Text("ConnectionParam", m_strConnectionParam);
}
