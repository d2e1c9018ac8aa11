#pragma once

#include <memory>

class CSerializationInfo;

// One decoder filter switch: a filter code and whether the filter is on.
class _YVOFILTERBASE
{
public:
    _YVOFILTERBASE() = default;
    _YVOFILTERBASE(int type, bool enable) : nType(type), bEnable(enable) {}
    virtual ~_YVOFILTERBASE() = default;

    // Names the node "FilterItem" and writes Type and Enable into its first child.
    virtual void GetObjectData(CSerializationInfo& info);
    // Reads Type and Enable from a "FilterItem" node; missing keys give 0 and false.
    virtual void SetObjectData(CSerializationInfo& info);

    // A new record of the class of one of the seven filter codes; null for any other code.
    static std::unique_ptr<_YVOFILTERBASE> Create(int type, bool enable);

    int nType = 0;
    bool bEnable = false;
};
