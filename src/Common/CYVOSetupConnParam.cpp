#include "CYVOSetupConnParam.h"

#include "CSerializationInfo.h"
#include "YVOParamTree.h"

namespace {
const QString kRootName = QStringLiteral("ConnectionInfo");
}

void CYVOSetupConnParam::GetObjectData(CSerializationInfo& info)
{
    CSerializationInfo* keys = YVOParamTree::BeginWrite(info, kRootName);
    keys->SetString("Address", strAddress);
    keys->SetInt("Port", nPort);
    keys->SetString("User", strUser);
    keys->SetString("Password", strPassword);
    keys->SetBool("IsAsync", bIsAsync);
    keys->SetString("ModelParam", strModelParam);
    keys->SetInt("AsyncWaitTime", nAsyncWaitTime);
    keys->SetInt("OemCode", nOemCode);
}

void CYVOSetupConnParam::SetObjectData(CSerializationInfo& info)
{
    const CSerializationInfo* keys = YVOParamTree::KeyNode(info, kRootName);
    if (!keys)
        return;
    strAddress = keys->GetString("Address", QString());
    nPort = keys->GetInt("Port", 0);
    strUser = keys->GetString("User", QString());
    strPassword = keys->GetString("Password", QString());
    bIsAsync = keys->GetBool("IsAsync", false);
    strModelParam = keys->GetString("ModelParam", QString());
    nAsyncWaitTime = keys->GetInt("AsyncWaitTime", 10000);
    nOemCode = keys->GetInt("OemCode", 0);
}
