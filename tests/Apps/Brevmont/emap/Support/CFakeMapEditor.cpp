/*
 * Stands in for the map editor by answering a MapCtrlManager's signals from in-memory maps keyed
 * by guid. The constructor pairs each of the manager's signals with the slot of the same
 * signature, so a slot's name and parameters are what connect it. Read requests put their answer
 * into the manager's members, while write requests change the maps and return writeResult. Objects
 * and parent-to-child links are kept in separate containers, so a test that fills them by hand has
 * to fill both for a child to be listed under its parent.
 */
#include "CFakeMapEditor.h"

#include "MapCtrlManager.h"

#include <QMetaMethod>

CFakeMapEditor::CFakeMapEditor(MapCtrlManager* manager) : m_pManager(manager)
{
    manager->m_bEditMode = true;
    const QMetaObject* hub = manager->metaObject();
    // Starting at methodOffset() leaves out inherited signals such as destroyed().
    for (int i = hub->methodOffset(); i < hub->methodCount(); ++i) {
        const QMetaMethod signal = hub->method(i);
        if (signal.methodType() != QMetaMethod::Signal)
            continue;
        // The lookup needs an exact match of name and parameter types. A signal without a matching
        // slot gives -1 and stays unconnected, with no warning.
        const int slot = metaObject()->indexOfSlot(signal.methodSignature());
        // The connection must be direct: the answer has to be in the manager's members, or in the
        // signal's return value, by the time the emit returns. A queued call would come too late
        // and lose the bool.
        if (slot >= 0)
            connect(manager, signal, this, metaObject()->method(slot), Qt::DirectConnection);
    }
}

// The name is recorded even when silent is set; the result only tells the read requests whether to
// answer.
bool CFakeMapEditor::Note(const char* name)
{
    calls << QLatin1String(name);
    return !silent;
}

void CFakeMapEditor::signalGetMapDevice(const QString& sGuid)
{
    // While silent, the manager's member keeps whatever it held before. An unknown guid is
    // answered with a default-constructed value, which overwrites the old one.
    if (Note("signalGetMapDevice"))
        m_pManager->m_spMapDevice = devices.value(sGuid);
}

void CFakeMapEditor::signalGetMapDeviceGroup(const QString& sGuid)
{
    if (Note("signalGetMapDeviceGroup"))
        m_pManager->m_spMapDeviceGroup = deviceGroups.value(sGuid);
}

void CFakeMapEditor::signalGetMap(const QString& sGuid)
{
    if (Note("signalGetMap"))
        m_pManager->m_spMap = maps.value(sGuid);
}

void CFakeMapEditor::signalGetMapGroup(const QString& sGuid)
{
    if (Note("signalGetMapGroup"))
        m_pManager->m_spMapGroup = mapGroups.value(sGuid);
}

void CFakeMapEditor::signalGetMapDeviceGroupToDevice(const QString& sGuid)
{
    // QMultiMap returns the most recently added child first, and an empty list for a parent
    // without children.
    if (Note("signalGetMapDeviceGroupToDevice"))
        m_pManager->m_lstMapDeviceGroupToDevice = deviceGroupToDevice.values(sGuid);
}

void CFakeMapEditor::signalGetMapGroupToMap(const QString& sGuid)
{
    if (Note("signalGetMapGroupToMap"))
        m_pManager->m_lstMapGroupToMap = groupToMap.values(sGuid);
}

void CFakeMapEditor::signalGetMapToMapDeviceGroup(const QString& sGuid)
{
    if (Note("signalGetMapToMapDeviceGroup"))
        m_pManager->m_lstMapToMapDeviceGroup = mapToDeviceGroup.values(sGuid);
}

void CFakeMapEditor::signalGetMapToMapFigure(const QString& sGuid)
{
    if (Note("signalGetMapToMapFigure"))
        m_pManager->m_lstMapToMapFigure = mapToDeviceGroup.values(sGuid);
}

void CFakeMapEditor::signalGetAllMapGroup()
{
    // The list comes in guid order, not in the order of creation.
    if (Note("signalGetAllMapGroup"))
        m_pManager->m_lstAllMapGroup = mapGroups.values();
}

void CFakeMapEditor::signalGetAllMap()
{
    if (Note("signalGetAllMap"))
        m_pManager->m_lstAllMap = maps.values();
}

bool CFakeMapEditor::signalCreateMapDevice(const QString& sParentGuid, TySpMapDevice& spMapDeviceInfo, bool)
{
    // The result of Note is not used in the write requests: they depend on writeResult alone, also
    // while silent is set.
    Note("signalCreateMapDevice");
    if (writeResult) {
        devices.insert(spMapDeviceInfo->map_dev_guid, spMapDeviceInfo);
        // Without this link the device could be fetched by its guid but would be missing from the
        // list of its group.
        deviceGroupToDevice.insert(sParentGuid, spMapDeviceInfo->map_dev_guid);
    }
    return writeResult;
}

bool CFakeMapEditor::signalCreateMapDeviceGroup(const QString& sParentGuid, TySpMapDeviceGroup& spMapDeviceGroupInfo,
                                                bool)
{
    Note("signalCreateMapDeviceGroup");
    if (writeResult) {
        deviceGroups.insert(spMapDeviceGroupInfo->group_guid, spMapDeviceGroupInfo);
        mapToDeviceGroup.insert(sParentGuid, spMapDeviceGroupInfo->group_guid);
    }
    return writeResult;
}

bool CFakeMapEditor::signalCreateMap(const QString& sParentGuid, TySpMap& spMapInfo, bool)
{
    Note("signalCreateMap");
    if (writeResult) {
        maps.insert(spMapInfo->map_guid, spMapInfo);
        groupToMap.insert(sParentGuid, spMapInfo->map_guid);
    }
    return writeResult;
}

// A map group has no parent here, so no link is stored.
bool CFakeMapEditor::signalCreateMapGroup(TySpMapGroup& spMapGroupInfo, bool)
{
    Note("signalCreateMapGroup");
    if (writeResult)
        mapGroups.insert(spMapGroupInfo->map_group_guid, spMapGroupInfo);
    return writeResult;
}

// Both parent guids are ignored: an update replaces the entry with the same guid, or adds it if
// there is none, and leaves the links as they are.
bool CFakeMapEditor::signalUpdateMapDevice(const QString&, const QString&, TySpMapDevice& spMapDeviceInfo, bool)
{
    Note("signalUpdateMapDevice");
    if (writeResult)
        devices.insert(spMapDeviceInfo->map_dev_guid, spMapDeviceInfo);
    return writeResult;
}

bool CFakeMapEditor::signalUpdateMapDeviceGroup(const QString&, TySpMapDeviceGroup& spMapDeviceGroupInfo, bool)
{
    Note("signalUpdateMapDeviceGroup");
    if (writeResult)
        deviceGroups.insert(spMapDeviceGroupInfo->group_guid, spMapDeviceGroupInfo);
    return writeResult;
}

bool CFakeMapEditor::signalUpdateMap(const QString&, const QString&, TySpMap& spMapInfo, bool)
{
    Note("signalUpdateMap");
    if (writeResult)
        maps.insert(spMapInfo->map_guid, spMapInfo);
    return writeResult;
}

bool CFakeMapEditor::signalUpdateMapGroup(TySpMapGroup& spMapGroupInfo, bool)
{
    Note("signalUpdateMapGroup");
    if (writeResult)
        mapGroups.insert(spMapGroupInfo->map_group_guid, spMapGroupInfo);
    return writeResult;
}

bool CFakeMapEditor::signalDeleteMapGroup(TySpMapGroup& spMapGroupInfo, bool)
{
    Note("signalDeleteMapGroup");
    if (writeResult)
        mapGroups.remove(spMapGroupInfo->map_group_guid);
    return writeResult;
}

bool CFakeMapEditor::signalDeleteMap(const QString& sParentGuid, TySpMap& spMapInfo, bool)
{
    Note("signalDeleteMap");
    if (writeResult) {
        maps.remove(spMapInfo->map_guid);
        // Removing by key and value takes out only this child; the parent's other maps stay
        // linked.
        groupToMap.remove(sParentGuid, spMapInfo->map_guid);
    }
    return writeResult;
}

// No parent guid comes with this request, so only the group's own entry is removed and
// mapToDeviceGroup is left unchanged.
bool CFakeMapEditor::signalDeleteMapDeviceGroup(TySpMapDeviceGroup& spMapDeviceGroupInfo, bool)
{
    Note("signalDeleteMapDeviceGroup");
    if (writeResult)
        deviceGroups.remove(spMapDeviceGroupInfo->group_guid);
    return writeResult;
}

bool CFakeMapEditor::signalDeleteMapDevice(const QString& sParentGuid, TySpMapDevice& spMapDeviceInfo, bool)
{
    Note("signalDeleteMapDevice");
    if (writeResult) {
        devices.remove(spMapDeviceInfo->map_dev_guid);
        deviceGroupToDevice.remove(sParentGuid, spMapDeviceInfo->map_dev_guid);
    }
    return writeResult;
}
