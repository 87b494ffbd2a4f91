#pragma once
#include "CV_DistanceOutComboLine.h"

namespace CV
{
// The measured point's vertical offset to the slope. Values from the display limit on are
// shown empty.
class ActVosPntSlpComboLineC : public DistanceOutComboLineC
{
public:
    static constexpr double LIMIT = 999.99999;

    ActVosPntSlpComboLineC();
};
} // namespace CV
