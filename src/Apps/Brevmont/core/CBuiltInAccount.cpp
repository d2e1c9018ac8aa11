#include "CBuiltInAccount.h"

CLoginSetting& CBuiltInAccount::Setting()
{
    static CLoginSetting setting(QStringLiteral("qorvy"), QStringLiteral("qorvy"));
    return setting;
}
