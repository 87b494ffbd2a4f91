// The guidance of the stake-out controller: limits, the approach beep, the nearest design
// point, terrain heights, azimuths and plan distances.
#include "ABL/AppSystemInfoC.h"
#include "ABL/GridConverterC.h"
#include "Common/TextDatabaseC.h"
#include "GMP/UndefinedValue.h"
#include "GUI/AppC.h"
#include "GUI/BusyScopeC.h"
#include "MAT/Angle.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbTransactionC.h"
#include "STO_ConfigModel.h"
#include "STO_StakeoutController.h"
#include "STO_StakePageDialog.h"
#include "STO_StakeoutControllerData.h"
#include "STO_StakeoutModel.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace STO
{
namespace
{
constexpr long DTM_Only = 1;
constexpr double TINY = 1e-10;
// The sound of the approach beep, repeating at an interval that shortens with the level.
constexpr const char* BEEP_SOUND = "Reverse_Beep";
constexpr short LEVEL_Reached = 100;
constexpr double LEVEL_ROUNDING = 1e-9;
// A rhythm is retuned only for a larger change, so that a wavering distance keeps it.
constexpr int RETUNE_MS = 10;
constexpr unsigned long TOK_PointReached = 184;
constexpr unsigned long TOK_SearchingNearest = 79;
// Points a nearest search with filter passes over: staked ones, and those of class 30.
constexpr unsigned long POINT_FLAG_STAKED = 0x08;
constexpr short POINT_CLASS_SKIPPED = 30;

enum BeepDistanceE
{
    BEEP_Height = 0,
    BEEP_Plan = 1,
    BEEP_Spatial = 2
};

// The tolerance of the 3D beep distance: where the difference's direction leaves the
// cylinder of the position and height limits. A check switched off gives 0 and wins.
double SpatialTolerance(const ConfigModelC& oConfig, const DeltaValueC& oHeight, const DeltaValueC& oPlan)
{
    if ((oConfig.GetHtCheck() == NO && oConfig.GetPosCheck() == NO) || !oHeight.IsValid() || !oPlan.IsValid())
    {
        return 0.0;
    }
    const double dPlan = std::max(std::fabs(oPlan.GetValue()), TINY);
    const double dElevation = std::atan(std::fabs(oHeight.GetValue()) / dPlan);
    const double dSin = std::max(std::fabs(std::sin(dElevation)), TINY);
    const double dCos = std::max(std::fabs(std::cos(dElevation)), TINY);
    const double dHeightTolerance = oConfig.GetHtCheck() == YES ? oConfig.GetHtLimit() / dSin : 0.0;
    const double dPlanTolerance = oConfig.GetPosCheck() == YES ? oConfig.GetPosLimit() / dCos : 0.0;
    return std::min(dHeightTolerance, dPlanTolerance);
}

// The design job's nearest point to a position in one of its forms, passing over those
// the filter excludes: the job's search passes over them itself, so that the nearest that
// counts is found at once however many staked ones lie nearer. The position carries the
// id, flags and class of the point.
std::optional<ODM::DbPointS> NearestPoint(ODM::DbDatabaseC& oJob, const SensorData::PositionC& oAt, bool bFilter)
{
    ODM::DbPointFilterS oQuery;
    oQuery.m_eSort = ODM::DbPointFilterS::SORT_Nearest;
    oQuery.m_dEast = oAt.GetEast();
    oQuery.m_dNorth = oAt.GetNorth();
    oQuery.m_ulMaxCount = 1;
    if (bFilter)
    {
        oQuery.m_ulFlagsUnset = POINT_FLAG_STAKED;
        oQuery.m_nExceptClass = POINT_CLASS_SKIPPED;
    }
    std::vector<ODM::DbPointS> vecPlaces = oJob.LoadPointPositions(oQuery);
    if (vecPlaces.empty())
    {
        return std::nullopt;
    }
    return std::move(vecPlaces.front());
}

// Where both datums give the same plan place, the second search would find what the first
// found.
bool SamePlace(const SensorData::PositionC& oOne, const SensorData::PositionC& oOther)
{
    return oOne.GetEast() == oOther.GetEast() && oOne.GetNorth() == oOther.GetNorth();
}

double PlanDistance(const SensorData::PositionC& oAt, const ODM::DbPointS& oPoint)
{
    return std::hypot(oPoint.m_dEast - oAt.GetEast(), oPoint.m_dNorth - oAt.GetNorth());
}
} // namespace

bool StakeoutControllerC::CheckLimits()
{
    StakeoutModelC* poModel = GetStakeoutModel();
    if (poModel == nullptr)
    {
        return false;
    }
    const SensorData::PositionC& oDesign = poModel->GetDesignPos();
    const bool bPlanChecked = poModel->GetConfigModel()->GetDtmUse() != DTM_Only;
    switch (oDesign.GetDimension())
    {
    case 1:
        return poModel->IsHtLimitExceeded();
    case 2:
        return bPlanChecked && poModel->IsPosLimitExceeded(false);
    case 3:
        if (!GMP::IsUndefined(oDesign.GetHeight()) && poModel->IsHtLimitExceeded())
        {
            return true;
        }
        return bPlanChecked && poModel->IsPosLimitExceeded(false);
    default:
        return false;
    }
}

void StakeoutControllerC::UpdateBeep()
{
    StakeoutModelC* poModel = GetStakeoutModel();
    if (poModel == nullptr || poModel->GetConfigModel()->GetBeep() != YES)
    {
        return;
    }
    short nLevel = 0;
    const bool bBeep = GetBeepLevel(nLevel);
    PlayBeep(bBeep, nLevel);
}

bool StakeoutControllerC::GetBeepLevel(short& nLevel)
{
    nLevel = 0;
    StakeoutModelC* poModel = GetStakeoutModel();
    if (poModel == nullptr)
    {
        return false;
    }
    const ConfigModelC& oConfig = *poModel->GetConfigModel();
    DeltaValueC oDistance;
    double dTolerance = 0.0;
    switch (oConfig.GetBeepDistType())
    {
    case BEEP_Height:
        oDistance = poModel->GetDeltaHeight();
        dTolerance = oConfig.GetHtCheck() == YES ? oConfig.GetHtLimit() : 0.0;
        break;
    case BEEP_Plan:
        oDistance = poModel->GetDelta2d();
        dTolerance = oConfig.GetPosCheck() == YES ? oConfig.GetPosLimit() : 0.0;
        break;
    case BEEP_Spatial:
        oDistance = poModel->GetDelta3d();
        dTolerance = SpatialTolerance(oConfig, poModel->GetDeltaHeight(), poModel->GetDelta2d());
        break;
    default:
        return false;
    }
    if (!oDistance.IsValid())
    {
        return false;
    }
    const double dDistance = std::fabs(oDistance.GetValue());
    const double dRange = oConfig.GetBeepDist() - dTolerance;
    if (dRange < TINY)
    {
        if (dTolerance > dDistance)
        {
            nLevel = LEVEL_Reached;
            return true;
        }
        return false;
    }
    const double dLeft = dDistance - dTolerance;
    if (dLeft < 0.0)
    {
        nLevel = LEVEL_Reached;
        return true;
    }
    if (dLeft < dRange)
    {
        // A level whole in decimal distances is not lost to binary rounding.
        nLevel = static_cast<short>((1.0 - dLeft / dRange) * 100.0 + LEVEL_ROUNDING);
        return true;
    }
    return false;
}

void StakeoutControllerC::PlayBeep(bool bOn, short nLevel)
{
    short& nPlaying = m_poData->nBeepLevel;
    if (!bOn)
    {
        if (nPlaying >= 0)
        {
            nPlaying = -1;
            GUI::AppC::PlaySound(BEEP_SOUND, -1);
        }
        SetBeepSilent(true);
        return;
    }
    SetBeepSilent(false);
    if (nLevel >= LEVEL_Reached)
    {
        if (nPlaying >= 0)
        {
            nPlaying = -1;
            GUI::AppC::PlaySound(BEEP_SOUND, -1);
            GUI::AppC::ShowMessage(StringC(TEXT_MODULE, TOK_PointReached));
        }
        return;
    }
    const auto nInterval = static_cast<short>(1000.0 - nLevel * 8.57);
    if (nPlaying < 0 || std::abs(nPlaying - nInterval) > RETUNE_MS)
    {
        nPlaying = nInterval;
        GUI::AppC::PlaySound(BEEP_SOUND, nInterval);
    }
}

bool StakeoutControllerC::FindNearestPoint(const SensorData::PositionC& oPosition, bool bFilter, bool bUnique,
                                           StringC& strId)
{
    m_poData->bNearestSearchAborted = false;
    // Made once for the texts loaded: the search runs for each point the surveyor goes on to.
    const unsigned long ulRevision = TextDatabaseC::Instance().GetRevision();
    if (m_poData->oSearchingRevision != ulRevision)
    {
        m_poData->strSearchingText = StringC(TEXT_MODULE, TOK_SearchingNearest);
        m_poData->oSearchingRevision = ulRevision;
    }
    GUI::AppC::ShowMessage(m_poData->strSearchingText);
    GUI::BusyScopeC oBusy(1);
    ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_DataJob);
    ABL::GridConverterC* poConverter = GetGridConverter();
    if (oPosition.GetDimension() < 2 || poJob == nullptr || poConverter == nullptr)
    {
        return false;
    }
    // The local-datum form searches first; a form the position cannot take is not
    // searched, the other one still is.
    std::optional<SensorData::PositionC> aoForms[2];
    const short anDatums[2] = {SensorData::PositionC::GD_Local, SensorData::PositionC::GD_Global};
    for (int i = 0; i < 2; ++i)
    {
        // Off the grid a position is WGS84 whatever datum it is marked with: the first
        // form's conversion is the second's too.
        if (i == 1 && aoForms[0] && oPosition.GetCoordinateKind() != SensorData::PositionC::CK_Grid)
        {
            aoForms[1] = aoForms[0];
            break;
        }
        SensorData::PositionC oForm = oPosition;
        oForm.SetGeodeticDatum(anDatums[i]);
        if (poConverter->Convert(oForm))
        {
            aoForms[i] = oForm;
        }
    }
    if (!aoForms[0] && !aoForms[1])
    {
        return false;
    }
    std::optional<ODM::DbPointS> aoFound[2];
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(0);
        for (int i = 0; i < 2; ++i)
        {
            if (aoForms[i] && !(i == 1 && aoForms[0] && SamePlace(*aoForms[0], *aoForms[1])))
            {
                aoFound[i] = NearestPoint(*poJob, *aoForms[i], bFilter);
            }
        }
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ReportError(oError, ERR_NearestPoint);
        return false;
    }
    // Both candidates are measured from the form of the position's own datum; a tie goes
    // to the first search.
    const std::optional<SensorData::PositionC>& oOwnForm =
        oPosition.GetGeodeticDatum() == SensorData::PositionC::GD_Global ? aoForms[1] : aoForms[0];
    const ODM::DbPointS* poChosen = aoFound[0] ? &*aoFound[0] : (aoFound[1] ? &*aoFound[1] : nullptr);
    if (aoFound[0] && aoFound[1] && oOwnForm &&
        PlanDistance(*oOwnForm, *aoFound[0]) > PlanDistance(*oOwnForm, *aoFound[1]))
    {
        poChosen = &*aoFound[1];
    }
    if (poChosen == nullptr)
    {
        return false;
    }
    strId = bUnique ? StringC::Format(L"%d", static_cast<int>(poChosen->m_ulUniqueId)) : poChosen->m_strId;
    return true;
}

bool StakeoutControllerC::SelectNextPoint()
{
    StakePageDialogC* poPage = GetStakePage();
    StakeoutModelC* poModel = GetStakeoutModel();
    if (poPage == nullptr || poModel == nullptr)
    {
        return false;
    }
    bool bMoved = false;
    if (poModel->GetConfigModel()->GetNextPointById() != YES)
    {
        bMoved = poPage->SelectNextPoint();
    }
    else if (StringC strUnique; FindNearestPoint(poModel->GetLastPos(), true, true, strUnique))
    {
        bMoved = poPage->SelectPointId(strUnique, true);
    }
    else if (m_poData->bNearestSearchAborted)
    {
        bMoved = poPage->SelectNextPoint();
    }
    else
    {
        poPage->RefreshPointList();
    }
    UpdateMapSelection();
    UpdateMap();
    return bMoved;
}

bool StakeoutControllerC::ApplyDtmHeight(SensorData::PositionC& oPosition, bool bHeightOnly)
{
    StakeoutModelC* poModel = GetStakeoutModel();
    const bool bFound = ComputeDtmHeight(poModel == nullptr ? GMP::RefCountPtrC<GMP::TerrainModelC>() : poModel->GetDtm(),
                                         oPosition, &m_poData->oDtmFacetCache);
    if (bHeightOnly)
    {
        oPosition.SetEast(0.0);
        oPosition.SetNorth(0.0);
        oPosition.SetCoordinateKind(bFound ? SensorData::PositionC::CK_Local : SensorData::PositionC::CK_None);
        if (!bFound)
        {
            oPosition.SetHeight(0.0);
        }
    }
    if (m_poData->bOutsideDtm != !bFound)
    {
        EnableDtmReminder(!bFound);
        m_poData->bOutsideDtm = !bFound;
    }
    return bFound;
}

bool StakeoutControllerC::ComputeAzimuth(const SensorData::PositionC& oTarget, const SensorData::PositionC& oOrigin,
                                         double& dAzimuth)
{
    ABL::GridConverterC* poConverter = GetGridConverter();
    SensorData::PositionC aoPositions[2] = {oTarget, oOrigin};
    for (SensorData::PositionC& oPosition : aoPositions)
    {
        if (oPosition.GetCoordinateKind() != SensorData::PositionC::CK_Grid &&
            oPosition.GetGeodeticDatum() != SensorData::PositionC::GD_Local &&
            (poConverter == nullptr || !poConverter->Convert(oPosition)))
        {
            return false;
        }
        if (oPosition.GetCoordinateKind() != SensorData::PositionC::CK_Grid ||
            oPosition.GetGeodeticDatum() != SensorData::PositionC::GD_Local || !oPosition.HasPlan())
        {
            return false;
        }
    }
    const double dEast = aoPositions[0].GetEast() - aoPositions[1].GetEast();
    const double dNorth = aoPositions[0].GetNorth() - aoPositions[1].GetNorth();
    if (std::fabs(dEast) < TINY && std::fabs(dNorth) < TINY)
    {
        return false;
    }
    // Clockwise from grid north; a mirrored grid turns the other way.
    const double dGridAzimuth = std::atan2(dEast, dNorth);
    dAzimuth = MAT::AdjustAngle(poConverter != nullptr && poConverter->IsMirrored() ? -dGridAzimuth : dGridAzimuth);
    return true;
}

bool StakeoutControllerC::HasHeight(const SensorData::PositionC& oPosition)
{
    return oPosition.GetDimension() != 2 && oPosition.GetDimension() != 0 && !GMP::IsUndefined(oPosition.GetHeight());
}

bool StakeoutControllerC::ComputePlanDistance(const SensorData::PositionC& oA, const SensorData::PositionC& oB,
                                              double& dDistance)
{
    for (const SensorData::PositionC* poPosition : {&oA, &oB})
    {
        if (poPosition->GetCoordinateKind() != SensorData::PositionC::CK_Grid || poPosition->GetDimension() < 2)
        {
            return false;
        }
    }
    dDistance = std::hypot(oA.GetEast() - oB.GetEast(), oA.GetNorth() - oB.GetNorth());
    return true;
}
} // namespace STO
