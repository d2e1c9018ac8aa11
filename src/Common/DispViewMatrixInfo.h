#pragma once

#include <QtGlobal>

// Description of a built-in view grid.
struct _DISP_VIEW_MATRIX_INFO
{
    char szName[16];
    int nViewLayout;
    quint64 nNumberOfView;
    const qint8* pCells;  // per view: left column, top row, right column, bottom row (exclusive)
    int nCellBytes;       // number of values at pCells
    int nRowCount;
    int nColCount;
};
