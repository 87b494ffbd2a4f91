/*
 * Builds the rail set-out model from the road data objects and the rail one, and carries its
 * values to the point record, the job header and the settings archive. Storing a point hands the
 * base class a callback that writes the rail results first and the configuration fields after
 * them. The setters ending in Notify change the value and then tell listeners, but only for chosen
 * ids. The active set-out method decides which fields a point gets and whether a chainage is
 * announced.
 */
#include "CVL_RailSetoutModel.h"

#include "CVL_RailConfigModel.h"
#include "CVL_RailData.h"
#include "CVL_RailHeaderAccessor.h"
#include "CVL_RailPointsAccessor.h"
#include "CVL_RailSetoutMethodContainer.h"
#include "CVL_RailValueItems.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_JobConfig.h"
#include "CV_SetoutBullseyeData.h"
#include "CV_SetoutCentrelineData.h"
#include "CV_SetoutCoordinateData.h"
#include "CV_SetoutErrorData.h"
#include "CV_SetoutLayerData.h"
#include "CV_SetoutStringlineData.h"
#include "CV_SetoutValueItems.h"
#include "Common/ConfigSetArchiveC.h"
#include "GMP/UndefinedValue.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <initializer_list>

namespace CVL
{
namespace
{
using A = RailPointsAccessorC;

bool IsAmong(int nId, std::initializer_list<int> anIds)
{
    for (const int n : anIds)
    {
        if (n == nId)
        {
            return true;
        }
    }
    return false;
}

// The items whose change the reset and the real setter announce.
bool IsAnnouncedReal(int nId)
{
    // The listed ids are joined by a whole range, both ends included. An item numbered between
    // those two ids is announced without being named here, so renumbering the items changes what
    // is announced.
    return IsAmong(nId, {MVI_ActSuperElevation, MVI_ActSuperElvDesign, MVI_DefSuperElvDesign, MVI_DefPendLength,
                         MVI_DefPendHzOffset, MVI_DefPendAngle, MVI_ActPendHzOffset, MVI_ActPendAngle, MVI_ActMeasCant,
                         MVI_ActMeasGauge, MVI_ActMeasInclination}) ||
           (nId >= MVI_ActHgtLowerRail && nId <= MVI_ActCantHtDiff);
}

// A configuration item into a record field; a field whose item cannot be read is left
// out, so that the record never carries a value nobody configured.
void WriteConfigDouble(A& oAccessor, void (A::*pfnSet)(double), const RailConfigModelC& oConfig, long lItem,
                       const char* pszCall)
{
    double dValue = 0.0;
    if (!oConfig.GetItemVal(lItem, dValue))
    {
        UTL::ReportAssertion(pszCall, __FILE__, __LINE__);
        return;
    }
    (oAccessor.*pfnSet)(dValue);
}
} // namespace

RailSetoutModelC::RailSetoutModelC()
{
    // The order decides which object answers an id that two of them hold.
    AddSetoutData(new CV::SetoutCentrelineDataC());
    AddSetoutData(new CV::SetoutCoordinateDataC());
    AddSetoutData(new CV::SetoutStringlineDataC());
    AddSetoutData(new CV::SetoutBullseyeDataC());
    AddSetoutData(new CV::SetoutErrorDataC());
    AddSetoutData(new CV::SetoutLayerDataC());
    AddSetoutData(new RailDataC());
}

bool RailSetoutModelC::StorePointResults(const ODM::DbObjectC& oPoint)
{
    // Checked first because the accessor below is opened on the point's own database.
    if (oPoint.IsNull())
    {
        return false;
    }
    RailPointsAccessorC oAccessor(oPoint.GetDatabase());
    // A rail task has no second line.
    return StorePointRecords(
        oPoint, oAccessor,
        [&]() {
            // The callback holds the local accessor by reference, so it may run only while this
            // call lasts.
            WriteRailFields(oAccessor);
            WriteConfigFields(oAccessor);
        },
        false);
}

void RailSetoutModelC::WriteRailFields(RailPointsAccessorC& oAccessor)
{
    SetIfNotEmpty(oAccessor, &A::SetRailTask, GetStr(MVI_NameTskRail));
    SetIfNotEmpty(oAccessor, &A::SetSelectedRail, GetStr(MVI_NameSelectedRail));
    // Each row pairs a value item with the record setter that takes it, so another plain real
    // result needs one more row and no further code.
    static const struct
    {
        int nItem;
        void (A::*pfnSet)(double);
    } s_aReals[] = {{MVI_ActRailOffset, &A::SetOffsetSltdRail},  {MVI_ActRailHtDiff, &A::SetHDiffSltdRail},
                    {MVI_ActLeftRailOffset, &A::SetOffsetLRail},  {MVI_ActLeftRailHtDiff, &A::SetHDiffLRail},
                    {MVI_ActRightRailOffset, &A::SetOffsetRRail}, {MVI_ActRightRailHtDiff, &A::SetHDiffRRail},
                    {MVI_ActDiffHgtLowerRail, &A::SetHtDiffLowerRail}, {MVI_ActHgtLowerRail, &A::SetDefHgtLowerRail},
                    {MVI_ActSuperElevation, &A::SetActCant},     {MVI_ActSuperElvDesign, &A::SetActCantDesign},
                    {MVI_ActCantOffset, &A::SetActCantOffset},   {MVI_ActCantHtDiff, &A::SetActCantHgtDiff},
                    {MVI_DefSuperElvDesign, &A::SetDefCantDesign}};
    for (const auto& oField : s_aReals)
    {
        SetIfValid(oAccessor, oField.pfnSet, GetDouble(oField.nItem));
    }
    // LoadApplDefaults fills the pendulum length even when the switch is off. Without this test a
    // point measured without a pendulum could carry that length in its record.
    if (GetBool(MVI_UsePendulum))
    {
        SetIfValid(oAccessor, &A::SetDefPendLength, GetDouble(MVI_DefPendLength));
        SetIfValid(oAccessor, &A::SetDefPendHos, GetDouble(MVI_DefPendHzOffset));
        SetIfValid(oAccessor, &A::SetActPendHos, GetDouble(MVI_ActPendHzOffset));
        SetIfValid(oAccessor, &A::SetDefPendAngle, GetDouble(MVI_DefPendAngle));
        SetIfValid(oAccessor, &A::SetActPendAngle, GetDouble(MVI_ActPendAngle));
    }
    SetIfValid(oAccessor, &A::SetActCantDiff, GetDouble(MVI_ActCantDiff));
    // A track method's cant is stored only when it was measured, and not while the first
    // point of a two-point cant stands alone.
    const long lMethodId = CV::ConfigContainerC::Instance()->GetActiveSetoutMethodId();
    // Method 602 passes whatever the switches say. Method 601 needs MVI_MeasureCant on and the
    // two-point flag clear, so with the flag still set its cant is left out.
    if (RailSetoutMethodContainerC::IsRuleMethod(lMethodId) || (GetBool(MVI_MeasureCant) && !m_bMeasure2ndPtSuperElev))
    {
        SetIfValid(oAccessor, &A::SetDefMeasCant, GetDouble(MVI_ActMeasCant));
    }
    SetIfValid(oAccessor, &A::SetMeasGauge, GetDouble(MVI_ActMeasGauge));
    SetIfValid(oAccessor, &A::SetMeaLftRailHosCl, GetDouble(MVI_ActMeasLftRailHosToCtl));
    SetIfValid(oAccessor, &A::SetMeaLftRailHgt, GetDouble(MVI_ActMeasLftRailHgt));
    SetIfValid(oAccessor, &A::SetMeaRgtRailHosCl, GetDouble(MVI_ActMeasRgtRailHosToCtl));
    SetIfValid(oAccessor, &A::SetMeaRgtRailHgt, GetDouble(MVI_ActMeasRgtRailHgt));
}

void RailSetoutModelC::WriteConfigFields(RailPointsAccessorC& oAccessor)
{
    // The cast gives null both for a missing model and for one of another kind. The record then
    // goes without the configuration fields, and StorePointResults is not told.
    const auto* poConfig = dynamic_cast<const RailConfigModelC*>(CV::ConfigContainerC::Instance()->GetActiveRoadConfigModel());
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("pConfModel");
        return;
    }
    using RM = RailConfigModelC;
    WriteConfigDouble(oAccessor, &A::SetDefNominalGauge, *poConfig, RM::MI_dNominalGauge,
                      "pConfModel->GetItemVal(RailConfigModelC::MI_dNominalGauge,dValue)");
    WriteConfigDouble(oAccessor, &A::SetDefSuperElvBase, *poConfig, RM::MI_dSuperElevationBase,
                      "pConfModel->GetItemVal(RailConfigModelC::MI_dSuperElevationBase,dValue)");
    const long lMethodId = CV::ConfigContainerC::Instance()->GetActiveSetoutMethodId();
    // Preset so that the comparison below has a defined mode even when the read fails without
    // filling it.
    short nReflectorMode = RM::RH_Vertical;
    if (!poConfig->GetItemVal(RM::MI_nReflectorHeightMode, nReflectorMode))
    {
        UTL_ASSERT_TEXT("pConfModel->GetItemVal(RailConfigModelC::MI_nReflectorHeightMode,nValue)");
    }
    // A rule method counts as perpendicular whatever is configured: with RH_Vertical set, 102
    // gives "Perpendicular" and 101 gives "Plumbline". RailTargetCorrectionC likewise ignores the
    // mode for rule methods.
    const bool bPerpendicular = RailSetoutMethodContainerC::IsRuleMethod(lMethodId) || nReflectorMode == RM::RH_Perpendicular;
    oAccessor.SetReflectHtType(bPerpendicular ? L"Perpendicular" : L"Plumbline");
    bool bDirect = false;
    if (!poConfig->GetItemVal(RM::MI_bCalcDirectChainage, bDirect))
    {
        UTL_ASSERT_TEXT("pConfModel->GetItemVal(RailConfigModelC::MI_bCalcDirectChainage,bValue)");
    }
    // Method 603 outranks the setting: it gives "Odometer" even with direct chainage configured.
    // For the other methods the setting chooses between the two remaining texts.
    oAccessor.SetChainCLMethod(lMethodId == 603 ? L"Odometer" : (bDirect ? L"Direct" : L"Indirect"));
    // Only the methods with the track-gauge device have these two dimensions; a track method's
    // record leaves both fields alone.
    if (RailSetoutMethodContainerC::IsRuleMethod(lMethodId))
    {
        WriteConfigDouble(oAccessor, &A::SetDevicePoleOff, *poConfig, RM::MI_dGaugeReflectorOffset,
                          "pConfModel->GetItemVal(RailConfigModelC::MI_dGaugeReflectorOffset,dValue)");
        WriteConfigDouble(oAccessor, &A::SetDevicePoleHgt, *poConfig, RM::MI_dGaugeReflectorHeight,
                          "pConfModel->GetItemVal(RailConfigModelC::MI_dGaugeReflectorHeight,dValue)");
    }
}

bool RailSetoutModelC::StoreApplSettings()
{
    RailHeaderAccessorC oAccessor(GetJobRecord().GetDatabase());
    // The accessor is opened on the job record's database, and the task name is the only field
    // this model adds to the header.
    return StoreHeaderRecord(oAccessor, [&]() { SetIfNotEmpty(oAccessor, &RailHeaderAccessorC::SetXRailTask, GetStr(MVI_NameTskRail)); });
}

bool RailSetoutModelC::LoadApplDefaults()
{
    ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Rail, static_cast<unsigned long>(GetApplSettingsId()));
    unsigned long ulVersion = 0;
    // The version must match exactly. Older and newer archives are both refused, with no
    // conversion, so a change to the fields or their order needs a new settings version.
    if (!oArchive.IsOpen() || !oArchive.GetVersionNumber(&ulVersion) ||
        ulVersion != static_cast<unsigned long>(GetApplSettingsVersion()))
    {
        oArchive.Close();
        return false;
    }
    // All values are read into locals before the model is touched, so an archive that breaks off
    // halfway leaves the current settings as they were.
    bool bApplyOffsets = false;
    short nOffsetType = 0;
    bool bUsePendulum = false;
    double dPendulumLength = 0.0;
    // The order and types must mirror SaveApplDefaults: bool, short, bool, double. The chain stops
    // at the first read that fails.
    const bool bRead = oArchive.ReadBool(bApplyOffsets) && oArchive.ReadShort(nOffsetType) &&
                       oArchive.ReadBool(bUsePendulum) && oArchive.ReadDouble(dPendulumLength);
    oArchive.Close();
    if (!bRead)
    {
        return false;
    }
    SetBool(CV::MVI_ApplyDefOff, bApplyOffsets);
    SetLong(MVI_OffsetType, nOffsetType);
    // A listener called at this moment finds the loaded offset switch and type, but still the
    // previous pendulum values.
    GetNotifier().Notify(MVI_OffsetType, 0);
    SetBool(MVI_UsePendulum, bUsePendulum);
    // An empty length stays empty rather than becoming a huge valid one.
    SetDouble(MVI_DefPendLength, GMP::IsEmptyValue(dPendulumLength) ? KRT::ValueC() : KRT::ValueC(dPendulumLength));
    // The pendulum switch is already set here, so a listener that reads switch and length together
    // gets the loaded pair.
    GetNotifier().Notify(MVI_DefPendLength, 0);
    return true;
}

bool RailSetoutModelC::SaveApplDefaults()
{
    ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Rail, static_cast<unsigned long>(GetApplSettingsId()),
                               ConfigSetArchiveC::MODE_Write);
    // LoadApplDefaults compares this number before it reads any field.
    oArchive.SetVersionNumber(static_cast<unsigned long>(GetApplSettingsVersion()));
    const KRT::ValueC oLength = GetDouble(MVI_DefPendLength);
    // An empty length is written as the undefined double, the counterpart of the empty test when
    // loading. The offset type is narrowed to a short, so its values must fit one.
    const bool bWritten = oArchive.WriteBool(GetBool(CV::MVI_ApplyDefOff)) &&
                          oArchive.WriteShort(static_cast<short>(GetLong(MVI_OffsetType))) &&
                          oArchive.WriteBool(GetBool(MVI_UsePendulum)) &&
                          oArchive.WriteDouble(oLength.IsValid() ? oLength.GetDbl() : GMP::UNDEFINED_DOUBLE);
    // Save is called only when every write succeeded; otherwise the caller gets false.
    return bWritten && oArchive.Save();
}

void RailSetoutModelC::NotifyIf(bool bAnnounced, int nId)
{
    if (bAnnounced)
    {
        GetNotifier().Notify(nId, 0);
    }
}

void RailSetoutModelC::ResetItemNotify(int nId)
{
    // The value changes before the announcement, here and in the setters below, so a listener that
    // reads the item back finds the new state.
    ResetItem(nId);
    NotifyIf(IsAnnouncedReal(nId) || nId == MVI_OffsetType, nId);
}

[[gnu::hot]] void RailSetoutModelC::SetChainageNotify(int nId, const KRT::ChainageC& oValue)
{
    SetChainage(nId, oValue);
    // The id is compared first, so other chainage items never reach the method lookup. The actual
    // chainage is announced under method 603 alone; with the others it is set silently.
    NotifyIf(nId == CV::MVI_ActSta && GetActiveMethodId() == 603, nId);
}

[[gnu::hot]] long RailSetoutModelC::GetActiveMethodId()
{
    // Read before the lookup and stored with its result: a change counted in between leaves an
    // outdated revision behind, and the next call looks the method up again.
    const unsigned long ulRevision = CV::ConfigContainerC::GetRevision();
    // The flag is needed because the stored revision starts at 0, which could equal the
    // container's count before any lookup was made. Later, an id fetched at revision 5 is returned
    // until the count is no longer 5.
    if (!m_bMethodKnown || m_ulMethodRevision != ulRevision)
    {
        m_lActiveMethodId = CV::ConfigContainerC::Instance()->GetActiveSetoutMethodId();
        m_ulMethodRevision = ulRevision;
        m_bMethodKnown = true;
    }
    return m_lActiveMethodId;
}

void RailSetoutModelC::SetDoubleNotify(int nId, const KRT::ValueC& oValue)
{
    SetDouble(nId, oValue);
    // MVI_DelMeasGauge is announced when set but not when reset, because ResetItemNotify does not
    // list it.
    NotifyIf(IsAnnouncedReal(nId) || nId == MVI_DelMeasGauge, nId);
}

void RailSetoutModelC::SetLongNotify(int nId, long lValue)
{
    SetLong(nId, lValue);
    NotifyIf(nId == MVI_OffsetType, nId);
}

void RailSetoutModelC::SetStrNotify(int nId, const StringC& strValue)
{
    SetStr(nId, strValue);
    // Only the names of the rail task and of the selected rail are announced; other strings change
    // silently.
    NotifyIf(nId == MVI_NameTskRail || nId == MVI_NameSelectedRail, nId);
}

ODM::DbDatabaseC* RailSetoutModelC::GetRailJobDatabase()
{
    // The chain stops at the first missing link, and one assertion covers all of them. Callers
    // must be ready for null.
    CV::ConfigI* poConfig = CV::ConfigContainerC::Instance()->GetActiveConfig();
    CV::JobConfigI* poJobConfig = poConfig == nullptr ? nullptr : poConfig->GetJobConfig();
    ODM::DbDatabaseC* poRailJob = poJobConfig == nullptr ? nullptr : poJobConfig->GetDatabase();
    if (poRailJob == nullptr)
    {
        UTL_ASSERT_TEXT("poRailJob");
    }
    return poRailJob;
}
} // namespace CVL
