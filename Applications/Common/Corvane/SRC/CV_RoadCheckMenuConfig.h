#pragma once
#include "CV_MenuConfig.h"

namespace CV
{
// The check methods of the road application, in menu order.
class RoadCheckMenuConfigC : public MenuConfigC
{
public:
    RoadCheckMenuConfigC();
};
} // namespace CV
