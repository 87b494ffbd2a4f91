#pragma once
#include "Common/StringC.h"
#include "ODM/DbObjectC.h"

namespace CVE_COG
{
// One stored inverse as the list of stored results shows it.
struct InverseResultRowC
{
    ODM::DbObjectC refRecord;
    bool bNoDirection = false;
    bool bPositionValid = false;
    bool bHeightValid = false;
    StringC strPointFrom;
    StringC strPointTo;
    double dBearing = 0.0;
    double dHorizDist = 0.0;
    double dDiffHeight = 0.0;
    double dSlopeDist = 0.0;
    double dGrade = 0.0;
    double dDiffNorthing = 0.0;
    double dDiffEasting = 0.0;
    double dCreationTime = 0.0;
};
} // namespace CVE_COG
