#pragma once

#include <QSize>

// The size to decode a picture of its own size at so that it covers a view of the
// needed size with one scale for both sides; the own size when no scaling down is
// needed. Sides are rounded up to a multiple of 4.
QSize DecodeOutputSize(const QSize& own, const QSize& need);
