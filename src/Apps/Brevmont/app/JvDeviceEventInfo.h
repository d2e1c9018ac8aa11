#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QStringList>

// A device event as the event manager hands it to the e-map.
struct _JVDEVICE_EVENT_INFO_T
{
    QDateTime time = QDateTime::currentDateTime();
    int event_code = 0;
    QString device_unique_key;
    qint64 value = 0;
    QString text;
    int number = -1;
    QStringList policy_keys;
};

Q_DECLARE_METATYPE(_JVDEVICE_EVENT_INFO_T)
