#pragma once

#include "CListEx.h"

namespace Corvix {

// The plain list under the name of a queue.
class CQueue : public CListEx
{
};

} // namespace Corvix
