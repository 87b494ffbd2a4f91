#pragma once
#include "GUI/GModelC.h"

namespace CV
{
// The COGO frame's model: it declares no items.
class CogoRoadRailModelC : public GUI::GModelC
{
};
} // namespace CV
