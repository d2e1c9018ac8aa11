#pragma once

namespace Corvix {

// One node of a list: the item and the links to its neighbours.
class CDSItem
{
public:
    CDSItem() = default;
    // Links the new node in between prev and next.
    CDSItem(CDSItem* next, CDSItem* prev, void* item);

    void* item = nullptr;
    CDSItem* next = nullptr;
    CDSItem* prev = nullptr;
};

} // namespace Corvix
