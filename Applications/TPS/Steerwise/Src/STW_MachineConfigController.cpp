/*
 * Leads the user through measuring points A1 to A4 and then B1 and, if wanted, B2, sending each
 * one to the machine PC. A finished shot arrives in OnShotDone, and the PC's answer decides what
 * follows: the next point, a restart or the result dialog, from which F4 goes on to the B points.
 * The point counter and the point name in the model describe the same step and have to move
 * together. The instrument's measuring settings are saved on activation and restored on leaving.
 */
#include "STW_MachineConfigController.h"

#include "ABL/MessageC.h"
#include "GUI/AppC.h"
#include "STW_ConfigController.h"
#include "STW_ConfigModel.h"
#include "STW_MachineConfigDlg.h"
#include "STW_MachineConfigModel.h"
#include "STW_MachineConfigResultDlg.h"
#include "STW_MachinePC.h"
#include "STW_MessageIds.h"
#include "STW_SteerwiseAppl.h"
#include "STW_SteerwisePageController.h"
#include "STW_Util.h"
#include "UTL/Report.h"

#include <string>

namespace STW
{
namespace
{
constexpr unsigned long ulTOK_TitleA = 76;
constexpr unsigned long ulTOK_TitleResult = 77;
constexpr unsigned long ulTOK_TitleB = 78;
constexpr unsigned long ulTOK_Measure = 58;
constexpr unsigned long ulTOK_Continue = 5457;
constexpr unsigned long ulTOK_BPoints = 80;
constexpr unsigned long ulTOK_PointTaken = 90;
constexpr unsigned long ulTOK_NoAnswer = 66;
constexpr unsigned long ulTOK_QuitAsk = 82;
constexpr unsigned long ulTOK_OutOfTolerance = 83;
constexpr unsigned long ulTOK_SecondBAsk = 84;
constexpr unsigned long ulTOK_Done = 85;
constexpr unsigned long ulTOK_ReflectorA = 6620;
constexpr long lMSG_QuitAsk = 6507;
constexpr long lMSG_OutOfTolerance = 6512;
constexpr long lMSG_SecondBAsk = 6509;
constexpr long lMSG_Done = 6510;
constexpr long lKIND_Question = 2;
constexpr long lBUTTONS_Ok = 2;
// The button sets are sums of the key values that ShowMessage returns: 12 is Yes (4) plus No (8),
// and Ok alone is 2.
constexpr long lBUTTONS_YesNo = 12;
constexpr long lKEY_Ok = 2;
constexpr long lKEY_Yes = 4;
constexpr long lKEY_No = 8;
// The counter starts at 0: A1 to A4 are 0 to 3, B1 is 4 and B2 is 5. The number of A points is
// therefore also the index of the first B point.
constexpr int32_t lA_POINTS = 4;
constexpr int32_t lPOINT_B1 = 4;
constexpr int32_t lPOINT_B2 = 5;

void ShowInfo(unsigned long ulToken)
{
    GUI::AppC::ShowMessage(StringC(ConfigModelC::APP_ID, ulToken));
}
} // namespace

MachineConfigControllerC::MachineConfigControllerC()
{
    SetApplType(ConfigModelC::APP_ID);
    SetTitle(StringC(ConfigModelC::APP_ID, ulTOK_TitleA));
    // One model serves both dialogs, this controller and the measurement, so a point name or
    // result set here is seen by all of them.
    auto* poModel = new MachineConfigModelC();
    AddDialog(DLG_MachineConfig, new MachineConfigDlgC(poModel), true);
    AddDialog(DLG_MachineConfigResult, new MachineConfigResultDlgC(poModel), false);
    GUI::FKeyDef oMeasure = GUI::TextKey(ConfigModelC::APP_ID, ulTOK_Measure);
    oMeasure.poReceiver = this;
    SetFunctionKey(GUI::FKEY_F1, oMeasure);
    GUI::FKeyDef oContinue = GUI::TextKey(0, ulTOK_Continue);
    oContinue.poReceiver = this;
    SetFunctionKey(GUI::FKEY_F4, oContinue);
    if (!GUI::ModelHandlerC::SetModel(poModel))
    {
        UTL_ASSERT_TEXT("GUI::ModelHandlerC::SetModel(poModel)");
    }
    TBL::MeasurementC::SetSurveyModel(poModel, true);
    if (!AddGuardController(CTL_MeasStart, CreateMeasStartController()))
    {
        UTL_ASSERT_TEXT("AddGuardController( CTL_MeasStart, CreateMeasStartController() )");
    }
}

MachineConfigControllerC::~MachineConfigControllerC()
{
    // Restored here as well, for a controller that is destroyed without having been deactivated.
    RestoreMeasConfig(m_poSavedMeasConfig);
}

MachineConfigModelC* MachineConfigControllerC::GetMachineConfigModel() const
{
    auto* poModel = dynamic_cast<MachineConfigModelC*>(GUI::ModelHandlerC::GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("ModelHandlerC::GetModel() != 0");
    }
    return poModel;
}

MachineConfigDlgC* MachineConfigControllerC::GetMeasDialog() const
{
    return dynamic_cast<MachineConfigDlgC*>(GetDialog(DLG_MachineConfig));
}

void MachineConfigControllerC::SelectReflector(bool bBPoints)
{
    TPI::MeasConfigC oConfig;
    // When the current settings cannot be read, nothing is changed and the reflector in use stays.
    if (!oConfig.Get())
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (!bBPoints)
    {
        // The A points' reflector when the instrument knows it; else the one chosen stays.
        oConfig.SelectReflector(StringC(ConfigModelC::APP_ID, ulTOK_ReflectorA));
    }
    else
    {
        // The B points are measured to the machine's prism, to its centre.
        if (!SelectMachineReflector(oConfig))
        {
            UTL_ASSERT_TEXT("oMeasConfig.SetReflector(strName)");
        }
        oConfig.SetReflectorHeight(0.0F);
        oConfig.SetReflectorHeightKind(nREFLECTOR_HEIGHT_KIND);
    }
    // Activated last, once reflector and height are both set, so the instrument gets them
    // together.
    if (!oConfig.Activate())
    {
        UTL_ASSERT_TEXT("SetMeasConfig(oMeasConfig, false, true)");
    }
}

void MachineConfigControllerC::OnControllerActivated()
{
    GUI::ControllerC::OnControllerActivated();
    TBL::MeasurementC::PrepareActivation();
    TPI::MeasConfigC oConfig;
    if (!oConfig.Get())
    {
        UTL_ASSERT_TEXT("false");
    }
    // The copy is taken before SelectReflector changes the settings; taken later, it would bring
    // back the A reflector instead of the user's own.
    m_poSavedMeasConfig = std::make_unique<TPI::MeasConfigC>(oConfig);
    SelectReflector(false);
    RestartA();
    if (MachineConfigDlgC* poDialog = GetMeasDialog())
    {
        poDialog->SetBMode(false);
    }
    // A machine PC that does not answer is only announced; the screen stays open.
    if (!MachinePcC::GetInstance()->SendSlipfConfigStart())
    {
        ShowInfo(ulTOK_NoAnswer);
    }
}

void MachineConfigControllerC::OnControllerDeactivated(long lExitCode)
{
    // The indicator goes first, so it cannot outlast the screen when a shot is broken off.
    m_poBusyIndicator.reset();
    // A shot still open gives its settings back first, so that those of before the screen stay.
    Cancel();
    TBL::MeasurementC::Deactivate(lExitCode);
    // Comes after the measurement is shut down, so the saved settings are the last ones applied.
    RestoreMeasConfig(m_poSavedMeasConfig);
    GUI::ControllerC::OnControllerDeactivated(lExitCode);
    // The configuration's 15 s run again once this screen no longer covers it.
    if (const auto* poPage = dynamic_cast<const SteerwisePageControllerC*>(GetParent()))
    {
        EnableAutoClose(dynamic_cast<GUI::ControllerC*>(poPage->GetParent()));
    }
}

void MachineConfigControllerC::RestartA()
{
    SetTitle(StringC(ConfigModelC::APP_ID, ulTOK_TitleA));
    // Counter 0 and name A1 belong together; resetting only one would send a point under the wrong
    // name.
    m_lPointCounter = 0;
    if (MachineConfigModelC* poModel = GetMachineConfigModel())
    {
        poModel->SetPointId(StringC(L"A1"));
    }
    if (MachineConfigDlgC* poDialog = GetMeasDialog())
    {
        poDialog->UpdateCtrls();
    }
}

void MachineConfigControllerC::OnF1Pressed()
{
    // F1 belongs to the measuring dialog; on the result dialog it does nothing.
    if (GetActiveDialogId() != DLG_MachineConfig)
    {
        return;
    }
    // The indicator appears only if the shot really started, and one already shown is kept. It is
    // taken away when the shot ends or the PC has replied.
    if (Start() && !m_poBusyIndicator)
    {
        m_poBusyIndicator = std::make_unique<GUI::BusyIndicatorC>();
    }
}

void MachineConfigControllerC::OnF4Pressed()
{
    // F4 works only on the result dialog, so the B points cannot be started before the PC has sent
    // results.
    if (GetActiveDialogId() != DLG_MachineConfigResult)
    {
        return;
    }
    if (!SetActiveDialog(DLG_MachineConfig, true))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(DLG_MachineConfig, true)");
    }
    if (MachineConfigModelC* poModel = GetMachineConfigModel())
    {
        // Only the name is set, not the counter: when the results came with A4, OnShotDone has
        // already moved it from 3 to 4, which is B1.
        poModel->SetPointId(StringC(L"B1"));
    }
    // From here on shots go to the machine's prism; the A reflector is chosen again at the next
    // activation.
    SelectReflector(true);
    if (MachineConfigDlgC* poDialog = GetMeasDialog())
    {
        poDialog->SetBMode(true);
        poDialog->UpdateCtrls();
    }
    SetTitle(StringC(ConfigModelC::APP_ID, ulTOK_TitleB));
    ShowInfo(ulTOK_BPoints);
}

long MachineConfigControllerC::Ask(long lNumber, unsigned long ulToken, long lButtons) const
{
    SteerwiseApplC* poAppl = GetAppl();
    // Without the application nobody can be asked, and the answer counts as No: quitting is not
    // confirmed and the sequence is not ended.
    return poAppl == nullptr
               ? lKEY_No
               : poAppl->ShowMessage(ABL::MessageC(lKIND_Question, lNumber, ConfigModelC::APP_ID, ulToken, lButtons, -1));
}

void MachineConfigControllerC::OnShotDone(long lCode, long)
{
    // Without a prism the counter and name stay, so the next F1 measures the same point again.
    if (lCode == SHOT_NoPrism)
    {
        m_poBusyIndicator.reset();
        UTL_LOG(UTL::LOG_Info, "Search Prism Event: No Prism Found\n");
        return;
    }
    MachineConfigModelC* poModel = GetMachineConfigModel();
    if (poModel == nullptr)
    {
        return;
    }
    const int32_t lPoint = m_lPointCounter;
    // The machine PC tells a B point from an A point by the dot before its name.
    const StringC strBName(L"." + poModel->GetPointId().Std());
    // Moved on before sending, because the handlers below already work with the next index; the
    // point's own index is passed along in lPoint. A count beyond B2 sends nothing.
    m_lPointCounter = lPoint + 1;
    if (lPoint < lA_POINTS)
    {
        SendAPoint(lPoint);
    }
    else if (lPoint == lPOINT_B1 || lPoint == lPOINT_B2)
    {
        SendBPoint(lPoint, strBName);
    }
    m_poBusyIndicator.reset();
}

ComPerformC::SlipfAnswerS MachineConfigControllerC::SendPoint(const StringC& strName, int32_t lPoint)
{
    const ComPerformC::SlipfAnswerS oAnswer = MachinePcC::GetInstance()->SendSlipfConfig(strName, m_oLastMeas, m_oLastPosition);
    // Removed as soon as the reply is in, before the messages and questions that follow it.
    m_poBusyIndicator.reset();
    if (!oAnswer.bAnswered)
    {
        ShowInfo(ulTOK_NoAnswer);
        // An unanswered point was not taken, so the step is undone: for B1 the counter went from 4
        // to 5 and returns to 4, and the same point can be shot again.
        m_lPointCounter = lPoint;
    }
    return oAnswer;
}

void MachineConfigControllerC::SendAPoint(int32_t lPoint)
{
    MachineConfigModelC* poModel = GetMachineConfigModel();
    const StringC strName = poModel->GetPointId();
    const ComPerformC::SlipfAnswerS oAnswer = SendPoint(strName, lPoint);
    if (!oAnswer.bAnswered)
    {
        return;
    }
    if (oAnswer.unAnswerId == MID_D_SlipfConfigResults)
    {
        // The results are in the model before their dialog is shown, so it has them to display.
        poModel->SetResults(oAnswer);
        SetTitle(StringC(ConfigModelC::APP_ID, ulTOK_TitleResult));
        if (!SetActiveDialog(DLG_MachineConfigResult, true))
        {
            UTL_ASSERT_TEXT("SetActiveDialog(DLG_MachineConfigResult, true)");
        }
    }
    else if (oAnswer.unAnswerId == MID_D_SlipfOutOfTol)
    {
        if (Ask(lMSG_OutOfTolerance, ulTOK_OutOfTolerance, lBUTTONS_Ok) == lKEY_Ok)
        {
            // The A points are rejected as a set, so measuring begins again at A1 once the message
            // is acknowledged.
            RestartA();
        }
    }
    else if (oAnswer.unAnswerId == MID_A_MPCOk)
    {
        GUI::AppC::ShowMessage(StringC::InsertArguments(StringC(ConfigModelC::APP_ID, ulTOK_PointTaken), {strName}));
        // A plain OK after A4 means that no results came yet. The counter goes from 4 back to 0
        // for another round of A points; left at 4, the next shot would be sent as B1.
        if (m_lPointCounter == lA_POINTS)
        {
            m_lPointCounter = 0;
        }
        // The counter starts at 0 and the names at 1: after A1 it is 1, which gives A2.
        poModel->SetPointId(StringC(L"A" + std::to_wstring(m_lPointCounter + 1)));
        if (MachineConfigDlgC* poDialog = GetMeasDialog())
        {
            poDialog->UpdateCtrls();
        }
    }
}

void MachineConfigControllerC::SendBPoint(int32_t lPoint, const StringC& strName)
{
    MachineConfigModelC* poModel = GetMachineConfigModel();
    const ComPerformC::SlipfAnswerS oAnswer = SendPoint(strName, lPoint);
    if (!oAnswer.bAnswered || oAnswer.unAnswerId != MID_A_MPCOk)
    {
        return;
    }
    if (lPoint == lPOINT_B1)
    {
        // The name is set to B2 before the question, so a shot that follows is already labelled;
        // the counter stands at 5 by then.
        poModel->SetPointId(StringC(L"B2"));
        if (MachineConfigDlgC* poDialog = GetMeasDialog())
        {
            poDialog->UpdateCtrls();
        }
        // Any answer but No leaves the screen waiting for B2. No falls through to the closing
        // message, which B2 itself reaches without this question.
        if (Ask(lMSG_SecondBAsk, ulTOK_SecondBAsk, lBUTTONS_YesNo) != lKEY_No)
        {
            return;
        }
    }
    if (Ask(lMSG_Done, ulTOK_Done, lBUTTONS_Ok) == lKEY_Ok)
    {
        EndSequence();
    }
}

void MachineConfigControllerC::EndSequence()
{
    // A missing answer is reported, yet the sequence still ends, so a silent PC cannot keep the
    // user here.
    if (!MachinePcC::GetInstance()->SendSlipfConfigEnd())
    {
        ShowInfo(ulTOK_NoAnswer);
    }
    if (ReturnToConfiguration())
    {
        Close(GUI::EC_KEY_CONT);
    }
}

bool MachineConfigControllerC::ReturnToConfiguration()
{
    const auto* poPage = dynamic_cast<const SteerwisePageControllerC*>(GetParent());
    if (poPage == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The configuration is two levels up, above the Steerwise page; its wait was off while this
    // screen covered it.
    EnableAutoClose(dynamic_cast<GUI::ControllerC*>(poPage->GetParent()));
    return true;
}

bool MachineConfigControllerC::ConfirmQuit()
{
    // The order matters: the configuration's wait is started again only after a Yes. With another
    // kind of parent the result is false even then.
    return Ask(lMSG_QuitAsk, ulTOK_QuitAsk, lBUTTONS_YesNo) == lKEY_Yes && ReturnToConfiguration();
}

bool MachineConfigControllerC::OnControllerEvent(bool bCloseRequest)
{
    // Back from the result: asked whether to end; no starts the A points again.
    if (!bCloseRequest || GetActiveDialogId() != DLG_MachineConfigResult)
    {
        return true;
    }
    // False is returned only when quitting was not confirmed; every other path gives true.
    if (ConfirmQuit())
    {
        return true;
    }
    // The measuring dialog returns before the restart updates it. The A reflector needs no new
    // selection, as only F4 on the result dialog switches to the B points' prism.
    SetActiveDialog(DLG_MachineConfig, true);
    RestartA();
    return false;
}
} // namespace STW
