#pragma once
#include "CV_SetoutIndexedDtmData.h"

namespace CV
{
// The second DTM that the heights are also compared with (data kind 6).
class Setout2ndDtmDataC : public SetoutIndexedDtmDataC
{
public:
    Setout2ndDtmDataC();
};
} // namespace CV
