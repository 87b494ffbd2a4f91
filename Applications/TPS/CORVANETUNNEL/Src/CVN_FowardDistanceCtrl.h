#pragma once
#include "CVN_BaseDistanceCtrl.h"

namespace CVN
{
// How far forward from the instrument the scan reaches.
class FowardDistanceCtrl : public BaseDistanceCtrl
{
public:
    static constexpr double MAX_DISTANCE = 1000.0;

    FowardDistanceCtrl();
};
} // namespace CVN
