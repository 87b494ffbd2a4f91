/*
 * Keeps the line azimuth and the zone list in step with the point the page stands on.
 * SelectNextPoint, SelectPointId and, outside a running selection, OnPointIdChanged end in
 * OnPointChosen, which stores the azimuth and the zones in the shared ShotpegModelC and informs
 * the controller. Three flags steer this: m_bSelecting and m_bInLayout hold work back while the
 * base class moves or lays out the page, and m_bCheckZones can skip one zone test. UpdatePage
 * narrows the point list to the line before the base class builds the page.
 */
#include "SES_SeismicStakePageDialog.h"

#include "SES_ConfigModel.h"
#include "SES_SeismicBitmap.h"
#include "SES_ShotpegController.h"
#include "SES_ShotpegModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DataManagementPointCtrlC.h"
#include "ABL/ReportDbError.h"
#include "GBL/BullsEyeDrawCtrlC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTransactionC.h"
#include "RSC/BitmapManagerC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cmath>

namespace SES
{
namespace
{
// Shift of both symbols from the bull's-eye's position: with the bull's-eye at (100, 40) they
// stand at (110, 41).
constexpr short BITMAP_OFFSET_X = 10;
constexpr short BITMAP_OFFSET_Y = 1;
} // namespace

SeismicStakePageDialogC::SeismicStakePageDialogC(ShotpegControllerC* poController, STO::StakeoutModelC* poModel)
    : GpsStakePageDialogC(poController, poModel,
                          ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_DataJob)),
      m_poSeismicController(poController), m_poInsideZoneBitmap(new SeismicBitmapC(LINE_InsideZoneBitmap, RSC::BitmapManagerC::SEISMIC)),
      m_poZoneCheckOffBitmap(new SeismicBitmapC(LINE_ZoneCheckOffBitmap, RSC::BitmapManagerC::WARNING_SEISMIC))
{
    SetTitle(StringC(ConfigModelC::APPL_TYPE, TOK_Title));
    // Both in one place beside the bull's-eye: the one whose symbol is on is drawn last.
    const GBL::BullsEyeDrawCtrlC* poBullsEye = GetBullsEyeCtrl();
    const short nX = poBullsEye == nullptr ? 0 : static_cast<short>(poBullsEye->GetPosX() + BITMAP_OFFSET_X);
    const short nY = poBullsEye == nullptr ? 0 : static_cast<short>(poBullsEye->GetPosY() + BITMAP_OFFSET_Y);
    for (SeismicBitmapC* poBitmap : {m_poInsideZoneBitmap, m_poZoneCheckOffBitmap})
    {
        poBitmap->SetPosition(nX, nY);
        AddCtrl(poBitmap);
    }
}

// Null when the page's model is not a ShotpegModelC, so callers check the result before they use
// it.
ShotpegModelC* SeismicStakePageDialogC::GetShotpegModel() const
{
    return dynamic_cast<ShotpegModelC*>(GetModel());
}

bool SeismicStakePageDialogC::SelectNextPoint()
{
    const ABL::DataManagementPointCtrlC* poCtrl = GetPointCtrlPtr();
    if (poCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pDMPtCtrl");
        return false;
    }
    // A copy, because the move below changes the selection and the comparison needs the point from
    // before it.
    const ODM::DbObjectC oBefore = poCtrl->GetSelectedPoint();
    m_bSelecting = true;
    const bool bMoved = GpsStakePageDialogC::SelectNextPoint();
    m_bSelecting = false;
    // Only a page that moved on to another point tests it against the zones: not where it
    // stayed, nor where it stopped on the point just stored, the last of the list.
    m_bCheckZones = IsNextPointReached() && !(poCtrl->GetSelectedPoint() == oBefore);
    // Runs even when the page stayed: the azimuth is computed again, and TestZones then only
    // empties the zone list.
    OnPointChosen();
    return bMoved;
}

bool SeismicStakePageDialogC::SelectPointId(const StringC& strId, bool bUnique)
{
    m_bSelecting = true;
    const bool bSelected = GpsStakePageDialogC::SelectPointId(strId, bUnique);
    m_bSelecting = false;
    // Runs whatever the base call returned. m_bCheckZones is left as it is here, so choosing the
    // same id again tests its zones again.
    OnPointChosen();
    return bSelected;
}

void SeismicStakePageDialogC::OnPointIdChanged(long lMessage, long lId)
{
    GpsStakePageDialogC::OnPointIdChanged(lMessage, lId);
    // A move or a choice by id passes points on its way (the point just stored that a move
    // skips among them): it tests once, at the point it ends on.
    if (!m_bSelecting)
    {
        OnPointChosen();
    }
}

void SeismicStakePageDialogC::OnPointChosen()
{
    if (!m_bInLayout)
    {
        if (ShotpegModelC* poModel = GetShotpegModel())
        {
            ComputeLineAzimuth();
            TestZones(*poModel);
        }
    }
    // A skipped test holds for one choice only; the next point is tested unless SelectNextPoint
    // clears the flag again.
    m_bCheckZones = true;
}

void SeismicStakePageDialogC::TestZones(ShotpegModelC& oModel)
{
    // Emptied before the conditions are looked at, so a point that is not tested does not keep the
    // zones of the point before.
    oModel.m_vecDesignPtZones.clear();
    const ConfigModelC* poConfig = oModel.GetSeismicConfigModel();
    if (!oModel.m_bZoneFileInUse || poConfig == nullptr || !poConfig->m_bZonesActive || !m_bCheckZones ||
        oModel.m_poStakeZonesIter == nullptr || !oModel.GetDesignPos().HasPlan())
        return;
    if (oModel.FindZonesAtPoint(oModel.GetDesignPos()) && m_poSeismicController != nullptr)
        m_poSeismicController->AnnounceZoneControl();
}

// The result is in radians, clockwise from north, because east is the first argument of atan2:
// from east 100, north 200 to east 110, north 200 it is atan2(10, 0), about 1.571, due east.
// Westward directions come out negative.
void SeismicStakePageDialogC::ComputeLineAzimuth()
{
    ShotpegModelC* poModel = GetShotpegModel();
    ABL::DataManagementPointCtrlC* poCtrl = GetPointCtrlPtr();
    if (poModel == nullptr || poCtrl == nullptr || poCtrl->GetJob() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Stays 0 when no direction can be formed: a single point, a selection not in the list, a
    // point that fails to load, two points at one plan position, or a database error. The 0 is
    // stored too, replacing the previous point's azimuth.
    double dAzimuth = 0.0;
    try
    {
        const std::vector<ODM::DbObjectC>& vecList = poCtrl->GetListedPoints();
        const auto itCurrent = std::find(vecList.begin(), vecList.end(), poCtrl->GetSelectedPoint());
        if (vecList.size() > 1 && itCurrent != vecList.end())
        {
            // In a list P1, P2, P3 the direction at P2 is P2 to P3, and at P3 it is again P2 to
            // P3. The size check above guarantees that a last point has one before it.
            const bool bLast = itCurrent + 1 == vecList.end();
            const ODM::DbObjectC& oFrom = bLast ? *(itCurrent - 1) : *itCurrent;
            const ODM::DbObjectC& oTo = bLast ? *itCurrent : *(itCurrent + 1);
            ODM::DbPointS oA;
            ODM::DbPointS oB;
            if (poCtrl->GetJob()->LoadPoint(oFrom, oA) && poCtrl->GetJob()->LoadPoint(oTo, oB) &&
                std::hypot(oB.m_dEast - oA.m_dEast, oB.m_dNorth - oA.m_dNorth) > 0.0)
                dAzimuth = std::atan2(oB.m_dEast - oA.m_dEast, oB.m_dNorth - oA.m_dNorth);
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowDbErrorMessage(oError);
    }
    // Stored before the refresh, so whatever the refresh reads from the model is already the new
    // azimuth.
    poModel->m_dLineAzimuth = dAzimuth;
    if (m_poSeismicController != nullptr)
        m_poSeismicController->RefreshOffsetPageAzimuth();
}

void SeismicStakePageDialogC::RestrictToLine(const ShotpegModelC& oModel)
{
    ABL::DataManagementPointCtrlC* poCtrl = GetPointCtrlPtr();
    if (poCtrl == nullptr || !oModel.m_bUseLinePrefix || oModel.m_vecLinePoints.empty())
        return;
    ODM::DbPointFilterS oFilter;
    // A prefix L12 gives the pattern L12*. On the early return above, the control's filter stays
    // as it was.
    oFilter.m_strId = StringC(oModel.m_strLinePrefix.Std() + L"*");
    oFilter.m_eSort = oModel.m_nLineOrder == 1 ? ODM::DbPointFilterS::SORT_NewestFirst : ODM::DbPointFilterS::SORT_UniqueId;
    poCtrl->SetPointFilter(oFilter);
    poCtrl->ReloadList();
}

void SeismicStakePageDialogC::UpdatePage(long lUnused, long lReserved)
{
    ShotpegModelC* poModel = GetShotpegModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    RestrictToLine(*poModel);
    // Point changes reported while the base class builds the page compute no azimuth and test no
    // zones. The filter has to be set before this, so that the page is built on the reduced list.
    m_bInLayout = true;
    m_bCheckZones = true;
    GpsStakePageDialogC::UpdatePage(lUnused, lReserved);
    m_bInLayout = false;
}

void SeismicStakePageDialogC::UpdateCtrls()
{
    GpsStakePageDialogC::UpdateCtrls();
    // With the inside-zone symbol on and the other off, only the first is drawn here; the other
    // way round, only the second. With both off, both are drawn.
    if (!m_poZoneCheckOffBitmap->IsSymbolOn())
        m_poInsideZoneBitmap->Draw();
    if (!m_poInsideZoneBitmap->IsSymbolOn())
        m_poZoneCheckOffBitmap->Draw();
}
} // namespace SES
