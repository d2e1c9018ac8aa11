/*
 * Holds the shared task id counter and computes a task's progress.
 */
#include "_EXPORTTASK.h"

#include <algorithm>

quint64 _EXPORTTASK::ullNextTaskID = 1;

int _EXPORTTASK::Progress() const
{
    if (nProgressDone <= 0 || ullProgressTotal == 0)
        return 0;
    // Integer division rounds down: 2 of 3 gives 66.
    return int(std::min<quint64>(quint64(nProgressDone) * 100 / ullProgressTotal, 100));
}
