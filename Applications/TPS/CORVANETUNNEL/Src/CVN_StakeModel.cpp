/*
 * Holds the tunnel stake-out's shot diagram and writes its results to the job. StorePointResults
 * passes StorePointRecords a lambda that copies the model's items into the point's accessor, and
 * SetMethodName picks the header's task type from the active method.
 */
#include "CVN_StakeModel.h"

#include "CVN_PointsAccessor.h"
#include "CVN_StakeData.h"
#include "CV_ConfigContainer.h"
#include "CV_HeaderAccessor.h"
#include "CV_SetoutValueItems.h"
#include "UTL/Report.h"

namespace CVN
{
namespace
{
constexpr int ITEM_DistAlongProfile = 320;
constexpr int ITEM_ProfileOffset = 321;
// These are the items StakeFaceMethodC::CalcGuidanceJumboValues fills with α and β, in radians;
// the numbers must stay the same in both places.
constexpr int ITEM_JumboHzCorrection = 339;
constexpr int ITEM_JumboVtCorrection = 340;
} // namespace

StakeModelC::StakeModelC() : m_spShotDiagram(new ShotDiagramContainerC()) { AddSetoutData(new StakeDataC()); }

bool StakeModelC::StorePointResults(const ODM::DbObjectC& oPoint)
{
    PointsAccessorC oAccessor(oPoint.GetDatabase());
    return StorePointRecords(oPoint, oAccessor, [&]() {
        SetIfValid(oAccessor, &PointsAccessorC::SetDistAlongProf, GetDouble(ITEM_DistAlongProfile));
        SetIfValid(oAccessor, &PointsAccessorC::SetProfileOffset, GetDouble(ITEM_ProfileOffset));
        SetIfValid(oAccessor, &PointsAccessorC::SetJumboHzAngCorr, GetDouble(ITEM_JumboHzCorrection));
        SetIfValid(oAccessor, &PointsAccessorC::SetJumboVtAngCorr, GetDouble(ITEM_JumboVtCorrection));
        // The design setters belong to the base accessor, so the template argument is named
        // instead of being deduced from oAccessor's derived type.
        SetIfValid<CV::DbPointsAccessorC>(oAccessor, &CV::DbPointsAccessorC::SetDesignPtEasting,
                                          GetDouble(CV::MVI_DefEst));
        SetIfValid<CV::DbPointsAccessorC>(oAccessor, &CV::DbPointsAccessorC::SetDesPtNorthing,
                                          GetDouble(CV::MVI_DefNor));
        SetIfValid<CV::DbPointsAccessorC>(oAccessor, &CV::DbPointsAccessorC::SetDesPtOrtHeight,
                                          GetDouble(CV::MVI_DefHgt));
        UTL_VERIFY(StoreTunnelPointResults(oAccessor));
    });
}

void StakeModelC::SetMethodName(CV::DbHeaderAccessorC& oAccessor)
{
    switch (CV::ConfigContainerC::Instance()->GetActiveSetoutMethodId())
    {
    case 51: oAccessor.SetTaskType("Stake Face"); break;
    case 52: oAccessor.SetTaskType("Stake Profile"); break;
    // Another method id leaves the task type unset, so a method added to the menu needs its own
    // case here.
    default: UTL_ASSERT_TEXT("false"); break;
    }
}
} // namespace CVN
