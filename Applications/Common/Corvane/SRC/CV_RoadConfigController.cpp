/*
 * Runs the road configuration screen: it builds the tab pages, writes changed controls into the
 * road configuration model and decides which controls can be used or seen. A control has the same
 * id as its model item, so one handler serves them all: it finds the kind of the id, reads the
 * control, compares with the model, writes a difference and announces it. The model is shared
 * through ModelManagerC and edited directly, which is why ESC has to reload the stored data. Setup
 * must attach the model before adding pages, because the pages are built only when it exists.
 */
#include "CV_RoadConfigController.h"

#include "ABL/AppConfigLogPageC.h"
#include "ABL/SystemStateC.h"
#include "CV_BaseConfigModel.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigDisplayMask.h"
#include "CV_ConfigI.h"
#include "CV_ControllerIds.h"
#include "CV_ModelManager.h"
#include "CV_RoadConfigDialogs.h"
#include "CV_RoadConfigModel.h"
#include "CV_SetoutMethodContainer.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <optional>
#include <type_traits>
#include <variant>
#include <string>

namespace CV
{
namespace
{
using RM = RoadConfigModelC;
constexpr long AT_Corvane = ODM::DbApplicationC::AT_Corvane;
constexpr unsigned long TT_TITLE_TOK = 126;
constexpr unsigned long TT_LOG_TOK = 6470;
constexpr unsigned long K_EDIT_TOK = 5539;
// OnCtrlValueChanged accepts the ids from ITEM_First to ITEM_Last, so these two must remain the
// lowest and highest item ids. An item numbered outside them is reported and its edits are not
// stored.
constexpr long ITEM_First = RM::MI_nTPSOrientateType;
constexpr long ITEM_Last = RM::MI_nAutoPositIterationsMax;

// How a changed line's value reaches its item.
enum class ValueKindE
{
    Choice,
    Check,
    Distance,
    Float,
    PointId
};

// An id not listed counts as a choice. A new check box or number item must therefore be added
// here; otherwise LineValue looks for a combo box, finds none, and the edit is dropped without a
// report.
ValueKindE KindOf(long lId)
{
    switch (lId)
    {
    case RM::MI_bBullsEyeNearestHalfMeter:
    case RM::MI_bBeepFaster:
    case RM::MI_bShowTangetPoint:
    case RM::MI_bExtendLine:
    case RM::MI_bApplyScaleFactor:
    case RM::MI_bQualityCheck:
    case RM::MI_bShowDisplayMask:
    case RM::MI_bUpdateOnlyIsDistance:
    case RM::MI_bAutoPosition: return ValueKindE::Check;
    case RM::MI_dBeepStartDistance:
    case RM::MI_dWorkingCorridor:
    case RM::MI_dChainageLimit:
    case RM::MI_dOffsetLimit:
    case RM::MI_dPositionLimit:
    case RM::MI_dHeightLimitUp:
    case RM::MI_dHeightLimitDown:
    case RM::MI_dAutoPositLimit:
    case RM::MI_dAutoPositHgtLimit:
    case RM::MI_dAutoPositChainLimit:
    case RM::MI_dAutoPositOffsetLimit: return ValueKindE::Distance;
    case RM::MI_dScaleFactor: return ValueKindE::Float;
    case RM::MI_strKnowPoint: return ValueKindE::PointId;
    default: return ValueKindE::Choice;
    }
}

long EventOf(ValueKindE eKind)
{
    switch (eKind)
    {
    case ValueKindE::Check: return GUI::BaseCtrlC::EVT_Toggled;
    case ValueKindE::Distance:
    case ValueKindE::Float: return GUI::BaseCtrlC::EVT_ValueEntered;
    // Serves choices and the point id alike: the point id is read as text, yet its change arrives
    // as a changed choice and not as an entered value.
    default: return GUI::BaseCtrlC::EVT_ChoiceChanged;
    }
}

// The announcement of a changed item; 0 for items that announce nothing.
long ChangeOf(long lId)
{
    // Items that end in the default, such as the quality limits, are still written to the model
    // but not announced one by one. As 0 stands for no announcement, it cannot be used as a change
    // code.
    switch (lId)
    {
    case RM::MI_nTPSOrientateType:
    case RM::MI_nGPSOrientateType:
    case RM::MI_strKnowPoint: return RCC_Orientation;
    case RM::MI_nStakeModeType: return RCC_StakeMode;
    case RM::MI_bBeepFaster:
    case RM::MI_nBeepFasterDistType:
    case RM::MI_dBeepStartDistance: return RCC_BeepFaster;
    case RM::MI_dWorkingCorridor: return RCC_WorkingCorridor;
    case RM::MI_bApplyScaleFactor:
    case RM::MI_dScaleFactor: return RCC_ScaleFactor;
    case RM::MI_bAutoPosition: return RCC_AutoPosition;
    case RM::MI_bExtendLine: return RCC_ExtendLine;
    default: return 0;
    }
}

void Report(const std::string& strCall)
{
    // File and line are those of this helper for every caller, so the text passed in has to
    // identify the failed call.
    UTL::ReportAssertion(strCall.c_str(), __FILE__, __LINE__);
}

// The value a line holds for its item; empty when the line is not of the item's kind.
// A number input without a value gives a value without a number.
using LineValueT = std::variant<short, bool, std::optional<double>, StringC>;

// There are two levels of emptiness. An empty result means the control does not fit the kind and
// the event is ignored; a result holding an optional without a number means the user cleared the
// input, which is a real value to store.
std::optional<LineValueT> LineValue(GUI::BaseCtrlC& oCtrl, ValueKindE eKind)
{
    auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(&oCtrl);
    switch (eKind)
    {
    case ValueKindE::Check:
        // A check box is looked for on the control itself, while the other kinds are reached
        // through the input part of a combo line.
        if (auto* poBox = dynamic_cast<GUI::CheckBoxCtrlC*>(&oCtrl))
        {
            return LineValueT(poBox->IsChecked());
        }
        return std::nullopt;
    case ValueKindE::Choice:
        if (GUI::ComboBoxDynCtrlC* poBox = poLine == nullptr ? nullptr : poLine->GetComboBoxInputCtrl())
        {
            return LineValueT(poBox->GetSelectedId());
        }
        return std::nullopt;
    case ValueKindE::PointId:
        if (GUI::ComboLineStringInputC* poInput = poLine == nullptr ? nullptr : poLine->GetStringInputCtrl())
        {
            return LineValueT(poInput->GetString());
        }
        return std::nullopt;
    default:
    {
        GUI::ComboLineNumberInputC* poInput = poLine == nullptr ? nullptr
                                              : eKind == ValueKindE::Float ? poLine->GetFloatInputCtrl()
                                                                           : poLine->GetDistanceInputCtrl();
        if (poInput == nullptr)
        {
            return std::nullopt;
        }
        // A cleared distance thus differs from an entered 0.0: the first is later stored with
        // SetItemEmpty, the second as a number.
        return LineValueT(poInput->IsEmpty() ? std::nullopt : std::optional<double>(poInput->GetValue()));
    }
    }
}

// The item's value in the model, of the same kind as the line's.
LineValueT ItemValue(const RM& oModel, unsigned long ulId, const LineValueT& oLike)
{
    // Only the type held by oLike matters, not its value: it selects the GetItemVal overload and
    // makes the result hold the same alternative. The caller's comparison depends on that, since
    // variants with different alternatives are never equal.
    return std::visit(
        [&oModel, ulId](const auto& like) -> LineValueT {
            using T = std::decay_t<decltype(like)>;
            if constexpr (std::is_same_v<T, std::optional<double>>)
            {
                double dPrevValue = 0.0;
                // Emptiness is asked first, so that an empty item is returned as having no number
                // and is not read as 0.0.
                if (oModel.IsItemEmpty(ulId))
                {
                    return std::optional<double>();
                }
                if (!oModel.GetItemVal(ulId, dPrevValue))
                {
                    Report("poModel->GetItemVal(ulId,dPrevValue)");
                }
                return std::optional<double>(dPrevValue);
            }
            else
            {
                T prevValue{};
                // After a failed read the default (0, false or empty text) is returned, and the
                // caller compares against that.
                if (!oModel.GetItemVal(ulId, prevValue))
                {
                    Report(std::is_same_v<T, short> ? "poModel->GetItemVal(ulId,nPrevValue)"
                           : std::is_same_v<T, bool> ? "poModel->GetItemVal(ulId,bPrevValue)"
                                                     : "poModel->GetItemVal(ulId,strPrevValue)");
                }
                return prevValue;
            }
        },
        oLike);
}

void WriteItem(RM& oModel, unsigned long ulId, const LineValueT& oValue)
{
    std::visit(
        [&oModel, ulId](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::optional<double>>)
            {
                // An empty number has its own store call. A failed write of any kind is reported
                // but not returned, so the caller goes on as after a success.
                if (!value)
                {
                    UTL_VERIFY(oModel.SetItemEmpty(ulId));
                }
                else if (!oModel.SetItemVal(ulId, *value))
                {
                    Report("poModel->SetItemVal(ulId, dNewValue)");
                }
            }
            else if (!oModel.SetItemVal(ulId, value))
            {
                Report(std::is_same_v<T, short> ? "poModel->SetItemVal(ulId, nNewValue)"
                       : std::is_same_v<T, bool> ? "poModel->SetItemVal(ulId, bNewValue)"
                                                 : "poModel->SetItemVal(ulId, strNewValue)");
            }
        },
        oValue);
}

bool ReadBool(const RM& oModel, long lId, const char* pszName)
{
    bool bValue = false;
    // A failed read counts as false, which leaves the controls depending on this switch disabled
    // or hidden. The name is used only for the report text.
    if (!oModel.GetItemVal(lId, bValue))
    {
        Report(std::string("poModel->GetItemVal(RoadConfigModelC::") + pszName + ", bValue)");
    }
    return bValue;
}

short ReadShort(const RM& oModel, long lId, const char* pszName)
{
    short nValue = 0;
    // A failed read gives 0, and the caller then treats 0 as the stored choice.
    if (!oModel.GetItemVal(lId, nValue))
    {
        Report(std::string("poModel->GetItemVal(RoadConfigModelC::") + pszName + ", nValue)");
    }
    return nValue;
}

void SetAvailable(GUI::BaseCtrlC* poCtrl, bool bAvailable)
{
    // Null is accepted so that the results of a control search can be passed in unchecked; not
    // every page is present on every opening.
    if (poCtrl != nullptr)
    {
        poCtrl->SetCtrlState(bAvailable ? GUI::BaseCtrlC::CS_ReadWrite : GUI::BaseCtrlC::CS_Disabled);
    }
}

void SetShown(GUI::StandardDialogC* poPage, long lId, bool bShown)
{
    // Hides the control altogether, where SetAvailable leaves it visible but disabled. A missing
    // page or control is skipped.
    if (GUI::BaseCtrlC* poCtrl = poPage == nullptr ? nullptr : poPage->GetCtrl(lId))
    {
        poCtrl->SetVisible(bShown);
    }
}

bool IsTpsSensor()
{
    return ABL::SystemStateC::Instance()->GetMeasSensor() == ABL::SystemStateC::SENSOR_TPS;
}

// A page of the screen: its dialog id, tab title and the names its report gives.
struct PageS
{
    long lDlgId;
    unsigned long ulTitleTok;
    const char* pszDlgName;
    const char* pszTokName;
};
} // namespace

BaseConfigControllerC::BaseConfigControllerC() : AppConfigControllerC(AT_Corvane)
{
}

bool BaseConfigControllerC::ReloadConfigData()
{
    // False covers both a model of the wrong type and a failed load. Used for the first load and
    // again to drop edits on ESC.
    auto* poModel = dynamic_cast<BaseConfigModelC*>(GetModel());
    return poModel != nullptr && poModel->LoadConfigData();
}

RoadConfigControllerC::RoadConfigControllerC()
{
    GetTabbedDialog()->SetDialogNumber(GUI::TabbedControllerC::DLG_TabbedDialog);
    GetTabbedDialog()->SetTitle(StringC(AT_Corvane, TT_TITLE_TOK));
    GetTabbedDialog()->SetHelpId(-1);
}

RoadConfigModelC* RoadConfigControllerC::GetRoadConfigModel() const
{
    // Looks in the model manager and not at the controller's own link, so before AttachModel the
    // result depends on whether the model is already registered there. A model of another type
    // gives null.
    return dynamic_cast<RoadConfigModelC*>(ModelManagerC::Instance()->GetModel(GetModelId()));
}

GUI::ModelC* RoadConfigControllerC::CreateModel()
{
    return new RoadConfigModelC();
}

unsigned long RoadConfigControllerC::GetModelId() const
{
    return MODEL_RoadConfig;
}

unsigned long RoadConfigControllerC::GetConfigCode() const
{
    return RM::CFG_SET_RoadConfig;
}

const StringC& RoadConfigControllerC::GetTitle() const
{
    // Static because a reference is returned: the string has to outlive the call. It is built on
    // the first call and reused afterwards.
    static const StringC s_strTitle(AT_Corvane, TT_TITLE_TOK);
    return s_strTitle;
}

void RoadConfigControllerC::AttachModel()
{
    GUI::ModelC* poModel = ModelManagerC::Instance()->GetModel(GetModelId());
    // RoadConfiguratorC registers a model under this same id, and that one is used when present. A
    // second model would split the edits from what the other users of the manager read.
    if (poModel == nullptr)
    {
        poModel = CreateModel();
        if (!ModelManagerC::Instance()->AddModel(poModel, GetModelId()))
        {
            UTL_ASSERT_TEXT("ModelManagerC::Instance()->AddModel(poModel, GetModelId())");
        }
    }
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    // Only a model not loaded yet is read from storage, so opening the screen again does not
    // overwrite the values in use. The result of the load becomes the flag, so after a failure the
    // next attach can try again.
    if (ABL::AppConfigModelC* poConfigModel = GetConfigModel(); poConfigModel != nullptr && !poConfigModel->IsLoaded())
    {
        poConfigModel->SetLoaded(ReloadConfigData());
    }
}

void RoadConfigControllerC::AddPages()
{
    static constexpr PageS s_aPages[] = {
        {DLG_RC_Graphics, 568, "DLG_RC_Graphics", "TT_CV_ROAD_CONFIG_GRAPHICS_TOK"},
        {DLG_RC_Design, 570, "DLG_RC_Design", "TT_CV_ROAD_CONFIG_DESIGN_TOK"},
        {DLG_RC_QualityControl, 569, "DLG_RC_QualityControl", "TT_CV_ROAD_CONFIG_QUALITY_TOK"},
        {DLG_RC_Info, 356, "DLG_RC_Info", "TT_CV_ROAD_CONFIG_INFO_TOK"},
        {DLG_RC_TPS, 571, "DLG_RC_TPS", "TT_CV_ROAD_CONFIG_TPS_TOK"}};
    const RoadConfigModelC* poModel = GetRoadConfigModel();
    // Each missing link (model, configuration, method container) counts as no active method, which
    // leaves out the info page without a report.
    ConfigI* poConfig = poModel == nullptr ? nullptr : ConfigContainerC::Instance()->FindConfig(poModel->GetApplType());
    SetoutMethodContainerC* poMethods = poConfig == nullptr ? nullptr : poConfig->GetSetoutMethodContainer();
    const bool bActiveMethod = poMethods != nullptr && poMethods->GetActiveSetoutMethod() != nullptr;
    for (const PageS& oPage : s_aPages)
    {
        // With a TPS sensor and an active method all five pages are added; with neither, only
        // graphics, design and quality control. The log page follows in both cases. Code that
        // looks for a page or its controls must therefore expect them to be absent.
        if ((oPage.lDlgId == DLG_RC_Info && !bActiveMethod) || (oPage.lDlgId == DLG_RC_TPS && !IsTpsSensor()))
        {
            continue;
        }
        if (!GetTabbedDialog()->AddPage(CreateDlg(oPage.lDlgId), StringC(AT_Corvane, oPage.ulTitleTok)))
        {
            Report(std::string("GetTabbedDialog()->AddPage( CreateDlg(") + oPage.pszDlgName +
                   "),StringC(ODM::DbApplicationC::AT_Corvane, " + oPage.pszTokName + "))");
        }
    }
    if (!GetTabbedDialog()->AddPage(new ABL::AppConfigLogPageC(GetRoadConfigModel()), StringC(0, TT_LOG_TOK)))
    {
        UTL_ASSERT_TEXT("GetTabbedDialog()->AddPage( new ABL::AppConfigLogPageC(GetRoadConfigModel()), StringC(0, TT_LOG_TOK))");
    }
}

void RoadConfigControllerC::Setup()
{
    AttachModel();
    AddPages();
}

GUI::BaseDialogC* RoadConfigControllerC::CreateDlg(long lDlgId)
{
    // Without the model no page is built, including those whose constructors are not given it.
    RoadConfigModelC* poModel = GetRoadConfigModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    switch (lDlgId)
    {
    case DLG_RC_Graphics: return new GraphicsPageDialogC(RoadConfigGraphicsControlsC(), true);
    case DLG_RC_Design: return new DesignPageDialogC(RoadConfigDesignControlsC(), true);
    case DLG_RC_QualityControl: return new QualityPageDialogC(RoadConfigQualityControlsC(), true);
    case DLG_RC_TPS: return new TpsPageDialogC(RoadConfigTpsControlsC(), true);
    case DLG_RC_Info:
    {
        // The page works on the model passed in. It gets its dialog number here, and SetF3Key
        // relies on that number to recognise the page.
        auto* poPage = new EditMaskDialogC(poModel);
        poPage->SetDialogNumber(DLG_RC_Info);
        return poPage;
    }
    default: return nullptr;
    }
}

void RoadConfigControllerC::OnCtrlValueChanged(long lEvent, unsigned long ulId)
{
    RoadConfigModelC* poModel = GetRoadConfigModel();
    const long lId = static_cast<long>(ulId);
    // MI_strLastPoint is refused by name: it is not an item the user edits through this handler.
    // Ids outside the item range are reported the same way, before any control is searched for.
    if (poModel == nullptr || lId < ITEM_First || lId > ITEM_Last || lId == RM::MI_strLastPoint)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const ValueKindE eKind = KindOf(lId);
    GUI::BaseCtrlC* poCtrl = GetTabbedDialog()->FindCtrl(lId);
    const std::optional<LineValueT> oNewValue = poCtrl == nullptr ? std::nullopt : LineValue(*poCtrl, eKind);
    // The event must be the one that fits the kind, and the value must differ from the model's.
    // Confirming a distance of 0.05 that is already stored as 0.05 therefore changes nothing, sets
    // no modified flag and announces nothing. Numbers are compared exactly, without a tolerance.
    if (lEvent != EventOf(eKind) || !oNewValue || ItemValue(*poModel, ulId, *oNewValue) == *oNewValue)
    {
        return;
    }
    // Remembered until the screen closes, where it decides whether RCC_ConfigClosed is sent.
    SetModified(true);
    // The write has to precede the next two steps: UpdateCtrlStates reads the model and not the
    // changed control, and whoever receives the announcement should find the new value there.
    WriteItem(*poModel, ulId, *oNewValue);
    // The known point is the one item exempted here; no control state in UpdateCtrlStates is
    // derived from it.
    if (lId != RM::MI_strKnowPoint)
    {
        UpdateCtrlStates();
    }
    // The announcement comes last, after the dependent controls and the stake mode have been
    // brought into line with the new value.
    if (const long lChange = ChangeOf(lId); lChange != 0)
    {
        poModel->NotifyConfigChange(static_cast<RoadConfigChangeE>(lChange));
    }
}

void RoadConfigControllerC::UpdateCtrlStates()
{
    RoadConfigModelC* poModel = GetRoadConfigModel();
    GUI::TabbedDialogC* poTabs = GetTabbedDialog();
    // Everything below is derived from the model, so the method can be called at any time and
    // gives the same states for the same values. Besides the controls it can also change one item,
    // the stake mode.
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    auto Ctrl = [poTabs](long lId) { return poTabs->FindCtrl(lId); };
    if (GUI::BaseCtrlC* poStakeMode = Ctrl(RM::MI_nStakeModeType))
    {
        // The two sensor kinds keep separate orientation items, and only the one of the current
        // sensor counts. Changing the other has no influence on the stake mode here.
        const short nOrientation = IsTpsSensor()
                                       ? ReadShort(*poModel, RM::MI_nTPSOrientateType, "MI_nTPSOrientateType")
                                       : ReadShort(*poModel, RM::MI_nGPSOrientateType, "MI_nGPSOrientateType");
        // Along the alignment the differences are always chainage and offset.
        const bool bAlignment = nOrientation == RM::ORIENTATE_Alignment;
        const auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(poStakeMode);
        const GUI::ComboBoxDynCtrlC* poBox = poLine == nullptr ? nullptr : poLine->GetComboBoxInputCtrl();
        if (bAlignment)
        {
            UTL_VERIFY(poModel->SetItemVal(RM::MI_nStakeModeType, static_cast<short>(RM::STAKE_ChainOffset)));
        }
        else if (poBox != nullptr && poBox->HasSelection())
        {
            // Leaving the alignment stores the selection the box holds, replacing the chainage and
            // offset mode forced above. Neither of these two writes sets the modified flag or
            // announces RCC_StakeMode from here.
            UTL_VERIFY(poModel->SetItemVal(RM::MI_nStakeModeType, poBox->GetSelectedId()));
        }
        SetAvailable(poStakeMode, !bAlignment);
        // Inside this block because it needs the orientation read above; without the stake mode
        // control the known point keeps its state.
        SetAvailable(Ctrl(RM::MI_strKnowPoint), nOrientation == RM::ORIENTATE_KnownPoint);
    }
    const bool bBeep = ReadBool(*poModel, RM::MI_bBeepFaster, "MI_bBeepFaster");
    SetAvailable(Ctrl(RM::MI_nBeepFasterDistType), bBeep);
    SetAvailable(Ctrl(RM::MI_dBeepStartDistance), bBeep);
    SetAvailable(Ctrl(RM::MI_nTangetsType), ReadBool(*poModel, RM::MI_bShowTangetPoint, "MI_bShowTangetPoint"));
    SetAvailable(Ctrl(RM::MI_dScaleFactor), ReadBool(*poModel, RM::MI_bApplyScaleFactor, "MI_bApplyScaleFactor"));

    // The limits are looked up on the quality page itself and are hidden, not disabled. If the
    // page is missing, SetShown skips them all.
    auto* poQuality = dynamic_cast<GUI::StandardDialogC*>(poTabs->FindPage(DLG_RC_QualityControl));
    const bool bCheck = ReadBool(*poModel, RM::MI_bQualityCheck, "MI_bQualityCheck");
    const short nCheck = ReadShort(*poModel, RM::MI_nQualityCheckType, "MI_nQualityCheckType");
    // QUAL_ChOffHt shows the chainage, offset and both height limits but hides the position limit;
    // QUAL_Pos shows the position limit alone. With the check switched off, the type selector and
    // every limit are hidden, whatever type is stored.
    const bool bChainOffset = nCheck == RM::QUAL_ChOffHt || nCheck == RM::QUAL_ChOff;
    const bool bPosition = nCheck == RM::QUAL_PosHt || nCheck == RM::QUAL_Pos;
    const bool bHeight = nCheck == RM::QUAL_ChOffHt || nCheck == RM::QUAL_PosHt || nCheck == RM::QUAL_Ht;
    SetShown(poQuality, RM::MI_nQualityCheckType, bCheck);
    SetShown(poQuality, RM::MI_dChainageLimit, bCheck && bChainOffset);
    SetShown(poQuality, RM::MI_dOffsetLimit, bCheck && bChainOffset);
    SetShown(poQuality, RM::MI_dPositionLimit, bCheck && bPosition);
    SetShown(poQuality, RM::MI_dHeightLimitUp, bCheck && bHeight);
    SetShown(poQuality, RM::MI_dHeightLimitDown, bCheck && bHeight);

    const bool bAutoPos = ReadBool(*poModel, RM::MI_bAutoPosition, "MI_bAutoPosition");
    const short nAutoPos = ReadShort(*poModel, RM::MI_nAutoPositionType, "MI_nAutoPositionType");
    // With AUTOPOS_2DMeas the five controls in the loop below are usable but the height limit is
    // not; AUTOPOS_Advanced adds the height limit. For other types only the type selector stays
    // usable, and with automatic positioning off not even that.
    const bool bMeasured = bAutoPos && (nAutoPos == RM::AUTOPOS_2DMeas || nAutoPos == RM::AUTOPOS_Advanced);
    SetAvailable(Ctrl(RM::MI_nAutoPositionType), bAutoPos);
    for (const long lId : {RM::MI_dAutoPositLimit, RM::MI_dAutoPositChainLimit, RM::MI_dAutoPositOffsetLimit,
                           RM::MI_nAutoPositLayerOn, RM::MI_nAutoPositIterationsMax})
    {
        SetAvailable(Ctrl(lId), bMeasured);
    }
    SetAvailable(Ctrl(RM::MI_dAutoPositHgtLimit), bAutoPos && nAutoPos == RM::AUTOPOS_Advanced);
}

void RoadConfigControllerC::OnControllerActivated()
{
    // The base activates first, then the states are set from the model. Without this second step
    // they would be right only after the first edit, since OnCtrlValueChanged is the other place
    // that sets them.
    BaseConfigControllerC::OnControllerActivated();
    UpdateCtrlStates();
}

void RoadConfigControllerC::OnControllerDeactivated(long lExitCode)
{
    // Edits are in the shared model already, so leaving with another exit code keeps them there;
    // only ESC takes them back and only CONT announces the closing.
    if (lExitCode == EC_KEY_ESC)
    {
        // The edits are dropped: the stored configuration stands again.
        ReloadConfigData();
    }
    else if (lExitCode == EC_KEY_CONT)
    {
        RoadConfigModelC* poModel = GetRoadConfigModel();
        if (poModel == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        // Closing without an edit announces nothing, which spares the observers a refresh for
        // unchanged values.
        if (IsModified())
        {
            poModel->NotifyConfigChange(RCC_ConfigClosed);
        }
    }
    // Called before the flag is reset, so the base still finds the modified state of this opening.
    BaseConfigControllerC::OnControllerDeactivated(lExitCode);
    // The define steps keep the screen for their next SHIFT F2: what this opening changed
    // is announced or dropped now, and the next opening starts without changes.
    SetModified(false);
}

void RoadConfigControllerC::SetF3Key(long lDialogNumber)
{
    GUI::FKeyDef oDef;
    // The edit key belongs to the info page alone; on the others the default definition is used
    // with the key switched off.
    if (lDialogNumber == DLG_RC_Info)
    {
        oDef.strLable.LoadTxt(0, K_EDIT_TOK);
    }
    else
    {
        // No caption: token 0xFFFF loads no text.
        oDef.bEnabled = false;
    }
    // Set in both cases, so that the caption and function of the info page disappear when another
    // page comes up.
    SetFunctionKey(GUI::FKEY_F3, oDef);
}

void RoadConfigControllerC::OnActivePageChanged(short nNewPage, short nPreviousPage)
{
    // The key follows the dialog number of the new page and not its index, because indexes shift
    // when the info or TPS page is left out.
    if (const GUI::BaseDialogC* poPage = GetTabbedDialog()->GetPage(nNewPage))
    {
        SetF3Key(poPage->GetDialogNumber());
    }
    BaseConfigControllerC::OnActivePageChanged(nNewPage, nPreviousPage);
}

bool RoadConfigControllerC::StoreConfigData(long, ConfigSetArchiveC* poArchive)
{
    const RoadConfigModelC* poModel = GetRoadConfigModel();
    // Writes the values now in the model, including edits made since it was loaded. The first
    // argument is not used, and a missing model or archive returns false with nothing written.
    return poModel != nullptr && poArchive != nullptr && poModel->WriteConfigData(*poArchive);
}
} // namespace CV
