#pragma once

#include "DeviceViews.h"

#include <QString>

class QGlobalConfig;

namespace SELVANTAV2 {

// Brings everything a setup copy changed into the running configuration: devices, device
// groups, event policies, e-maps, user groups and users, in that order. Every row the
// merges write goes into one transaction; the running configuration, its sessions and the
// views change only once that transaction is stored, so a failed write, a full disk or a
// crash leaves the database and the running configuration as they were, or both new.
class SetupMerge
{
public:
    // mask: the areas setup changed (QGlobalConfig::ChangeBits); event policies are merged
    // when devices or policies changed, users and user groups when users changed.
    SetupMerge(QGlobalConfig* setup, QGlobalConfig* running, const DeviceViews& views, quint16 mask);

    // False when nothing was stored; Failure() tells why.
    bool Run();
    QString Failure() const { return m_strFailure; }

private:
    QGlobalConfig* m_pSetup;
    QGlobalConfig* m_pRunning;
    // A copy: the views as they were when the merge was made.
    const DeviceViews m_views;
    quint16 m_nMask;
    QString m_strFailure;
};

} // namespace SELVANTAV2
