#include "CYVOSearchOverlappedInfoParam.h"

#include "CSerializationInfo.h"
#include "YVOParamTree.h"

namespace {
const QString kRootName = QStringLiteral("OverlappedInfo");
const QString kOverlappedIDs = QStringLiteral("OverlappedIDs");
const QString kOverlappedID = QStringLiteral("OverlappedID");
} // namespace

void CYVOSearchOverlappedInfoParam::GetObjectData(CSerializationInfo& info)
{
    CSerializationInfo* keys = YVOParamTree::BeginWrite(info, kRootName);
    YVOParamTree::SetMSecs(*keys, "PlaybackTime", dtPlaybackTime);
    keys->SetBool("Dst", bDst);

    CSerializationInfo* cursor = keys;
    keys->SetList(kOverlappedIDs, kOverlappedID, &listOverlappedIDs, &cursor);
}

void CYVOSearchOverlappedInfoParam::SetObjectData(CSerializationInfo& info)
{
    CSerializationInfo* keys = YVOParamTree::KeyNode(info, kRootName);
    if (!keys)
        return;
    dtPlaybackTime = QDateTime::fromMSecsSinceEpoch(keys->GetInt64("PlaybackTime", 0), Qt::LocalTime);
    bDst = keys->GetBool("Dst", false);

    CSerializationInfo* cursor = keys;
    keys->GetList(kOverlappedIDs, kOverlappedID, &listOverlappedIDs, &cursor);
}

void CYVOSearchOverlappedInfoParam::CopyFrom(const CYVOSearchOverlappedInfoParam& other)
{
    *this = other;
}
