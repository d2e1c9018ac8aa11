#pragma once

#include "MapEditFlags.h"
#include "MapSpareTexts.h"

#include <QList>
#include <QMetaType>
#include <QPointF>
#include <QSharedPointer>
#include <QString>

// An item on an e-map (a device symbol or a drawn figure): the form of a map-device row.
struct stMapdevice : stMapSpareTexts, stMapEditFlags
{
    enum FigureSubType { SubTypeLine = 14, SubTypeCircle = 15, SubTypeRect = 16, SubTypePolygon = 17 };

    int sequence = 0;
    QString map_dev_guid;
    QString map_guid;
    int dev_main_type = 0;
    int dev_sub_type = 0;
    QString dev_guid;
    QString model_name;  // not stored
    QString dev_name;
    double gm_point_x = 0.0;
    double gm_point_y = 0.0;
    double gm_point_z = 0.0;
    int angle_x = 0;
    int angle_y = 0;
    int dev_angle_view = 0;
    int dev_reach = 0;
    int dev_direction = 0;
    quint32 dev_color = 0;
    quint32 dev_op_color = 0;
    quint32 dev_outline_color = 0;
    quint32 dev_outline_op_color = 0;
    quint32 dev_text_color = 0;
    quint32 dev_text_bg_color = 0;
    quint32 dev_text_op_color = 0;
    QString dev_link_guid;
    int dev_link_type = 0;
    double line_x = 0.0;  // second end of a line
    double line_y = 0.0;
    double rect_x = 0.0;  // corner opposite the position
    double rect_y = 0.0;
    double circle_x = 0.0;  // corner opposite the position of the bounding rectangle
    double circle_y = 0.0;
    QList<QPointF> polygon;
};

typedef QSharedPointer<stMapdevice> TySpMapDevice;
typedef stMapdevice* PST_MAP_DEVICE;

Q_DECLARE_METATYPE(TySpMapDevice)
Q_DECLARE_METATYPE(PST_MAP_DEVICE)
