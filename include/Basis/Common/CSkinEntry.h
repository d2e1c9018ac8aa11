#pragma once

#define GUI_SKIN_EXPORT __attribute__((visibility("default")))

namespace GUI_SKIN {

// The skin object of the skin library. loadGui is its first virtual operation;
// the getters by numeric identifier follow it. The process keeps the object
// for its whole life, so it is never deleted through this interface.
class GUI_SKIN_EXPORT CSkinEntry
{
public:
    // Loads every table of the skin once; false when a step fails or it was
    // loaded before.
    virtual bool loadGui() = 0;

protected:
    ~CSkinEntry() = default;
};

} // namespace GUI_SKIN

// Entry point of the skin library: a new skin object, nothing loaded yet.
extern "C" GUI_SKIN_EXPORT GUI_SKIN::CSkinEntry* SKIN_Initialize();
