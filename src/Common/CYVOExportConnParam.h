#pragma once

#include "CYVOSearchConnParam.h"

// Connection of an export session: the same document as a search session's connection.
class CYVOExportConnParam : public CYVOSearchConnParam
{
};
