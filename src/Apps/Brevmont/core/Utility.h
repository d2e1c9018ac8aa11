#pragma once

#include "Timeb64.h"

#include <QtGlobal>

namespace GUI_SKIN {
class CSkinEntry;
}

// The loaded skin object of the process, loading the skin library on the first
// call (once, whatever the number of threads); null, logged, while the library
// or its entry point is missing or the skin does not load, and a later call
// tries again with the same skin object.
GUI_SKIN::CSkinEntry* GetSkinLibrary();

// Unloads the kept skin (every pointer it served becomes invalid) and forgets it, so
// that GetSkinLibrary never hands out the released object; nothing without one.
void ReleaseSkinLibrary();

// True when at least ms milliseconds lie between earlier and later.
bool TimeLag(const __timeb64* earlier, const __timeb64* later, int ms);

// Sleeps ms / 10 times 10 ms, processing the calling thread's events after each.
void mSleepAndProceeEvent(qint64 ms);
