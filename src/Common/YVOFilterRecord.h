#pragma once

#include "YVOFilterBase.h"

// The record class of one decoder filter code.
template <int Code>
class YVOFilterRecord : public _YVOFILTERBASE
{
public:
    static constexpr int kCode = Code;

    explicit YVOFilterRecord(bool enable = false) : _YVOFILTERBASE(Code, enable) {}
};

using _YVOFILTERDEINTERLACE = YVOFilterRecord<0x1>;
using _YVOFILTERROTATIONCW90 = YVOFilterRecord<0x2>;
using _YVOFILTERROTATIONACW90 = YVOFilterRecord<0x4>;
using _YVOFILTERQUADCEILING = YVOFilterRecord<0x100000>;
using _YVOFILTERQUADWALL = YVOFilterRecord<0x200000>;
using _YVOFILTERPERICEILING = YVOFilterRecord<0x10000000>;
using _YVOFILTERPERIWALL = YVOFilterRecord<0x20000000>;
