#pragma once

#include <functional>

class Brevmont;

// The program from its first line to its exit status: the process set-up, the
// single-instance check, the main window's start-up and the event loop. A caller that
// drives the running program (a test) passes beforeLoop, run just before the event loop.
int BrevmontMain(int argc, char** argv, const std::function<void(Brevmont*)>& beforeLoop = {});
