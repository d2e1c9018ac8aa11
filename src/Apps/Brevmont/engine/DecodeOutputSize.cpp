#include "DecodeOutputSize.h"

#include <algorithm>
#include <cstdint>

namespace {

int RoundUpTo4(double value)
{
    return int((static_cast<uint32_t>(value + 0.999) + 3u) & ~3u);
}

} // namespace

QSize DecodeOutputSize(const QSize& own, const QSize& need)
{
    if (own.width() <= 0 || own.height() <= 0)
        return QSize();
    const double scale = std::max(double(need.width()) / own.width(), double(need.height()) / own.height());
    if (scale <= 0 || scale >= 1)
        return own;
    const QSize scaled(RoundUpTo4(own.width() * scale), RoundUpTo4(own.height() * scale));
    if (scaled.width() >= own.width() || scaled.height() >= own.height())
        return own;
    return scaled;
}
