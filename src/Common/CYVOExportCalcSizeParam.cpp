#include "CYVOExportCalcSizeParam.h"

#include "CSerializationInfo.h"

namespace {
const QString kChannels = QStringLiteral("Channels");
const QString kChannel = QStringLiteral("Channel");
} // namespace

void CYVOExportCalcSizeParam::CopyFrom(const CYVOExportCalcSizeParam& other)
{
    CYVOExportInfoParam::CopyFrom(other);
    listChannels = other.listChannels;
}

QString CYVOExportCalcSizeParam::GetElementName() const
{
    return QStringLiteral("ExportCalcSize");
}

void CYVOExportCalcSizeParam::GetExtraObjectData(CSerializationInfo& keys)
{
    CSerializationInfo* cursor = &keys;
    keys.SetList(kChannels, kChannel, &listChannels, &cursor);
}

void CYVOExportCalcSizeParam::SetExtraObjectData(CSerializationInfo& keys)
{
    CSerializationInfo* cursor = &keys;
    keys.GetList(kChannels, kChannel, &listChannels, &cursor);
}
