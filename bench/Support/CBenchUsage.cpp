/*
 * Looks for a help flag from argument 1 on, past the program name, and stops at the first.
 */
#include "CBenchUsage.h"

#include <cstdio>
#include <cstring>

bool CBenchUsage::Asked(int argc, char** argv, const char* usage)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::printf("Usage: %s %s\n", argv[0], usage);
            return true;
        }
    }
    return false;
}
