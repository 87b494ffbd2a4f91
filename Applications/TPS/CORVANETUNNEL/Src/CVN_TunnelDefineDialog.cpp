/*
 * Shows the define screen of the four tunnel methods and keeps it in step with the active task.
 * GetCtrlLineId gives the line for each position, CreateCtrl builds it from a table, and InitCtrl
 * fills it from the task's data. An entry comes back through OnCtrlChanged and is written straight
 * into the task, with no copy to discard. UpdateCtrlStates then greys the lines that the current
 * choices make meaningless. When the jumbo guidance type changes, the lines that depend on it are
 * replaced on the open screen.
 */
#include "CVN_TunnelDefineDialog.h"

#include "CVN_ActiveModels.h"
#include "CVN_StakeModel.h"
#include "CVN_TunnelConfigModel.h"
#include "CVN_TunnelObjectWizardModel.h"
#include "CV_ConfigContainer.h"
#include "CV_Layer.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_ControllerIds.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "KRT/StringlineC.h"
#include "ODM/DbApplicationC.h"
#include "TPI/OrlaCoreFacade.h"
#include "UTL/Report.h"

#include <vector>

namespace CVN
{
namespace
{
using TDD = TunnelDefineDialogC;
// The four ids have to agree with those the define controller accepts as tunnel methods.
constexpr long METHOD_StakeFace = 51;
constexpr long METHOD_StakeProfile = 52;
constexpr long METHOD_CheckProfile = 551;
constexpr long METHOD_ScanProfile = 552;
constexpr long HELP_Define = 523;
// One level of indentation. The jumbo length and tolerance take two levels, 56, because they
// depend on a check box that is itself indented by one.
constexpr unsigned short STEP = 28;
constexpr unsigned short CHECK_BOX_WIDTH = 320;
constexpr int ITEM_JumboHzCorrection = 339;
constexpr int ITEM_JumboVCorrection = 340;
constexpr double LENGTH_MIN = 0.01;
constexpr double LENGTH_MAX = 100.0;
constexpr double SCAN_INTERVAL_MIN = 0.0001;
constexpr double SCAN_INTERVAL_MAX = 4000.0;
constexpr double SCAN_INTERVAL_DEFAULT = 0.5;
constexpr const char* JUMBO_GUIDANCE_CALL =
    "pCfgModel->GetItemVal((short)TunnelConfigModelC::MI_nJumboGuidanceType,nJumboGuidanceType)";

long ActiveMethod()
{
    return CV::ConfigContainerC::Instance()->GetActiveSetoutMethodId();
}

struct EntryS
{
    unsigned long ulToken;
    // The id is what the task stores for the choice, so changing one changes the meaning of tasks
    // already filled in.
    short nId;
};

struct LineSpecS
{
    long lLineId;
    // A check box, or a combo line of this input type.
    bool bCheckBox;
    // Not used for a check box, whose rows carry 0: CreateCtrl returns before it reads the type.
    short nInputType;
    unsigned long ulLabelTok;
    unsigned short unIndentation;
    std::vector<EntryS> vEntries;
};

const std::vector<LineSpecS>& LineSpecs()
{
    using CL = GUI::ComboLineCtrlC;
    // Built once, on the first call, and not changed afterwards, so the pointers FindSpec returns
    // stay valid. A row with entries must be of type IC_ComboBox, since CreateCtrl adds them to
    // the line's combo box.
    static const std::vector<LineSpecS> s_vSpecs = {
        {TDD::LINE_Centreline, false, CL::IC_String, 203, 0, {}},
        {TDD::LINE_ApplyJumbo, true, 0, 828, 0, {}},
        {TDD::LINE_CheckJumbo, true, 0, 834, STEP, {}},
        {TDD::LINE_JumboLength, false, CL::IC_Distance, 829, 2 * STEP, {}},
        {TDD::LINE_JumboTolerance, false, CL::IC_Distance, 830, 2 * STEP, {}},
        {TDD::LINE_DrillLength, false, CL::IC_Distance, 831, STEP, {}},
        {TDD::LINE_DrillPattern, false, CL::IC_ComboBox, 943, 0, {{946, 0}, {947, 1}}},
        {TDD::LINE_ApplyReflRadius, true, 0, 849, 0, {}},
        {TDD::LINE_ReflRadius, false, CL::IC_Distance, 726, 0, {}},
        {TDD::LINE_ScanTask, false, CL::IC_ComboBox, 907, 0, {{908, 0}, {909, 1}}},
        {TDD::LINE_ScanInterval, false, CL::IC_Distance, 910, 0, {}},
        {TDD::LINE_ScanMode, false, CL::IC_ComboBox, 1039, 0, {{1040, 0}, {1041, 1}, {1063, 2}}},
        {TDD::LINE_ScanHandleOn, true, 0, 911, 0, {}},
        {TDD::LINE_ScanHandleType, false, CL::IC_ComboBox, 912, STEP, {{913, 0}, {914, 1}}},
    };
    return s_vSpecs;
}

const LineSpecS* FindSpec(long lLineId)
{
    for (const LineSpecS& oSpec : LineSpecs())
    {
        if (oSpec.lLineId == lLineId)
        {
            return &oSpec;
        }
    }
    // Null means that the line is not one of the tunnel's own, as with the layer and the empty
    // line; CreateCtrl then asks the base class.
    return nullptr;
}

// The order of a list is the order on the screen. The guidance type matters only for
// METHOD_StakeFace, and each type other than JQ_DrillingPattern gets the longer list with the
// drilling length and the position check.
std::vector<long> LinesOfMethod(long lMethod, short nGuidanceType)
{
    constexpr long LAYER = CV::DefineDialogC::LINE_Layer;
    constexpr long EMPTY = CV::DefineDialogC::LINE_Empty;
    switch (lMethod)
    {
    case METHOD_StakeFace:
        if (nGuidanceType == TunnelConfigModelC::JQ_DrillingPattern)
        {
            return {LAYER, TDD::LINE_Centreline, EMPTY, TDD::LINE_ApplyJumbo, TDD::LINE_DrillPattern};
        }
        return {LAYER, TDD::LINE_Centreline, EMPTY, TDD::LINE_ApplyJumbo, TDD::LINE_DrillLength,
                TDD::LINE_CheckJumbo, TDD::LINE_JumboLength, TDD::LINE_JumboTolerance};
    case METHOD_StakeProfile: return {LAYER, TDD::LINE_Centreline, EMPTY};
    case METHOD_CheckProfile: return {LAYER, TDD::LINE_Centreline, EMPTY, TDD::LINE_ApplyReflRadius, TDD::LINE_ReflRadius};
    case METHOD_ScanProfile:
        return {TDD::LINE_ScanTask, TDD::LINE_ScanInterval, TDD::LINE_ScanMode, TDD::LINE_ScanHandleOn,
                TDD::LINE_ScanHandleType, EMPTY, LAYER, TDD::LINE_Centreline};
    default: UTL_ASSERT_TEXT("false"); return {};
    }
}

// The jumbo guidance type; none (reported) without the tunnel configuration.
bool ReadGuidanceType(short& nType)
{
    // On failure nType keeps the value the caller gave it.
    const TunnelConfigModelC* poConfig = ActiveTunnelConfig();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("pCfgModel");
        return false;
    }
    nType = ReadShortItem(*poConfig, TunnelConfigModelC::MI_nJumboGuidanceType, JUMBO_GUIDANCE_CALL);
    return true;
}

double MaxTolerance(double dJumboLength)
{
    // The greatest tolerance grows in proportion to the jumbo length, so half the length allows
    // half the tolerance. InitCtrl and ChangeJumboLength both take it from here, which keeps their
    // limits equal.
    return dJumboLength * TDD::JUMBO_TOLERANCE_PART;
}

void ShowDistance(GUI::ComboLineCtrlC& oLine, double dValue)
{
    if (GUI::ComboLineNumberInputC* poInput = oLine.GetDistanceInputCtrl())
    {
        poInput->SetValue(dValue);
    }
}

double EnteredDistance(const GUI::ComboLineCtrlC& oLine)
{
    const GUI::ComboLineNumberInputC* poInput = oLine.GetDistanceInputCtrl();
    // A line without a distance input reads as 0.0, which a caller cannot tell from an entered
    // zero.
    return poInput == nullptr ? 0.0 : poInput->GetValue();
}

GUI::ComboLineCtrlC* ComboLineOf(const GUI::StandardDialogC& oDialog, long lLineId)
{
    // Null covers two cases: the line is not on the screen, or it is there but is no combo line.
    return dynamic_cast<GUI::ComboLineCtrlC*>(oDialog.GetCtrl(lLineId));
}

short SelectedId(const GUI::ComboLineCtrlC& oLine)
{
    return oLine.GetComboBoxInputCtrl() == nullptr ? 0 : oLine.GetComboBoxInputCtrl()->GetSelectedId();
}
} // namespace

TunnelDefineDialogC::TunnelDefineDialogC()
{
    SetTitle(CV::GetPanelTitle(CV::DLG_Define));
    SetHelpId(HELP_Define, 0);
}

TunnelDefineDialogC::~TunnelDefineDialogC() = default;

long TunnelDefineDialogC::GetCtrlLineId(unsigned short unIndex)
{
    short nGuidanceType = TunnelConfigModelC::JQ_ParalellToAlign;
    // The configuration is read only for METHOD_StakeFace; the other methods do not need it and
    // keep the preset type.
    if (ActiveMethod() == METHOD_StakeFace && !ReadGuidanceType(nGuidanceType))
    {
        return LINE_End;
    }
    const std::vector<long> vLines = LinesOfMethod(ActiveMethod(), nGuidanceType);
    // Positions count from 1. METHOD_StakeProfile has three lines, so 1 gives the layer, 3 the
    // empty line, and 0 or 4 gives LINE_End.
    return unIndex >= 1 && unIndex <= vLines.size() ? vLines[unIndex - 1] : LINE_End;
}

GUI::BaseCtrlC* TunnelDefineDialogC::CreateCtrl(long lLineId, unsigned short& unIndentation)
{
    const LineSpecS* poSpec = FindSpec(lLineId);
    if (poSpec == nullptr)
    {
        return CV::DefineDialogC::CreateCtrl(lLineId, unIndentation);
    }
    unIndentation = poSpec->unIndentation;
    if (poSpec->bCheckBox)
    {
        auto* poBox = new GUI::CheckBoxCtrlC(0, CHECK_BOX_WIDTH, StringC());
        poBox->SetLabel(StringC(ODM::DbApplicationC::AT_Corvane, poSpec->ulLabelTok));
        return poBox;
    }
    auto* poLine = new GUI::ComboLineCtrlC(poSpec->nInputType);
    poLine->SetLabel(ODM::DbApplicationC::AT_Corvane, poSpec->ulLabelTok);
    const bool bScanModes = TPI::OrlaCoreFacade::GetInstrumentDescription().bTracking;
    for (const EntryS& oEntry : poSpec->vEntries)
    {
        // An instrument without tracking is offered only scan mode 0; with tracking all three
        // modes are added.
        if (lLineId == LINE_ScanMode && oEntry.nId != 0 && !bScanModes)
        {
            continue;
        }
        poLine->GetComboBoxInputCtrl()->AddItem(StringC(ODM::DbApplicationC::AT_Corvane, oEntry.ulToken), oEntry.nId);
    }
    switch (lLineId)
    {
    case LINE_Centreline:
        // The centreline is for display only: it follows from the selected layer, so the line
        // cannot take the focus.
        if (!poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable))
        {
            UTL_ASSERT_TEXT("poCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
        }
        break;
    case LINE_JumboLength:
    // The tolerance has no range here because its upper end depends on the task's jumbo length;
    // InitCtrl sets it.
    case LINE_DrillLength: poLine->GetDistanceInputCtrl()->SetRangeStd(LENGTH_MIN, LENGTH_MAX); break;
    case LINE_ScanInterval:
        // This value stands only until InitCtrl puts the task's interval in its place.
        poLine->GetDistanceInputCtrl()->SetValue(SCAN_INTERVAL_DEFAULT);
        poLine->GetDistanceInputCtrl()->SetRangeStd(SCAN_INTERVAL_MIN, SCAN_INTERVAL_MAX);
        break;
    default: break;
    }
    return poLine;
}

void TunnelDefineDialogC::InitCtrl(long lLineId)
{
    const TunnelObjectWizardModelC* poTask = ActiveTunnelTask();
    if (poTask == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const TunnelTaskDataS& oTask = poTask->GetTunnelTask();
    // The type of the control selects one of the two switches. A line that is not on the screen
    // yields null in both casts and is passed over.
    if (auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lLineId)))
    {
        switch (lLineId)
        {
        case LINE_Layer: CV::DefineDialogC::InitCtrl(lLineId); break;
        case LINE_Centreline:
        {
            GMP::RefCountPtrC<KRT::LayerC> spLayer;
            poTask->GetSelectedLayer(spLayer);
            const auto* poLayer = dynamic_cast<const CV::RoadLayerC*>(spLayer.Get());
            const GMP::RefCountPtrC<KRT::StringlineC> spCentreline =
                poLayer == nullptr ? GMP::RefCountPtrC<KRT::StringlineC>() : poLayer->GetCentreline();
            if (spCentreline.Get() != nullptr && !poLine->GetStringInputCtrl()->SetString(spCentreline->GetName()))
            {
                UTL_ASSERT_TEXT("poCtrl->GetStringInputCtrl()->SetString(spCentreline->GetStringlineName())");
            }
            break;
        }
        case LINE_JumboTolerance:
        {
            const double dMax = MaxTolerance(oTask.dJumboLength);
            // The range is set anew each time the line is filled, because the jumbo length may
            // have changed since.
            poLine->GetDistanceInputCtrl()->SetRangeStd(JUMBO_TOLERANCE_MIN, dMax);
            ShowDistance(*poLine, oTask.dJumboLengthTolerance > dMax ? dMax : oTask.dJumboLengthTolerance);
            break;
        }
        case LINE_JumboLength: ShowDistance(*poLine, oTask.dJumboLength); break;
        case LINE_DrillLength: ShowDistance(*poLine, oTask.dJumboDrillLength); break;
        case LINE_ReflRadius: ShowDistance(*poLine, oTask.dReflectorRadius); break;
        case LINE_ScanInterval: ShowDistance(*poLine, oTask.dScanInterval); break;
        // The task keeps this choice as a flag, so id 1 stands for true and 0 for false;
        // OnComboLineChanged converts it back in the same way.
        case LINE_DrillPattern: poLine->GetComboBoxInputCtrl()->SetSelectedId(oTask.bDrillPatternOption ? 1 : 0); break;
        case LINE_ScanTask: poLine->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(oTask.lScanTask)); break;
        case LINE_ScanMode: poLine->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(oTask.lScanMode)); break;
        case LINE_ScanHandleType:
            poLine->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(oTask.lScanHandleType));
            break;
        default: UTL_ASSERT_TEXT("false"); break;
        }
    }
    if (auto* poBox = dynamic_cast<GUI::CheckBoxCtrlC*>(GetCtrl(lLineId)))
    {
        switch (lLineId)
        {
        case LINE_ApplyJumbo: poBox->SetChecked(oTask.bApplyJumboGuidance); break;
        case LINE_CheckJumbo: poBox->SetChecked(oTask.bCheckJumboPosition); break;
        case LINE_ApplyReflRadius: poBox->SetChecked(oTask.bApplyReflectorRadius); break;
        case LINE_ScanHandleOn: poBox->SetChecked(oTask.bScanHandleOn); break;
        default: UTL_ASSERT_TEXT("false"); break;
        }
    }
}

void TunnelDefineDialogC::OnCtrlChanged(long lEventId, long lLineId)
{
    // The two handlers use the active task without testing it again, so this check has to come
    // before them.
    if (ActiveTunnelTask() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lLineId)) != nullptr)
    {
        // The casts in this method also assure the handlers of the control's type, which is why
        // they dereference their own cast directly.
        OnComboLineChanged(lEventId, lLineId);
    }
    else if (dynamic_cast<GUI::CheckBoxCtrlC*>(GetCtrl(lLineId)) != nullptr && lEventId == GUI::BaseCtrlC::EVT_Toggled)
    {
        OnCheckBoxChanged(lEventId, lLineId);
    }
}

void TunnelDefineDialogC::OnComboLineChanged(long lEventId, long lLineId)
{
    TunnelTaskDataS& oTask = ActiveTunnelTask()->GetTunnelTask();
    const GUI::ComboLineCtrlC& oLine = *dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lLineId));
    if (lEventId == GUI::BaseCtrlC::EVT_ChoiceChanged)
    {
        switch (lLineId)
        {
        case LINE_Layer:
        {
            GMP::RefCountPtrC<KRT::LayerC> spLayer;
            ActiveTunnelTask()->GetSelectedLayer(spLayer);
            if (dynamic_cast<const CV::RoadLayerC*>(spLayer.Get()) != nullptr)
            {
                CV::DefineDialogC::OnCtrlChanged(lEventId, lLineId);
            }
            // InitCtrl reads the selected layer afresh, so it has to come after the base class has
            // dealt with the change.
            InitCtrl(LINE_Centreline);
            break;
        }
        case LINE_DrillPattern: oTask.bDrillPatternOption = SelectedId(oLine) != 0; break;
        case LINE_ScanTask:
            oTask.lScanTask = SelectedId(oLine);
            // Of the choices handled here, only the scan task decides whether another line is
            // greyed, namely the scan interval.
            UpdateCtrlStates();
            break;
        case LINE_ScanMode: oTask.lScanMode = SelectedId(oLine); break;
        case LINE_ScanHandleType: oTask.lScanHandleType = SelectedId(oLine); break;
        default: break;
        }
        return;
    }
    if (lEventId != GUI::BaseCtrlC::EVT_ValueEntered)
    {
        return;
    }
    switch (lLineId)
    {
    // The length also bounds the tolerance, so it takes more than storing the value.
    case LINE_JumboLength: ChangeJumboLength(); break;
    case LINE_JumboTolerance: oTask.dJumboLengthTolerance = EnteredDistance(oLine); break;
    case LINE_DrillLength:
    {
        auto* poStakeModel = dynamic_cast<StakeModelC*>(CV::ConfigContainerC::Instance()->GetActiveSetoutModel());
        if (poStakeModel == nullptr)
        {
            UTL_ASSERT_TEXT("poStakeModel");
            // Without the stake model the corrections could not be reset, so the new length is not
            // stored either.
            return;
        }
        const double dLength = EnteredDistance(oLine);
        // The corrections belong to the drilling length they were computed for.
        if (dLength != oTask.dJumboDrillLength)
        {
            poStakeModel->ResetItem(ITEM_JumboHzCorrection);
            poStakeModel->ResetItem(ITEM_JumboVCorrection);
        }
        oTask.dJumboDrillLength = dLength;
        break;
    }
    case LINE_ReflRadius: oTask.dReflectorRadius = EnteredDistance(oLine); break;
    case LINE_ScanInterval: oTask.dScanInterval = EnteredDistance(oLine); break;
    default: break;
    }
}

void TunnelDefineDialogC::ChangeJumboLength()
{
    TunnelTaskDataS& oTask = ActiveTunnelTask()->GetTunnelTask();
    // The line is certain to exist, because this method is called only for an entry made in it.
    // The tolerance line below is looked up with a test.
    oTask.dJumboLength = EnteredDistance(*ComboLineOf(*this, LINE_JumboLength));
    // Suppose the new maximum is 0.2 and the tolerance was 0.3: the task gets 0.2, the line's
    // range now ends at 0.2, and a displayed 0.3 is replaced by 0.2. A tolerance of 0.1 stays as
    // it is in both places.
    const double dMax = MaxTolerance(oTask.dJumboLength);
    // The jumbo is checked against the stored tolerance: one beyond the new maximum would
    // pass a jumbo that the tolerance shown fails.
    if (oTask.dJumboLengthTolerance > dMax)
    {
        oTask.dJumboLengthTolerance = dMax;
    }
    if (GUI::ComboLineCtrlC* poTolerance = ComboLineOf(*this, LINE_JumboTolerance))
    {
        poTolerance->GetDistanceInputCtrl()->SetRangeStd(JUMBO_TOLERANCE_MIN, dMax);
        if (EnteredDistance(*poTolerance) > dMax)
        {
            ShowDistance(*poTolerance, dMax);
        }
    }
}

void TunnelDefineDialogC::OnCheckBoxChanged(long, long lLineId)
{
    TunnelTaskDataS& oTask = ActiveTunnelTask()->GetTunnelTask();
    const bool bChecked = dynamic_cast<GUI::CheckBoxCtrlC*>(GetCtrl(lLineId))->IsChecked();
    switch (lLineId)
    {
    case LINE_ApplyJumbo: oTask.bApplyJumboGuidance = bChecked; break;
    case LINE_CheckJumbo: oTask.bCheckJumboPosition = bChecked; break;
    case LINE_ApplyReflRadius: oTask.bApplyReflectorRadius = bChecked; break;
    case LINE_ScanHandleOn: oTask.bScanHandleOn = bChecked; break;
    // An unknown box changes nothing in the task, so the states need no update.
    default: UTL_ASSERT_TEXT("false"); return;
    }
    // Each of the four boxes governs at least one other line.
    UpdateCtrlStates();
}

void TunnelDefineDialogC::UpdateCtrlStates()
{
    const TunnelObjectWizardModelC* poTask = ActiveTunnelTask();
    if (poTask == nullptr)
    {
        return;
    }
    const TunnelTaskDataS& oTask = poTask->GetTunnelTask();
    const auto SetInactive = [this](long lLineId, bool bInactive) {
        // Lines of the other methods are not on the screen and are skipped, so this method can be
        // called without regard to the active method.
        if (GUI::BaseCtrlC* poLine = GetCtrl(lLineId))
        {
            poLine->GreyOut(bInactive);
        }
    };
    const bool bJumbo = oTask.bApplyJumboGuidance;
    // Both boxes must be set for the length and tolerance. With guidance on and the check off,
    // only these two are grey; with guidance off, all five dependent lines are grey whatever the
    // check box holds. The stored values are not touched.
    SetInactive(LINE_JumboLength, !bJumbo || !oTask.bCheckJumboPosition);
    SetInactive(LINE_JumboTolerance, !bJumbo || !oTask.bCheckJumboPosition);
    SetInactive(LINE_DrillLength, !bJumbo);
    SetInactive(LINE_DrillPattern, !bJumbo);
    SetInactive(LINE_CheckJumbo, !bJumbo);
    SetInactive(LINE_ReflRadius, !oTask.bApplyReflectorRadius);
    // The interval can be entered for scan task 0 only.
    SetInactive(LINE_ScanInterval, oTask.lScanTask != 0);
    SetInactive(LINE_ScanHandleType, !oTask.bScanHandleOn);
}

void TunnelDefineDialogC::UpdateCtrls()
{
    CV::DefineDialogC::UpdateCtrls();
    // Follows the base class's update so that the greying has the last word.
    UpdateCtrlStates();
}

void TunnelDefineDialogC::OnConfigChanged(long lCode, long)
{
    short nGuidanceType = TunnelConfigModelC::JQ_ParalellToAlign;
    if (!ReadGuidanceType(nGuidanceType))
    {
        return;
    }
    // The notification is used only as a signal, and the type itself comes from the configuration.
    // Other methods have no line that depends on it.
    if (lCode == TCC_JumboGuidance && ActiveMethod() == METHOD_StakeFace)
    {
        RebuildJumboLines(nGuidanceType);
    }
}

void TunnelDefineDialogC::RebuildJumboLines(short nGuidanceType)
{
    // All five candidates are tried, so the previous guidance type need not be known.
    for (const long lLineId : {LINE_DrillLength, LINE_CheckJumbo, LINE_JumboLength, LINE_JumboTolerance, LINE_DrillPattern})
    {
        if (GUI::BaseCtrlC* poLine = GetCtrl(lLineId))
        {
            // The subject belongs to the control, so it is detached while the control is still
            // there.
            DetachCtrlSubject(&poLine->GetSubject());
            RemoveCtrl(lLineId);
        }
    }
    std::vector<long> vLines;
    if (nGuidanceType == TunnelConfigModelC::JQ_ParalellToAlign)
    {
        // Both lists repeat what LinesOfMethod puts after LINE_ApplyJumbo; a change to one needs
        // the same change in the other.
        vLines = {LINE_DrillLength, LINE_CheckJumbo, LINE_JumboLength, LINE_JumboTolerance};
    }
    else if (nGuidanceType == TunnelConfigModelC::JQ_DrillingPattern)
    {
        vLines = {LINE_DrillPattern};
    }
    for (const long lLineId : vLines)
    {
        unsigned short unIndentation = 0;
        if (AddCtrl(CreateCtrl(lLineId, unIndentation), lLineId, unIndentation))
        {
            // InitCtrl finds the control through GetCtrl, so it can run only once the line has
            // been added. It fills the line from the task, which is how entries outlast the
            // exchange of lines.
            InitCtrl(lLineId);
        }
    }
    // The new controls have not been greyed yet, so the states are applied once more.
    UpdateCtrlStates();
}
} // namespace CVN
