#pragma once
#include "CV_DefineController.h"

namespace CV
{
// The road application's define controller.
class RoadDefineControllerC : public DefineControllerC
{
public:
    RoadDefineControllerC() = default;
};
} // namespace CV
