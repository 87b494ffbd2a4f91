#pragma once
#include "CV_DistanceOutComboLine.h"

namespace CV
{
// The measured point's vertical offset to the layer. Values from the display limit on are
// shown empty.
class ActVosPntLayComboLineC : public DistanceOutComboLineC
{
public:
    static constexpr double LIMIT = 999.0;

    ActVosPntLayComboLineC();
};
} // namespace CV
