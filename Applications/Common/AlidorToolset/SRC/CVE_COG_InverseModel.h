#pragma once
#include "Common/StringC.h"

#include <vector>

namespace CVE_COG
{
// The inverse between two points of the measurement job as an editor takes it: the
// azimuth (radians, clockwise from north) and the horizontal distance.
struct InverseModelC
{
    double m_dBearing = 0.0;
    double m_dHorizDist = 0.0;
};

// The stored inverse chosen from the list: taken into a distance line (m_bDistanceList)
// or a direction line.
struct LastInverseModelC
{
    bool m_bDistanceList = false;
    double m_dTakenBearing = 0.0;
    double m_dTakenHorizDist = 0.0;
};

// An inverse stored while the editor runs.
struct InverseResultS
{
    StringC strFrom;
    StringC strTo;
    double dBearing = 0.0;
    double dHorizDist = 0.0;
};

// The inverses stored so far, the latest last.
std::vector<InverseResultS>& StoredInverses();
} // namespace CVE_COG
