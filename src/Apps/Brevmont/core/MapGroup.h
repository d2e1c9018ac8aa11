#pragma once

#include "MapEditFlags.h"

#include <QMetaType>
#include <QSharedPointer>
#include <QString>

// A group of e-maps: the form of a map-group row.
struct stMapGroup : stMapEditFlags
{
    int sequence = 0;
    QString map_group_guid;
    QString map_group_name;
    QString parent_map_group_guid;  // empty for the root group
};

typedef QSharedPointer<stMapGroup> TySpMapGroup;
typedef stMapGroup* PST_MAP_GROUP;

Q_DECLARE_METATYPE(TySpMapGroup)
Q_DECLARE_METATYPE(PST_MAP_GROUP)
