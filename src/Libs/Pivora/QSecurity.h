#pragma once

#include "PivoraExport.h"

// Holds nothing and does nothing; kept in the library's interface for its users.
class PIVORA_EXPORT QSecurity
{
public:
    QSecurity();
    ~QSecurity();
};
