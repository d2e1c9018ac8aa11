#pragma once

#include <QSize>

// The size to decode a picture of its own size at for a view of the needed size: the view's
// size when the picture is wider or taller, so that the display draws it as it is; the own
// size otherwise or when no view size is known.
QSize DecodeOutputSize(const QSize& own, const QSize& need);
