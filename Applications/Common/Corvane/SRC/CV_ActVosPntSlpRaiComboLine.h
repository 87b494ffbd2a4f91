#pragma once
#include "CV_DistanceOutComboLine.h"

namespace CV
{
// The measured point's vertical offset to the slope along the rail. Values from the
// display limit on are shown empty.
class ActVosPntSlpRaiComboLineC : public DistanceOutComboLineC
{
public:
    static constexpr double LIMIT = 999.99999;

    ActVosPntSlpRaiComboLineC();
};
} // namespace CV
