#include "ProgramMain.h"

int main(int argc, char** argv)
{
    return BrevmontMain(argc, argv);
}
