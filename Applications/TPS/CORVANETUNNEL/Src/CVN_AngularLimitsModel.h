#pragma once
#include "GUI/ModelC.h"

namespace CVN
{
// The angular limits of a profile scan, edited before the scan is measured; its values come
// with the profile scan.
class AngularLimitsModelC : public GUI::ModelC
{
public:
    AngularLimitsModelC() = default;
};
} // namespace CVN
