/*
 * Shows the next target beside the instrument's readings and lets the target's settings be edited.
 * UpdateCtrls copies the target from the sets model into the lines and StoreCtrls writes the
 * settings back, both handling settings only while the next target is valid and they are editable.
 * The setting controls move between the page and m_mapWithdrawn, which owns those that are off the
 * page. m_mapSettings keeps plain pointers to them in either place, so their values can be read
 * and set while they are hidden. A change of the aiming choice reaches the page through an
 * observer and rearranges them.
 */
#include "SOA_SurveyPageDialog.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/MeasModeLineC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "MAT/Angle.h"
#include "SOA_SetsModel.h"
#include "TPI/OrlaCoreFacade.h"
#include "UTL/Report.h"

#include <numbers>

namespace SOA
{
namespace
{
constexpr unsigned long TXT_PointId = 6026;
constexpr unsigned long TXT_IndividualPointId = 5241;
constexpr short ID_MODE_INDIVIDUAL = 1;
constexpr unsigned long TXT_ReflHt = 5691;
constexpr unsigned long TXT_DeltaDist = 22;
constexpr unsigned long TXT_DeltaHz = 23;
constexpr unsigned long TXT_DeltaV = 24;
constexpr unsigned long TXT_AutoSurvey = 20;
constexpr unsigned long TXT_PrecAim = 10574;
constexpr unsigned long TXT_ViewMode = 9692;
constexpr unsigned short CHECK_WIDTH = 320;

// The difference of a prediction and a measured value where both exist, else none.
bool Difference(double dPredicted, bool bMeasured, double dMeasured, double& dDelta)
{
    // A negative prediction stands for none, while 0 counts as a value. Predicted 1.5 and measured
    // 1.2 give 0.3; predicted -1 gives false and leaves dDelta untouched.
    if (dPredicted < 0.0 || !bMeasured)
    {
        return false;
    }
    dDelta = dPredicted - dMeasured;
    return true;
}

void ShowOrEmpty(GUI::ComboLineNumberInputC* poInput, bool bShown, double dValue)
{
    if (poInput == nullptr)
    {
        return;
    }
    // The field is also emptied when it refuses the value, so that an earlier difference does not
    // stay in view.
    if (!bShown || !poInput->SetValue(dValue))
    {
        poInput->SetEmpty();
    }
}
} // namespace

SurveyPageDialogC::SurveyPageDialogC(SetsModelC* poSetsModel)
    : m_oAimingObserver(this, &SurveyPageDialogC::OnTargetAimingChanged)
{
    SetHelpId(-1);
    if (!SetModel(poSetsModel))
    {
        UTL_ASSERT_TEXT("SurveyPageDialogC::SetModel(poSetsModel)");
    }
    m_poPointIDCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, CI_PointId);
    // Reads the id mode through the model and writes to the line made just above, so both must be
    // in place before this call.
    ShowPointIdLabel();
    if (!m_poPointIDCtrl->GetStringInputCtrl()->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable))
    {
        UTL_ASSERT_TEXT("m_poPointIDCtrl->GetStringInputCtrl()->SetCtrlState(GUI::ComboLineCtrlC::CS_FocusUnable)");
    }
    m_poPointIDCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    AddCtrl(m_poPointIDCtrl);
    m_poReflHtCtrl = ABL::AppSystemInfoC::Instance()->CreateComboLine(LINE_ReflHt, APPL_TYPE, poSetsModel);
    if (m_poReflHtCtrl != nullptr)
    {
        m_poReflHtCtrl->SetId(CI_ReflHt);
        m_poReflHtCtrl->SetLabel(0, TXT_ReflHt);
        if (!m_poReflHtCtrl->GetDistanceInputCtrl()->SetRangeStd(-100.0, 100.0))
        {
            UTL_ASSERT_TEXT("m_poReflHtCtrl->GetDistanceInputCtrl()->SetRangeStd(-100.0, 100.0)");
        }
        AddCtrl(m_poReflHtCtrl);
    }
    AddFrameworkLine(LINE_Hz, poSetsModel);
    AddFrameworkLine(LINE_V, poSetsModel);
    AddFrameworkLine(LINE_SlopeDist, poSetsModel);
    m_poDeltaHzCtrl = AddDeltaLine(CI_DeltaHz, GUI::ComboLineCtrlC::IC_Angle, TXT_DeltaHz);
    m_poDeltaVCtrl = AddDeltaLine(CI_DeltaV, GUI::ComboLineCtrlC::IC_Angle, TXT_DeltaV);
    m_poDeltaDistCtrl = AddDeltaLine(CI_DeltaDist, GUI::ComboLineCtrlC::IC_Distance, TXT_DeltaDist);
    CreateTargetSettingCtrls(poSetsModel);
    // While the settings are not editable the controls stay in m_mapWithdrawn. UpdateCtrls asks
    // again each time and arranges them once they may be edited.
    if (poSetsModel != nullptr && poSetsModel->IsTargetSettingsEditable())
    {
        ArrangeTargetSettingCtrls();
    }
}

void SurveyPageDialogC::CreateTargetSettingCtrls(SetsModelC* poSetsModel)
{
    for (const unsigned short unLine : {LINE_TargetAiming, LINE_LowVis})
    {
        GUI::ComboLineCtrlC* poLine = ABL::AppSystemInfoC::Instance()->CreateComboLine(unLine, APPL_TYPE, poSetsModel);
        if (poLine == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            continue;
        }
        // The line is filed under the page's own id, which the later lookups in both maps use.
        poLine->SetId(unLine == LINE_TargetAiming ? CI_TargetAiming : CI_LowVis);
        m_mapWithdrawn[poLine->GetId()].reset(poLine);
    }
    m_mapWithdrawn[CI_PrecAim] = std::make_unique<GUI::CheckBoxCtrlC>(CI_PrecAim, CHECK_WIDTH, StringC(0, TXT_PrecAim));
    m_mapWithdrawn[CI_ViewMode] = std::make_unique<GUI::CheckBoxCtrlC>(CI_ViewMode, CHECK_WIDTH, StringC(0, TXT_ViewMode));
    m_mapWithdrawn[CI_AutoSurvey] =
        std::make_unique<GUI::CheckBoxCtrlC>(CI_AutoSurvey, CHECK_WIDTH, StringC(APPL_TYPE, TXT_AutoSurvey));
    // The plain pointers are taken while m_mapWithdrawn still owns every control. They stay usable
    // after ShowSetting releases a control to the page, because the object itself does not change.
    for (const auto& [lId, poCtrl] : m_mapWithdrawn)
    {
        m_mapSettings[lId] = poCtrl.get();
    }
    if (GUI::BaseCtrlC* poAiming = m_mapSettings[CI_TargetAiming])
    {
        poAiming->GetSubject().Attach(&m_oAimingObserver);
    }
}

void SurveyPageDialogC::ShowSetting(long lId)
{
    auto itLine = m_mapWithdrawn.find(lId);
    if (itLine != m_mapWithdrawn.end() && itLine->second)
    {
        // Ownership passes to the page, and the entry is erased with it. A key left behind would
        // make WithdrawSettings take the control for one that is already off the page. For a line
        // already on the page the search finds nothing and the call has no effect.
        AddCtrl(itLine->second.release());
        m_mapWithdrawn.erase(itLine);
    }
}

void SurveyPageDialogC::WithdrawSettings()
{
    for (const auto& [lId, poCtrl] : m_mapSettings)
    {
        // Takes back only what is on the page: an entry in m_mapWithdrawn marks a control that is
        // already kept here. The released control is owned by the map again.
        if (m_mapWithdrawn.count(lId) == 0 && GetCtrl(lId) != nullptr)
        {
            m_mapWithdrawn[lId].reset(ReleaseCtrl(lId));
        }
    }
}

GUI::CheckBoxCtrlC* SurveyPageDialogC::GetCheckBox(long lId) const
{
    const auto itCtrl = m_mapSettings.find(lId);
    return itCtrl == m_mapSettings.end() ? nullptr : dynamic_cast<GUI::CheckBoxCtrlC*>(itCtrl->second);
}

int SurveyPageDialogC::GetSelectedMode(long lId) const
{
    const auto itCtrl = m_mapSettings.find(lId);
    // Gives -1 when there is no such line or it is not a mode line. The lookup goes through
    // m_mapSettings, so a hidden line still reports its mode.
    const auto* poLine = itCtrl == m_mapSettings.end() ? nullptr : dynamic_cast<const ABL::MeasModeLineC*>(itCtrl->second);
    return poLine == nullptr ? -1 : poLine->GetMode();
}

void SurveyPageDialogC::SelectMode(long lId, int nMode)
{
    const auto itCtrl = m_mapSettings.find(lId);
    if (auto* poLine = itCtrl == m_mapSettings.end() ? nullptr : dynamic_cast<ABL::MeasModeLineC*>(itCtrl->second))
    {
        poLine->SetMode(nMode);
    }
}

void SurveyPageDialogC::OnTargetAimingChanged(long lEventId, long)
{
    if (lEventId == GUI::BaseCtrlC::EVT_ChoiceChanged)
    {
        // The new mode is read from the line itself, so the event's argument is not needed.
        ArrangeTargetSettingCtrls();
    }
}

void SurveyPageDialogC::ArrangeTargetSettingCtrls()
{
    if (m_mapSettings.size() != 5)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Noted before the withdrawal, because that takes the aiming line off the page even while the
    // surveyor is changing it. The focus is given back at the end.
    const GUI::BaseCtrlC* poFocus = GetFocusCtrl();
    const bool bAimingFocused = poFocus != nullptr && poFocus->GetId() == CI_TargetAiming;
    // Everything comes off first and the fitting lines are added again, so they are always added
    // in the same order, whichever of them were shown before.
    WithdrawSettings();
    GUI::CheckBoxCtrlC* poPrecAim = GetCheckBox(CI_PrecAim);
    GUI::CheckBoxCtrlC* poViewMode = GetCheckBox(CI_ViewMode);
    // An instrument without target aiming gets none of the aiming settings; the automatic
    // measuring box is added in either case.
    if (TPI::OrlaCoreFacade::HasCapability(CAP_TargetAiming))
    {
        ShowSetting(CI_TargetAiming);
        switch (GetSelectedMode(CI_TargetAiming))
        {
        case TPI::MeasConfigC::AM_Aim:
            ShowSetting(CI_LowVis);
            if (TPI::OrlaCoreFacade::HasCapability(CAP_PrecAim))
            {
                ShowSetting(CI_PrecAim);
            }
            ShowSetting(CI_ViewMode);
            break;
        case TPI::MeasConfigC::AM_Lock:
            // Precise aiming and target view are offered only with AM_Aim. Their boxes are cleared
            // as they go out of sight, because StoreCtrls reads them even when hidden and would
            // otherwise store a choice the surveyor can no longer see.
            poPrecAim->SetChecked(false);
            poViewMode->SetChecked(false);
            ShowSetting(CI_LowVis);
            break;
        // The low-visibility line stays hidden here too, but it keeps its mode, and StoreCtrls
        // still passes that on.
        default:
            poPrecAim->SetChecked(false);
            poViewMode->SetChecked(false);
            break;
        }
    }
    ShowSetting(CI_AutoSurvey);
    if (bAimingFocused)
    {
        SetFocus(CI_TargetAiming);
    }
}

SurveyPageDialogC::~SurveyPageDialogC()
{
    // The observer is the last member and so the first to be destroyed, before the aiming line it
    // watches. Detaching here keeps that line from holding a dead observer.
    m_oAimingObserver.DetachAll();
}

void SurveyPageDialogC::AddFrameworkLine(unsigned short unLineId, SetsModelC* poSetsModel)
{
    GUI::ComboLineCtrlC* poLine = ABL::AppSystemInfoC::Instance()->CreateComboLine(unLineId, APPL_TYPE, poSetsModel);
    if (poLine == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    AddCtrl(poLine);
}

// The input type must fit the getter ShowDifferences uses for the line, GetAngleInputCtrl or
// GetDistanceInputCtrl, since ShowOrEmpty quietly skips a null input. Line and input are both made
// unfocusable, as the values are only shown.
GUI::ComboLineCtrlC* SurveyPageDialogC::AddDeltaLine(long lId, short nInputType, unsigned long ulLabelTok)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInputType, lId);
    poLine->SetLabel(APPL_TYPE, ulLabelTok);
    poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    if (!poLine->GetInputCtrl()->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable))
    {
        UTL_ASSERT_TEXT("m_poDeltaHzCtrl->GetAngleInputCtrl()->SetCtrlState(GUI::ComboLineCtrlC::CS_FocusUnable)");
    }
    AddCtrl(poLine);
    return poLine;
}

SetsModelC* SurveyPageDialogC::GetSetsModel() const
{
    return dynamic_cast<SetsModelC*>(GetModel());
}

void SurveyPageDialogC::ShowPointIdLabel()
{
    const SetsModelC* poSetsModel = GetSetsModel();
    const bool bIndividual = poSetsModel != nullptr && poSetsModel->GetIdMode() == ID_MODE_INDIVIDUAL;
    m_poPointIDCtrl->SetLabel(0, bIndividual ? TXT_IndividualPointId : TXT_PointId);
}

void SurveyPageDialogC::ShowDifferences()
{
    const SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const NextTargetS& oNext = poSetsModel->GetNextTarget();
    // Without a valid next target the lines keep what they last showed.
    if (!oNext.m_bValid)
    {
        return;
    }
    ShowPointIdLabel();
    m_poPointIDCtrl->GetStringInputCtrl()->SetString(oNext.m_strPointId);
    // A target from the job gets no differences in face 1 of set 1. In face 2 of that set, or in
    // set 2, the same target gets them, provided there is a current record and it is not marked as
    // new.
    const bool bFirstSightOfJobPoint = poSetsModel->IsTargetFromDB(0) && oNext.m_unSetNumber == 1 &&
                                       oNext.m_eFace == TPI::MeasDataC::FK_Face1;
    bool bHz = false;
    bool bV = false;
    bool bDist = false;
    double dDeltaHz = 0.0;
    double dDeltaV = 0.0;
    double dDeltaDist = 0.0;
    if (!oNext.m_bNewTarget && !bFirstSightOfJobPoint && poSetsModel->HasCurrentRecord())
    {
        const TPI::MeasDataC oRecord = poSetsModel->GetCurrentRecord();
        const MeasInfoS& oPredicted = oNext.m_vMeasInfo;
        bHz = Difference(oPredicted.m_dHorizAngle, oRecord.HasAngles(), oRecord.m_dHz, dDeltaHz);
        // Directions wrap at the full circle, so the plain difference can be almost a whole turn
        // too large. Predicted 0.1 and measured 6.2 give -6.1, which becomes about 0.18 once
        // brought into the range from -pi to pi.
        if (bHz && !MAT::AdjustAngle(dDeltaHz, -std::numbers::pi, std::numbers::pi))
        {
            UTL_ASSERT_TEXT("MAT::AdjustAngle(dDeltaHz, -3.1415926535897932384626433832795, "
                            "3.1415926535897932384626433832795)");
        }
        bV = Difference(oPredicted.m_dVertAngle, oRecord.HasAngles(), oRecord.m_dV, dDeltaV);
        // The distance of 0 of a point known by its angles alone is no prediction.
        bDist = oPredicted.m_dSlopeDist > 0.0 &&
                Difference(oPredicted.m_dSlopeDist, oRecord.HasDistance(), oRecord.m_dSlopeDistance, dDeltaDist);
    }
    // The flags start as false, so when the block above is skipped all three lines are emptied
    // instead of keeping the previous target's differences.
    ShowOrEmpty(m_poDeltaHzCtrl->GetAngleInputCtrl(), bHz, dDeltaHz);
    ShowOrEmpty(m_poDeltaVCtrl->GetAngleInputCtrl(), bV, dDeltaV);
    ShowOrEmpty(m_poDeltaDistCtrl->GetDistanceInputCtrl(), bDist, dDeltaDist);
}

void SurveyPageDialogC::UpdateCtrls()
{
    const SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel != nullptr && poSetsModel->GetNextTarget().m_bValid)
    {
        const NextTargetS& oNext = poSetsModel->GetNextTarget();
        if (poSetsModel->IsTargetSettingsEditable())
        {
            // The controls are filled before they are arranged, because the arrangement goes by
            // the aiming mode selected here and clears the boxes that do not fit it. Hidden
            // controls are filled as well.
            SelectMode(CI_TargetAiming, oNext.m_oMeasConfig.GetATRMode());
            SelectMode(CI_LowVis, oNext.m_oMeasConfig.GetLowVisMode());
            GetCheckBox(CI_PrecAim)->SetChecked(oNext.m_oMeasConfig.GetPrecAim());
            GetCheckBox(CI_ViewMode)->SetChecked(oNext.m_oPrismSearchConfig.GetTargetViewMode() == 1);
            GetCheckBox(CI_AutoSurvey)->SetChecked(poSetsModel->GetAutoSurvey(oNext.m_unTargetNumber));
            ArrangeTargetSettingCtrls();
        }
        ShowDifferences();
    }
    // The base class is called in every case, also when there is no model or no valid next target.
    GUI::StandardDialogC::UpdateCtrls();
}

void SurveyPageDialogC::StoreCtrls()
{
    SetsModelC* poSetsModel = GetSetsModel();
    // These are the conditions under which UpdateCtrls fills the settings. Storing without them
    // could overwrite the model with the contents of controls that were never filled.
    if (poSetsModel == nullptr || !poSetsModel->GetNextTarget().m_bValid || !poSetsModel->IsTargetSettingsEditable())
    {
        return;
    }
    // The setters take no target number, so this has to run before the model moves on to another
    // target.
    poSetsModel->SetNextTargetATRMode(GetSelectedMode(CI_TargetAiming));
    poSetsModel->SetNextTargetLowVisMode(GetSelectedMode(CI_LowVis));
    // The counterpart of UpdateCtrls, which checks the box for view mode 1 alone.
    poSetsModel->SetNextTargetViewMode(GetCheckBox(CI_ViewMode)->IsChecked() ? 1 : 0);
    poSetsModel->SetNextTargetPrecAim(GetCheckBox(CI_PrecAim)->IsChecked());
    poSetsModel->SetNextTargetAutoSurvey(GetCheckBox(CI_AutoSurvey)->IsChecked());
}
} // namespace SOA
