#pragma once
#include "CV_DistanceOutComboLine.h"

namespace CV
{
// The radius of the centreline at the measured position; a straight (a radius from the
// limit on) shows empty.
class ActRadCtlComboLineC : public DistanceOutComboLineC
{
public:
    static constexpr double RADIUS_LIMIT = 999999.99999;

    ActRadCtlComboLineC();
};
} // namespace CV
