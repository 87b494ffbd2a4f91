/*
 * Fills the teach-in page and moves its measuring settings between the instrument and the sets
 * model. ReadSettings gathers them from the instrument, or from the job point's own measurement
 * while the learning target is flagged as picked from the job; WriteSettings puts them into the
 * learning target, the sets model and the instrument. That flag is state shared through the model:
 * OnPointIdEvent clears it when an id is entered, so the next read stays with the instrument's
 * values. The constructor reworks the page of the base class, whose controls must exist by then.
 */
#include "SOA_DefinePointsForSetDialogC.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/SurveyModelLineC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "SOA_Defs.h"
#include "SOA_PointGroupTexts.h"
#include "SOA_PointListModel.h"
#include "SOA_SetsModel.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/PrismSearchConfigC.h"
#include "UTL/Report.h"

namespace SOA
{
namespace
{
constexpr long HELP_TeachIn = 414;
constexpr unsigned long TXT_NewTargets = 109;
constexpr unsigned long TXT_TeachTargets = 78;
constexpr unsigned long TXT_PointsMeasured = 110;
constexpr unsigned short LINE_PointId = 150;
constexpr double MAX_POINTS = 1000.0;
} // namespace

// A null pModel hands the base a null sets model, so ReadSettings, WriteSettings, UpdateCtrls and
// OnPointIdEvent test GetSetsModel() before they use it.
DefinePointsForSetDialogC::DefinePointsForSetDialogC(PointsListsModelC* pModel)
    : ConfigDefaultDialogC(pModel == nullptr ? nullptr : pModel->GetSetsModel()), m_pModel(pModel),
      m_poPtsMeasuredCtrl(new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Integer, CTRL_PointsMeasured)),
      m_oPointIdObserver(this, &DefinePointsForSetDialogC::OnPointIdEvent)
{
    SetTitle(StringC(APPL_TYPE, TXT_NewTargets));
    SetHelpId(HELP_TeachIn);
    m_poPtsMeasuredCtrl->SetLabel(APPL_TYPE, TXT_PointsMeasured);
    UTL_VERIFY(m_poPtsMeasuredCtrl->GetIntegerInputCtrl()->SetRangeStd(0.0, MAX_POINTS));
    m_poPtsMeasuredCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    GUI::BaseCtrlC* poIntro = GetCtrlAt(0);
    if (poIntro != nullptr)
    {
        // The introduction handed back is ours.
        if (ReplaceCtrl(poIntro, m_poPtsMeasuredCtrl))
        {
            delete poIntro;
        }
        // The line takes the place and the id of the introduction: it keeps its own.
        m_poPtsMeasuredCtrl->SetId(CTRL_PointsMeasured);
    }
    m_poPointIdCtrl =
        ABL::AppSystemInfoC::Instance()->CreateComboLine(LINE_PointId, APPL_TYPE, GetSetsModel());
    if (m_poPointIdCtrl != nullptr)
    {
        // Set before the observer is attached: OnPointIdEvent compares the event's id with
        // CTRL_PointId and would pass over the line under another id.
        m_poPointIdCtrl->SetId(CTRL_PointId);
        InsertBeforeCtrl(m_poPointIdCtrl, CTRL_TargetHeight);
        m_poPointIdCtrl->GetSubject().Attach(&m_oPointIdObserver);
    }
}

// The observer calls back into this dialog, so it leaves its subjects before the dialog's members
// are destroyed.
DefinePointsForSetDialogC::~DefinePointsForSetDialogC() { m_oPointIdObserver.DetachAll(); }

void DefinePointsForSetDialogC::OnDialogActivated()
{
    ConfigDefaultDialogC::OnDialogActivated();
    // Follows the base call, so this title replaces the constructor's one whenever the page comes
    // up.
    SetTitle(StringC(APPL_TYPE, TXT_TeachTargets));
    if (m_poPointIdCtrl != nullptr)
    {
        m_poPointIdCtrl->SetFocus();
    }
}

bool DefinePointsForSetDialogC::ReadSettings(SettingsS& oSettings) const
{
    SetsModelC* pSetsModel = GetSetsModel();
    if (pSetsModel == nullptr)
    {
        return false;
    }
    const TPI::MeasConfigC oConfig;
    TPI::PrismSearchConfigC oSearch;
    oSearch.Get();
    oSettings.dTargetHeight = oConfig.GetReflectorHeight();
    oSettings.strTarget = oConfig.GetReflector().strName;
    oSettings.dAddConst = oConfig.GetReflector().dAddConst;
    oSettings.unMeasureMode = static_cast<unsigned short>(oConfig.GetEDMMode());
    oSettings.unEDMKind = static_cast<unsigned short>(oConfig.GetEDMKind());
    oSettings.unAvgMaxNrDist = oConfig.GetAveragingCount();
    oSettings.unTargetAiming = static_cast<unsigned short>(oConfig.GetATRMode());
    oSettings.unLowVisMode = static_cast<unsigned short>(oConfig.GetLowVisMode());
    oSettings.bPrecAim = oConfig.GetPrecAim();
    oSettings.bTargetView = oSearch.GetTargetViewMode() != 0;
    const unsigned short unTargets = pSetsModel->GetTargetCount();
    // With no target yet, automatic survey is on; otherwise the choice of the last target carries
    // over. The count is tested first, so GetTarget is not called with 0; with 3 targets it is
    // asked for number 3.
    oSettings.bAutoSurvey = unTargets == 0 || pSetsModel->GetTarget(unTargets)->m_bAutoSurvey;
    if (pSetsModel->GetLearningTarget().m_bIsTargetFromDB)
    {
        // The call changes its arguments and uses other types than oSettings, so the values go
        // through locals that start with the instrument's. They are copied back only on success: a
        // failed read leaves the instrument's settings in place. Reflector name, averaging count,
        // target view and automatic survey are not among them and stay as read above.
        double dAddConst = oSettings.dAddConst;
        long lAiming = oSettings.unTargetAiming;
        long lMode = oSettings.unMeasureMode;
        float fHeight = static_cast<float>(oSettings.dTargetHeight);
        long lKind = oSettings.unEDMKind;
        unsigned char ucPrecAim = oSettings.bPrecAim ? 1 : 0;
        long lLowVis = oSettings.unLowVisMode;
        if (pSetsModel->ReadPointMeasParams(dAddConst, lAiming, lMode, fHeight, lKind, ucPrecAim, lLowVis))
        {
            oSettings.dAddConst = dAddConst;
            oSettings.unTargetAiming = static_cast<unsigned short>(lAiming);
            oSettings.unMeasureMode = static_cast<unsigned short>(lMode);
            oSettings.dTargetHeight = fHeight;
            oSettings.unEDMKind = static_cast<unsigned short>(lKind);
            oSettings.bPrecAim = ucPrecAim != 0;
            oSettings.unLowVisMode = static_cast<unsigned short>(lLowVis);
        }
    }
    return true;
}

void DefinePointsForSetDialogC::WriteSettings(const SettingsS& oSettings)
{
    SetsModelC* pSetsModel = GetSetsModel();
    if (pSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    LearningTargetS& oTaught = pSetsModel->GetLearningTarget();
    oTaught.m_strPointId = pSetsModel->GetPointId();
    oTaught.m_bAutoSurvey = oSettings.bAutoSurvey;
    TPI::MeasConfigC oConfig;
    TPI::MeasConfigC::ReflectorS oReflector;
    // A reflector name without a definition leaves the reflector oConfig was constructed with; the
    // other settings are still applied.
    if (TPI::MeasConfigC::GetReflectorDef(oSettings.strTarget, oReflector))
    {
        oConfig.SetReflector(oReflector);
    }
    oConfig.SetReflectorHeight(static_cast<float>(oSettings.dTargetHeight));
    if (!oConfig.SetEDMKind(oSettings.unEDMKind) || !oConfig.SetEDMMode(oSettings.unMeasureMode))
    {
        UTL_ASSERT_TEXT("oConfig.SetEDMMode((SDI::TPSMeasDataC::EDMModeT)m_poMeasureModeCtrl->GetComboBoxInputCtrl()->"
                        "GetSelectedId())");
    }
    oConfig.SetAveragingCount(oSettings.unAvgMaxNrDist);
    if (!oConfig.SetATRMode(oSettings.unTargetAiming))
    {
        UTL_ASSERT_TEXT("oConfig.SetATRMode((SDI::TPSMeasDataC::ATRModeEnumT)m_poTargetAimingCtrl->"
                        "GetComboBoxInputCtrl()->GetSelectedId())");
    }
    oConfig.SetLowVisMode(oSettings.unLowVisMode);
    oConfig.SetPrecAim(oSettings.bPrecAim);
    // The model is given the configuration before the instrument is, so it receives the page's
    // settings even where Activate() fails.
    pSetsModel->SetConfig(oConfig, true, true);
    if (!oConfig.Activate())
    {
        UTL_ASSERT_TEXT("oConfig.Activate()");
    }
    TPI::PrismSearchConfigC oSearch;
    // Get() comes first so that the other search settings are kept and only the target view mode
    // changes; each step runs only if the one before it succeeded.
    if (!oSearch.Get() || !oSearch.SetTargetViewMode(oSettings.bTargetView ? 1 : 0) || !oSearch.Activate())
    {
        UTL_ASSERT_TEXT("false");
    }
}

void DefinePointsForSetDialogC::UpdateCtrls()
{
    SetsModelC* pSetsModel = GetSetsModel();
    if (pSetsModel != nullptr && m_pModel != nullptr)
    {
        // Stored points plus the targets taught so far: 12 points and 3 targets show 15.
        m_poPtsMeasuredCtrl->GetIntegerInputCtrl()->SetValue(m_pModel->GetPointCount() + pSetsModel->GetTargetCount());
    }
    // The cast also yields null for a missing line, so one test covers both that and a line of
    // another type.
    if (auto* poIdLine = dynamic_cast<ABL::SurveyModelLineC*>(m_poPointIdCtrl))
    {
        poIdLine->Refresh();
    }
    ConfigDefaultDialogC::UpdateCtrls();
}

void DefinePointsForSetDialogC::FocusPointId()
{
    if (m_poPointIdCtrl == nullptr || !m_poPointIdCtrl->SetFocus())
    {
        UTL_ASSERT_TEXT("m_poPointIdCtrl->SetFocus()");
    }
}

void DefinePointsForSetDialogC::OnPointIdEvent(long lEvent, long lId)
{
    SetsModelC* pSetsModel = GetSetsModel();
    if (lEvent == GUI::BaseCtrlC::EVT_ValueEntered && lId == CTRL_PointId && pSetsModel != nullptr)
    {
        // A typed id is no longer the picked job point.
        pSetsModel->GetLearningTarget().m_bIsTargetFromDB = false;
    }
}
} // namespace SOA
