// Points computed from the targets' means: the orientation correction from a reference
// point, the position of a target from its means, and the new job points with their
// "ComputePnt" records.
#include "SOA_SetsModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/GridConverterC.h"
#include "ABL/ReportDbError.h"
#include "GMP/Point3DC.h"
#include "GUI/MessageDialogC.h"
#include "MAT/Angle.h"
#include "MAT/Inverse.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"
#include "SOA_SetsComputedPointAccessorC.h"
#include "TPI/OrlaCoreFacade.h"
#include "UTL/Report.h"

#include <numbers>

namespace SOA
{
namespace
{
constexpr double TWO_PI = 2.0 * std::numbers::pi;
constexpr const char* STATION_TABLE = "TpsStation";
constexpr short CLASS_ComputedPoint = 15;
constexpr size_t MAX_POINT_ID = 16;
constexpr unsigned short RECORD_FLAG_Computed = 2;
constexpr long MSG_PointExists = 1371;
constexpr unsigned long TXT_PointExists = 149;
constexpr unsigned long TXT_End = 4657;
constexpr unsigned long TXT_OverwriteAll = 4658;
constexpr unsigned long TXT_Yes = 5526;
constexpr unsigned long TXT_No = 5525;
constexpr long KIND_Question = 2;

// Besides 0, the codes 10 and 11 also count as success, so results of MAT::Inverse and
// ComputeMeanPosition have to go through this test rather than a plain comparison with zero.
bool IsSuccess(long lCode) { return lCode == 0 || lCode == 10 || lCode == 11; }

// A job point's position in the grid: the job's own plane coordinates are grid ones,
// others go through the grid converter; false where that cannot be.
bool GridPosition(const ODM::DbPointS& oPoint, SensorData::PositionC& oPosition)
{
    // A point that carries no coordinate system kind is taken as grid; any other kind is kept, so
    // that the converter knows what it starts from.
    const short nKind = oPoint.m_nCoordSystemKind == SensorData::PositionC::CK_None
                              ? static_cast<short>(SensorData::PositionC::CK_Grid)
                              : oPoint.m_nCoordSystemKind;
    // An undefined height forces dimension 2 whatever the point says of itself, which keeps the
    // undefined marker from being used as a real height.
    oPosition = SensorData::PositionC(oPoint.m_dEast, oPoint.m_dNorth, oPoint.m_dHeight,
                                      ODM::IsUndefined(oPoint.m_dHeight) ? 2 : oPoint.m_nDimension, nKind);
    ABL::GridConverterC oConverter;
    return oConverter.Convert(oPosition);
}

// East and north alone are passed on, so azimuths worked out from these points do not depend on
// the heights of the two positions.
GMP::Point3DC ToPoint(const SensorData::PositionC& oPosition)
{
    return GMP::Point3DC(oPosition.GetEast(), oPosition.GetNorth());
}

// The azimuth from the station to a position into one turn; false when none can be had.
bool AzimuthTo(const SensorData::PositionC& oStation, const SensorData::PositionC& oTo, double& dAzimuth)
{
    double dInclination = 0.0;
    double dSlope = 0.0;
    double dHorizontal = 0.0;
    double dHeight = 0.0;
    // MAT::Inverse fills five results, of which the azimuth alone is used; the other four
    // variables exist to satisfy the call.
    if (!IsSuccess(MAT::Inverse(ToPoint(oStation), ToPoint(oTo), dAzimuth, dInclination, dSlope, dHorizontal, dHeight)))
    {
        return false;
    }
    if (!MAT::AdjustAngle(dAzimuth, 0.0, TWO_PI))
    {
        UTL_ASSERT_TEXT("MAT::AdjustAngle(dAzimuth)");
    }
    return true;
}
} // namespace

// The station of the measuring: the point its "ApplSets" record leads to, with the
// newest set-up made on it.
struct SetsModelC::StationS
{
    // Held in the grid system, because ReadStation passes the point through GridPosition;
    // positions computed from it are therefore compared with and stored as grid coordinates.
    SensorData::PositionC oPosition;
    double dInstrumentHeight = 0.0;
    double dOrientation = 0.0;
};

// Follows the first station link of the application's record to a point, then takes the last of
// that point's station records. Having no link is an ordinary false, whereas a link without a
// usable point or set-up also asserts. Database errors are not caught here, so callers need their
// own handler for ODM::DbErrorC.
bool SetsModelC::ReadStation(ODM::DbDatabaseC& oJob, StationS& oStation) const
{
    const std::vector<ODM::DbGenericResultC> vecLinks = oJob.ListLinks(m_oApplSettings, APPL_SETS_STATION);
    if (vecLinks.empty())
    {
        return false;
    }
    const ODM::DbObjectC oPoint = vecLinks.front().GetPointRef();
    ODM::DbPointS oData;
    // A null point yields an empty list instead of a query, so the single test on vecSetups below
    // covers both a missing point and a point without set-ups.
    const std::vector<ODM::DbGenericResultC> vecSetups =
        oPoint.IsNull() ? std::vector<ODM::DbGenericResultC>() : oJob.ListRecords(oPoint, STATION_TABLE, nullptr);
    if (vecSetups.empty() || !oJob.LoadPoint(oPoint, oData))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    ODM::DbVariantC oValue;
    // A field that cannot be read counts as 0.0 and does not make the station fail.
    oStation.dInstrumentHeight = vecSetups.back().GetField("InstrHeight", oValue) ? oValue.GetDouble() : 0.0;
    oStation.dOrientation = vecSetups.back().GetField("Orientation", oValue) ? oValue.GetDouble() : 0.0;
    return GridPosition(oData, oStation.oPosition);
}

// The polar observation of a target's means.
static TPI::OrlaCoreFacade::PolarObservationS MeanObservation(const TargetS& oTarget)
{
    using Facade = TPI::OrlaCoreFacade;
    Facade::PolarObservationS oObservation;
    oObservation.ulValid = Facade::OV_HorizAngle | Facade::OV_VertAngle | Facade::OV_HorizDist | Facade::OV_HeightDiff;
    oObservation.dHorizDist = oTarget.m_dAvgHorizDist;
    oObservation.dHeightDiff = oTarget.m_dAvgHeightDiff;
    // The horizontal angle is the unreduced mean; the station's orientation and the correction are
    // handed to the facade as separate arguments in ComputeMeanPosition.
    oObservation.dHz = oTarget.m_dAvgHzAngleNoRed;
    oObservation.dV = oTarget.m_dAvgVertAngle;
    oObservation.fReflectorHeight = oTarget.m_oMeasConfig.GetReflectorHeight();
    return oObservation;
}

// The value -1.0 marks a mean that is not there, hence the exact comparison. Callers test this
// before computing a position, as MeanObservation copies the means unchecked and would pass the
// marker on as a measured value.
static bool HasMeans(const TargetS& oTarget)
{
    return oTarget.m_dAvgSlopeDist != -1.0 && oTarget.m_dAvgHorizDist != -1.0 && oTarget.m_dAvgHzAngleNoRed != -1.0 &&
           oTarget.m_dAvgVertAngle != -1.0;
}

// Returns the facade's code, not a truth value: 0 is a success, so the result belongs in
// IsSuccess. The correction is given by the caller, with 0.0 meaning that the station's
// orientation is used as it stands.
int SetsModelC::ComputeMeanPosition(const StationS& oStation, const TargetS& oTarget, double dCorr,
                                    SensorData::PositionC& oPosition) const
{
    return TPI::OrlaCoreFacade::ComputePolarPoint(oStation.oPosition, oStation.dOrientation, MeanObservation(oTarget),
                                                  dCorr, static_cast<float>(oStation.dInstrumentHeight), oPosition);
}

// The former reference point is replaced even when the lookup fails. After a false return
// m_oRefPoint is null, and ComputeOrientationCorrection returns false until a valid point is set.
bool SetsModelC::SetRefPoint(unsigned long ulUniqueId)
{
    ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
    m_oRefPoint = poJob == nullptr ? ODM::DbObjectC() : ReadJobPoint(*poJob, ulUniqueId);
    return !m_oRefPoint.IsNull();
}

// Compares two azimuths from the station: one to the reference point's job coordinates, one to the
// position computed from that point's own means. With 1.500 to the job point and 1.498 to the
// measured one, dCorr becomes 0.002. Both outputs are written on success alone, so a caller's
// starting values survive a failure.
bool SetsModelC::ComputeOrientationCorrection(double& dCorr, StringC& strRefId) const
{
    ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
    if (m_oApplSettings.IsNull() || poJob == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    try
    {
        ODM::DbTransactionC oTransaction;
        // Methods here that just read begin with 0 as the first argument; the storing steps in
        // ComputePoint begin with 1.
        oTransaction.Begin(0, 0);
        StationS oStation;
        ODM::DbPointS oRef;
        if (!ReadStation(*poJob, oStation))
        {
            return false;
        }
        if (m_oRefPoint.IsNull() || !poJob->LoadPoint(m_oRefPoint, oRef))
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        SensorData::PositionC oRefPosition;
        // The reference point must itself be among the measured targets, and it is matched by
        // unique id, so an equal point name is not enough.
        const auto itTarget = std::find_if(m_vecTargets.begin(), m_vecTargets.end(), [&](const TargetS& oTarget) {
            return oTarget.m_ulUniqueId == oRef.m_ulUniqueId;
        });
        SensorData::PositionC oComputed;
        double dAzimuth1 = 0.0;
        double dAzimuth2 = 0.0;
        // The order of these tests matters: the iterator is checked against the end before it is
        // dereferenced, and each azimuth is taken after its position has been filled.
        if (!GridPosition(oRef, oRefPosition) || itTarget == m_vecTargets.end() || !HasMeans(*itTarget) ||
            !IsSuccess(ComputeMeanPosition(oStation, *itTarget, 0.0, oComputed)) ||
            !AzimuthTo(oStation.oPosition, oRefPosition, dAzimuth1) || !AzimuthTo(oStation.oPosition, oComputed, dAzimuth2))
        {
            return false;
        }
        strRefId = oRef.m_strId;
        dCorr = dAzimuth1 - dAzimuth2;
        oTransaction.Commit();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return false;
    }
}

// Computes the position from the target's means and sets it against the target's job coordinates.
// The five outputs are assigned together after the last check, so they stay untouched on a false
// return.
bool SetsModelC::ComputeTargetPosition(unsigned short unTarget, double dCorr, double& dDeltaEast, double& dDeltaNorth,
                                       double& dEast, double& dNorth, double& dHeight) const
{
    ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
    size_t nTarget = 0;
    if (m_oApplSettings.IsNull() || poJob == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // TargetIndex has to succeed before nTarget may be used as an index, so HasMeans stands last
    // in this chain.
    if (m_vecSets.empty() || !TargetIndex(unTarget, nTarget) || !HasMeans(m_vecTargets[nTarget]))
    {
        return false;
    }
    const TargetS& oTarget = m_vecTargets[nTarget];
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(0, 0);
        StationS oStation;
        if (!ReadStation(*poJob, oStation))
        {
            return false;
        }
        ODM::DbPointS oData;
        const ODM::DbObjectC oPoint = poJob->FindPointByUniqueId(oTarget.m_ulUniqueId);
        if (oPoint.IsNull() || !poJob->LoadPoint(oPoint, oData))
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        SensorData::PositionC oJobPosition;
        SensorData::PositionC oComputed;
        // The caller's dCorr counts only while the orientation correction is switched on;
        // otherwise it is ignored and 0.0 is used.
        if (!GridPosition(oData, oJobPosition) ||
            !IsSuccess(ComputeMeanPosition(oStation, oTarget, m_bUseOrientationCorrection ? dCorr : 0.0, oComputed)))
        {
            return false;
        }
        // The differences are job minus computed: a job east of 100.012 against a computed 100.010
        // gives +0.002.
        dDeltaEast = oJobPosition.GetEast() - oComputed.GetEast();
        dDeltaNorth = oJobPosition.GetNorth() - oComputed.GetNorth();
        dEast = oComputed.GetEast();
        dNorth = oComputed.GetNorth();
        dHeight = oComputed.GetHeight();
        oTransaction.Commit();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return false;
    }
}

// Turns the pressed function key into one of the EP_ answers. The key numbers in the table and the
// cases of the switch have to be changed together.
long SetsModelC::AskExistingPoint(const StringC& strPointId)
{
    GUI::MessageDialogC oQuestion;
    oQuestion.SetMessageId(KIND_Question, MSG_PointExists);
    oQuestion.SetText(StringC::InsertArguments(StringC(APPL_TYPE, TXT_PointExists), {strPointId}));
    const struct
    {
        unsigned short unKey;
        long lModule;
        unsigned long ulText;
    } aKeys[] = {{2, APPL_TYPE, TXT_OverwriteAll}, {3, 0, TXT_Yes}, {4, APPL_TYPE, TXT_End}, {5, 0, TXT_No}};
    for (const auto& oKey : aKeys)
    {
        oQuestion.SetFunctionKey(oKey.unKey, GUI::TextKey(oKey.lModule, oKey.ulText));
    }
    switch (oQuestion.Run())
    {
    case 2: return EP_OverwriteAll;
    case 3: return EP_Overwrite;
    case 4: return EP_End;
    case 5: return EP_No;
    // An unexpected key is treated as End, so the existing point is not overwritten without a
    // clear answer.
    default: UTL_ASSERT_TEXT("false"); return EP_End;
    }
}

// Joins affix and target id, with the affix in front when m_bAffixFlag is set and behind
// otherwise. For a 17-character id "ABCDEFGHIJKLMNOPQ" and the suffix "_M", the 19 characters
// shrink by three to "DEFGHIJKLMNOPQ_M", which is 16.
StringC SetsModelC::MakeComputedPointId(const StringC& strTargetId) const
{
    std::wstring strTarget(strTargetId.GetWStr());
    const std::wstring strAffix(m_strPointIdAffix.GetWStr());
    auto fnBuild = [&]() { return m_bAffixFlag ? strAffix + strTarget : strTarget + strAffix; };
    std::wstring strId = fnBuild();
    // The second condition ends the loop once the target's id is used up. The affix is never cut,
    // so one longer than MAX_POINT_ID gives an id over the limit. Long ids that differ just in
    // their first characters can become equal here, and the later one then meets the
    // existing-point question.
    while (strId.size() > MAX_POINT_ID && !strTarget.empty())
    {
        // The target's id gives way from its start, as it is trimmed.
        strTarget.erase(0, 1);
        strId = fnBuild();
    }
    return StringC(strId.c_str());
}

// Returns how many points were stored. The counter lives outside the try block, so points stored
// before the user ends the run or a database error occurs are still reported.
unsigned short SetsModelC::ComputePoints()
{
    ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
    if (m_oApplSettings.IsNull() || poJob == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return 0;
    }
    unsigned short unCount = 0;
    if (m_vecTargets.empty() || m_vecSets.empty())
    {
        return 0;
    }
    try
    {
        StationS oStation;
        if (!ReadStation(*poJob, oStation))
        {
            UTL_ASSERT_TEXT("false");
            return 0;
        }
        // Lives for one run: ComputePoint sets it through the reference, and later targets then
        // skip the question.
        bool bOverwriteAll = false;
        // Target numbers start at 1, hence the subtraction when indexing m_vecTargets here and in
        // ComputePoint.
        for (unsigned short unTarget = 1; unTarget <= m_vecTargets.size(); ++unTarget)
        {
            const TargetS& oTarget = m_vecTargets[unTarget - 1];
            if (!oTarget.m_bComputePoint || !HasMeans(oTarget))
            {
                continue;
            }
            const StepE eStep = ComputePoint(*poJob, oStation, unTarget, bOverwriteAll, unCount);
            if (eStep == STEP_End)
            {
                break;
            }
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
    }
    return unCount;
}

// Stores one point in separate, consecutive transactions: flag an existing point of the same id,
// store the new one, write its record. Anything that can fail in the computation comes first, so a
// skipped target leaves the job unchanged. STEP_End makes ComputePoints leave its loop.
SetsModelC::StepE SetsModelC::ComputePoint(ODM::DbDatabaseC& oJob, const StationS& oStation, unsigned short unTarget,
                                           bool& bOverwriteAll, unsigned short& unCount)
{
    const TargetS& oTarget = m_vecTargets[unTarget - 1];
    const StringC strPointId = MakeComputedPointId(oTarget.m_strPointId);
    double dCorr = 0.0;
    StringC strRefId;
    // A correction that cannot be computed does not stop the point; it is computed with 0.0 and
    // strRefId stays as constructed.
    if (m_bUseOrientationCorrection && !ComputeOrientationCorrection(dCorr, strRefId))
    {
        dCorr = 0.0;
    }
    SensorData::PositionC oPosition;
    if (!IsSuccess(ComputeMeanPosition(oStation, oTarget, dCorr, oPosition)))
    {
        return STEP_Skipped;
    }
    if (const ODM::DbObjectC oExisting = oJob.FindPoint(strPointId); !oExisting.IsNull())
    {
        const long lAnswer = bOverwriteAll ? EP_OverwriteAll : AskExistingPoint(strPointId);
        if (lAnswer == EP_End || lAnswer == EP_No)
        {
            return STEP_End;
        }
        // Cannot reset an earlier choice: once the flag is true, lAnswer is EP_OverwriteAll
        // without asking, and the assignment gives true again.
        bOverwriteAll = lAnswer == EP_OverwriteAll;
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        // The existing point is flagged as removed, not rewritten; the new position goes into a
        // point of its own under the same id.
        oJob.ModifyPointFlags(oExisting, ODM::PF_Removed, 0);
        oTransaction.Commit();
    }
    // Declared outside the block because the record needs it later, while the block ends the
    // storing transaction's scope before the next one begins.
    ODM::DbObjectC oNew;
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        ODM::DbPointS oPoint;
        oPoint.m_strId = strPointId;
        oPoint.m_dEast = oPosition.GetEast();
        oPoint.m_dNorth = oPosition.GetNorth();
        // A position without height is stored with the undefined marker, which GridPosition
        // recognises when the point is read again.
        oPoint.m_dHeight = oPosition.GetDimension() == 3 ? oPosition.GetHeight() : ODM::DB_UNDEFINED_DOUBLE;
        oPoint.m_nDimension = oPosition.GetDimension();
        oPoint.m_nCoordSystemKind = SensorData::PositionC::CK_Grid;
        oPoint.m_nPointClass = CLASS_ComputedPoint;
        oNew = oJob.StorePoint(oPoint);
        oTransaction.Commit();
    }
    // The point is in the job from here on, whatever becomes of its record.
    ++unCount;
    const ODM::DbObjectC oTargetPoint = oJob.FindPointByUniqueId(GetUniqueId(unTarget, 1));
    if (oTargetPoint.IsNull())
    {
        UTL_ASSERT_TEXT("false");
        return STEP_End;
    }
    ODM::DbTransactionC oTransaction;
    oTransaction.Begin(1, 0);
    WriteComputedPoint(oJob, oTargetPoint, oTarget, oStation.oPosition, oNew, oPosition, dCorr, strRefId);
    oTransaction.Commit();
    return STEP_Stored;
}

// Creates the record under the application's settings. It refers to the measured target as its
// point and names the new point through CompPointId. The caller opens and commits the transaction
// around this call.
void SetsModelC::WriteComputedPoint(ODM::DbDatabaseC& oJob, const ODM::DbObjectC& oTargetPoint, const TargetS& oTarget,
                                    const SensorData::PositionC& oStation, const ODM::DbObjectC& oNew,
                                    const SensorData::PositionC& oPosition, double dCorr, const StringC& strRefId) const
{
    ACS::SetsComputedPointAccessorC oAccessor;
    ODM::DbGenericResultC oRecord = oJob.CreateRecord(m_oApplSettings, oAccessor.GetTableName(), "", ODM::DbStorageC::Now());
    oRecord.SetResultType(GetResultName(10100));
    oRecord.SetPointRef(oTargetPoint);
    oRecord.SetRecordFlag(RECORD_FLAG_Computed, 0);
    // The accessor works on the record it is attached to, so this has to come before its setters.
    oAccessor.Attach(oRecord);
    oAccessor.SetCompPointId(oNew.GetId());
    if (m_bUseOrientationCorrection)
    {
        oAccessor.SetDeltaAzimuth(dCorr);
        double dCorrectAzimuth = 0.0;
        // With the correction in use, the azimuth is taken back from the computed position, so it
        // already includes dCorr. If none can be had, the field is not set and the rest of the
        // record is still written.
        if (AzimuthTo(oStation, oPosition, dCorrectAzimuth))
        {
            oAccessor.SetAzSetMean(dCorrectAzimuth);
        }
        oAccessor.SetRefPointId(strRefId);
    }
    else
    {
        // Without the correction the same field takes the unreduced mean horizontal angle, so
        // readers of AzSetMean must know which of the two modes wrote the record.
        oAccessor.SetAzSetMean(oTarget.m_dAvgHzAngleNoRed);
    }
    oAccessor.SetVSetMean(oTarget.m_dAvgVertAngle);
    oAccessor.SetDistSetMean(oTarget.m_dAvgSlopeDist);
}
} // namespace SOA
