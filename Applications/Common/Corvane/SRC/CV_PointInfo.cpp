/*
 * Assembles a set-out model from four standard data objects, plus the caller's if one is given,
 * and overrides the storing methods to do nothing, so both store calls return false.
 */
#include "CV_PointInfo.h"

#include "CV_SetoutBullseyeData.h"
#include "CV_SetoutCentrelineData.h"
#include "CV_SetoutCoordinateData.h"
#include "CV_SetoutStringlineData.h"

namespace CV
{
PointInfoC::PointInfoC(SetoutDataI* poExtraData)
{
    AddSetoutData(new SetoutCentrelineDataC());
    AddSetoutData(new SetoutCoordinateDataC());
    AddSetoutData(new SetoutStringlineDataC());
    AddSetoutData(new SetoutBullseyeDataC());
    if (poExtraData != nullptr)
    {
        AddSetoutData(poExtraData);
    }
}

bool PointInfoC::StorePointResults(const ODM::DbObjectC&)
{
    return false;
}

bool PointInfoC::StoreApplSettings()
{
    return false;
}

void PointInfoC::SetMethodName(DbHeaderAccessorC&)
{
}
} // namespace CV
