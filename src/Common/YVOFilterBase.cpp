#include "YVOFilterBase.h"

#include "CSerializationInfo.h"
#include "YVOFilterRecord.h"
#include "YVOParamTree.h"

namespace {
const QString kItemName = QStringLiteral("FilterItem");
}

void _YVOFILTERBASE::GetObjectData(CSerializationInfo& info)
{
    CSerializationInfo* keys = YVOParamTree::BeginWrite(info, kItemName);
    keys->SetInt("Type", nType);
    keys->SetBool("Enable", bEnable);
}

void _YVOFILTERBASE::SetObjectData(CSerializationInfo& info)
{
    const CSerializationInfo* keys = YVOParamTree::KeyNode(info, kItemName);
    if (!keys)
        return;
    nType = keys->GetInt("Type", 0);
    bEnable = keys->GetBool("Enable", false);
}

std::unique_ptr<_YVOFILTERBASE> _YVOFILTERBASE::Create(int type, bool enable)
{
    switch (type) {
    case _YVOFILTERDEINTERLACE::kCode:
        return std::make_unique<_YVOFILTERDEINTERLACE>(enable);
    case _YVOFILTERROTATIONCW90::kCode:
        return std::make_unique<_YVOFILTERROTATIONCW90>(enable);
    case _YVOFILTERROTATIONACW90::kCode:
        return std::make_unique<_YVOFILTERROTATIONACW90>(enable);
    case _YVOFILTERQUADCEILING::kCode:
        return std::make_unique<_YVOFILTERQUADCEILING>(enable);
    case _YVOFILTERQUADWALL::kCode:
        return std::make_unique<_YVOFILTERQUADWALL>(enable);
    case _YVOFILTERPERICEILING::kCode:
        return std::make_unique<_YVOFILTERPERICEILING>(enable);
    case _YVOFILTERPERIWALL::kCode:
        return std::make_unique<_YVOFILTERPERIWALL>(enable);
    default:
        return nullptr;
    }
}
