#pragma once
#include "LandXmlToJbX/LandXmlDesignC.h"

#include <vector>

namespace LandXmlToJbX
{
// Heights along the vertical elements of an alignment.
class ProfileGeometryC
{
public:
    // False when the chainage lies outside the profile by more than dTolerance.
    static bool HeightAt(const std::vector<LandXmlDesignC::VtElementS>& vecVt, double dStation,
                         double* pdHeight, double dTolerance = 1e-9);
};
} // namespace LandXmlToJbX
