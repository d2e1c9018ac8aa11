#pragma once

#include <QByteArray>

// Runs the program in this process under a scenario that drives it (named by the
// environment variable BREVMONT_SCENARIO) and answers the process exit status.
int RunProgramScenario(const QByteArray& scenario, int argc, char** argv);
