/*
 * An empty layer over the export base; its operations stay abstract, so a plug-in derives further.
 */
#pragma once

#include "CYVOExportBase.h"

class CYVOExportCamera : public CYVOExportBase
{
};
