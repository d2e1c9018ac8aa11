#pragma once

#include "CEntityBase.h"
#include "ISerializable.h"

// The operations that every catalogue entity class shares, bound to the class Self:
// Self names its entry element with a static EntryName() and lists its properties in VisitFields.
template <class Self>
class CEntityOf : public CEntityBase, public ISerializable
{
public:
    using CEntityBase::CEntityBase;

    void CopyFrom(const CEntityBase* source) override { CopyEntity(static_cast<Self&>(*this), source); }
    void GetObjectData(CSerializationInfo& info) override { WriteFields(info, Self::EntryName()); }
    void SetObjectData(CSerializationInfo& info) override { ReadFields(info, Self::EntryName()); }
};
