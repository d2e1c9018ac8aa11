#pragma once

#include "FavoritePanel.h"

#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>

// A favorite (a saved live-view session): the form of a favorite row plus what its XML holds.
struct tagFavoriteStruct
{
    QString unique_key;
    QString favorite_guid;  // run-time key; not stored
    qint64 favorite_index = 0;
    QString favorite_name;
    QString favorite_xml;
    bool default_flag = false;
    QString login_id;
    QString login_password;  // clear in memory
    QList<tagFavoritePanel> panels;
    int sequence = 0;
};

typedef QSharedPointer<tagFavoriteStruct> TySpFavoriteInfo;
typedef tagFavoriteStruct* PFAVORITE_STRUCT;

Q_DECLARE_METATYPE(TySpFavoriteInfo)
Q_DECLARE_METATYPE(PFAVORITE_STRUCT)
