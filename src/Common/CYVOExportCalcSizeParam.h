#pragma once

#include "CYVOExportInfoParam.h"

#include <list>

// A size calculation for an export ("ExportCalcSize"): the export keys and the channels.
class CYVOExportCalcSizeParam : public CYVOExportInfoParam
{
public:
    using CYVOExportInfoParam::CopyFrom;
    virtual void CopyFrom(const CYVOExportCalcSizeParam& other);
    QString GetElementName() const override;
    void GetExtraObjectData(CSerializationInfo& keys) override;
    void SetExtraObjectData(CSerializationInfo& keys) override;

    std::list<int> listChannels;
};
