/*
 * Registers the types with Qt's meta-type system once per process, from the initializer of a
 * function-local static.
 */
#include "ResultMetaTypes.h"

#include "BookmarkSearchData.h"
#include "DeviceInfo.h"
#include "EventSearchData.h"
#include "ExportTaskInfo.h"
#include "PosEventSearchtData.h"
#include "QProgressItem.h"
#include "commonIndexData.h"

void RegisterResultMetaTypes()
{
    // C++ runs this initializer once even when threads race here; a later call finds the flag set
    // and skips the registrations.
    static const bool registered = [] {
        qRegisterMetaType<TySpDeviceInfo>("TySpDeviceInfo");
        qRegisterMetaType<ExportTaskInfo>("EXPORT_TASK_INFO");
        qRegisterMetaType<BookmarkSearchData>("ST_BOOKMARK_SEARCH_DATA");
        qRegisterMetaType<EventSearchData>("ST_EVENT_SEARCH_DATA");
        qRegisterMetaType<PosEventSearchtData>("ST_POS_EVENT_SEARCH_DATA");
        qRegisterMetaType<commonIndexData>("COMMON_INDEX_DATA");
        qRegisterMetaType<QProgressItem*>("QProgressItem*");
        return true;
    }();
    Q_UNUSED(registered);
}
