/*
 * Routes each PTZ record to the hook for its kind, then stores the hook's result in the record and
 * returns it too. The header's nAction selects the concrete record type and nSize guards the
 * downcast to it. DoPTZActions feeds a list through DoPTZAction one record at a time.
 */
#include "CYVOLiveCamera.h"

namespace {

// The record of the kind the header names, or null when the size is too small
// for it (a record from a careless caller is not read past its end).
template <typename Record>
Record* RecordOf(_YVOPTZBASE* action)
{
    // nSize must cover the whole derived record, not just its own fields; a larger size is
    // accepted.
    return action->nSize >= sizeof(Record) ? static_cast<Record*>(action) : nullptr;
}

} // namespace

int CYVOLiveCamera::DoPTZAction(_YVOPTZBASE* action)
{
    if (!action)
        return 0;
    // Stays 0 for an unknown action or a record that is too small, and that 0 still replaces the
    // old nResult.
    int result = 0;
    switch (action->nAction) {
    case _YVOPTZBASE::PanTilt:
        if (auto* record = RecordOf<_YVOPTZPANTILT>(action))
            result = OnPTZPanTilt(record);
        break;
    case _YVOPTZBASE::Preset:
        if (auto* record = RecordOf<_YVOPTZPRESET>(action))
            result = OnPTZPreset(record);
        break;
    case _YVOPTZBASE::Tour:
        if (auto* record = RecordOf<_YVOPTZTOUR>(action))
            result = OnPTZTour(record);
        break;
    case _YVOPTZBASE::Aux:
        if (auto* record = RecordOf<_YVOPTZAUX>(action))
            result = OnPTZAux(record);
        break;
    default:
        break;
    }
    action->nResult = result;
    return result;
}

void CYVOLiveCamera::DoPTZActions(_YVOPTZACTIONS* actions)
{
    if (!actions || !actions->ppActions)
        return;
    // A null entry is skipped by DoPTZAction, a count of zero or less does nothing, and a result
    // of 0 does not stop the records after it.
    for (int i = 0; i < actions->nCount; ++i)
        DoPTZAction(actions->ppActions[i]);
}

int CYVOLiveCamera::SetPTZAction(_YVOPTZBASE* action)
{
    if (!action)
        return 0;
    int result = 0;
    // Presets are the only kind with a set hook; any other action yields 0.
    if (action->nAction == _YVOPTZBASE::Preset) {
        if (auto* record = RecordOf<_YVOPTZPRESET>(action))
            result = OnPTZPresetSet(record);
    }
    action->nResult = result;
    return result;
}

int CYVOLiveCamera::DoManualTrigger(_YVOTRIGGERBASE* trigger)
{
    if (!trigger)
        return 0;
    // Triggers are not split by kind here: the hook receives the base record and tells kinds apart
    // itself if it needs to.
    trigger->nResult = OnManualTrigger(trigger);
    return trigger->nResult;
}
