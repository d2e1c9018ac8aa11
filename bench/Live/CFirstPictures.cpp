/*
 * Times each stream from its own start until a poll first finds its picture. Wait polls through
 * the caller's function and pumps Qt events between rounds.
 */
#include "CFirstPictures.h"

#include "CBenchClock.h"

#include <algorithm>

namespace {

constexpr double kNotShown = -1;
constexpr int kPollMs = 5;

} // namespace

CFirstPictures::CFirstPictures(int streams) : m_clocks(size_t(streams)), m_times(size_t(streams), kNotShown) {}

void CFirstPictures::Start(int index)
{
    m_clocks[size_t(index)].start();
}

void CFirstPictures::Wait(const std::function<bool(int)>& shown, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    int missing = int(m_times.size());
    while (missing > 0 && waited.elapsed() < timeoutMs) {
        for (size_t index = 0; index < m_times.size(); ++index) {
            // A stream with a time is not asked again, so its first time stands.
            if (m_times[index] == kNotShown && shown(int(index))) {
                m_times[index] = double(m_clocks[index].elapsed());
                --missing;
            }
        }
        CBenchClock::Pump(kPollMs);
    }
}

std::vector<double> CFirstPictures::Times() const
{
    std::vector<double> times;
    // Streams without a picture are left out, so positions in the result need not match stream
    // indexes.
    std::copy_if(m_times.begin(), m_times.end(), std::back_inserter(times),
                 [](double time) { return time != kNotShown; });
    return times;
}
