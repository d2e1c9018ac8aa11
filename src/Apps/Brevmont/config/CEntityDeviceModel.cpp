#include "CEntityDeviceModel.h"

#include "IDataStore.h"

CEntityProtocol CEntityDeviceModel::GetProtocol() const
{
    CEntityProtocol protocol;
    if (m_pDataStore)
        m_pDataStore->GetEntity(ENTITY_TYPE_PROTOCOL, GetProtocolID(), &protocol);
    return protocol;
}
