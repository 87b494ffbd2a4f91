#pragma once
#include "CVN_BaseDistanceCtrl.h"

namespace CVN
{
// The measured point across the rotated profile's axis.
class ActHosRotPntCtlCtrl : public BaseDistanceCtrl
{
public:
    ActHosRotPntCtlCtrl();
};
} // namespace CVN
