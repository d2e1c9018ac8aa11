/*
 * Creates a new skin object on each call, keeping no pointer.
 */
#include "SelvantaV2.h"

extern "C" GUI_SKIN_EXPORT GUI_SKIN::CSkinEntry* SKIN_Initialize()
{
    return new GUI_SKIN::SelvantaV2;
}
