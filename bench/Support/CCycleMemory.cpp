/*
 * Samples memory from two sides, the kernel's figures through CSystemFigures and the allocator's
 * own through mallinfo2 and malloc_info, and prints them as table rows. PrintStart comes first,
 * AfterClose once per cycle, and PrintEnd sums up the two series that AfterClose collected. Each
 * of them flushes its output, so rows show up while the benchmark still runs.
 */
#include "CCycleMemory.h"

#include "CSystemFigures.h"

#include <QCoreApplication>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

double MiB(double bytes)
{
    return bytes / (1 << 20);
}

double ResidentMiB()
{
    return MiB(double(CSystemFigures::ResidentBytes(QCoreApplication::applicationPid())));
}

double ProportionalMiB()
{
    return MiB(double(CSystemFigures::ProportionalBytes(QCoreApplication::applicationPid())));
}

double Growth(const QVector<double>& values)
{
    // Percent from the first to the last value: 200 and then 210 gives 5. An empty list, or a
    // first value of 0 as from an unreadable /proc file, gives 0 and avoids a division by zero.
    return values.size() > 0 && values.first() > 0 ? 100 * (values.last() - values.first()) / values.first() : 0;
}

} // namespace

CCycleMemory::Heap CCycleMemory::HeapNow()
{
    Heap heap;
    const struct mallinfo2 info = mallinfo2();
    // Large blocks that malloc maps directly are counted in hblkhd and not in uordblks, so both
    // are added.
    heap.inUse = MiB(double(info.uordblks + info.hblkhd));
    heap.kept = MiB(double(info.fordblks));
    // malloc_info writes one <heap nr=...> element per arena.
    char* text = nullptr;
    size_t size = 0;
    // The text is complete only once the stream is closed, and the buffer belongs to the caller,
    // hence the free below.
    if (FILE* stream = open_memstream(&text, &size)) {
        malloc_info(0, stream);
        std::fclose(stream);
        for (const char* at = text; at && (at = std::strstr(at, "<heap nr=")); ++at)
            ++heap.heaps;
    }
    std::free(text);
    return heap;
}

void CCycleMemory::PrintStart(const QString& noteTitle)
{
    const Heap heap = HeapNow();
    std::printf("memory before the first open: RSS %.1f MiB, PSS %.1f MiB; heap in use %.1f MiB, free but kept %.1f "
                "MiB, %d heaps\n",
                ResidentMiB(), ProportionalMiB(), heap.inUse, heap.kept, heap.heaps);
    std::printf("%5s  %9s  %9s  %11s  %9s  %5s  %-36s  %s\n", "cycle", "RSS MiB", "PSS MiB", "heap in use", "kept",
                "heaps", qPrintable(noteTitle), "load 1/5");
    std::fflush(stdout);
}

void CCycleMemory::AfterClose(const QString& note)
{
    m_resident << ResidentMiB();
    m_proportional << ProportionalMiB();
    const Heap heap = HeapNow();
    std::printf("%5d  %9.1f  %9.1f  %11.1f  %9.1f  %5d  %-36s  %s\n", int(m_resident.size()), m_resident.last(),
                m_proportional.last(), heap.inUse, heap.kept, heap.heaps, qPrintable(note),
                qPrintable(CSystemFigures::LoadAverage()));
    std::fflush(stdout);
}

void CCycleMemory::PrintEnd() const
{
    std::printf("memory after the last close over the first: %+.1f %% RSS, %+.1f %% PSS (goal at most +10 %% RSS)\n",
                Growth(m_resident), Growth(m_proportional));
    std::printf("slope over the last half: %.2f MiB per cycle (RSS; PSS %.2f; goal at most 0.5)\n",
                Slope(LastHalf(m_resident)), Slope(LastHalf(m_proportional)));
    std::fflush(stdout);
}

QVector<double> CCycleMemory::LastHalf(const QVector<double>& values)
{
    // Five values give the last three, as 5 / 2 skips two.
    return values.mid(values.size() / 2);
}

double CCycleMemory::Slope(const QVector<double>& values)
{
    const int count = values.size();
    if (count < 2)
        return 0;
    double meanX = 0;
    double meanY = 0;
    for (int i = 0; i < count; ++i) {
        meanX += i;
        meanY += values[i];
    }
    meanX /= count;
    meanY /= count;
    double covariance = 0;
    double variance = 0;
    for (int i = 0; i < count; ++i) {
        covariance += (i - meanX) * (values[i] - meanY);
        variance += (i - meanX) * (i - meanX);
    }
    // Two or more cycles keep the variance above 0. The values 10, 11, 13 give covariance 3,
    // variance 2 and slope 1.5.
    return covariance / variance;
}
