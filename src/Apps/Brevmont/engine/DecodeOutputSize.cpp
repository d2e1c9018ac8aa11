#include "DecodeOutputSize.h"

QSize DecodeOutputSize(const QSize& own, const QSize& need)
{
    if (own.width() <= 0 || own.height() <= 0)
        return QSize();
    if (need.width() <= 0 || need.height() <= 0)
        return own;
    return own.width() > need.width() || own.height() > need.height() ? need : own;
}
