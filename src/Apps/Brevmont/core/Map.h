#pragma once

#include "MapEditFlags.h"
#include "MapSpareTexts.h"

#include <QMetaType>
#include <QPointF>
#include <QSharedPointer>
#include <QSizeF>
#include <QString>

// One e-map: the form of a map row. The key is also the row's primary key.
struct stMap : stMapSpareTexts, stMapEditFlags
{
    int sequence = 0;
    QString map_guid;
    QString reg_name;
    QString file_name;
    int image_value = 0;  // used by the e-map views only
    double scale = 0.0;
    QSizeF crop{-1.0, -1.0};
    QPointF crop_origin;  // used by the e-map views only
    double gps_x = 0.0;
    double gps_y = 0.0;
    double gps_z = 0.0;
};

typedef QSharedPointer<stMap> TySpMap;
typedef stMap* PST_MAP;

Q_DECLARE_METATYPE(TySpMap)
Q_DECLARE_METATYPE(PST_MAP)
