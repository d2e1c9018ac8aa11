#pragma once

#include "CLoginSetting.h"

// The operator account that a new configuration database is given, with full authority;
// a setting whose defaults are the product's.
class CBuiltInAccount
{
public:
    static CLoginSetting& Setting();
};
