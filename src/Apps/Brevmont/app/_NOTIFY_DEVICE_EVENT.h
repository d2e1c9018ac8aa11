#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QStringList>

// A device event as the live event list and the event-spot views receive it.
struct _NOTIFY_DEVICE_EVENT
{
    QDateTime time = QDateTime::currentDateTime();
    qint32 event_code = 0;
    QString device_guid;
    // The audio event's value, or the dwell of an event-spot request; else 0.
    qint64 value = 0;
    QString text;
    // The alarm input or trigger number; else -1.
    qint32 number = -1;
    QStringList policy_keys;
};

typedef _NOTIFY_DEVICE_EVENT NOTIFY_DEVICE_EVENT;

Q_DECLARE_METATYPE(_NOTIFY_DEVICE_EVENT)
Q_DECLARE_METATYPE(_NOTIFY_DEVICE_EVENT*)
