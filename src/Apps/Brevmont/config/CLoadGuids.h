#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QUuid>

#include <vector>

// The GUIDs that one load gives its records: random (version 4) UUIDs in the braced text
// form of QUuid::createUuid(), from a generator seeded once from the system, so that a
// load of thousands of rows makes no system call per row. The first count of them come in
// ascending text order, so that records given them in turn fill maps by GUID at their
// end. Every load, like every hub, gives other GUIDs.
class CLoadGuids
{
public:
    explicit CLoadGuids(int count = 0);

    QString Next();

private:
    QUuid Random();

    QRandomGenerator m_random;
    std::vector<QUuid> m_ordered;
    size_t m_nNext = 0;
};
