#pragma once

#include "CYVODecoderBase.h"

class CYVODecoder : public CYVODecoderBase
{
public:
    using CYVODecoderBase::CYVODecoderBase;
};
