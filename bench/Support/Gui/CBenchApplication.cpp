/*
 * Sets the platform within the base class initialiser, because QApplication reads it while being
 * constructed.
 */
#include "CBenchApplication.h"

CBenchApplication::CBenchApplication(int& argc, char** argv) : QApplication(Prepare(argc), argv) {}

int& CBenchApplication::Prepare(int& argc)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qSetMessagePattern(QStringLiteral("%{if-warning}%{message}%{endif}"));
    return argc;
}
