#include "EventPolicyBlobs.h"

#include <QDataStream>

namespace Database {

QByteArray EncodeValueMap(const QMap<QString, QString>& values)
{
    QByteArray blob;
    QDataStream stream(&blob, QIODevice::WriteOnly);
    stream << values;
    return blob;
}

QByteArray EncodeSchedule(const QMap<int, QList<bool>>& schedule)
{
    QByteArray blob;
    QDataStream stream(&blob, QIODevice::WriteOnly);
    stream << schedule;
    return blob;
}

// The readers take counts from the blob but never reserve by them: a count larger than
// the blob ends at the first value past its end.
bool DecodeValueMap(const QByteArray& blob, QMap<QString, QString>& values)
{
    values.clear();
    QDataStream stream(blob);
    quint32 count = 0;
    stream >> count;
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        QString key;
        QString value;
        stream >> key >> value;
        if (stream.status() == QDataStream::Ok)
            values.insert(key, value);
    }
    if (stream.status() != QDataStream::Ok)
        values.clear();
    return stream.status() == QDataStream::Ok;
}

bool DecodeSchedule(const QByteArray& blob, QMap<int, QList<bool>>& schedule)
{
    schedule.clear();
    QDataStream stream(blob);
    quint32 count = 0;
    stream >> count;
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        qint32 day = 0;
        quint32 hours = 0;
        stream >> day >> hours;
        QList<bool> flags;
        for (quint32 hour = 0; hour < hours && stream.status() == QDataStream::Ok; ++hour) {
            qint8 flag = 0;
            stream >> flag;
            flags.append(flag != 0);
        }
        if (stream.status() == QDataStream::Ok)
            schedule.insert(day, flags);
    }
    if (stream.status() != QDataStream::Ok)
        schedule.clear();
    return stream.status() == QDataStream::Ok;
}

QString DeviceIndexList(const QList<TySpDeviceInfo>& devices)
{
    QString text;
    for (const TySpDeviceInfo& device : devices) {
        if (!device)
            continue;
        if (!text.isEmpty())
            text += QLatin1Char(',');
        text += QString::number(device->GetDeviceIndex());
    }
    return text;
}

} // namespace Database
