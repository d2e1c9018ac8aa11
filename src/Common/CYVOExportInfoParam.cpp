#include "CYVOExportInfoParam.h"

#include "CSerializationInfo.h"
#include "YVOParamTree.h"

#include <QDebug>

void CYVOExportInfoParam::GetObjectData(CSerializationInfo& info)
{
    CSerializationInfo* keys = YVOParamTree::BeginWrite(info, GetElementName());
    keys->SetInt("Method", nMethod);
    YVOParamTree::SetMSecs(*keys, "StartTime", dtStartTime);
    YVOParamTree::SetMSecs(*keys, "EndTime", dtEndTime);
    keys->SetInt("OverlappedID", nOverlappedID);
    keys->SetString("Password", strPassword);
    keys->SetString("FilePath", strFilePath);
    keys->SetBool("IncludeViewer", bIncludeViewer);
    keys->SetInt("OverlapID", nOverlapID);
    keys->SetBool("Stream1", bStream1);
    GetExtraObjectData(*keys);
}

void CYVOExportInfoParam::SetObjectData(CSerializationInfo& info)
{
    CSerializationInfo* keys = YVOParamTree::KeyNode(info, GetElementName());
    if (!keys)
        return;
    nMethod = keys->GetInt("Method", 0);
    dtStartTime = YVOParamTree::GetMSecsOrNow(*keys, "StartTime");
    dtEndTime = YVOParamTree::GetMSecsOrNow(*keys, "EndTime");
    nOverlappedID = keys->GetInt("OverlappedID", 0);
    strPassword = keys->GetString("Password", QString());
    strFilePath = keys->GetString("FilePath", QString());
    bIncludeViewer = keys->GetBool("IncludeViewer", false);
    nOverlapID = keys->GetInt("OverlapID", 0);
    bStream1 = keys->GetBool("Stream1", false);
    SetExtraObjectData(*keys);
}

void CYVOExportInfoParam::CopyFrom(const CYVOExportInfoParam& other)
{
    CYVOExportInfoParam::operator=(other);
}

QString CYVOExportInfoParam::GetElementName() const
{
    return QStringLiteral("ExportInfo");
}

void CYVOExportInfoParam::GetExtraObjectData(CSerializationInfo& /*keys*/) {}

void CYVOExportInfoParam::SetExtraObjectData(CSerializationInfo& /*keys*/) {}

void CYVOExportInfoParam::SetStartTime(const QDateTime& time)
{
    dtStartTime = time;
    qDebug().noquote() << "[CYVOExportInfoParam::SetStartTime]" << time.toString(Qt::ISODateWithMs);
}
