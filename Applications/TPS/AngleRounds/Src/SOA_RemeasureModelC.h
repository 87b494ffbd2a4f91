#pragma once
#include "GUI/GModelC.h"

namespace SOA
{
// The one choice of the remeasure choice; measure more sets at first.
class RemeasureModelC : public GUI::GModelC
{
public:
    static constexpr long ID_REMEASURE_METHOD = 1;

    RemeasureModelC();
};
} // namespace SOA
