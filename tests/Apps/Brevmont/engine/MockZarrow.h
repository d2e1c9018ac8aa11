#pragma once

// Test controls of the mock device plug-in libMockZarrow.so, resolved by name.
// The plug-in records every call of an area function as "Function|argument"
// and answers with the result set for the function (1 when none is set); reply
// texts and counts come from the last SetReply and SetCount.

#include "YVODefine.h"

class QString;
class QStringList;

using PFN_MOCK_TakeCalls = void (*)(QStringList* calls);
using PFN_MOCK_SetResult = void (*)(const char* function, int result);
using PFN_MOCK_SetThrow = void (*)(const char* function, bool on);
using PFN_MOCK_SetReply = void (*)(const QString& reply);
using PFN_MOCK_SetCount = void (*)(int count);
using PFN_MOCK_Reset = void (*)();
using PFN_MOCK_OfferArea = void (*)(unsigned int type, bool offered);
using PFN_MOCK_NotifyMessage = void (*)(void* handle, unsigned int type, unsigned long long param, int value);
using PFN_MOCK_NotifyStream = void (*)(void* handle, _YVOSTREAMDATA* frame);
using PFN_MOCK_DecoderFilter = unsigned int (*)(void* handle);
