#pragma once
#include "GUI/GModelC.h"

namespace SOA
{
// The one choice of the calculation selection; measure more sets at first.
class CalculationSelectionModelC : public GUI::GModelC
{
public:
    static constexpr long ID_CALCULATION_SELECTION_METHOD = 1;

    CalculationSelectionModelC();
};
} // namespace SOA
