/*
 * Answers the errors that matter while a prism is followed and passes the others to the standard
 * table. A lost lock starts a search through the measuring controller's search procedure, and a
 * search without result is reported to the machine system. The controller may be null: the
 * messages for a lost lock and a failed small search still go out, but no step that needs the
 * controller is taken.
 */
#include "FFX_TPS_TrackErrorHandler.h"

#include "FFX_TPS_Application.h"
#include "FFX_TPS_ComInterface.h"
#include "FFX_TPS_MainTrackController.h"
#include "TBL/LockOut.h"
#include "UTL/Report.h"

namespace FFX::TPS
{
TrackErrorHandlerC::TrackErrorHandlerC(MainTrackControllerC* poMeasController)
    : StandardErrorHandlerC(poMeasController), m_poMeasController(poMeasController)
{
    if (m_poMeasController == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poMeasController");
    }
}

// With the prism still in view the error is only taken over: no message is sent and no search
// starts.
int TrackErrorHandlerC::OnLockLost()
{
    if (TBL::IsPrismInView())
    {
        return ANS_TakenOver;
    }
    ComInterfaceC::Instance()->SendPredictionSearch();
    if (m_poMeasController != nullptr)
    {
        UTL_LOG(UTL::LOG_Debug, "loss of lock\n");
        PrismAreaSearchProcedureC& oProcedure = m_poMeasController->GetSearchProcedure();
        // Mode and scan direction are set before Start, so the search begins with them. When the
        // controller knows no direction, the defaults here are not passed on.
        oProcedure.SetMode(PrismAreaSearchProcedureC::MODE_Band, true);
        bool bTurnRight = true;
        double dHz = 0.0;
        if (m_poMeasController->GetSearchDirection(bTurnRight, dHz))
        {
            oProcedure.SetScanDirection360(bTurnRight, dHz);
        }
        oProcedure.Start();
    }
    return ANS_TakenOver;
}

int TrackErrorHandlerC::HandleMeasError(unsigned unError, int nKind, long lParameter)
{
    if (unError == ERR_LockLost)
    {
        return OnLockLost();
    }
    if (unError == ERR_NoPrismSmallRange)
    {
        // The data source only chooses the log text; the message and the answer are the same for
        // both.
        const TpsFusionfixApplC* poAppl = GetAppl();
        UTL_LOG(UTL::LOG_Debug, poAppl != nullptr && poAppl->GetDataSource() == 1
                                    ? "ME_ATRNoPrismFoundSmallRange - FFIX mode\n"
                                    : "ME_ATRNoPrismFoundSmallRange - Tracker mode\n");
        ComInterfaceC::Instance()->SendPrismNotFound();
        return ANS_Handled;
    }
    // Without a controller a failed wide search cannot be handled here, so it falls through to the
    // standard table, as it does when there is no area search controller.
    if (m_poMeasController == nullptr)
    {
        UTL_ASSERT_TEXT("0 != m_poMeasController");
    }
    else if (unError == ERR_NoPrismWideRange && m_poMeasController->GetAreaSearchController() != nullptr)
    {
        UTL_LOG(UTL::LOG_Debug, "ME_ATRNoPrismFoundWideRange\n");
        ComInterfaceC::Instance()->SendPrismNotFound();
        m_poMeasController->OnSearchFailed();
        return ANS_Handled;
    }
    return StandardErrorHandlerC::HandleMeasError(unError, nKind, lParameter);
}
} // namespace FFX::TPS
