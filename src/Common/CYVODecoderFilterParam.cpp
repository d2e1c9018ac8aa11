#include "CYVODecoderFilterParam.h"

#include "CSerializationInfo.h"
#include "YVOParamTree.h"

namespace {
const QString kRootName = QStringLiteral("FilterItems");
}

CYVODecoderFilterParam::~CYVODecoderFilterParam()
{
    Clear();
}

void CYVODecoderFilterParam::GetObjectData(CSerializationInfo& info)
{
    info.m_strName = kRootName;
    CSerializationInfo* item = nullptr;
    for (const std::unique_ptr<_YVOFILTERBASE>& filter : m_listFilters) {
        item = YVOParamTree::NextItem(info, item);
        filter->GetObjectData(*item);
    }
}

void CYVODecoderFilterParam::SetObjectData(CSerializationInfo& info)
{
    if (info.m_strName != kRootName)
        return;
    for (CSerializationInfo* item = info.GetFirstChild(); item; item = item->GetNext()) {
        _YVOFILTERBASE read;  // an item other than "FilterItem" reads as code 0
        read.SetObjectData(*item);
        if (std::unique_ptr<_YVOFILTERBASE> record = _YVOFILTERBASE::Create(read.nType, read.bEnable))
            m_listFilters.push_back(std::move(record));
    }
}

void CYVODecoderFilterParam::AddFilter(const _YVOFILTERBASE* filter)
{
    if (!filter)
        return;
    for (const std::unique_ptr<_YVOFILTERBASE>& record : m_listFilters) {
        if (record->nType == filter->nType) {
            record->bEnable = filter->bEnable;
            return;
        }
    }
    if (std::unique_ptr<_YVOFILTERBASE> record = _YVOFILTERBASE::Create(filter->nType, filter->bEnable))
        m_listFilters.push_back(std::move(record));
}

void CYVODecoderFilterParam::Clear()
{
    m_listFilters.clear();
}
