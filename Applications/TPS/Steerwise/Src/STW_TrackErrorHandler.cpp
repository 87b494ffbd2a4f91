/*
 * Decides what follows a measurement error during tracking and answers the framework with how far
 * it was dealt with. A lost lock goes through OnLockLost to the one-shot timer or straight to
 * OnSearchTimer. Both searches started here share the controller's one search procedure, so the
 * mode is set before each start.
 */
#include "STW_TrackErrorHandler.h"

#include "ABL/MessageC.h"
#include "STW_ComPerform.h"
#include "STW_ConfigModel.h"
#include "STW_MachinePC.h"
#include "STW_MainTrackController.h"
#include "STW_MainTrackModel.h"
#include "STW_SteerwiseAppl.h"
#include "STW_PrismAreaSearchProcedure.h"
#include "STW_Util.h"
#include "TBL/LockOut.h"
#include "UTL/Report.h"

namespace STW
{
namespace
{
constexpr long lMSG_NoPrism = 1400;
// The instrument found no prism to measure to.
constexpr unsigned unERR_NoPrism = 17;
constexpr double dMS_A_SECOND = 1000.0;
} // namespace

TrackErrorHandlerC::TrackErrorHandlerC(MainTrackControllerC* poMeasController)
    : m_poMeasController(poMeasController), m_oTimerCommand(this, &TrackErrorHandlerC::OnSearchTimer)
{
    if (m_poMeasController == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poMeasController");
    }
    m_oSearchTimer.GetSubject().Attach(&m_oTimerCommand);
}

// Stopped and detached before the members go, so that no tick reaches a handler being destroyed.
TrackErrorHandlerC::~TrackErrorHandlerC()
{
    m_oSearchTimer.Stop();
    m_oTimerCommand.DetachAll();
}

int TrackErrorHandlerC::HandleMeasError(unsigned unError, int nKind, long lParameter)
{
    if (unError == ERR_LockLost)
    {
        OnLockLost();
        return ANS_TakenOver;
    }
    if (unError == ERR_NoPrismSmallRange)
    {
        if (m_poMeasController != nullptr)
        {
            PrismAreaSearchProcedureC& oProcedure = m_poMeasController->GetSearchProcedure();
            oProcedure.SetMode(PrismAreaSearchProcedureC::MODE_AroundStart, false);
            oProcedure.Start();
        }
        return ANS_Handled;
    }
    if (unError == unERR_NoPrism)
    {
        if (SteerwiseApplC* poAppl = GetAppl())
        {
            poAppl->ShowMessage(ABL::MessageC(lMSG_NoPrism, 0));
        }
        return ANS_MessageShown;
    }
    // ERR_NoPrismWideRange is taken here only while the controller has an area search controller;
    // without one it goes on to the standard handling.
    if (m_poMeasController == nullptr)
    {
        UTL_ASSERT_TEXT("0 != m_poMeasController");
    }
    else if (unError == ERR_NoPrismWideRange && m_poMeasController->GetAreaSearchController() != nullptr)
    {
        MachinePcC::GetInstance()->SendPrismFound(false);
        m_poMeasController->ReturnToSearchOrigin();
        return ANS_Handled;
    }
    return StandardErrorHandlerC::HandleMeasError(unError, nKind, lParameter);
}

void TrackErrorHandlerC::OnLockLost()
{
    // A second loss during the wait starts the wait anew.
    m_oSearchTimer.Stop();
    const MainTrackModelC* poModel = m_poMeasController != nullptr ? m_poMeasController->GetMainTrackModel() : nullptr;
    const unsigned long ulDelay = poModel != nullptr ? poModel->GetConfigModel()->GetSearchDelay() : 0;
    // No delay, or no model to ask: the search step runs at once, without the timer.
    if (ulDelay == 0)
    {
        OnSearchTimer();
        return;
    }
    // One wait: the timer's first tick ends it.
    const unsigned long ulTicks = TimerTicks(static_cast<double>(ulDelay) * dMS_A_SECOND);
    // A delay of 3 seconds is turned into TimerTicks(3000.0).
    m_oSearchTimer.Start(ulTicks, ulTicks);
}

void TrackErrorHandlerC::OnSearchTimer(long, long)
{
    m_oSearchTimer.Stop();
    // The prism may have come back during the wait; then neither the machine PC is told nor a
    // search started.
    if (TBL::IsPrismInView())
    {
        return;
    }
    MachinePcC::GetInstance()->SendSearchEvent(ComPerformC::SE_Prediction);
    if (m_poMeasController != nullptr)
    {
        PrismAreaSearchProcedureC& oProcedure = m_poMeasController->GetSearchProcedure();
        // The same mode as after ERR_NoPrismSmallRange, but with the flag set to true.
        oProcedure.SetMode(PrismAreaSearchProcedureC::MODE_AroundStart, true);
        oProcedure.Start();
    }
}
} // namespace STW
