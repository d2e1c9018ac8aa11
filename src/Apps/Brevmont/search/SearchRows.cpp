#include "SearchRows.h"

#include "CPBManage.h"
#include "JOVPlayBackCtrlManager.h"

namespace SearchRows {

quint64 WallSeconds(const QDateTime& time)
{
    return quint64(QDateTime(time.date(), time.time(), Qt::UTC).toSecsSinceEpoch());
}

void PlayHit(JOVPlayBackCtrlManager* manager, const QDateTime& time)
{
    if (!manager || !time.isValid())
        return;
    const quint64 t = WallSeconds(time);
    if (!manager->viewContain(t)) {
        const quint64 start = manager->viewStartTime();
        const quint64 end = manager->viewEndTime();
        const qint64 delta = qint64(t) - qint64(start) - qint64((end - start) / 2);
        manager->shiftView(quint64(delta));
        manager->requestDeviceRecInfo(manager->viewStartTime(), manager->viewEndTime() - manager->viewStartTime());
    }
    manager->setCurrPlayTime(t);
}

namespace {

template <typename Row>
Row HitRow(const _EventItem& hit, int tableType, int channel, const QString& text)
{
    Row row;
    row.nTblType = tableType;
    row.nPosition = hit.nNo;
    row.nChannel = channel;
    row.strDeviceName = hit.strDeviceName;
    row.strText = text;
    row.dtTime = hit.dtTime;
    return row;
}

} // namespace

EventSearchData EventRow(const _EventItem& hit, int tableType)
{
    return HitRow<EventSearchData>(
        hit, tableType, hit.nChannel,
        CPBManage::MatchingFrameTypeToString(hit.nEventType, hit.strText1.toInt(), hit.strText2));
}

PosEventSearchtData PosRow(const _EventItem& hit, int tableType)
{
    return HitRow<PosEventSearchtData>(hit, tableType, 0, hit.strRecordText);
}

BookmarkSearchData BookmarkRow(const tagBookmarkStruct& bookmark, int position, int tableType)
{
    BookmarkSearchData row;
    row.nTblType = tableType;
    row.nPosition = position;
    row.nBookmarkIndex = bookmark.bookmark_index;
    row.strName = bookmark.bookmark_name;
    row.nDeviceIndex = bookmark.device_index;
    row.nDeviceIndex2 = bookmark.device_index;
    row.dtTime = QDateTime::fromSecsSinceEpoch(qint64(bookmark.datetime), Qt::UTC);
    return row;
}

} // namespace SearchRows
