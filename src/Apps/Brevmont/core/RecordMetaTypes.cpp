/*
 * Makes the record types usable in variants, queued signals and variant streams. The stream
 * operators of seven record pointer types all forward to two templates, one writing the address
 * and one discarding it. RegisterRecordMetaTypes then enters the types in Qt's registry and ties
 * the stream operators to them.
 */
#include "RecordMetaTypes.h"

#include "DeviceGroupInfo.h"
#include "DeviceInfo.h"
#include "EventPolicyStruct.h"
#include "FavoriteStruct.h"
#include "LayoutStruct.h"
#include "Map.h"
#include "MapDevice.h"
#include "MapDeviceGroup.h"
#include "MapGroup.h"
#include "UserGroupStruct.h"
#include "UserInfo.h"

#include <QDataStream>
#include <QMetaType>

namespace {

// Item data of the side-panel trees travels with their drags: a record address is written
// as a 64-bit number but never taken back from a stream, whose bytes may come from anywhere.
template <class Record>
QDataStream& WriteAddress(QDataStream& stream, Record* record)
{
    // The cast to quintptr turns the pointer into an integer of its own width; widening that to
    // quint64 gives 8 bytes in the stream whatever the pointer size.
    return stream << quint64(quintptr(record));
}

// Takes the pointer by reference because the caller's own variable has to be set to null.
template <class Record>
QDataStream& SkipAddress(QDataStream& stream, Record*& record)
{
    quint64 address = 0;
    // The 8 bytes must be read although they are dropped, or the next value in the stream would be
    // read from the wrong place.
    stream >> address;
    // Code that reads a dragged item gets null here and has to find the record in some other way.
    record = nullptr;
    return stream;
}

} // namespace

// Each pair must stay matched: the read has to take exactly the bytes that the write puts out.
QDataStream& operator<<(QDataStream& stream, const LPDEVICE_INFO& record) { return WriteAddress(stream, record); }
QDataStream& operator>>(QDataStream& stream, LPDEVICE_INFO& record) { return SkipAddress(stream, record); }
QDataStream& operator<<(QDataStream& stream, const LPDEVICE_GROUP_INFO& record) { return WriteAddress(stream, record); }
QDataStream& operator>>(QDataStream& stream, LPDEVICE_GROUP_INFO& record) { return SkipAddress(stream, record); }
QDataStream& operator<<(QDataStream& stream, const PST_MAP& record) { return WriteAddress(stream, record); }
QDataStream& operator>>(QDataStream& stream, PST_MAP& record) { return SkipAddress(stream, record); }
QDataStream& operator<<(QDataStream& stream, const PST_MAP_GROUP& record) { return WriteAddress(stream, record); }
QDataStream& operator>>(QDataStream& stream, PST_MAP_GROUP& record) { return SkipAddress(stream, record); }
QDataStream& operator<<(QDataStream& stream, const PST_MAP_DEVICE& record) { return WriteAddress(stream, record); }
QDataStream& operator>>(QDataStream& stream, PST_MAP_DEVICE& record) { return SkipAddress(stream, record); }
QDataStream& operator<<(QDataStream& stream, const PST_MAP_DEVICE_GROUP& record) { return WriteAddress(stream, record); }
QDataStream& operator>>(QDataStream& stream, PST_MAP_DEVICE_GROUP& record) { return SkipAddress(stream, record); }
QDataStream& operator<<(QDataStream& stream, const PFAVORITE_STRUCT& record) { return WriteAddress(stream, record); }
QDataStream& operator>>(QDataStream& stream, PFAVORITE_STRUCT& record) { return SkipAddress(stream, record); }

// Must run before a queued connection carries one of these types or a variant stream is read,
// since Qt looks the types up by name at run time.
void RegisterRecordMetaTypes()
{
    // The text has to match the type as signal signatures spell it, because queued connections
    // look up arguments by that name.
    qRegisterMetaType<TySpDeviceInfo>("TySpDeviceInfo");
    qRegisterMetaType<LPDEVICE_INFO>("LPDEVICE_INFO");
    // Lets a QVariant holding this pointer be saved and loaded. The shared-pointer types get no
    // such operators here.
    qRegisterMetaTypeStreamOperators<LPDEVICE_INFO>("LPDEVICE_INFO");
    qRegisterMetaType<YVO_FWUPGRADE_REASON_TYPE>("YVO_FWUPGRADE_REASON_TYPE");
    qRegisterMetaType<TREE_CAMERA_STATUS>("TREE_CAMERA_STATUS");
    qRegisterMetaType<TySpDeviceGroupInfo>("TySpDeviceGroupInfo");
    // The lists that the side-panel trees send to the display panels.
    qRegisterMetaType<QList<TySpDeviceInfo>>("QList<TySpDeviceInfo>");
    qRegisterMetaType<QList<TySpDeviceGroupInfo>>("QList<TySpDeviceGroupInfo>");
    qRegisterMetaType<LPDEVICE_GROUP_INFO>("LPDEVICE_GROUP_INFO");
    qRegisterMetaTypeStreamOperators<LPDEVICE_GROUP_INFO>("LPDEVICE_GROUP_INFO");
    qRegisterMetaType<TySpUserInfo>("TySpUserInfo");
    qRegisterMetaType<TySpUserGroupInfo>("TySpUserGroupInfo");
    // The registered name is the typedef, so the type can be looked up as USERGROUP_STRUCT as well
    // as by its declared name.
    qRegisterMetaType<tagUserGroupStruct>("USERGROUP_STRUCT");
    qRegisterMetaType<TySpFavoriteInfo>("TySpFavoriteInfo");
    qRegisterMetaType<PFAVORITE_STRUCT>("PFAVORITE_STRUCT");
    qRegisterMetaTypeStreamOperators<PFAVORITE_STRUCT>("PFAVORITE_STRUCT");
    qRegisterMetaType<TySpEventPolicy>("TySpEventPolicy");
    qRegisterMetaType<QSharedPointer<tagLayoutStruct>>("QSharedPointer<tagLayoutStruct>");
    qRegisterMetaType<tagLayoutStruct>("LAYOUT_STRUCT");
    // The one type here that is streamed as a value and not as an address; its operators are not
    // among those above.
    qRegisterMetaTypeStreamOperators<tagLayoutStruct>("LAYOUT_STRUCT");
    qRegisterMetaType<TySpMap>("TySpMap");
    qRegisterMetaType<TySpMapGroup>("TySpMapGroup");
    qRegisterMetaType<TySpMapDevice>("TySpMapDevice");
    qRegisterMetaType<TySpMapDeviceGroup>("TySpMapDeviceGroup");
    qRegisterMetaType<PST_MAP>("PST_MAP");
    qRegisterMetaTypeStreamOperators<PST_MAP>("PST_MAP");
    qRegisterMetaType<PST_MAP_GROUP>("PST_MAP_GROUP");
    qRegisterMetaTypeStreamOperators<PST_MAP_GROUP>("PST_MAP_GROUP");
    qRegisterMetaType<PST_MAP_DEVICE>("PST_MAP_DEVICE");
    qRegisterMetaTypeStreamOperators<PST_MAP_DEVICE>("PST_MAP_DEVICE");
    qRegisterMetaType<PST_MAP_DEVICE_GROUP>("PST_MAP_DEVICE_GROUP");
    qRegisterMetaTypeStreamOperators<PST_MAP_DEVICE_GROUP>("PST_MAP_DEVICE_GROUP");
}
