#pragma once
#include "CVN_BaseDistanceCtrl.h"

namespace CVN
{
// The measured point along the rotated profile's axis.
class ActVosRotPntCtlCtrl : public BaseDistanceCtrl
{
public:
    ActVosRotPntCtlCtrl();
};
} // namespace CVN
