#include "CYVOLiveConnParam.h"

#include "CSerializationInfo.h"
#include "YVOParamTree.h"

namespace {
const QString kRootName = QStringLiteral("ConnectionInfo");
}

CYVOLiveConnParam::CYVOLiveConnParam()
{
    Initialize(QString(), 0, QString(), QString(), false, QString(), 10000);
}

void CYVOLiveConnParam::Initialize(const QString& address, int port, const QString& user,
                                   const QString& password, bool isAsync, const QString& modelParam,
                                   int asyncWaitTime)
{
    strAddress = address;
    nPort = port;
    strUser = user;
    strPassword = password;
    bIsAsync = isAsync;
    strModelParam = modelParam;
    nAsyncWaitTime = asyncWaitTime;
    strProtocol = QStringLiteral("TCP");
    strPtzType.clear();
    nOemCode = 0;
    strStreamPath.clear();
    nStreamPort = 0;
}

void CYVOLiveConnParam::GetObjectData(CSerializationInfo& info)
{
    CSerializationInfo* keys = YVOParamTree::BeginWrite(info, kRootName);
    keys->SetString("Address", strAddress);
    keys->SetInt("Port", nPort);
    keys->SetInt("Webport", nWebPort);
    keys->SetString("User", strUser);
    keys->SetString("Password", strPassword);
    keys->SetBool("IsAsync", bIsAsync);
    keys->SetString("ModelParam", strModelParam);
    keys->SetInt("AsyncWaitTime", nAsyncWaitTime);
    keys->SetString("Protocol", strProtocol);
    keys->SetString("PtzType", strPtzType);
    keys->SetInt("OemCode", nOemCode);
    // Only for a stream: the document stays as it was for every other connection.
    if (!strStreamPath.isEmpty()) {
        keys->SetString("StreamPath", strStreamPath);
        keys->SetInt("StreamPort", nStreamPort);
    }
}

void CYVOLiveConnParam::SetObjectData(CSerializationInfo& info)
{
    const CSerializationInfo* keys = YVOParamTree::KeyNode(info, kRootName);
    if (!keys)
        return;
    strAddress = keys->GetString("Address", QString());
    nPort = keys->GetInt("Port", 0);
    nWebPort = keys->GetInt("Webport", 0);
    strUser = keys->GetString("User", QString());
    strPassword = keys->GetString("Password", QString());
    bIsAsync = keys->GetBool("IsAsync", false);
    strModelParam = keys->GetString("ModelParam", QString());
    nAsyncWaitTime = keys->GetInt("AsyncWaitTime", 10000);
    strProtocol = keys->GetString("Protocol", QString());
    strPtzType = keys->GetString("PtzType", QString());
    nOemCode = keys->GetInt("OemCode", 0);
    strStreamPath = keys->GetString("StreamPath", QString());
    nStreamPort = keys->GetInt("StreamPort", 0);
}
