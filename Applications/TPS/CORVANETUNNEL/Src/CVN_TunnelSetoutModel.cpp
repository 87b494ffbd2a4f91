/*
 * Ties the tunnel's values into the road's set-out model. The constructor registers the data
 * objects that hold the set-out items, and the other methods read those items by number. Around
 * the storing of a point, ConfirmTolerance can cancel the store because of the profile offset, and
 * StoreTunnelPointResults copies that same offset and the other tunnel values into the point
 * record. StoreApplSettings describes the active task in the result header, while LoadApplDefaults
 * and SaveApplDefaults keep two stake settings in one configuration set.
 */
#include "CVN_TunnelSetoutModel.h"

#include "CVN_HeaderAccessor.h"
#include "CVN_PointsAccessor.h"
#include "CVN_TunnelConfig.h"
#include "CVN_TunnelConfigModel.h"
#include "CVN_TunnelData.h"
#include "CVN_TunnelObjectWizardModel.h"
#include "CV_ConfigContainer.h"
#include "CV_Crosssection.h"
#include "CV_ModelManager.h"
#include "CV_Setout2ndDtmData.h"
#include "CV_Setout2ndLineData.h"
#include "CV_SetoutBullseyeData.h"
#include "CV_SetoutCentrelineData.h"
#include "CV_SetoutCoordinateData.h"
#include "CV_SetoutErrorData.h"
#include "CV_SetoutLayerData.h"
#include "CV_SetoutManDtmData.h"
#include "CV_SetoutStringlineData.h"
#include "CV_SetoutValueItems.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/FormatValue.h"
#include "GUI/MessageDialogC.h"
#include "GMP/UndefinedValue.h"
#include "UTL/Report.h"

namespace CVN
{
namespace
{
constexpr long AT_Corvane = 10040;
constexpr int MVI_StringlineBack = 325;
constexpr int MVI_StringlineAhead = 326;
constexpr int MVI_DefinitionType = 324;
constexpr long MSG_ProfileTolerance = 6617;
constexpr unsigned long TOK_ACT_PROFILE_OFFSET = 814;
constexpr unsigned long TOK_PROFILE_TOLERANCE = 779;
// OK (2) stores the point anyway, no (32) keeps it out of the job.
constexpr long BTN_SET_StoreQuestion = GUI::MessageDialogC::BTN_Ok | GUI::MessageDialogC::BTN_No;

// The header's words for the tunnel shift of the task; empty for a method without any.
StringC ShiftText(const TunnelTaskDataS& oTask)
{
    // A switched-off shift wins over the method number: with bApplyShift false the answer is
    // "None" even if lShiftMethod holds 0 or 1.
    if (!oTask.bApplyShift)
    {
        return StringC(L"None");
    }
    switch (oTask.lShiftMethod)
    {
    case 0: return StringC(L"Linear");
    case 1: return StringC(L"Constant");
    default: UTL_ASSERT_TEXT("false"); return StringC();
    }
}
} // namespace

TunnelSetoutModelC::TunnelSetoutModelC() : m_spCrossSection(new CV::CrossSectionC())
{
    AddSetoutData(new CV::SetoutCentrelineDataC());
    AddSetoutData(new CV::SetoutCoordinateDataC());
    AddSetoutData(new CV::SetoutStringlineDataC());
    AddSetoutData(new CV::SetoutBullseyeDataC());
    AddSetoutData(new CV::SetoutErrorDataC());
    AddSetoutData(new CV::SetoutLayerDataC());
    AddSetoutData(new TunnelDataC());
    // The road's point record asks for the terrain and second-line values as well.
    AddSetoutData(new CV::Setout2ndDtmDataC());
    AddSetoutData(new CV::SetoutManDtmDataC());
    AddSetoutData(new CV::Setout2ndLineDataC());
}

TunnelSetoutModelC::~TunnelSetoutModelC() = default;

// The caller shares the one cross section made in the constructor; the counted pointer keeps it
// alive even after the model is gone.
GMP::RefCountPtrC<CV::CrossSectionC> TunnelSetoutModelC::GetCrossSection() const { return m_spCrossSection; }

bool TunnelSetoutModelC::StoreTunnelPointResults(PointsAccessorC& oAccessor) const
{
    SetIfValid(oAccessor, &PointsAccessorC::SetDeltaTunnelSurf, GetDouble(MVI_ActProfileOffset));
    SetIfValid(oAccessor, &PointsAccessorC::SetActDistAlogProf, GetDouble(MVI_ActDistAlongProfile));
    SetIfValid(oAccessor, &PointsAccessorC::SetActHosRotPntCtl, GetDouble(MVI_ActHosRotPntCtl));
    SetIfValid(oAccessor, &PointsAccessorC::SetActVosRotPntCtl, GetDouble(MVI_ActVosRotPntCtl));
    return true;
}

bool TunnelSetoutModelC::StoreApplSettings()
{
    HeaderAccessorC oHeader;
    // The callback fills oHeader through a reference, so the header has to be declared before the
    // call and outlive it.
    return StoreHeaderRecord(oHeader, [&]() {
        SetIfNotEmpty(oHeader, &HeaderAccessorC::SetStrLineProfBack, GetStr(MVI_StringlineBack));
        SetIfNotEmpty(oHeader, &HeaderAccessorC::SetStrLineProfAhead, GetStr(MVI_StringlineAhead));
        SetIfNotEmpty(oHeader, &HeaderAccessorC::SetTunnelTask, GetStr(CV::MVI_NamTskStl));
        const auto* poTask =
            dynamic_cast<const TunnelObjectWizardModelC*>(CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel());
        if (poTask == nullptr)
        {
            UTL_ASSERT_TEXT("pWizardModel");
            // This ends the callback only: the profile lines and the task name set above stay in
            // the header, just the shift is left out.
            return;
        }
        const StringC strShift = ShiftText(poTask->GetTunnelTask());
        // "None" is not empty, so a task without an applied shift still gets both the word and its
        // dShift value. Only an unknown shift method leaves both out.
        if (!strShift.IsEmpty())
        {
            oHeader.SetShiftTunnelTask(strShift.GetWStr());
            oHeader.SetShiftTunnel(poTask->GetTunnelTask().dShift);
        }
    });
}

bool TunnelSetoutModelC::ConfirmTolerance()
{
    const auto* poConfig = dynamic_cast<const TunnelConfigModelC*>(
        CV::ModelManagerC::Instance()->GetModel(CV::MODEL_TunnelConfiguration));
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    bool bCheck = false;
    short nType = 0;
    UTL_VERIFY(poConfig->GetItemVal(TunnelConfigModelC::MI_bQualityCheck, bCheck));
    UTL_VERIFY(poConfig->GetItemVal(TunnelConfigModelC::MI_nQualityCheckType, nType));
    // False means that the store goes ahead, so a switched-off quality check asks nothing.
    if (!bCheck)
    {
        return false;
    }
    // The profile offset is judged here for the profile type alone; the other types go to the base
    // class with its own limits.
    if (nType != TunnelConfigModelC::QUAL_Profile)
    {
        return SetoutModelC::ConfirmTolerance();
    }
    double dLimit = GMP::UNDEFINED_DOUBLE;
    // An empty or unreadable limit is passed on as undefined, not as zero, which would stand for a
    // real limit.
    if (poConfig->IsItemEmpty(TunnelConfigModelC::MI_dQualityProfileLimit) ||
        !poConfig->GetItemVal(TunnelConfigModelC::MI_dQualityProfileLimit, dLimit))
    {
        dLimit = GMP::UNDEFINED_DOUBLE;
    }
    const KRT::ValueC oOffset = GetDouble(MVI_ActProfileOffset);
    if (IsWithinTolerance(dLimit, oOffset))
    {
        return false;
    }
    // The line reads as label, colon and formatted distance, for example "label: 0.035" for an
    // offset of 0.035 shown in metres. It becomes the first argument of the message text, and the
    // second stays blank.
    const StringC strLine(StringC(AT_Corvane, TOK_ACT_PROFILE_OFFSET).Std() + L": " +
                          GUI::DistanceToString(oOffset.GetDbl()).Std());
    GUI::MessageDialogC oBox;
    oBox.SetMessageId(1, MSG_ProfileTolerance);
    oBox.SetText(StringC::InsertArguments(StringC(AT_Corvane, TOK_PROFILE_TOLERANCE), {strLine, StringC()}));
    oBox.SetButtons(BTN_SET_StoreQuestion);
    // Only an explicit no cancels the store; any other result of the box lets the point be stored.
    return oBox.Run() == GUI::MessageDialogC::BTN_No;
}

bool TunnelSetoutModelC::LoadApplDefaults()
{
    // The check application neither loads nor saves these settings, so the stake defaults stay as
    // staking left them.
    if (CV::ConfigContainerC::Instance()->IsCheckSetoutActive())
    {
        return false;
    }
    ConfigSetArchiveC oArchive(CVN_DbAppl, CFG_SET_StakeDefaults);
    // The start value 1 differs from the expected version 0, so a version that was not filled in
    // cannot pass for a match.
    unsigned long ulVersion = 1;
    bool bApplyOffsets = false;
    short nDefinitionType = 0;
    // The reads follow the order in which SaveApplDefaults writes: first the bool, then the short.
    // Both go into locals, so a set that breaks off halfway changes nothing in the model.
    if (!oArchive.IsOpen() || !oArchive.GetVersionNumber(&ulVersion) || ulVersion != CFG_VERSION_StakeDefaults ||
        !oArchive.ReadBool(bApplyOffsets) || !oArchive.ReadShort(nDefinitionType))
    {
        return false;
    }
    SetBool(CV::MVI_ApplyDefOff, bApplyOffsets);
    SetLong(MVI_DefinitionType, nDefinitionType);
    return true;
}

bool TunnelSetoutModelC::SaveApplDefaults()
{
    if (CV::ConfigContainerC::Instance()->IsCheckSetoutActive())
    {
        return false;
    }
    ConfigSetArchiveC oArchive(CVN_DbAppl, CFG_SET_StakeDefaults, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(CFG_VERSION_StakeDefaults);
    // The chain stops at the first failure, so Store is reached only after both values were
    // written. A new value needs its place here and in LoadApplDefaults, together with a new
    // version number.
    return oArchive.WriteBool(GetBool(CV::MVI_ApplyDefOff)) &&
           oArchive.WriteShort(static_cast<short>(GetLong(MVI_DefinitionType))) && oArchive.Store();
}
} // namespace CVN
