#include "CYVOSearchConnParam.h"

#include "CSerializationInfo.h"
#include "YVOParamTree.h"

namespace {
const QString kRootName = QStringLiteral("ConnectionInfo");
}

void CYVOSearchConnParam::GetObjectData(CSerializationInfo& info)
{
    CSerializationInfo* keys = YVOParamTree::BeginWrite(info, kRootName);
    keys->SetString("Address", strAddress);
    keys->SetInt("Port", nPort);
    keys->SetInt("StreamPort", nStreamPort);
    keys->SetInt("SearchPort", nSearchPort);
    keys->SetString("User", strUser);
    keys->SetString("Password", strPassword);
    keys->SetBool("IsAsync", bIsAsync);
    keys->SetString("ModelParam", strModelParam);
    keys->SetInt("AsyncWaitTime", nAsyncWaitTime);
    keys->SetString("StreamUri", strStreamUri);
    keys->SetInt("OemCode", nOemCode);
    keys->SetBool("Stream1", bStream1);
}

void CYVOSearchConnParam::SetObjectData(CSerializationInfo& info)
{
    const CSerializationInfo* keys = YVOParamTree::KeyNode(info, kRootName);
    if (!keys)
        return;
    strAddress = keys->GetString("Address", QString());
    nPort = keys->GetInt("Port", 0);
    nStreamPort = keys->GetInt("StreamPort", 0);
    nSearchPort = keys->GetInt("SearchPort", 0);
    strUser = keys->GetString("User", QString());
    strPassword = keys->GetString("Password", QString());
    bIsAsync = keys->GetBool("IsAsync", false);
    strModelParam = keys->GetString("ModelParam", QString());
    nAsyncWaitTime = keys->GetInt("AsyncWaitTime", 10000);
    strStreamUri = keys->GetString("StreamUri", QString());
    nOemCode = keys->GetInt("OemCode", 0);
    bStream1 = keys->GetBool("Stream1", false);
}
