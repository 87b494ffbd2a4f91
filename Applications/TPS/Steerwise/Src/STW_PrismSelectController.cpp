/*
 * Lets the user measure one of two prisms, B1 with F1 or B2 with F3, and sends the choice to the
 * machine PC with the last measurement and position. A key press stores the prism and starts a
 * shot, and OnShotDone handles the result. The controller closes itself only after the machine PC
 * has answered; otherwise it stays open for another try. While it is active the application is in
 * its sub-task state, and the former state returns on leaving.
 */
#include "STW_PrismSelectController.h"

#include "ABL/MessageC.h"
#include "GUI/AppBaseC.h"
#include "GUI/AppC.h"
#include "STW_ConfigModel.h"
#include "STW_PrismSelectDlg.h"
#include "STW_MachinePC.h"
#include "STW_SteerwiseAppl.h"
#include "STW_Util.h"
#include "TBL/LockOut.h"
#include "UTL/Report.h"

namespace STW
{
namespace
{
constexpr unsigned long ulTOK_Title = 61;
constexpr unsigned long ulTOK_MeasureB1 = 59;
constexpr unsigned long ulTOK_MeasureB2 = 60;
constexpr unsigned long ulTOK_NoAnswer = 66;
constexpr unsigned long ulTOK_Selected = 65;
constexpr long lMSG_Selected = 6511;
constexpr long lKIND_Question = 2;
constexpr long lBUTTONS_Ok = 2;
constexpr int32_t lPRISM_B1 = 0;
constexpr int32_t lPRISM_B2 = 1;
} // namespace

PrismSelectControllerC::PrismSelectControllerC()
{
    SetApplType(ConfigModelC::APP_ID);
    SetTitle(StringC(ConfigModelC::APP_ID, ulTOK_Title));
    AddDialog(0, new PrismSelectDlgC(), true);
    GUI::FKeyDef oB1 = GUI::TextKey(ConfigModelC::APP_ID, ulTOK_MeasureB1);
    oB1.poReceiver = this;
    SetFunctionKey(GUI::FKEY_F1, oB1);
    GUI::FKeyDef oB2 = GUI::TextKey(ConfigModelC::APP_ID, ulTOK_MeasureB2);
    oB2.poReceiver = this;
    SetFunctionKey(GUI::FKEY_F3, oB2);
    if (!AddGuardController(CTL_MeasStart, CreateMeasStartController()))
    {
        UTL_ASSERT_TEXT("AddGuardController( CTL_MeasStart, CreateMeasStartController() )");
    }
}

PrismSelectControllerC::~PrismSelectControllerC() = default;

void PrismSelectControllerC::OnControllerActivated()
{
    GUI::ControllerC::OnControllerActivated();
    TBL::MeasurementC::PrepareActivation();
    if (SteerwiseApplC* poAppl = GetAppl())
    {
        // The state is read before it is overwritten, because OnControllerDeactivated puts this
        // value back.
        m_lSavedState = poAppl->GetState();
        poAppl->SetState(SteerwiseApplC::ST_SubTask);
    }
}

void PrismSelectControllerC::OnControllerDeactivated(long lExitCode)
{
    // Leaving during an open shot would otherwise keep the busy indicator, as OnShotDone is the
    // only other place that removes it.
    m_poBusyIndicator.reset();
    // The tracking screen gets the instrument as it was before a shot still open.
    Cancel();
    TBL::MeasurementC::Deactivate(lExitCode);
    if (SteerwiseApplC* poAppl = GetAppl())
    {
        poAppl->SetState(m_lSavedState);
    }
    GUI::ControllerC::OnControllerDeactivated(lExitCode);
}

void PrismSelectControllerC::OnF1Pressed()
{
    Measure(lPRISM_B1);
}

void PrismSelectControllerC::OnF3Pressed()
{
    Measure(lPRISM_B2);
}

void PrismSelectControllerC::Measure(int32_t lPrism)
{
    // Stored before the shot starts, since OnShotDone reads it to name the prism.
    m_lSelectedPrism = lPrism;
    // A shot that does not start shows no indicator, and one already showing is kept.
    if (Start() && !m_poBusyIndicator)
    {
        m_poBusyIndicator = std::make_unique<GUI::BusyIndicatorC>();
    }
}

void PrismSelectControllerC::OnShotDone(long lCode, long)
{
    // Without a prism nothing is sent and the controller stays open, so either key can be pressed
    // again.
    if (lCode == SHOT_NoPrism)
    {
        m_poBusyIndicator.reset();
        UTL_LOG(UTL::LOG_Info, "Search Prism Event: No Prism Found\n");
        return;
    }
    const StringC strName(m_lSelectedPrism == lPRISM_B1 ? L"B1" : L"B2");
    const bool bAnswered = MachinePcC::GetInstance()->SendPrismSelection(strName, m_oLastMeas, m_oLastPosition);
    // The indicator covers the sending too, and is gone before either message appears.
    m_poBusyIndicator.reset();
    if (!bAnswered)
    {
        GUI::AppC::ShowMessage(StringC(ConfigModelC::APP_ID, ulTOK_NoAnswer));
        TBL::LockOut();
        return;
    }
    if (SteerwiseApplC* poAppl = GetAppl())
    {
        poAppl->ShowMessage(ABL::MessageC(lKIND_Question, lMSG_Selected, ConfigModelC::APP_ID, ulTOK_Selected, lBUTTONS_Ok, -1));
    }
    Close(GUI::EC_KEY_CONT);
}
} // namespace STW
