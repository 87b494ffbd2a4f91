// What the stake-out controller records when a staked point is stored: its stake-out
// result, the staked mark of the design point, the DTM names.
#include "ABL/AppSystemInfoC.h"
#include "ABL/GridConverterC.h"
#include "ABL/ReportDbError.h"
#include "ABL/SurveyModelC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbTransactionC.h"
#include "STO_ApplSettingsAccessor.h"
#include "STO_ConfigModel.h"
#include "STO_PointResultAccessor.h"
#include "STO_StakeoutController.h"
#include "STO_StakeoutControllerData.h"
#include "STO_StakeoutModel.h"
#include "UTL/Report.h"

#include <cwchar>

#include <set>

namespace STO
{
namespace
{
constexpr unsigned long POINT_FLAG_STAKED = 0x08;
constexpr unsigned long POINT_FLAG_CLEARED_BY_STAKING = 0x04;
// The framework's text of a stored point, with its id.
constexpr unsigned long TXT_PointStored = 7109;

// The design position's values the result keeps: coordinates, the height of its kind,
// its kinds.
void WriteDesignPosition(ACS::DbStakeOutPointResultAccessorC& oResult, const SensorData::PositionC& oPosition,
                         bool bWithPlan)
{
    // False means the position could not be brought to grid coordinates; east and north then stay
    // unwritten, so no unconverted values reach the result.
    if (bWithPlan)
    {
        oResult.SetDesignPtEast(oPosition.GetEast());
        oResult.SetDesignPtNorh(oPosition.GetNorth());
    }
    // An undefined height writes neither height field, and a defined height of any other kind is
    // left out too. The three kinds further down are written in either case.
    if (!GMP::IsUndefined(oPosition.GetHeight()))
    {
        if (oPosition.GetHeightKind() == SensorData::PositionC::HK_Orthometric)
        {
            oResult.SetDesignPtOrthoHt(oPosition.GetHeight());
        }
        else if (oPosition.GetHeightKind() == SensorData::PositionC::HK_Ellipsoidal)
        {
            oResult.SetDesignPtEllHt(oPosition.GetHeight());
        }
    }
    oResult.SetCrsKind(oPosition.GetCoordinateKind());
    oResult.SetHeightKind(oPosition.GetHeightKind());
    oResult.SetGeodeticDatum(oPosition.GetGeodeticDatum());
}
} // namespace

// Finds a point keyed in during staking: one with this id that has a design coordinate record
// whose JobRecord is the id of one of the job's stake-out applications. The first match wins, and
// a null object means there is none. Database errors are not caught here; WriteResult handles
// them.
ODM::DbObjectC StakeoutControllerC::FindEnteredDesignPoint(ODM::DbDatabaseC& oJob, const StringC& strId)
{
    std::set<unsigned long> setStakeouts;
    for (const ODM::DbObjectC& oApplication : oJob.FindApplications(STAKEOUT_APPLICATION))
    {
        setStakeouts.insert(oApplication.GetId());
    }
    ODM::DbTransactionC oTransaction;
    oTransaction.Begin(0);
    ODM::DbPointFilterS oFilter;
    oFilter.m_strId = strId;
    oFilter.m_eSort = ODM::DbPointFilterS::SORT_UniqueId;
    // Without a stake-out application no record could match, so the point query is skipped and the
    // loop runs over an empty list.
    for (const ODM::DbObjectC& oCandidate : setStakeouts.empty() ? std::vector<ODM::DbObjectC>() : oJob.FindPoints(oFilter))
    {
        for (const ODM::DbGenericResultC& oRecord : oJob.ReadRecords(oCandidate, DESIGN_COORD_TABLE))
        {
            ODM::DbVariantC oApplication;
            if (oRecord.GetField("JobRecord", oApplication) && setStakeouts.count(oApplication.GetULong()) != 0)
            {
                // The early return has to end the transaction itself, just as the normal way out
                // does after the loop.
                oTransaction.Commit();
                return oCandidate;
            }
        }
    }
    oTransaction.Commit();
    return ODM::DbObjectC();
}

void StakeoutControllerC::MarkAsStaked()
{
    StakeoutModelC* poModel = GetStakeoutModel();
    ABL::SurveyModelC* poSurveyModel = poModel == nullptr ? nullptr : poModel->GetSurveyModel();
    if (poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poSurveyModel");
        return;
    }
    // Only an empty annotation is filled, so a text that is already there survives.
    if (poSurveyModel->GetPointAnnotation().IsEmpty())
    {
        poSurveyModel->SetPointAnnotation(StringC(L"staked"));
    }
}

// Writes the result in a transaction of its own and returns false without a model, for a null
// point or after a database error, which is reported.
bool StakeoutControllerC::StorePointResult(const ODM::DbObjectC& oPoint)
{
    StakeoutModelC* poModel = GetStakeoutModel();
    if (poModel == nullptr || oPoint.IsNull())
    {
        return false;
    }
    // Set before the write, so the value also stands when the transaction below fails.
    poModel->SetValue(StringC(L"StkPntStored"), true);
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        // A null design makes WriteResult take the design values from the model. This happens for
        // manual staking and also when GetDesignPointRef cannot resolve the id.
        WriteResult(oPoint, m_poData->bManualStake ? ODM::DbObjectC() : GetDesignPointRef());
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ReportError(oError, ERR_StoreResult);
        return false;
    }
    return true;
}

// Runs inside the caller's transaction, so a thrown DbErrorC keeps StorePointResult from
// committing. The model and its configuration must exist, as both are dereferenced at once. The
// differences are written first, then the design values by one of two ways: from the model when
// oDesign is null, otherwise from the stored design point.
void StakeoutControllerC::WriteResult(const ODM::DbObjectC& oPoint, const ODM::DbObjectC& oDesign)
{
    StakeoutModelC& oModel = *GetStakeoutModel();
    const ConfigModelC& oConfig = *oModel.GetConfigModel();
    ACS::DbStakeOutPointResultAccessorC oResult(oPoint.GetDatabase());
    oResult.Attach(oPoint);
    // An invalid difference skips its setter, so that a missing value is not recorded as zero.
    const auto Write = [&oResult](const DeltaValueC& oDelta, void (ACS::DbStakeOutPointResultAccessorC::*pfnSet)(double)) {
        if (oDelta.IsValid())
        {
            (oResult.*pfnSet)(oDelta.GetValue());
        }
    };
    const DeltaValueC& oHeight = oModel.GetDeltaHeight();
    Write(oHeight, &ACS::DbStakeOutPointResultAccessorC::Set1dCoordDiff);
    Write(oModel.GetDelta2d(), &ACS::DbStakeOutPointResultAccessorC::Set2dCoordDiff);
    Write(oModel.GetDelta3d(), &ACS::DbStakeOutPointResultAccessorC::Set3dCoordDiff);
    Write(oModel.GetDeltaEast(), &ACS::DbStakeOutPointResultAccessorC::SetStakeDiffEast);
    Write(oModel.GetDeltaNorth(), &ACS::DbStakeOutPointResultAccessorC::SetStakeDiffNorth);
    Write(oHeight, &ACS::DbStakeOutPointResultAccessorC::SetStakeDiffHeight);
    Write(oModel.GetAzimuth(), &ACS::DbStakeOutPointResultAccessorC::SetAzimuth);
    Write(oModel.GetDeltaInOut(), &ACS::DbStakeOutPointResultAccessorC::SetDiffInOut);
    Write(oModel.GetDeltaLeftRight(), &ACS::DbStakeOutPointResultAccessorC::SetDiffLeftRight);
    // The sign decides: -0.05 is recorded as "Cut", 0.12 and exactly 0.0 as "Fill". An invalid
    // height difference gets neither word.
    if (oHeight.IsValid())
    {
        oResult.SetCutFill(oHeight.GetValue() < 0.0 ? "Cut" : "Fill");
    }
    if (oConfig.GetUseHeightOffset() == YES)
    {
        oResult.SetHeightOffset(oConfig.GetHeightOffset());
    }
    oResult.SetDTMHgt(oConfig.GetDtmUse() != 0 && !m_poData->bDtmMissing);
    if (oDesign.IsNull())
    {
        ABL::SurveyModelC* poSurveyModel = oModel.GetSurveyModel();
        const StringC strId = poSurveyModel == nullptr ? StringC() : poSurveyModel->GetPointId();
        oResult.SetDesignPtID(strId.Std().c_str());
        // The model's design position is written as it stands, with east and north, and does not
        // pass through the grid converter as a stored point does.
        WriteDesignPosition(oResult, oModel.GetDesignPos(), true);
        // Linking the entered point is optional. An error is reported and ends here, so
        // StorePointResult still commits the values written above.
        try
        {
            const ODM::DbObjectC oEntered = FindEnteredDesignPoint(*oPoint.GetDatabase(), strId);
            if (!oEntered.IsNull())
            {
                oResult.SetDesignPoint(oEntered);
            }
        }
        catch (const ODM::DbErrorC& oError)
        {
            ABL::ReportDbError(oError, true);
        }
        return;
    }
    ODM::DbPointS oDesignPoint;
    // Leaving here throws nothing, so the caller commits the differences without any design
    // values.
    if (!oDesign.GetDatabase()->LoadPoint(oDesign, oDesignPoint))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SensorData::PositionC oPosition = PositionOf(oDesignPoint);
    // The datum is set before the conversion, and the same position object then goes into the
    // result.
    oPosition.SetGeodeticDatum(SensorData::PositionC::GD_Local);
    ABL::GridConverterC* poConverter = oModel.GetGridConverter();
    // Without a converter, or when it fails, only east and north are left out; the id, the height
    // and the kinds are still written.
    const bool bConverted = poConverter != nullptr && poConverter->Convert(oPosition);
    oResult.SetDesignPtID(oDesignPoint.m_strId.Std().c_str());
    WriteDesignPosition(oResult, oPosition, bConverted);
    // The point is linked only within one database. GetDesignPointRef searches the data job, so a
    // design point from a different job is kept by its id and values alone.
    if (oDesign.GetDatabase() == oPoint.GetDatabase())
    {
        oResult.SetDesignPoint(oDesign);
    }
}

bool StakeoutControllerC::MarkDesignPointStaked()
{
    // Manual staking has no design point to mark, which counts as success.
    if (m_poData->bManualStake)
    {
        return true;
    }
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        const ODM::DbObjectC oDesign = GetDesignPointRef();
        // This return and the next one leave without Commit; nothing has been changed up to there.
        if (oDesign.IsNull())
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        ODM::DbPointS oPoint;
        if (!oDesign.GetDatabase()->LoadPoint(oDesign, oPoint))
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        // Sets one bit, clears the other and keeps the rest: flags of 0x05 become 0x0D and then
        // 0x09.
        oDesign.GetDatabase()->SetPointFlags(oDesign, (oPoint.m_ulFlags | POINT_FLAG_STAKED) & ~POINT_FLAG_CLEARED_BY_STAKING);
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ReportError(oError, ERR_MarkStaked);
        return false;
    }
    return true;
}

// Uses a transaction separate from the one in StorePointResult, so a failure here does not undo a
// result already committed.
bool StakeoutControllerC::StoreDtmInfo(const ODM::DbObjectC& oPoint)
{
    if (oPoint.IsNull())
    {
        return false;
    }
    const ABL::AppSystemInfoC& oSystem = *ABL::AppSystemInfoC::Instance();
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        ACS::DbStakeOutApplSettingsAccessorC oSettings(oPoint.GetDatabase());
        oSettings.Attach(oPoint);
        oSettings.SetDTM_JobName(oSystem.GetJobInfo(ABL::AppSystemInfoC::JM_DtmJob).GetName().Std().c_str());
        oSettings.SetDTM_LayerName(oSystem.GetLayerName().Std().c_str());
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ReportError(oError, ERR_StoreDtmInfo);
        return false;
    }
    return true;
}

// Resolves the model's unique id text to a point of the data job. A missing model, a missing job,
// an empty text or an unusable number gives a null object, which the callers have to test.
ODM::DbObjectC StakeoutControllerC::GetDesignPointRef() const
{
    auto* poModel = dynamic_cast<StakeoutModelC*>(GetModel());
    ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_DataJob);
    if (poModel == nullptr || poJob == nullptr || poModel->GetStakePtIdUnique().IsEmpty())
    {
        return ODM::DbObjectC();
    }
    wchar_t* pszEnd = nullptr;
    const unsigned long ulUniqueId = std::wcstoul(poModel->GetStakePtIdUnique().Std().c_str(), &pszEnd, 10);
    // The whole text must be a number other than zero: "12" gives 12, while "12a" stops at the
    // letter and "0" is refused.
    if (pszEnd == nullptr || *pszEnd != L'\0' || ulUniqueId == 0)
    {
        return ODM::DbObjectC();
    }
    return poJob->FindPointByUniqueId(ulUniqueId);
}

// Decides whether storing may go on. An exceeded limit opens the check controller and returns
// false; once the store is marked as pending, the next call skips the limits and passes.
bool StakeoutControllerC::PassesLimits(const std::function<GUI::ControllerC*()>& fnMakeCheck)
{
    UpdateBullsEye();
    if (!IsStorePending() && CheckLimits())
    {
        // The check controller is made only when it is needed. The store is held back even if the
        // controller cannot be added.
        if (!AddController(CTL_DIFF_CHECK, fnMakeCheck(), true))
            UTL_ASSERT_TEXT("SetActiveController(CTL_DIFF_CHECK, true)");
        return false;
    }
    // The pending mark is good for one pass, so the next point is checked against the limits
    // again.
    SetStorePending(false);
    return true;
}

StringC StakeoutControllerC::StoredPointText(const StringC& strId, bool bMarked)
{
    const StringC strStored = StringC::InsertArguments(StringC(0, TXT_PointStored), {strId});
    // The note that the design point was not marked follows the stored text after a blank.
    return bMarked ? strStored : StringC(strStored.Std() + L" " + StringC(TEXT_MODULE, TOK_NotMarked).Std());
}
} // namespace STO
