/*
 * Combines stake-out values reached through the delegate with a survey model of its own, and
 * brings the orientation line into the job's grid when it is asked for.
 */
#include "STO_GPS_StakeoutModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/GridConverterC.h"
#include "GMP/LineC.h"
#include "GMP/ProjectedCoordinateSystemC.h"
#include "STO_GPS_ConfigModel.h"

namespace STO::GPS
{
StoGpsStakeoutModelC::StoGpsStakeoutModelC(ConfigModelC* poConfigModel)
    : StakeoutModelDelegatorC(poConfigModel), GBL::SurveyModelC(0)
{
}

// The reference counter is default-constructed, so the copy does not take over the other's count.
StoGpsStakeoutModelC::StoGpsStakeoutModelC(const StoGpsStakeoutModelC& oOther)
    : UTL::RefCounterC(), StakeoutModelDelegatorC(oOther), GBL::SurveyModelC(0)
{
}

StoGpsStakeoutModelC& StoGpsStakeoutModelC::operator=(const StoGpsStakeoutModelC&)
{
    return *this;
}

StoGpsStakeoutModelC::~StoGpsStakeoutModelC() = default;

StoGpsConfigModelC* StoGpsStakeoutModelC::GetGpsConfigModel()
{
    return dynamic_cast<StoGpsConfigModelC*>(GetConfigModel());
}

GMP::LineC* StoGpsStakeoutModelC::GetOriLine()
{
    const GMP::LineC* poLine = StakeoutModelDelegatorC::GetOriLine();
    // A line that already has a spatial reference returns here, which keeps later calls from
    // projecting it again.
    if (poLine == nullptr || poLine->IsEmpty() || poLine->GetSpatialReference())
        return StakeoutModelDelegatorC::GetOriLine();
    const ABL::GridConverterC* poConverter = GetGridConverter();
    if (poConverter == nullptr || poConverter->GetCoordSystemName().IsEmpty())
        return StakeoutModelDelegatorC::GetOriLine();
    GMP::RefCountPtrC<GMP::SpatialReferenceC> spGrid(
        new GMP::ProjectedCoordinateSystemC(ABL::AppSystemInfoC::Instance()->GetActiveCoordSystemDefinition()));
    // Projecting a copy leaves the model's line untouched if Project fails.
    GMP::LineC oLine(*poLine);
    if (oLine.Project(spGrid) == GMP::GMP_S_OK)
        SetOriLine(oLine);
    // Asked for again because SetOriLine may have changed the line since poLine was read.
    return StakeoutModelDelegatorC::GetOriLine();
}
} // namespace STO::GPS
