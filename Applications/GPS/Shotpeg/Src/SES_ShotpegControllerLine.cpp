// The seismic line: the next point to stake on it and the offsets of the surveyor from it.
#include "SES_ShotpegController.h"

#include "SES_ConfigModel.h"
#include "SES_SeismicOffsetPageDialog.h"
#include "SES_ShotpegModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/GridConverterC.h"
#include "ABL/ReportDbError.h"
#include "GUI/AppC.h"
#include "GUI/BusyScopeC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTransactionC.h"
#include "STO_ConfigModel.h"
#include "STO_StakePageDialog.h"
#include "UTL/Numeric.h"
#include "UTL/Report.h"

#include <cmath>
#include <optional>

namespace SES
{
namespace
{
constexpr long APPL = ConfigModelC::APPL_TYPE;
constexpr unsigned long TOK_SearchingLine = 127;
constexpr long MSG_LineSearchError = 10005015;
constexpr unsigned long POINT_FLAG_STAKED = 0x08;
constexpr short POINT_CLASS_SKIPPED = 30;
constexpr short POINT_CLASS_NOT_STAKED = 10;
constexpr short POINT_CLASS_AUXILIARY_FIRST = 90;
constexpr short POINT_CLASS_AUXILIARY_LAST = 97;
// Zero means yes here, so the setting has to be compared with this constant; testing it like a
// bool would turn the choice round.
constexpr unsigned short YES = 0;
constexpr unsigned long TOK_Quit = 5460;

// Tells which points a search with bSkip passes over. The staked flag is enough by itself whatever
// the class; otherwise the class decides, with both ends of the auxiliary range included: 90 and
// 97 are finished, 98 is not.
bool IsFinished(const ODM::DbPointS& oPoint)
{
    const short nClass = oPoint.m_nPointClass;
    return (oPoint.m_ulFlags & POINT_FLAG_STAKED) != 0 || nClass == POINT_CLASS_SKIPPED ||
           nClass == POINT_CLASS_NOT_STAKED ||
           (nClass >= POINT_CLASS_AUXILIARY_FIRST && nClass <= POINT_CLASS_AUXILIARY_LAST);
}
} // namespace

// The offsets are computed here and shown by UpdateDisplay, which only refreshes the offsets page
// from the model.
void ShotpegControllerC::UpdateBullsEye()
{
    GpsStakeoutControllerC::UpdateBullsEye();
    ComputeLineOffsets();
}

void ShotpegControllerC::UpdateDisplay()
{
    GpsStakeoutControllerC::UpdateDisplay();
    if (SeismicOffsetPageDialogC* poPage = GetOffsetPage())
        poPage->UpdateCtrls();
}

bool ShotpegControllerC::FindNearestPoint(const SensorData::PositionC& oPosition, bool bSkip, bool bKey, StringC& strId)
{
    const ShotpegModelC* poModel = GetShotpegModel();
    if (poModel == nullptr)
        return false;
    if (poModel->m_bUseLinePrefix)
        return FindNearestLinePoint(oPosition, bSkip, bKey, strId);
    return GpsStakeoutControllerC::FindNearestPoint(oPosition, bSkip, bKey, strId);
}

// Goes through all points of the line and keeps the nearest in plan. strId is written only on
// success, so after false the caller still has its old text.
bool ShotpegControllerC::FindNearestLinePoint(const SensorData::PositionC& oPosition, bool bSkip, bool bKey,
                                              StringC& strId)
{
    const ShotpegModelC* poModel = GetShotpegModel();
    if (poModel == nullptr)
        return false;
    GUI::AppC::ShowStatusText(StringC(APPL, TOK_SearchingLine));
    GUI::BusyScopeC oBusy(1);
    if (oPosition.GetDimension() < 2)
        return false;
    // A copy, because Convert changes the position it is given and the caller's must stay as it
    // is.
    SensorData::PositionC oFrom = oPosition;
    ABL::GridConverterC* poConverter = GetGridConverter();
    ODM::DbDatabaseC* poJob = GetDataJob();
    if (poConverter == nullptr || !poConverter->Convert(oFrom) || poJob == nullptr)
        return false;
    ODM::DbPointFilterS oFilter;
    // The star stands for the rest of the id: the prefix "L12" gives "L12*", which takes in
    // "L12001".
    oFilter.m_strId = StringC(poModel->m_strLinePrefix.Std() + L"*");
    oFilter.m_eSort = poModel->m_nLineOrder == 1 ? ODM::DbPointFilterS::SORT_NewestFirst : ODM::DbPointFilterS::SORT_UniqueId;
    std::optional<ODM::DbPointS> oBest;
    double dBest = 0.0;
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(0);
        // Positions and ids alone are read: a line holds thousands of points.
        for (const ODM::DbPointS& oPoint : poJob->LoadPointPositions(oFilter))
        {
            if (bSkip && IsFinished(oPoint))
                continue;
            // A grid point is taken as it is: the converter is made anew for every call.
            SensorData::PositionC oAt = PositionOf(oPoint);
            if (oAt.GetCoordinateKind() != SensorData::PositionC::CK_Grid && !poConverter->Convert(oAt))
                return false;
            const double dDistance = std::hypot(oAt.GetEast() - oFrom.GetEast(), oAt.GetNorth() - oFrom.GetNorth());
            // A later point must be truly nearer to replace the best one. With the distances 12, 8
            // and 8 the second point wins, so the sort order chosen above decides between equals.
            if (!oBest || UTL::IsLess(dDistance, dBest))
            {
                oBest = oPoint;
                dBest = dDistance;
            }
        }
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowNumberedErrorReport(oError, MSG_LineSearchError);
        return false;
    }
    if (!oBest)
        return false;
    // The unique number travels as decimal text, which SelectNextPoint hands to SelectPointId with
    // its key flag set; both flags have to agree.
    strId = bKey ? StringC::Format(L"%d", static_cast<int>(oBest->m_ulUniqueId)) : oBest->m_strId;
    return true;
}

bool ShotpegControllerC::SelectNextPoint()
{
    ShotpegModelC* poModel = GetShotpegModel();
    if (poModel == nullptr)
        return false;
    if (!poModel->m_bUseLinePrefix)
        return GpsStakeoutControllerC::SelectNextPoint();
    STO::StakePageDialogC* poPage = GetStakePage();
    if (poPage == nullptr)
        return false;
    bool bMoved = false;
    // Any value but YES leaves the choice to the page's own order. YES searches from the last
    // position for the nearest unfinished point, by unique number.
    if (poModel->GetConfigModel()->GetNextPointById() != YES)
        bMoved = poPage->SelectNextPoint();
    else if (StringC strKey; FindNearestPoint(poModel->GetLastPos(), true, true, strKey))
        bMoved = poPage->SelectPointId(strKey, true);
    // The job's point query always runs to its end (nothing can stop it half-way), so a line
    // without a point left to stake keeps the page where it is rather than moving it on.
    else
        poPage->RefreshPointList();
    // Runs whether or not the page moved, since the point list may have been refreshed as well.
    UpdateMapSelection();
    UpdateMap();
    return bMoved;
}

void ShotpegControllerC::ComputeLineOffsets()
{
    ShotpegModelC* poModel = GetShotpegModel();
    if (poModel == nullptr)
        return;
    // Both flags are dropped first, so that an early return below leaves no old offsets marked as
    // valid.
    poModel->m_bLineOffsetsValid = false;
    poModel->m_bRefPointDistanceValid = false;
    SensorData::PositionC oCurrent;
    if (!GetCurrentPosition(oCurrent))
        return;
    const SensorData::PositionC& oDesign = poModel->GetDesignPos();
    if (!oDesign.HasPlan())
        return;
    // Along the line in the direction of its azimuth, across it positive to the right.
    const double dEast = oCurrent.GetEast() - oDesign.GetEast();
    const double dNorth = oCurrent.GetNorth() - oDesign.GetNorth();
    const double dAzimuth = poModel->m_dLineAzimuth;
    // The azimuth is in radians, clockwise from north. For a line to the east (pi/2) and a
    // position 3 east and 4 north of the design point, along is 3 and across is -4, since north
    // lies to the left of that direction.
    poModel->m_dAlongLine = dEast * std::sin(dAzimuth) + dNorth * std::cos(dAzimuth);
    poModel->m_dAcrossLine = dEast * std::cos(dAzimuth) - dNorth * std::sin(dAzimuth);
    // Turning the axes keeps lengths, so this is the plan distance to the design point: 5 for
    // offsets of 3 and -4.
    poModel->m_dLineOffsetDistance = std::hypot(poModel->m_dAlongLine, poModel->m_dAcrossLine);
    poModel->m_bLineOffsetsValid = true;
    // Measured straight to the reference point, independent of the azimuth, and marked by a flag
    // of its own because the offsets can be valid without a reference point.
    if (poModel->m_bRefPointValid)
    {
        poModel->m_dRefPointDistance = std::hypot(poModel->m_oRefPointPosition.GetEast() - oCurrent.GetEast(),
                                                  poModel->m_oRefPointPosition.GetNorth() - oCurrent.GetNorth());
        poModel->m_bRefPointDistanceValid = true;
    }
}

void ShotpegControllerC::SetMeasFunctionKeys(int nState)
{
    // The base class sets its keys first, so that the ones set below replace them and are not
    // overwritten.
    GpsStakeoutControllerC::SetMeasFunctionKeys(nState);
    SetupFunctionKey(GUI::FKEY_SHIFT_F6, GUI::TextKey(0, TOK_Quit));
    SeismicOffsetPageDialogC* poPage = GetOffsetPage();
    if (poPage == nullptr || !IsActivePage(PAGE_Offset))
        return;
    GUI::FKeyDef oFirst = GUI::TextKey(APPL, SeismicOffsetPageDialogC::TOK_FirstRefPoint);
    // Sends the key to the offsets page and not to the controller; this is done only while that
    // page is the active one.
    oFirst.poReceiver = poPage;
    SetupFunctionKey(GUI::FKEY_F4, oFirst);
    GUI::AppC::UpdateFunctionKeys();
}

void ShotpegControllerC::RefreshOffsetPageAzimuth()
{
    if (SeismicOffsetPageDialogC* poPage = GetOffsetPage())
        poPage->ShowLineAzimuth();
}
} // namespace SES
