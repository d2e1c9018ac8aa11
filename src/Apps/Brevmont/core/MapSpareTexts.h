#pragma once

#include <QString>

// The five spare text columns res1 to res5 of the e-map rows.
struct stMapSpareTexts
{
    QString res1;
    QString res2;
    QString res3;
    QString res4;
    QString res5;
};
