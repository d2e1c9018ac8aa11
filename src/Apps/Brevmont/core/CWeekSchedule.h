#pragma once

#include "RecordSchedule.h"

#include <array>
#include <memory>

// The cells of a weekly recording schedule, one per hour of each day, day after day.
// Their storage is made when a cell is first written; until then every cell reads as
// an empty one, so a device that records nothing carries no schedule.
class CWeekSchedule
{
public:
    static constexpr int Cells = 7 * 24;

    CWeekSchedule() = default;
    CWeekSchedule(const CWeekSchedule& other);
    CWeekSchedule& operator=(const CWeekSchedule& other);
    CWeekSchedule(CWeekSchedule&&) noexcept = default;
    CWeekSchedule& operator=(CWeekSchedule&&) noexcept = default;
    ~CWeekSchedule() = default;

    const _RECORD_SCHEDULE& operator[](int cell) const;
    _RECORD_SCHEDULE& operator[](int cell);

private:
    using Table = std::array<_RECORD_SCHEDULE, Cells>;
    std::unique_ptr<Table> m_cells;
};
