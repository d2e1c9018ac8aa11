#pragma once

#include "ISerializable.h"
#include "YVOFilterBase.h"

#include <memory>
#include <vector>

// The decoder filters to switch ("FilterItems"): one owned record per filter, in list order.
class CYVODecoderFilterParam : public ISerializable
{
public:
    CYVODecoderFilterParam() = default;
    CYVODecoderFilterParam(const CYVODecoderFilterParam&) = delete;
    CYVODecoderFilterParam& operator=(const CYVODecoderFilterParam&) = delete;
    ~CYVODecoderFilterParam() override;

    void GetObjectData(CSerializationInfo& info) override;
    // Appends a record for every item of a known filter code; the list is not emptied first.
    void SetObjectData(CSerializationInfo& info) override;

    // Sets the Enable of the record with the same code, or appends a copy of a known code.
    void AddFilter(const _YVOFILTERBASE* filter);
    void Clear();

    const std::vector<std::unique_ptr<_YVOFILTERBASE>>& Filters() const { return m_listFilters; }

private:
    std::vector<std::unique_ptr<_YVOFILTERBASE>> m_listFilters;
};
