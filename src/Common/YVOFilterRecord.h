#pragma once

#include "YVODefine.h"
#include "YVOFilterBase.h"

// The record class of one decoder filter code.
template <int Code>
class YVOFilterRecord : public _YVOFILTERBASE
{
public:
    static constexpr int kCode = Code;

    explicit YVOFilterRecord(bool enable = false) : _YVOFILTERBASE(Code, enable) {}
};

using _YVOFILTERDEINTERLACE = YVOFilterRecord<YVO_FILTER_DEINTERLACE>;
using _YVOFILTERROTATIONCW90 = YVOFilterRecord<YVO_FILTER_ROTATION_CW90>;
using _YVOFILTERROTATIONACW90 = YVOFilterRecord<YVO_FILTER_ROTATION_ACW90>;
using _YVOFILTERQUADCEILING = YVOFilterRecord<YVO_FILTER_QUAD_CEILING>;
using _YVOFILTERQUADWALL = YVOFilterRecord<YVO_FILTER_QUAD_WALL>;
using _YVOFILTERPERICEILING = YVOFilterRecord<YVO_FILTER_PERI_CEILING>;
using _YVOFILTERPERIWALL = YVOFilterRecord<YVO_FILTER_PERI_WALL>;
