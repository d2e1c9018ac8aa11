#pragma once

#include "CEntityExportFileBase.h"

// Element type of the export-file list.
class CEntityExportFile : public CEntityExportFileBase
{
public:
    using CEntityExportFileBase::CEntityExportFileBase;
};
