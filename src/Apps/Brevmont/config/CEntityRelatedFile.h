#pragma once

#include "CEntityRelatedFileBase.h"

// Element type of the related-file list.
class CEntityRelatedFile : public CEntityRelatedFileBase
{
public:
    using CEntityRelatedFileBase::CEntityRelatedFileBase;
};
