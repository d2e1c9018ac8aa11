#pragma once

#include <QElapsedTimer>

#include <functional>
#include <vector>

// The time from each stream's start to its first picture.
class CFirstPictures
{
public:
    explicit CFirstPictures(int streams);

    void Start(int index);
    // Asks shown(index) about the streams without a picture, keeping Qt events running,
    // until every stream has one or timeoutMs have passed since the last start.
    void Wait(const std::function<bool(int)>& shown, int timeoutMs);
    // In milliseconds, of the streams that showed a picture.
    std::vector<double> Times() const;

private:
    std::vector<QElapsedTimer> m_clocks;
    std::vector<double> m_times;
};
