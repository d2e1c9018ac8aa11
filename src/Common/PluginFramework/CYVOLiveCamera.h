#pragma once

#include "CYVOLiveBase.h"

// The live area with PTZ and trigger records dispatched to one hook per kind;
// each hook's result goes into the record's result field.
class CYVOLiveCamera : public CYVOLiveBase
{
public:
    virtual int DoPTZAction(_YVOPTZBASE* action);
    virtual void DoPTZActions(_YVOPTZACTIONS* actions);
    virtual int SetPTZAction(_YVOPTZBASE* action);
    virtual int ToggleRelay(const QString& relay) = 0;
    virtual int GetChannelStatus(const QString& request, QString* reply) = 0;
    virtual int ToggleManualRecording(const QString& recording) = 0;
    virtual const char32_t* GetStreamName(unsigned long long channel) = 0;
    virtual int DoManualTrigger(_YVOTRIGGERBASE* trigger);

protected:
    virtual int OnPTZPanTilt(_YVOPTZPANTILT* action) = 0;
    virtual int OnPTZPreset(_YVOPTZPRESET* action) = 0;
    virtual int OnPTZPresetSet(_YVOPTZPRESET* action) = 0;
    virtual int OnPTZTour(_YVOPTZTOUR* action) = 0;
    virtual int OnPTZAux(_YVOPTZAUX* action) = 0;
    virtual int OnManualTrigger(_YVOTRIGGERBASE* trigger) = 0;
};
