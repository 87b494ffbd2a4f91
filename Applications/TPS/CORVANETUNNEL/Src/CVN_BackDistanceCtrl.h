#pragma once
#include "CVN_BaseDistanceCtrl.h"

namespace CVN
{
// How far back from the instrument the scan reaches.
class BackDistanceCtrl : public BaseDistanceCtrl
{
public:
    static constexpr double MAX_DISTANCE = 1000.0;

    BackDistanceCtrl();
};
} // namespace CVN
