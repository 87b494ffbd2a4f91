#include "CV_RoadConfigDialogs.h"

#include "ABL/DataManagementPointCtrlC.h"
#include "ABL/SystemStateC.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_ControllerIds.h"
#include "CV_JobSelectionInfo.h"
#include "CV_RoadConfigModel.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <initializer_list>
#include <string>

namespace CV
{
namespace
{
using RM = RoadConfigModelC;
constexpr long AT_Corvane = ODM::DbApplicationC::AT_Corvane;
constexpr unsigned short CHECK_BOX_WIDTH = 320;
constexpr unsigned short SCALE_FACTOR_DECIMALS = 9;


GUI::BaseCtrlC* UnknownItem()
{
    UTL_ASSERT_TEXT("false");
    return nullptr;
}

GUI::ComboLineCtrlC* TpsOrientationLine()
{
    auto* poLine = ConfigChoiceLine(RM::MI_nTPSOrientateType, 134,
                              {{RM::ORIENTATE_Alignment, 142, "V_CV_LIST_ORIENTATE_ALIGNMENT_TOK", "ORIENTATE_Alignment"}});
    const ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poConfig");
    }
    // The add-ons' applications orientate along their alignment or their stations only.
    else if (poConfig->GetApplType() == AT_Corvane)
    {
        AddConfigChoices(*poLine, {{RM::ORIENTATE_North, 135, "V_CV_LIST_ORIENTATE_NORTH_TOK", "ORIENTATE_North"},
                             {RM::ORIENTATE_LastPoint, 137, "V_CV_LIST_ORIENTATE_LASTPOINT_TOK", "ORIENTATE_LastPoint"},
                             {RM::ORIENTATE_KnownPoint, 138, "V_CV_LIST_ORIENTATE_KNOWNPOINT_TOK", "ORIENTATE_KnownPoint"},
                             {RM::ORIENTATE_Arrow, 139, "V_CV_LIST_ORIENTATE_ARROW_TOK", "ORIENTATE_Arrow"}});
    }
    AddConfigChoices(*poLine, {{RM::ORIENTATE_FromStation, 140, "V_CV_LIST_ORIENTATE_FROMSTATION_TOK", "ORIENTATE_FromStation"},
                         {RM::ORIENTATE_ToStation, 141, "V_CV_LIST_ORIENTATE_TOSTATION_TOK", "ORIENTATE_ToStation"}});
    return poLine;
}

GUI::ComboLineCtrlC* GpsOrientationLine()
{
    return ConfigChoiceLine(RM::MI_nGPSOrientateType, 134,
                      {{RM::ORIENTATE_Alignment, 142, "V_CV_LIST_ORIENTATE_ALIGNMENT_TOK", "ORIENTATE_Alignment"},
                       {RM::ORIENTATE_North, 135, "V_CV_LIST_ORIENTATE_NORTH_TOK", "ORIENTATE_North"},
                       {RM::ORIENTATE_Sun, 136, "V_CV_LIST_ORIENTATE_SUN_TOK", "ORIENTATE_Sun"},
                       {RM::ORIENTATE_LastPoint, 137, "V_CV_LIST_ORIENTATE_LASTPOINT_TOK", "ORIENTATE_LastPoint"},
                       {RM::ORIENTATE_KnownPoint, 138, "V_CV_LIST_ORIENTATE_KNOWNPOINT_TOK", "ORIENTATE_KnownPoint"},
                       {RM::ORIENTATE_Arrow, 139, "V_CV_LIST_ORIENTATE_ARROW_TOK", "ORIENTATE_Arrow"}});
}

GUI::BaseCtrlC* KnownPointLine()
{
    auto* poLine = new ABL::DataManagementPointCtrlC(JobSelectionInfoC::Instance()->GetPointJobDatabase(), RM::MI_strKnowPoint);
    poLine->SetLabel(AT_Corvane, 148);
    return poLine;
}

GUI::ComboLineCtrlC* LaserLine()
{
    auto* poLine = ConfigChoiceLine(RM::MI_nAutoPositLayerOn, 109, {{RM::LASER_Off, 92}});
    if (ABL::SystemStateC::Instance()->HasCapability(ABL::SystemStateC::CAP_LaserPointerFirst,
                                                     ABL::SystemStateC::CAP_LaserPointerLast))
    {
        AddConfigChoices(*poLine, {{RM::LASER_OnPoint, 93}, {2, 94}});
    }
    return poLine;
}

GUI::ComboLineCtrlC* IterationsLine()
{
    auto* poLine = ConfigChoiceLine(RM::MI_nAutoPositIterationsMax, 110, {});
    for (short nIndex = 0; nIndex <= 8; ++nIndex)
    {
        AddConfigChoices(*poLine, {{nIndex, 95ul + static_cast<unsigned long>(nIndex)}});
    }
    return poLine;
}
} // namespace

void AddConfigChoices(GUI::ComboLineCtrlC& oLine, std::initializer_list<ConfigChoiceS> choices)
{
    GUI::ComboBoxDynCtrlC* poBox = oLine.GetComboBoxInputCtrl();
    for (const ConfigChoiceS& oChoice : choices)
    {
        if (-1 == poBox->AddItem(StringC(AT_Corvane, oChoice.ulTok), oChoice.nValue) && oChoice.pszTok != nullptr)
        {
            const std::string strCall = std::string("-1 != poCtrl->AddItem( StringC(ODM::DbApplicationC::AT_Corvane, ") +
                                        oChoice.pszTok + "), " + oChoice.pszValue + " )";
            UTL::ReportAssertion(strCall.c_str(), __FILE__, __LINE__);
        }
    }
}

GUI::ComboLineCtrlC* ConfigChoiceLine(long lItemId, unsigned long ulPromptTok, std::initializer_list<ConfigChoiceS> choices)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, lItemId);
    poLine->SetLabel(AT_Corvane, ulPromptTok);
    AddConfigChoices(*poLine, choices);
    return poLine;
}

GUI::ComboLineCtrlC* ConfigNumberLine(short nInputType, long lItemId, unsigned long ulPromptTok, double dMin, double dMax)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInputType, lItemId);
    poLine->SetLabel(AT_Corvane, ulPromptTok);
    auto* poInput = static_cast<GUI::ComboLineNumberInputC*>(poLine->GetInputCtrl());
    poInput->SetRange(dMin, dMax);
    return poLine;
}

GUI::ComboLineCtrlC* ConfigDistanceLine(long lItemId, unsigned long ulPromptTok, double dMin, double dMax)
{
    return ConfigNumberLine(GUI::ComboLineCtrlC::IC_Distance, lItemId, ulPromptTok, dMin, dMax);
}

GUI::CheckBoxCtrlC* ConfigCheckBox(long lItemId, unsigned long ulTextTok)
{
    return new GUI::CheckBoxCtrlC(lItemId, CHECK_BOX_WIDTH, StringC(AT_Corvane, ulTextTok));
}

void ConfiguratorControlsC::AddCtrl(long lItemId, bool bIndented)
{
    m_vCtrls.push_back({lItemId, bIndented});
}

ConfiguratorCtrlS ConfiguratorControlsC::GetCtrl(unsigned short unIndex) const
{
    if (unIndex >= m_vCtrls.size())
    {
        UTL_ASSERT_TEXT("false");
        return ConfiguratorCtrlS();
    }
    return m_vCtrls[unIndex];
}

RoadConfigGraphicsControlsC::RoadConfigGraphicsControlsC()
{
    const bool bGnss = ABL::SystemStateC::Instance()->GetMeasSensor() == ABL::SystemStateC::SENSOR_GNSS;
    AddCtrl(bGnss ? RM::MI_nGPSOrientateType : RM::MI_nTPSOrientateType, false);
    AddCtrl(RM::MI_strKnowPoint, false);
    AddCtrl(RM::MI_nStakeModeType, false);
    AddCtrl(RM::MI_bBullsEyeNearestHalfMeter, false);
    AddCtrl(RM::MI_bBeepFaster, false);
    AddCtrl(RM::MI_nBeepFasterDistType, true);
    AddCtrl(RM::MI_dBeepStartDistance, true);
}

RoadConfigDesignControlsC::RoadConfigDesignControlsC()
{
    AddCtrl(RM::MI_dWorkingCorridor, false);
    AddCtrl(RM::MI_bShowTangetPoint, false);
    AddCtrl(RM::MI_nTangetsType, true);
    AddCtrl(RM::MI_nSlopeSignsType, false);
    AddCtrl(RM::MI_nExtendSlopesType, false);
    AddCtrl(RM::MI_bExtendLine, false);
    AddCtrl(RM::MI_bApplyScaleFactor, false);
    AddCtrl(RM::MI_dScaleFactor, false);
}

RoadConfigQualityControlsC::RoadConfigQualityControlsC()
{
    AddCtrl(RM::MI_bQualityCheck, false);
    AddCtrl(RM::MI_nQualityCheckType, true);
    AddCtrl(RM::MI_dChainageLimit, true);
    AddCtrl(RM::MI_dOffsetLimit, true);
    AddCtrl(RM::MI_dPositionLimit, true);
    AddCtrl(RM::MI_dHeightLimitDown, true);
    AddCtrl(RM::MI_dHeightLimitUp, true);
}

RoadConfigTpsControlsC::RoadConfigTpsControlsC()
{
    AddCtrl(RM::MI_bUpdateOnlyIsDistance, false);
    AddCtrl(RM::MI_bAutoPosition, false);
    AddCtrl(RM::MI_nAutoPositionType, true);
    AddCtrl(RM::MI_dAutoPositLimit, true);
    AddCtrl(RM::MI_dAutoPositHgtLimit, true);
    AddCtrl(RM::MI_nAutoPositLayerOn, true);
    AddCtrl(RM::MI_nAutoPositIterationsMax, true);
}

BaseConfigDialogC::BaseConfigDialogC(const ConfiguratorControlsC& oControls) : m_oControls(oControls)
{
}

void BaseConfigDialogC::SetupPage(long lDialogId, long lHelpId, bool bAddCtrls)
{
    SetDialogNumber(lDialogId);
    SetTitle(GetPanelTitle(static_cast<unsigned long>(lDialogId)));
    SetHelpId(lHelpId);
    if (bAddCtrls)
    {
        AddCtrls();
    }
}

void BaseConfigDialogC::AddCtrls()
{
    for (unsigned short unIndex = 0; unIndex < m_oControls.GetCtrlCount(); ++unIndex)
    {
        const ConfiguratorCtrlS oEntry = m_oControls.GetCtrl(unIndex);
        GUI::BaseCtrlC* poCtrl = oEntry.lItemId == 0 ? nullptr : CreateCtrl(oEntry.lItemId);
        // A refused line is deleted by the dialog.
        if (poCtrl != nullptr && AddCtrl(poCtrl) && oEntry.bIndented)
        {
            poCtrl->SetIndentation(INDENT_Ctrl);
        }
    }
}

GraphicsPageDialogC::GraphicsPageDialogC(const ConfiguratorControlsC& oControls, bool bAddCtrls)
    : BaseConfigDialogC(oControls)
{
    SetupPage(DLG_RC_Graphics, 478, bAddCtrls);
}

GUI::BaseCtrlC* GraphicsPageDialogC::CreateCtrl(long lItemId)
{
    switch (lItemId)
    {
    case RM::MI_nTPSOrientateType: return TpsOrientationLine();
    case RM::MI_nGPSOrientateType: return GpsOrientationLine();
    case RM::MI_strKnowPoint: return KnownPointLine();
    case RM::MI_nStakeModeType:
        return ConfigChoiceLine(lItemId, 143,
                          {{RM::STAKE_Polar, 144, "V_CV_LIST_STAKE_POLAR_TOK", "STAKE_Polar"},
                           {RM::STAKE_Orthogonal, 145, "V_CV_LIST_STAKE_ORTHOGONAL_TOK", "STAKE_Orthogonal"}});
    case RM::MI_bBullsEyeNearestHalfMeter: return ConfigCheckBox(lItemId, 585);
    case RM::MI_bBeepFaster: return ConfigCheckBox(lItemId, 586);
    case RM::MI_nBeepFasterDistType:
        return ConfigChoiceLine(lItemId, 587,
                          {{RM::BEEPDISTANCE_1D, 626, "V_CV_BEEP_HEIGHT_TOK", "BEEPDISTANCE_1D"},
                           {RM::BEEPDISTANCE_2D, 627, "V_CV_BEEP_2D_TOK", "BEEPDISTANCE_2D"},
                           {RM::BEEPDISTANCE_3D, 628, "V_CV_BEEP_3D_TOK", "BEEPDISTANCE_3D"}});
    case RM::MI_dBeepStartDistance: return ConfigDistanceLine(lItemId, 588, 0.001, 500.0);
    default: return UnknownItem();
    }
}

DesignPageDialogC::DesignPageDialogC(const ConfiguratorControlsC& oControls, bool bAddCtrls)
    : BaseConfigDialogC(oControls)
{
    SetupPage(DLG_RC_Design, 479, bAddCtrls);
}

GUI::BaseCtrlC* DesignPageDialogC::CreateCtrl(long lItemId)
{
    switch (lItemId)
    {
    case RM::MI_dWorkingCorridor:
    {
        // An empty corridor is a valid choice: the whole road.
        GUI::ComboLineCtrlC* poLine = ConfigDistanceLine(lItemId, 589, 0.0, 10000.0);
        poLine->GetDistanceInputCtrl()->SetEmptyAllowed(true);
        return poLine;
    }
    case RM::MI_bShowTangetPoint: return ConfigCheckBox(lItemId, 590);
    case RM::MI_nTangetsType:
        return ConfigChoiceLine(lItemId, 519, {{RM::TANGPNT_Hz, 520}, {RM::TANGPNT_Vt, 521}, {RM::TANGPNT_Hz_Vt, 522}});
    case RM::MI_nSlopeSignsType: return ConfigChoiceLine(lItemId, 86, {{0, 84}, {1, 85}, {RM::SLOPESI_RelFrom, 274}});
    case RM::MI_bExtendLine: return ConfigCheckBox(lItemId, 592);
    case RM::MI_nExtendSlopesType: return ConfigChoiceLine(lItemId, 591, {{RM::SLOPEEXP_Yes_Warning, 386}, {1, 384}, {0, 385}});
    case RM::MI_bApplyScaleFactor: return ConfigCheckBox(lItemId, 866);
    case RM::MI_dScaleFactor:
    {
        GUI::ComboLineCtrlC* poLine = ConfigNumberLine(GUI::ComboLineCtrlC::IC_Float, lItemId, 867, 0.5, 1.999999);
        poLine->GetFloatInputCtrl()->SetDecimalPlaces(SCALE_FACTOR_DECIMALS);
        return poLine;
    }
    default: return UnknownItem();
    }
}

QualityPageDialogC::QualityPageDialogC(const ConfiguratorControlsC& oControls, bool bAddCtrls)
    : BaseConfigDialogC(oControls)
{
    SetupPage(DLG_RC_QualityControl, 482, bAddCtrls);
}

GUI::BaseCtrlC* QualityPageDialogC::CreateCtrl(long lItemId)
{
    switch (lItemId)
    {
    case RM::MI_bQualityCheck: return ConfigCheckBox(lItemId, 593);
    case RM::MI_nQualityCheckType:
        return ConfigChoiceLine(lItemId, 119,
                          {{RM::QUAL_ChOffHt, 114, "V_CV_LIST_QUAL_CHOFFHT_TOK", "QUAL_ChOffHt"},
                           {RM::QUAL_ChOff, 115, "V_CV_LIST_QUAL_CHOFF_TOK", "QUAL_ChOff"},
                           {RM::QUAL_PosHt, 116, "V_CV_LIST_QUAL_POSHT_TOK", "QUAL_PosHt"},
                           {RM::QUAL_Pos, 117, "V_CV_LIST_QUAL_POS_TOK", "QUAL_Pos"},
                           {RM::QUAL_Ht, 118, "V_CV_LIST_QUAL_HT_TOK", "QUAL_Ht"}});
    case RM::MI_dChainageLimit: return ConfigDistanceLine(lItemId, 107, 0.001, 100.0);
    case RM::MI_dOffsetLimit: return ConfigDistanceLine(lItemId, 121, 0.001, 100.0);
    case RM::MI_dPositionLimit: return ConfigDistanceLine(lItemId, 122, 0.001, 100.0);
    case RM::MI_dHeightLimitUp: return ConfigDistanceLine(lItemId, 413, -100.0, 100.0);
    case RM::MI_dHeightLimitDown: return ConfigDistanceLine(lItemId, 414, -100.0, 100.0);
    default: return UnknownItem();
    }
}

TpsPageDialogC::TpsPageDialogC(const ConfiguratorControlsC& oControls, bool bAddCtrls) : BaseConfigDialogC(oControls)
{
    SetupPage(DLG_RC_TPS, 484, bAddCtrls);
}

GUI::BaseCtrlC* TpsPageDialogC::CreateCtrl(long lItemId)
{
    switch (lItemId)
    {
    case RM::MI_bUpdateOnlyIsDistance: return ConfigCheckBox(lItemId, 594);
    case RM::MI_bAutoPosition: return ConfigCheckBox(lItemId, 595);
    case RM::MI_nAutoPositionType:
        return ConfigChoiceLine(lItemId, 104,
                          {{RM::AUTOPOS_2D, 88}, {RM::AUTOPOS_3D, 89}, {RM::AUTOPOS_2DMeas, 90}, {RM::AUTOPOS_Advanced, 91}});
    case RM::MI_dAutoPositLimit: return ConfigDistanceLine(lItemId, 105, 0.001, 10.0);
    case RM::MI_dAutoPositHgtLimit: return ConfigDistanceLine(lItemId, 106, 0.001, 10.0);
    case RM::MI_dAutoPositChainLimit: return ConfigDistanceLine(lItemId, 120, 0.001, 10.0);
    case RM::MI_dAutoPositOffsetLimit: return ConfigDistanceLine(lItemId, 108, 0.001, 10.0);
    case RM::MI_nAutoPositLayerOn: return LaserLine();
    case RM::MI_nAutoPositIterationsMax: return IterationsLine();
    default: return UnknownItem();
    }
}
} // namespace CV
