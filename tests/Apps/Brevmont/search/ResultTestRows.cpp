/*
 * Builds fixed records for the result tables, each derived from a small number so that tests can
 * predict texts and order. Hits, bookmarks and text inputs take their time from HitTime, and
 * Recorder builds itself and its channels from Camera. Fields not set here keep the defaults of
 * their types.
 */
#include "ResultTestRows.h"

namespace ResultTestRows {

QDateTime HitTime(int n)
{
    // UTC keeps the times the same on machines in any zone; HitTime(3) is 14:10:09.
    return QDateTime(QDate(2016, 3, 5), QTime(14, 7, 9), Qt::UTC).addSecs(60 * n);
}

EventSearchData Event(int n, const QString& type)
{
    EventSearchData event;
    event.nTblType = 3;
    event.nPosition = n;
    // Channels repeat after four hits: n = 5 gives channel 1 and "Recorder 2". The time still
    // tells such hits apart.
    event.nChannel = n % 4;
    event.strDeviceName = QStringLiteral("Recorder %1").arg(n % 4 + 1);
    event.strText = type;
    event.dtTime = HitTime(n);
    return event;
}

BookmarkSearchData Bookmark(int n)
{
    BookmarkSearchData bookmark;
    bookmark.nTblType = 2;
    bookmark.nPosition = n;
    // A different index for each n, since the table model recognises a bookmark by its index.
    bookmark.nBookmarkIndex = 100 + n;
    bookmark.strName = QStringLiteral("Bookmark %1").arg(n + 1);
    bookmark.dtTime = HitTime(n);
    return bookmark;
}

PosEventSearchtData TextInput(int n)
{
    PosEventSearchtData pos;
    pos.nTblType = 4;
    pos.nPosition = n;
    pos.strDeviceName = QStringLiteral("Till %1").arg(n + 1);
    pos.strText = QStringLiteral("Receipt %1  Coffee 2.50").arg(4000 + n);
    pos.dtTime = HitTime(n);
    return pos;
}

ExportTaskInfo Task(quint64 id, int progress, int state)
{
    ExportTaskInfo task;
    task.ullTaskID = id;
    task.strFileName = QStringLiteral("Entrance_%1.mp4").arg(id);
    // 150 MiB for each step of the id, so task 2 has 300 MiB.
    task.ullSize = id * 157286400;
    task.nState = state;
    task.nProgress = progress;
    return task;
}

commonIndexData Entry(const QStringList& names, qint64 number)
{
    commonIndexData entry;
    entry.listNames = names;
    entry.nNumber = number;
    return entry;
}

TySpDeviceInfo Camera(const QString& name, int channel)
{
    TySpDeviceInfo camera(new DEVICE_INFO);
    // Name and channel together make the GUID, so two cameras need to differ in one of them to be
    // separate rows.
    camera->SetGuid(QStringLiteral("{camera-%1-%2}").arg(name).arg(channel));
    camera->SetDeviceName(name);
    camera->SetDeviceChannel(channel);
    return camera;
}

TySpDeviceInfo Recorder(const QString& name, const QList<int>& channels)
{
    TySpDeviceInfo recorder = Camera(name, 0);
    // Replaces the GUID that Camera gave it, so a recorder is not mistaken for a camera of the
    // same name.
    recorder->SetGuid(QStringLiteral("{recorder-%1}").arg(name));
    for (int channel : channels)
        recorder->GetChildDevices().append(Camera(QStringLiteral("CH%1").arg(channel + 1), channel));
    return recorder;
}

} // namespace ResultTestRows
