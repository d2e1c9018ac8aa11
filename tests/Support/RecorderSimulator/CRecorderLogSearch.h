#pragma once

#include <QByteArray>

struct CRecorderScenario;

// The event, VA and POS log searches of a simulated recorder: a count request
// (rows from 0 to all bits set, or POS kind 1) answers the total and at most one
// page (30 rows; POS: the page size), a page request exactly the rows asked for.
class CRecorderLogSearch
{
public:
    static constexpr int kCountRows = 30;

    static QByteArray Events(const CRecorderScenario& scenario, const QByteArray& request);
    static QByteArray VAEvents(const CRecorderScenario& scenario, const QByteArray& request);
    static QByteArray Pos(const CRecorderScenario& scenario, const QByteArray& request);
    // The event search bit of a recorder event number.
    static uint32_t EventBit(uint32_t number);
};
