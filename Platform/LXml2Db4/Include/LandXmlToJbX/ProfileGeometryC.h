#pragma once
#include "LandXmlToJbX/LandXmlDesignC.h"

#include <vector>

namespace LandXmlToJbX
{
// Heights along the vertical elements of an alignment.
class ProfileGeometryC
{
public:
    // False when the chainage lies outside the profile.
    static bool HeightAt(const std::vector<LandXmlDesignC::VtElementS>& vecVt, double dStation,
                         double* pdHeight);
};
} // namespace LandXmlToJbX
