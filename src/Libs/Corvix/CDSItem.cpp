#include "CDSItem.h"

namespace Corvix {

CDSItem::CDSItem(CDSItem* nextNode, CDSItem* prevNode, void* value) : item(value), next(nextNode), prev(prevNode)
{
    prev->next = this;
    next->prev = this;
}

} // namespace Corvix
