#include "Utility.h"

#include "CLibWrapBase.h"

#include <Basis/Common/CSkinEntry.h>
#include <Basis/Common/LibraryNames.h>

#include <QCoreApplication>
#include <QLibrary>
#include <QMutex>
#include <QThread>

#include <atomic>

namespace {

std::atomic<GUI_SKIN::CSkinEntry*> g_skin{nullptr};
QMutex g_skinMutex;

GUI_SKIN::CSkinEntry* LoadSkin()
{
    // The library stays loaded for the life of the process.
    QLibrary library(CLibWrapBase::LibraryFilePath(QLatin1String(LibraryNames::Skin)));
    if (!library.load())
        return nullptr;
    using SkinInitialize = GUI_SKIN::CSkinEntry* (*)();
    const auto initialize = reinterpret_cast<SkinInitialize>(library.resolve("SKIN_Initialize"));
    if (!initialize)
        return nullptr;
    GUI_SKIN::CSkinEntry* skin = initialize();
    if (skin)
        skin->loadGui();
    return skin;
}

} // namespace

GUI_SKIN::CSkinEntry* GetSkinLibrary()
{
    if (GUI_SKIN::CSkinEntry* skin = g_skin.load(std::memory_order_acquire))
        return skin;
    QMutexLocker locker(&g_skinMutex);
    GUI_SKIN::CSkinEntry* skin = g_skin.load(std::memory_order_acquire);
    if (!skin) {
        skin = LoadSkin();
        g_skin.store(skin, std::memory_order_release);
    }
    return skin;
}

bool TimeLag(const __timeb64* earlier, const __timeb64* later, int ms)
{
    if (!earlier || !later)
        return false;
    // Low 32 bits of the seconds, as a signed difference without overflow.
    const qint32 seconds = static_cast<qint32>(static_cast<quint32>(later->time) - static_cast<quint32>(earlier->time));
    const qint64 span = qint64(seconds) * 1000 + (int(later->millitm) - int(earlier->millitm));
    return span >= ms;
}

void mSleepAndProceeEvent(qint64 ms)
{
    constexpr unsigned long kStepMs = 10;
    for (qint64 step = 0; step < ms / qint64(kStepMs); ++step) {
        QThread::msleep(kStepMs);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}
