#pragma once
#include "CV_SetoutIndexedDtmData.h"

namespace CV
{
// The DTM that gives the design heights (data kind 7).
class SetoutManDtmDataC : public SetoutIndexedDtmDataC
{
public:
    SetoutManDtmDataC();
};
} // namespace CV
