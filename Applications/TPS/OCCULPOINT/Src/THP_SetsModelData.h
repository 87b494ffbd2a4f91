#pragma once
#include "Common/StringC.h"
#include "ODM/DbObjectC.h"

#include <vector>

namespace THP
{
// One element of the point vector: a reflector's measured point, or the hidden point
// computed from them (metres, radians).
struct PointC
{
    StringC strPointId;
    double dHz = 0.0;
    double dV = 0.0;
    double dHorizDist = 0.0;
    double dSlopeDist = 0.0;
    double dHtDiff = 0.0;
    double dNorth = 0.0;
    double dEast = 0.0;
    double dElev = 0.0;
    bool bComputed = false;
    bool bMeasured = false;
};

// What the survey, the result and the map hand each other about the hidden point being
// measured: its application record, the reflector to measure next, the flags between the
// controllers and the point vector (the reflectors in measuring order, then the hidden point).
struct SetsModelDataC
{
    virtual ~SetsModelDataC() = default;

    ODM::DbObjectC m_oApplication;
    unsigned short m_nActRefl = 1;
    bool m_bConfigFromSurvey = false;
    bool m_bHiddenPointValid = false;
    bool m_bNewApplNeeded = true;
    bool m_bFocusRodData = false;
    StringC m_strJobName;
    bool m_bDistOnly = false;
    bool m_bNorthFirst = true;
    float m_fSavedReflHeight = 0.0F;
    long m_lCoordOrder = 1;
    std::vector<PointC> m_vPoints;
    unsigned short m_nPointIdx = 0;
};
} // namespace THP
