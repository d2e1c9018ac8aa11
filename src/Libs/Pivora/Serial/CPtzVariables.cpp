#include "CPtzVariables.h"

namespace Pivora {

bool CPtzVariables::Find(char first, char second, int* value) const
{
    const struct {
        char name[2];
        int value;
    } table[] = {
        {{'A', 'D'}, nAddress},     {{'P', 'S'}, nPanSpeed},    {{'T', 'S'}, nTiltSpeed},   {{'P', 'N'}, nPresetNum},
        {{'A', 'N'}, nAutoScanNum}, {{'T', 'N'}, nTourNum},     {{'p', 'n'}, nPatternNum},  {{'C', 'T'}, nControl},
        {{'P', 'H'}, byPanPos[0]},  {{'P', 'L'}, byPanPos[1]},  {{'T', 'H'}, byTiltPos[0]}, {{'T', 'L'}, byTiltPos[1]},
        {{'Z', 'H'}, byZoomPos[0]}, {{'Z', 'L'}, byZoomPos[1]},
    };
    for (const auto& entry : table) {
        if (entry.name[0] == first && entry.name[1] == second) {
            *value = entry.value;
            return true;
        }
    }
    return false;
}

} // namespace Pivora
