#pragma once
// The records of the sets model: one observation of a target in a set, one set, one
// target, and the next observation to take. Angles radians, distances metres; -1.0 is a
// value not measured or not computed.
#include "Common/StringC.h"
#include "SOA_Defs.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/MeasDataC.h"
#include "TPI/PrismSearchConfigC.h"
#include "TPI/TargetOffsetC.h"

#include <vector>

namespace SOA
{
// One observation: both faces combined into face-1 values. What the reduction and the check
// for complete sets read comes first, its flags packed behind it: each of their passes over
// all observations touches fewer cache lines, and the record is 16 bytes shorter.
struct MeasInfoS
{
    double m_dHorizAngle = -1.0;
    double m_dVertAngle = -1.0;
    double m_dSlopeDist = -1.0;
    double m_dHorizDist = -1.0;
    double m_dHeightDiff = -1.0;
    bool m_bMeasured = false;
    bool m_bHasDist = false;
    bool m_bInTolerance = true;
    double m_dDiffHz = 0.0;
    double m_dDiffV = 0.0;
    double m_dDiffDist = 0.0;
    unsigned long m_ulUniqueId = 0;
    unsigned long m_ulCompletionStatus = MCS_FaceOneMissing | MCS_FaceTwoMissing;
};

struct SetS
{
    bool m_bUseAngle = true;
    bool m_bUseDist = true;
    double m_dRefDirection = -1.0;
    // Sums of the residuals of the set, by observation kind.
    double m_dResidualSumHz = 0.0;
    double m_dResidualSumV = 0.0;
    double m_dResidualSumDist = 0.0;
    // The distance residuals of the set with the largest and the smallest absolute value.
    double m_dMaxResidual = 0.0;
    double m_dMinResidual = 0.0;
    bool m_bRemoved = false;
    bool m_bSavedUseAngle = true;
    bool m_bSavedUseDist = true;
};

struct TargetS
{
    bool m_bUseAngle = true;
    bool m_bUseDist = false;
    bool m_bMeasureDist = false;
    double m_dAvgHorizAngle = -1.0;
    double m_dAvgHzAngleNoRed = -1.0;
    double m_dAvgVertAngle = -1.0;
    double m_dAvgSlopeDist = -1.0;
    StringC m_strPointId;
    bool m_bAutoSurvey = true;
    std::vector<MeasInfoS> m_vecMeasurements;
    short m_nMeasCount = 0;
    bool m_bIsTargetFromDB = false;
    TPI::TargetOffsetC m_oOffset;
    TPI::MeasConfigC m_oMeasConfig;
    TPI::PrismSearchConfigC m_oPrismSearchConfig;
    bool m_bNewTarget = true;
    double m_dStdDevHz = -1.0;
    double m_dStdDevV = -1.0;
    double m_dStdDevDist = -1.0;
    unsigned long m_ulUniqueId = 0;
    bool m_bRemoved = false;
    bool m_bComputePoint = true;
    double m_dAvgHorizDist = -1.0;
    double m_dAvgHeightDiff = -1.0;
    bool m_bSavedUseAngle = true;
    bool m_bSavedUseDist = false;
};

// The target being taught, with the teach-in pages' request flag.
struct LearningTargetS : TargetS
{
    bool m_bTeachRequest = false;
};

struct NextTargetS
{
    MeasInfoS m_vMeasInfo;
    TPI::TargetOffsetC m_oOffset;
    TPI::MeasConfigC m_oMeasConfig;
    TPI::PrismSearchConfigC m_oPrismSearchConfig;
    int m_eFace = TPI::MeasDataC::FK_Face2;
    unsigned short m_unTargetNumber = 0;
    unsigned short m_unSetNumber = 1;
    StringC m_strPointId;
    bool m_bAutoSurvey = false;
    bool m_bNewTarget = true;
    bool m_bIsTargetFromDB = false;
    bool m_bValid = false;
};
} // namespace SOA
