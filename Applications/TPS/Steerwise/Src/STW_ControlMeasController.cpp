/*
 * Runs a control point from key press to answer. Activation saves the instrument's configuration
 * and replaces it with the one for the machine's prism; F1 starts the shot, whose end arrives in
 * OnShotDone, which sends the point to the machine PC and acts on the returned answer. Results
 * travel through the shared ControlMeasModelC to the result controller, which calls AdvancePointId
 * when they are accepted. Deactivation puts back the configuration and the application state saved
 * on activation.
 */
#include "STW_ControlMeasController.h"

#include "ABL/IdGeneratorC.h"
#include "ABL/MessageC.h"
#include "GUI/AppC.h"
#include "STW_ConfigModel.h"
#include "STW_ControlMeasDlg.h"
#include "STW_ControlMeasModel.h"
#include "STW_ControlMeasResultController.h"
#include "STW_MachinePC.h"
#include "STW_MessageIds.h"
#include "STW_SteerwiseAppl.h"
#include "STW_Util.h"
#include "TBL/LockOut.h"
#include "UTL/Report.h"

namespace STW
{
namespace
{
constexpr unsigned long ulTOK_Title = 67;
constexpr unsigned long ulTOK_Measure = 58;
constexpr unsigned long ulTOK_NoAnswer = 66;
constexpr unsigned long ulTOK_OutOfTolerance = 69;
constexpr long lMSG_OutOfTolerance = 6506;
constexpr long lKIND_Question = 2;
constexpr long lBUTTONS_Ok = 2;
} // namespace

ControlMeasControllerC::ControlMeasControllerC(ControlMeasModelC* poModel)
{
    SetApplType(ConfigModelC::APP_ID);
    SetTitle(StringC(ConfigModelC::APP_ID, ulTOK_Title));
    if (!AddDialog(DLG_ControlMeas, new ControlMeasDlgC(poModel), true))
    {
        UTL_ASSERT_TEXT("AddDialog( DLG_ControlMeas, m_poControlMeasDlg, true )");
    }
    // The result controller gets the same model pointer as the dialog, so results stored by
    // OnShotDone are what the result page reads.
    if (!AddController(CTL_ControlMeasResult, new ControlMeasResultControllerC(this, poModel), false))
    {
        UTL_ASSERT_TEXT("AddController( CTL_ControlMeasResult, m_poControlMeasResultController,false)");
    }
    GUI::FKeyDef oMeasure = GUI::TextKey(ConfigModelC::APP_ID, ulTOK_Measure);
    oMeasure.poReceiver = this;
    SetFunctionKey(GUI::FKEY_F1, oMeasure);
    TBL::MeasurementC::SetSurveyModel(poModel, true);
    if (!GUI::ModelHandlerC::SetModel(poModel))
    {
        UTL_ASSERT_TEXT("GUI::ModelHandlerC::SetModel(m_poControlMeasModel)");
    }
    if (!AddGuardController(CTL_MeasStart, CreateMeasStartController()))
    {
        UTL_ASSERT_TEXT("AddGuardController( CTL_MeasStart, CreateMeasStartController() )");
    }
}

// Covers a controller destroyed while its configuration is still saved, without a deactivation
// before.
ControlMeasControllerC::~ControlMeasControllerC()
{
    RestoreMeasConfig(m_poSavedMeasConfig);
}

ControlMeasModelC* ControlMeasControllerC::GetControlMeasModel() const
{
    auto* poModel = dynamic_cast<ControlMeasModelC*>(GUI::ModelHandlerC::GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("ModelHandlerC::GetModel() != 0");
    }
    return poModel;
}

void ControlMeasControllerC::Setup()
{
    GUI::ControllerC::Setup();
    // The control points are numbered from 1.
    if (ControlMeasModelC* poModel = GetControlMeasModel())
    {
        poModel->SetPointId(StringC(L"1"));
    }
}

void ControlMeasControllerC::OnControllerActivated()
{
    TBL::MeasurementC::PrepareActivation();
    if (SteerwiseApplC* poAppl = GetAppl())
    {
        m_lSavedState = poAppl->GetState();
        poAppl->SetState(SteerwiseApplC::ST_SubTask);
    }
    TPI::MeasConfigC oMeasConfig;
    if (!oMeasConfig.Get())
    {
        UTL_ASSERT_TEXT("false");
    }
    // The copy must be taken before the lines below change oMeasConfig; one already held is kept,
    // as the instrument may by then carry the control measurement's settings.
    if (!m_poSavedMeasConfig)
    {
        m_poSavedMeasConfig = std::make_unique<TPI::MeasConfigC>(oMeasConfig);
    }
    // The control points are measured to the machine's prism, to its centre.
    if (!SelectMachineReflector(oMeasConfig))
    {
        UTL_ASSERT_TEXT("oMeasConfig.SetReflector(strName)");
    }
    if (!oMeasConfig.SetATRMode(TPI::MeasConfigC::AM_Lock))
    {
        UTL_ASSERT_TEXT("oMeasConfig.SetATRMode(SDI::TPSMeasDataC::AM_Lock)");
    }
    oMeasConfig.SetReflectorHeight(0.0F);
    oMeasConfig.SetReflectorHeightKind(nREFLECTOR_HEIGHT_KIND);
    ControlMeasModelC* poModel = GetControlMeasModel();
    if (poModel == nullptr || !poModel->SetConfig(oMeasConfig, true, false))
    {
        UTL_ASSERT_TEXT("SetMeasConfig(oMeasConfig, false, true)");
    }
    // Shown once the instrument measures as the control points are measured.
    GUI::ControllerC::OnControllerActivated();
}

void ControlMeasControllerC::OnControllerDeactivated(long lExitCode)
{
    // A shot still open gives its settings back first, so that those of before the screen stay.
    Cancel();
    RestoreMeasConfig(m_poSavedMeasConfig);
    m_poBusyIndicator.reset();
    if (SteerwiseApplC* poAppl = GetAppl())
    {
        poAppl->SetState(m_lSavedState);
    }
    TBL::MeasurementC::Deactivate(lExitCode);
    GUI::ControllerC::OnControllerDeactivated(lExitCode);
}

void ControlMeasControllerC::OnF1Pressed()
{
    // The indicator appears only for a shot that really started, and a second press does not
    // replace one already showing.
    if (Start() && !m_poBusyIndicator)
    {
        m_poBusyIndicator = std::make_unique<GUI::BusyIndicatorC>();
    }
}

void ControlMeasControllerC::OnShotDone(long lCode, long)
{
    // Without a prism there is nothing to send, and the point id stays for the next press of F1.
    if (lCode == SHOT_NoPrism)
    {
        m_poBusyIndicator.reset();
        UTL_LOG(UTL::LOG_Info, "Search Prism Event: No Prism Found\n");
        return;
    }
    ControlMeasModelC* poModel = GetControlMeasModel();
    // The letter is added only for the machine PC; the model keeps the bare number, so id 1 is
    // sent as C1.
    const StringC strPointId(L"C" + (poModel != nullptr ? poModel->GetPointId().Std() : std::wstring()));
    const ComPerformC::CtrlMeasAnswerS oAnswer =
        MachinePcC::GetInstance()->SendCtrlMeas(strPointId, m_oLastMeas, m_oLastPosition);
    // Held until the answer is back, then removed before a message or the result page comes up.
    m_poBusyIndicator.reset();
    // No answer and out of tolerance both leave the point id as it is, so the next shot repeats
    // the same point; an answer with another id shows nothing.
    if (!oAnswer.bAnswered)
    {
        GUI::AppC::ShowMessage(StringC(ConfigModelC::APP_ID, ulTOK_NoAnswer));
    }
    else if (oAnswer.unAnswerId == MID_D_CtrlMeasResults && poModel != nullptr)
    {
        // The results must be in the model before the page is activated, because its dialog reads
        // them on activation.
        poModel->SetResults(oAnswer);
        if (!SetActiveController(CTL_ControlMeasResult, true))
        {
            UTL_ASSERT_TEXT("SetActiveController(CTL_ControlMeasResult, true)");
        }
    }
    else if (oAnswer.unAnswerId == MID_D_CtrlMeasOutOfTol)
    {
        if (SteerwiseApplC* poAppl = GetAppl())
        {
            poAppl->ShowMessage(ABL::MessageC(lKIND_Question, lMSG_OutOfTolerance, ConfigModelC::APP_ID,
                                              ulTOK_OutOfTolerance, lBUTTONS_Ok, -1));
        }
    }
    TBL::LockOut();
}

// Called when F4 accepts the results, not when the shot ends, so that a point without accepted
// results does not use up its id.
void ControlMeasControllerC::AdvancePointId()
{
    if (ABL::IdGeneratorC* poGenerator = GetIdGenerator())
    {
        poGenerator->AfterStore();
    }
}
} // namespace STW
