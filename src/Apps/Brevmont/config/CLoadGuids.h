#pragma once

#include <QRandomGenerator>
#include <QString>

// The GUIDs that one load gives its records: random (version 4) UUIDs in the braced text
// form of QUuid::createUuid(), from a generator seeded once from the system, so that a
// load of thousands of rows makes no system call per row. Every load, like every hub,
// gives other GUIDs.
class CLoadGuids
{
public:
    CLoadGuids();

    QString Next();

private:
    QRandomGenerator m_random;
};
