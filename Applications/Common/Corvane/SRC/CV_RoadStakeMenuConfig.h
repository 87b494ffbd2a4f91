#pragma once
#include "CV_MenuConfig.h"

namespace CV
{
// The stake methods of the road application, in menu order.
class RoadStakeMenuConfigC : public MenuConfigC
{
public:
    RoadStakeMenuConfigC();
};
} // namespace CV
