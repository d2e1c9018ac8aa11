/*
 * Adds nothing to the search base; its operations stay abstract, so a plug-in derives further.
 */
#pragma once

#include "CYVOSearchBase.h"

class CYVOSearchCamera : public CYVOSearchBase
{
};
