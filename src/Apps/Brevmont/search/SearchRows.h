#pragma once

#include "BookmarkSearchData.h"
#include "BookmarkStruct.h"
#include "EventSearchData.h"
#include "PosEventSearchtData.h"
#include "_EventItem.h"

#include <QDateTime>

class JOVPlayBackCtrlManager;

// What the search pages and the single-table search form share: hits as result rows, and
// the move of the playback to a picked hit.
namespace SearchRows {

// A device's wall-clock date and time counted as UTC seconds, as the timeline counts.
quint64 WallSeconds(const QDateTime& time);
// Centres the view window on the hit when it lies outside and sets the play time there.
void PlayHit(JOVPlayBackCtrlManager* manager, const QDateTime& time);
// An event or video-analytics hit, named by the engine's name of its type.
EventSearchData EventRow(const _EventItem& hit, int tableType);
PosEventSearchtData PosRow(const _EventItem& hit, int tableType);
// The bookmark at position of a search's list.
BookmarkSearchData BookmarkRow(const tagBookmarkStruct& bookmark, int position, int tableType);

} // namespace SearchRows
