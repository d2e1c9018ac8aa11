/*
 * Adds a class name to CYVOEncoderBase and inherits its constructors; behaviour is unchanged.
 */
#pragma once

#include "CYVOEncoderBase.h"

class CYVOEncoder : public CYVOEncoderBase
{
public:
    using CYVOEncoderBase::CYVOEncoderBase;
};
