/*
 * Gives the thumb its starting rectangle and colour; ScrollGraphicsScene resizes it.
 */
#include "Scroll.h"

Scroll::Scroll() : FilledRectItem(QRectF(0, 0, 30, 18), QColor(83, 97, 110))
{
}
