/*
 * Keeps the grid settings as typed items between the dialogs that edit them and the two objects
 * that own them, the reference plane model and its scan configurator. LoadParams fills the items
 * from both, UpdateDependentItems derives the other kind of spacing, the area and the estimated
 * count, and ActivateParams writes the items back. The area and the count are asked of the
 * configurator, so they follow what it holds and not edits that are still in the items. The
 * estimate also sets the flag that ConfirmPointCount looks at, so it has to be updated before that
 * question is asked.
 */
#include "REP_TPS_DefScanParamModel.h"
#include "ABL/MessageBoxC.h"
#include "ABL/PointIdIncrementC.h"
#include "ODM/DbApplicationC.h"
#include "REP_RefPlaneModel.h"
#include "REP_TPS_RefPlaneModel.h"
#include "REP_TPS_ScanConfigurator.h"
#include "UTL/Report.h"
#include <cmath>
#include <string>

namespace REP::TPS
{
namespace
{
constexpr long MODULE = ODM::DbApplicationC::AT_ReferencePlane;
constexpr long COMMON = 0;
// "The corner could not be put onto the plane." and the like
constexpr long MSG_PointRefused = 6322;
constexpr unsigned long TOK_PointRefused = 97;
// The corners make no area that can be scanned.
constexpr long MSG_AreaInvalid = 6323;
constexpr unsigned long TOK_AreaInvalid = 106;
// A spacing larger than the area.
constexpr long MSG_SpacingInvalid = 6318;
constexpr unsigned long TOK_SpacingInvalid = 9867;
// More points than are counted: go on?
constexpr long MSG_ManyPoints = 6324;
constexpr unsigned long TOK_ManyPoints = 9868;
// Too few point ids for the points.
constexpr long MSG_TooFewIds = 6317;
constexpr unsigned long TOK_TooFewIds = 9866;
constexpr long BUTTONS_Question = 12;
constexpr long RESULT_No = 8;
} // namespace

// The pointer is dereferenced in the initialiser list, before the body runs, so it must not be
// null. Each item is registered here with its type, and the typed reads and writes below rely on
// that type.
DefScanParamModelC::DefScanParamModelC(RepTpsRefPlaneModelC* poRefPlaneModel) : m_roRefPlaneModel(*poRefPlaneModel)
{
    AddItem(MI_Method, VT_Short);
    AddItem(MI_ResDefMethod, VT_Short);
    AddItem(MI_ResDefRange, VT_Real);
    AddItem(MI_ResAngleHz, VT_Real);
    AddItem(MI_ResAngleV, VT_Real);
    AddItem(MI_ResDistHz, VT_Real);
    AddItem(MI_ResDistV, VT_Real);
    AddItem(MI_Area, VT_Real);
    AddItem(MI_EstPnts, VT_String);
    AddItem(MI_ScanBoundary, VT_Boolean);
    AddItem(MI_StartPntId, VT_String);
    AddItem(MI_PntIdInc, VT_Long);
    AddItem(MI_MeasMode, VT_Short);
    if (!m_oRefPlaneModelHandler.SetModel(poRefPlaneModel))
    {
        UTL_ASSERT_TEXT("m_oRefPlaneModelHandler.SetModel(poRefPlaneModel)");
    }
}

// A null configurator is reported here and still returned, so callers test the result and leave
// without reporting it again.
ScanConfiguratorC* DefScanParamModelC::GetConfigurator() const
{
    ScanConfiguratorC* poConfigurator = m_roRefPlaneModel.GetScanConfigurator();
    if (poConfigurator == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poConfigurator;
}

bool DefScanParamModelC::IsScanOnPlane() const
{
    // Any other task counts as a surface in the methods that ask this, while UpdateDependentItems
    // tells the two scan tasks apart and reports a third.
    return m_roRefPlaneModel.GetTask() == TSK_ScanPlane;
}

// A failed read is reported and gives 0, which is RES_AngleBased when read as a method and
// SMM_Standard when read as a measuring mode.
short DefScanParamModelC::GetShort(long lId) const
{
    short nValue = 0;
    if (!GetItemVal(lId, nValue))
    {
        UTL_ASSERT_TEXT(("GetItemVal(" + std::to_string(lId) + ", nValue)").c_str());
    }
    return nValue;
}

double DefScanParamModelC::GetReal(long lId) const
{
    double dValue = 0.0;
    if (!GetItemVal(lId, dValue))
    {
        UTL_ASSERT_TEXT(("GetItemVal(" + std::to_string(lId) + ", dValue)").c_str());
    }
    return dValue;
}

void DefScanParamModelC::SetReal(long lId, double dValue)
{
    if (!SetItemVal(lId, dValue))
    {
        UTL_ASSERT_TEXT(("SetItemVal(" + std::to_string(lId) + ", dValue)").c_str());
    }
}

// Nothing is loaded without a configurator. The values are set before the dependent items are
// derived from them at the end.
void DefScanParamModelC::LoadParams()
{
    ScanConfiguratorC* poConfigurator = GetConfigurator();
    if (poConfigurator == nullptr)
    {
        return;
    }
    // The outline method starts as rectangular on every load, as neither source is asked for it,
    // and ActivateParams does not write it back.
    SetItemVal(MI_Method, static_cast<short>(ADM_Rectangular));
    SetItemVal(MI_StartPntId, m_roRefPlaneModel.GetStartPtId());
    SetItemVal(MI_PntIdInc, static_cast<long>(m_roRefPlaneModel.GetPtIdInc()));
    SetItemVal(MI_MeasMode, static_cast<short>(poConfigurator->GetScanMeasMode()));
    if (IsScanOnPlane())
    {
        SetReal(MI_ResDistHz, poConfigurator->GetSpacing1());
        SetReal(MI_ResDistV, poConfigurator->GetSpacing2());
    }
    else
    {
        // The configurator keeps angles as the two spacings of a surface scan, so the items start
        // angle based and the distances are derived from them.
        SetItemVal(MI_ResDefMethod, static_cast<short>(RES_AngleBased));
        SetReal(MI_ResAngleHz, poConfigurator->GetSpacing1());
        SetReal(MI_ResAngleV, poConfigurator->GetSpacing2());
    }
    // The range has to be set before UpdateDependentItems runs, because it scales the conversion
    // between angles and distances.
    SetReal(MI_ResDefRange, poConfigurator->GetDistBasedRange());
    SetItemVal(MI_ScanBoundary, poConfigurator->IsBoundaryEnabled());
    UpdateDependentItems(false);
}

void DefScanParamModelC::GetSpacings(double& dSpacing1, double& dSpacing2) const
{
    // On a surface the angles are read even when distances were entered, so UpdateDependentItems
    // must have converted them before this is called.
    dSpacing1 = GetReal(IsScanOnPlane() ? MI_ResDistHz : MI_ResAngleHz);
    dSpacing2 = GetReal(IsScanOnPlane() ? MI_ResDistV : MI_ResAngleV);
}

bool DefScanParamModelC::ActivateParams()
{
    ScanConfiguratorC* poConfigurator = GetConfigurator();
    if (poConfigurator == nullptr)
    {
        return false;
    }
    // Edits made since the last update are converted first; otherwise the old angles would be
    // written for newly entered distances.
    UpdateDependentItems(false);
    StringC strStartId;
    GetItemVal(MI_StartPntId, strStartId);
    m_roRefPlaneModel.SetStartPtId(strStartId);
    long lIncrement = 0;
    GetItemVal(MI_PntIdInc, lIncrement);
    // A negative increment is caught before the cast, which would turn it into a huge positive
    // number. A refusal is reported and the other settings are still written.
    if (lIncrement < 0 || !m_roRefPlaneModel.SetPtIdInc(static_cast<unsigned long>(lIncrement)))
    {
        UTL_ASSERT_TEXT("m_roRefPlaneModel.SetPtIdInc(ulInc)");
    }
    poConfigurator->SetScanMeasMode(GetShort(MI_MeasMode));
    double dSpacing1 = 0.0, dSpacing2 = 0.0;
    GetSpacings(dSpacing1, dSpacing2);
    // A surface scan hands over the distances as well, next to the angles that serve as its
    // spacings.
    if (!IsScanOnPlane())
    {
        poConfigurator->SetDistSpacings(GetReal(MI_ResDistHz), GetReal(MI_ResDistV));
    }
    poConfigurator->SetSpacing1(dSpacing1);
    poConfigurator->SetSpacing2(dSpacing2);
    poConfigurator->SetDistBasedRange(GetReal(MI_ResDefRange));
    bool bBoundary = false;
    GetItemVal(MI_ScanBoundary, bBoundary);
    poConfigurator->SetBoundaryEnabled(bBoundary);
    return true;
}

bool DefScanParamModelC::BackupParams()
{
    ScanConfiguratorC* poConfigurator = GetConfigurator();
    return poConfigurator != nullptr && poConfigurator->BackupParams();
}

bool DefScanParamModelC::RestoreParams()
{
    ScanConfiguratorC* poConfigurator = GetConfigurator();
    return poConfigurator != nullptr && poConfigurator->RestoreParams();
}

void DefScanParamModelC::UpdateDependentItems(bool bUpdateEstimate)
{
    ScanConfiguratorC* poConfigurator = GetConfigurator();
    if (poConfigurator == nullptr)
    {
        return;
    }
    if (m_roRefPlaneModel.GetTask() == TSK_ScanSurface)
    {
        // The chord of the angle at the range, both ways.
        const double dRange = GetReal(MI_ResDefRange);
        const short nMethod = GetShort(MI_ResDefMethod);
        if (nMethod == RES_AngleBased)
        {
            // The chord of an angle in radians at the range: 0.002 rad at 50 m gives 2 * 50 *
            // tan(0.001), about 0.1 m.
            SetReal(MI_ResDistHz, 2.0 * dRange * std::tan(GetReal(MI_ResAngleHz) / 2.0));
            SetReal(MI_ResDistV, 2.0 * dRange * std::tan(GetReal(MI_ResAngleV) / 2.0));
        }
        else if (nMethod == RES_DistBased)
        {
            // The inverse of the chord: 0.1 m at 50 m gives 2 * atan(0.1 / 100), about 0.002 rad.
            // The range is the divisor, so it has to be above zero.
            SetReal(MI_ResAngleHz, 2.0 * std::atan(GetReal(MI_ResDistHz) / (2.0 * dRange)));
            SetReal(MI_ResAngleV, 2.0 * std::atan(GetReal(MI_ResDistV) / (2.0 * dRange)));
        }
        else
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
    }
    else if (m_roRefPlaneModel.GetTask() == TSK_ScanPlane)
    {
        SetReal(MI_Area, poConfigurator->GetScanArea());
    }
    else
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Without the estimate both the shown count and the limit flag stay as the last estimate left
    // them.
    if (!bUpdateEstimate)
    {
        return;
    }
    // A count that hit the limit is shown as more than the number before it: a returned 10001
    // appears as ">10000".
    const int32_t nCount = poConfigurator->GetEstimatedPointCount(&m_bEstPntsLimitReached);
    SetItemVal(MI_EstPnts, m_bEstPntsLimitReached ? StringC::FromUtf8(">" + std::to_string(nCount - 1))
                                                  : StringC::FromUtf8(std::to_string(nCount)));
}

// With three points stored, index 1 drops the last two and the new direction becomes the second
// point. An index at or beyond the count drops nothing and the direction is appended.
bool DefScanParamModelC::AddAreaPoint(unsigned short unIndex)
{
    ScanConfiguratorC* poConfigurator = GetConfigurator();
    if (poConfigurator == nullptr || !m_roRefPlaneModel.HasCurrentRecord())
    {
        return false;
    }
    // A corner aimed at again replaces the one before and those after it.
    while (poConfigurator->GetAreaPointCount() > unIndex)
    {
        poConfigurator->RemoveLastAreaPoint();
    }
    const TPI::MeasDataC oMeasurement = m_roRefPlaneModel.GetCurrentRecord();
    // The older points are gone by now, so a refused direction leaves the outline shortened to
    // unIndex points at most.
    if (!poConfigurator->AddAreaPoint(oMeasurement.m_dHz, oMeasurement.m_dV))
    {
        ABL::MessageBoxC(3, MSG_PointRefused, MODULE, TOK_PointRefused).Run();
        return false;
    }
    return true;
}

bool DefScanParamModelC::CheckScanArea()
{
    ScanConfiguratorC* poConfigurator = GetConfigurator();
    if (poConfigurator == nullptr)
    {
        return false;
    }
    if (!poConfigurator->IsScanAreaValid())
    {
        ABL::MessageBoxC(0, MSG_AreaInvalid, MODULE, TOK_AreaInvalid).Run();
        return false;
    }
    return true;
}

// Tests the spacings in the items and not those in the configurator, so it can run before
// ActivateParams. One box serves for either spacing.
bool DefScanParamModelC::CheckSpacings()
{
    ScanConfiguratorC* poConfigurator = GetConfigurator();
    if (poConfigurator == nullptr)
    {
        return false;
    }
    double dSpacing1 = 0.0, dSpacing2 = 0.0;
    GetSpacings(dSpacing1, dSpacing2);
    if (!poConfigurator->IsSpacing1Valid(dSpacing1) || !poConfigurator->IsSpacing2Valid(dSpacing2))
    {
        ABL::MessageBoxC(0, MSG_SpacingInvalid, COMMON, TOK_SpacingInvalid).Run();
        return false;
    }
    return true;
}

// Uses the flag of the last estimate and does not count again; before a first estimate the flag is
// false and no question is asked. An answer other than RESULT_No means go on.
bool DefScanParamModelC::ConfirmPointCount()
{
    if (!m_bEstPntsLimitReached)
    {
        return true;
    }
    return ABL::MessageBoxC(1, MSG_ManyPoints, COMMON, TOK_ManyPoints, BUTTONS_Question).Run() != RESULT_No;
}

bool DefScanParamModelC::CheckPointIds()
{
    ScanConfiguratorC* poConfigurator = GetConfigurator();
    if (poConfigurator == nullptr)
    {
        return false;
    }
    // A local incrementer does the counting, so the check uses up none of the ids that the scan
    // will assign.
    ABL::PointIdIncrementC oIdInc;
    StringC strStartId;
    GetItemVal(MI_StartPntId, strStartId);
    if (!oIdInc.SetID(strStartId))
    {
        UTL_ASSERT_TEXT("oIDInc.SetID(GetItemWStr(MI_StartPntId))");
    }
    long lIncrement = 0;
    GetItemVal(MI_PntIdInc, lIncrement);
    oIdInc.SetIncrement(lIncrement);
    const int32_t nPoints = poConfigurator->GetEstimatedPointCount(nullptr);
    // A capacity equal to the count is enough: 100 ids pass for 100 points, 99 do not.
    if (oIdInc.GetCapacity() < static_cast<unsigned long long>(nPoints))
    {
        ABL::MessageBoxC(0, MSG_TooFewIds, COMMON, TOK_TooFewIds).Run();
        return false;
    }
    return true;
}
} // namespace REP::TPS
