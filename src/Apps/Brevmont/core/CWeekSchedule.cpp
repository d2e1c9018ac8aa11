#include "CWeekSchedule.h"

CWeekSchedule::CWeekSchedule(const CWeekSchedule& other)
    : m_cells(other.m_cells ? std::make_unique<Table>(*other.m_cells) : nullptr)
{
}

CWeekSchedule& CWeekSchedule::operator=(const CWeekSchedule& other)
{
    if (this != &other)
        m_cells = other.m_cells ? std::make_unique<Table>(*other.m_cells) : nullptr;
    return *this;
}

const _RECORD_SCHEDULE& CWeekSchedule::operator[](int cell) const
{
    static const _RECORD_SCHEDULE empty{};
    return m_cells ? (*m_cells)[size_t(cell)] : empty;
}

_RECORD_SCHEDULE& CWeekSchedule::operator[](int cell)
{
    if (!m_cells)
        m_cells = std::make_unique<Table>();
    return (*m_cells)[size_t(cell)];
}
