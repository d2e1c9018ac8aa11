#include <Basis/Common/CSkinEntry.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

std::atomic<int> g_created{0};
std::atomic<int> g_loads{0};

class TestSkin : public GUI_SKIN::CSkinEntry
{
public:
    bool loadGui() override
    {
        // Slow enough that concurrent first callers meet at the load.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ++g_loads;
        return true;
    }
};

} // namespace

extern "C" GUI_SKIN_EXPORT GUI_SKIN::CSkinEntry* SKIN_Initialize()
{
    ++g_created;
    return new TestSkin;
}

// How often the program created a skin and loaded it.
extern "C" GUI_SKIN_EXPORT int TestSkinCreated()
{
    return g_created;
}

extern "C" GUI_SKIN_EXPORT int TestSkinLoads()
{
    return g_loads;
}
