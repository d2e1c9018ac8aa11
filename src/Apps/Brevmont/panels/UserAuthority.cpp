#include "UserAuthority.h"

#include "QGlobalConfig.h"

namespace UserAuthority {

quint64 Current()
{
    QGlobalConfig* config = QGlobalConfig::GetInstance();
    if (!config->IsLogined())
        return 0;
    const TySpUserInfo user = config->GetUser(config->Get_LoginUser());
    return user ? user->authority : 0;
}

bool Grants(quint64 authority, quint64 right)
{
    return authority == All || (authority & right) != 0;
}

bool CurrentGrants(quint64 right)
{
    return Grants(Current(), right);
}

bool MayAct(quint64 right)
{
    return !QGlobalConfig::GetInstance()->IsProgramLocked() && CurrentGrants(right);
}

bool MaySetUp()
{
    QGlobalConfig* config = QGlobalConfig::GetInstance();
    if (!config->IsLogined() || config->IsProgramLocked())
        return false;
    const TySpUserInfo user = config->GetUser(config->Get_LoginUser());
    return user && (user->permission_level == 0 || user->permission_level == 999);
}

} // namespace UserAuthority
