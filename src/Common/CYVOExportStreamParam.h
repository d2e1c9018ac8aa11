#pragma once

#include "CYVOSearchStreamParam.h"

// One recorded stream of an export session: the same document as a search session's stream.
class CYVOExportStreamParam : public CYVOSearchStreamParam
{
};
