/*
 * Gathers the set-out data for staking a slope and writes its results to the job database. The
 * constructor registers the data objects that answer item ids. StorePointResults and
 * StoreApplSettings read those items and pass a callback that fills the slope fields to the base
 * class's record routines. The active method id and the MVI_SlpMan item together decide whether
 * the slope counts as design or manual.
 */
#include "CV_SlopeModel.h"

#include "CV_SetoutCentrelineData.h"
#include "CV_SetoutCoordinateData.h"
#include "CV_SetoutStringlineData.h"
#include "CV_SetoutXSlopeData.h"
#include "CV_SetoutSlopeData.h"
#include "CV_SetoutLayerData.h"
#include "CV_SetoutBullseyeData.h"
#include "CV_SetoutErrorData.h"
#include "CV_Setout2ndDtmData.h"
#include "CV_SetoutManDtmData.h"
#include "CV_Setout2ndLineData.h"
#include "CV_ConfigContainer.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SetoutValueItems.h"
#include "CV_SlopeHeaderAccessor.h"
#include "CV_SlopePointsAccessor.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long TOK_MANUAL_SLOPE = 362;
constexpr unsigned long TOK_DESIGN_SLOPE = 363;

long GetActiveMethodId()
{
    return ConfigContainerC::Instance()->GetActiveSetoutMethodId();
}

// These ids alone do not make a slope a design one; the callers also look at MVI_SlpMan where the
// difference matters.
bool IsDesignSlopeId(long lId)
{
    return lId == 2 || lId == 502;
}

// The slope stake-out methods whose peg lies at the task's reference offset.
bool UsesReferenceOffset(long lSlopeMethod)
{
    // StorePointResults writes the reference offset for these methods only.
    return lSlopeMethod == 0 || lSlopeMethod == 3 || lSlopeMethod == 4;
}
} // namespace

SlopeModelC::SlopeModelC()
{
    // The order decides which object answers an id that two of them hold.
    AddSetoutData(new SetoutCentrelineDataC());
    AddSetoutData(new SetoutCoordinateDataC());
    AddSetoutData(new SetoutStringlineDataC());
    AddSetoutData(new SetoutXSlopeDataC());
    AddSetoutData(new SetoutSlopeDataC());
    AddSetoutData(new SetoutLayerDataC());
    AddSetoutData(new SetoutBullseyeDataC());
    AddSetoutData(new SetoutErrorDataC());
    AddSetoutData(new Setout2ndDtmDataC());
    AddSetoutData(new SetoutManDtmDataC());
    AddSetoutData(new Setout2ndLineDataC());
}

// A null point is turned down quietly as an ordinary case, while a missing wizard model is
// reported, since the reference offset is read from it.
bool SlopeModelC::StorePointResults(const ODM::DbObjectC& oPoint)
{
    if (oPoint.IsNull())
    {
        return false;
    }
    const ObjectWizardModelC* poTask = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poTask == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The second line's record goes with it: what the position showed of it is kept.
    DbSlopePointsAccessorC oAccessor(oPoint.GetDatabase());
    // The callback captures by reference and uses the accessor, the task and this model, so it is
    // valid only while this call runs.
    return StorePointRecords(oPoint, oAccessor, [&]() {
        const long lId = GetActiveMethodId();
        using A = DbSlopePointsAccessorC;
        // Only the method id is tested here, so the second line's name is passed on even when the
        // slope was set by hand; the header is stricter.
        if (IsDesignSlopeId(lId))
        {
            SetIfNotEmpty(oAccessor, &A::Set2ndLineName, GetStr(MVI_Nam2nd));
        }
        SetIfValid(oAccessor, &A::SetCurrentRatio, GetDouble(MVI_ActRatSlpPntHng));
        SetIfValid(oAccessor, &A::SetHDiff2ndLine, GetDouble(MVI_ActVosPnt2nd));
        SetIfValid(oAccessor, &A::SetHDiffSlope, GetDouble(MVI_ActVosPntSlp));
        SetIfValid(oAccessor, &A::SetHingeHDiff, GetDouble(MVI_ActVosPntHng));
        SetIfNotEmpty(oAccessor, &A::SetHingeName, GetStr(MVI_NamHng));
        SetIfValid(oAccessor, &A::SetHingeOffset, GetDouble(MVI_ActHosPntHng));
        SetIfValid(oAccessor, &A::SetOffsetSlope, GetDouble(MVI_ActHosPntSlp));
        SetIfValid(oAccessor, &A::SetSlopeDist2Hinge, GetDouble(MVI_ActSlpDstPntHng));
        SetIfNotEmpty(oAccessor, &A::SetSlopeTask, GetStr(MVI_NamTskSlp));
        SetIfValid(oAccessor, &A::SetSlopeRatio, GetDouble(MVI_ActRatSlp));
        SetIfValid(oAccessor, &A::SetSquareOffset, GetDouble(MVI_ActSosPnt));
        SetIfValid(oAccessor, &A::SetTravelerHeights, GetDouble(MVI_DefHgtTrv));
        SetIfValid(oAccessor, &A::SetOffset2ndLine, GetDouble(MVI_ActHosPnt2nd));
        // The defined hinge values belong to a point only when the hinge was defined by the user's
        // values, so the three are written together or not at all.
        if (GetBool(MVI_ApplyDefHng))
        {
            SetIfValid(oAccessor, &A::SetDefHngAbsOff, GetDouble(MVI_DefHngAbsOff));
            SetIfValid(oAccessor, &A::SetDefHngAbsHgt, GetDouble(MVI_DefHngAbsHgt));
            SetIfValid(oAccessor, &A::SetDefHngRelHgt, GetDouble(MVI_DefHngRelHgt));
        }
        // Under id 2 or 502 the slope is manual only if MVI_SlpMan is set; under any other id it
        // is manual whatever that item says.
        const bool bManual = !IsDesignSlopeId(lId) || GetBool(MVI_SlpMan);
        // The record holds the text loaded for the token, not a flag.
        oAccessor.SetSlpMan(StringC(ODM::DbApplicationC::AT_Corvane, bManual ? TOK_MANUAL_SLOPE : TOK_DESIGN_SLOPE).GetWStr());
        // The setter takes one byte, so only the low eight bits are kept: 258 would be stored as
        // 2.
        oAccessor.SetSlopeType(static_cast<unsigned char>(GetLong(MVI_ActSlpTyp) & 0xFF));
        // There is no other branch: for the remaining slope methods this callback leaves the field
        // unwritten.
        if (UsesReferenceOffset(poTask->GetSlopeMethod()))
        {
            oAccessor.SetRefOffset(poTask->GetRefOffset());
        }
    });
}

bool SlopeModelC::StoreApplSettings()
{
    // The header goes to the database of the job record, whereas the point results go to the
    // database of the point itself.
    DbSlopeHeaderAccessorC oAccessor(GetJobRecord().GetDatabase());
    return StoreHeaderRecord(oAccessor, [&]() {
        // A design slope names its two lines; a manual slope has only the one it stands on.
        if (IsDesignSlopeId(GetActiveMethodId()) && !GetBool(MVI_SlpMan))
        {
            SetIfNotEmpty(oAccessor, &DbSlopeHeaderAccessorC::Set2ndLineName, GetStr(MVI_Nam2nd));
            SetIfNotEmpty(oAccessor, &DbSlopeHeaderAccessorC::SetHingeName, GetStr(MVI_NamHng));
        }
        // Outside the condition, because design and manual slopes both carry the task's name.
        SetIfNotEmpty(oAccessor, &DbSlopeHeaderAccessorC::SetSlopeTask, GetStr(MVI_NamTskSlp));
    });
}

// The text depends only on whether checking or staking is active, not on the method id.
void SlopeModelC::SetMethodName(DbHeaderAccessorC& oAccessor)
{
    // The manual and individual methods share these names.
    oAccessor.SetTaskType(ConfigContainerC::Instance()->IsCheckSetoutActive() ? "Check Slope" : "Stake Slope");
}
} // namespace CV
