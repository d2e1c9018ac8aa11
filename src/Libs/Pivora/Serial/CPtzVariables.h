#pragma once

namespace Pivora {

// The values a command line can name: v followed by two characters, case-sensitive.
class CPtzVariables
{
public:
    // The value of the named variable; false for a name that is not one of them.
    bool Find(char first, char second, int* value) const;

    int nAddress = 0;     // AD
    int nPanSpeed = 0;    // PS
    int nTiltSpeed = 0;   // TS
    int nPresetNum = 0;   // PN
    int nAutoScanNum = 0; // AN
    int nTourNum = 0;     // TN
    int nPatternNum = 0;  // pn
    int nControl = 0;     // CT
    unsigned char byPanPos[2] = {};  // PH, PL
    unsigned char byTiltPos[2] = {}; // TH, TL
    unsigned char byZoomPos[2] = {}; // ZH, ZL
};

} // namespace Pivora
