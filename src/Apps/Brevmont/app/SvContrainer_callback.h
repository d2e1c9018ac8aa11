#pragma once

// The main window's services that panels and title bars ask for by command.
class SvContrainer_callback
{
public:
    // Commands of type kMainFrame.
    static constexpr unsigned int kMainFrame = 2;
    // Ends the program in order and starts it again.
    static constexpr unsigned int kRestartProgram = 1;

    // Runs command (type, kind) with its argument; the result is a 16-bit count or flag.
    virtual short COMMAND(unsigned int type, unsigned int kind, long long argument) = 0;

protected:
    virtual ~SvContrainer_callback() = default;
};
