#include "Utility.h"

#include "CLibWrapBase.h"

#include <Basis/Common/CSkinEntry.h>
#include <Basis/Common/LibraryNames.h>

#include <QCoreApplication>
#include <QDebug>
#include <QLibrary>
#include <QMutex>
#include <QThread>

#include <atomic>

namespace {

std::atomic<GUI_SKIN::CSkinEntry*> g_skin{nullptr};
// A skin whose load failed: it cannot be released, so a later call loads it again.
GUI_SKIN::CSkinEntry* g_unloadedSkin = nullptr;
QMutex g_skinMutex;

GUI_SKIN::CSkinEntry* CreateSkin()
{
    // The library stays loaded for the life of the process.
    QLibrary library(CLibWrapBase::LibraryFilePath(QLatin1String(LibraryNames::Skin)));
    if (!library.load()) {
        qWarning().noquote() << QStringLiteral("[GetSkinLibrary] ERROR -") << library.errorString();
        return nullptr;
    }
    using SkinInitialize = GUI_SKIN::CSkinEntry* (*)();
    const auto initialize = reinterpret_cast<SkinInitialize>(library.resolve("SKIN_Initialize"));
    if (!initialize) {
        qWarning("[GetSkinLibrary] ERROR - the skin library has no SKIN_Initialize");
        return nullptr;
    }
    return initialize();
}

// Called under the mutex.
GUI_SKIN::CSkinEntry* LoadSkin()
{
    GUI_SKIN::CSkinEntry* skin = g_unloadedSkin ? g_unloadedSkin : CreateSkin();
    if (!skin)
        return nullptr;
    if (!skin->loadGui()) {
        g_unloadedSkin = skin;
        qWarning("[GetSkinLibrary] ERROR - the skin did not load");
        return nullptr;
    }
    g_unloadedSkin = nullptr;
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

void ReleaseSkinLibrary()
{
    QMutexLocker locker(&g_skinMutex);
    if (GUI_SKIN::CSkinEntry* skin = g_skin.exchange(nullptr, std::memory_order_acq_rel))
        skin->unloadGui();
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
