#pragma once

namespace Pivora {

// A serial protocol definition read from its text: lines "NNN:KEY:value" ending with CR and/or LF,
// the text ending at its first NUL. The header lines (MAK, MDL, VER texts; CAD, PSD, TSD, PRE,
// ASC, TUR, PTN ranges) are recognised by their key; every line is kept under its number.
class CPtzDefinition
{
public:
    static constexpr int kLineCount = 111;
    static constexpr int kLineSize = 200; // 199 characters and the NUL
    static constexpr int kTextSize = 40;  // 39 characters and the NUL

    // False, with the reason, at the first line that is longer than 199 characters or does not
    // begin with a number of 0 to 110 and a ':' at position 3; the lines before it are kept.
    bool Parse(const char* text, const char** reason = nullptr);
    void ClearLines();
    // The line of that number, "" when the definition has none.
    const char* Line(int number) const;

    char szMaker[kTextSize] = {};
    char szModel[kTextSize] = {};
    char szVersion[kTextSize] = {};
    int nAddressRange[3] = {};   // lowest, highest, initial
    int nPanSpeedRange[3] = {};  // lowest, highest, initial
    int nTiltSpeedRange[3] = {}; // lowest, highest, initial
    int nPresetRange[2] = {};    // lowest, highest
    int nAutoScanRange[2] = {};
    int nTourRange[2] = {};
    int nPatternRange[2] = {};

private:
    bool TakeLine(const char* line, unsigned int length, const char** reason);
    void TakeHeader(const char* line, unsigned int length);

    char m_szLines[kLineCount][kLineSize] = {};
};

} // namespace Pivora
