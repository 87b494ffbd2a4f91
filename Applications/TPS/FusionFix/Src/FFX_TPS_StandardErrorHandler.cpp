/*
 * Sorts measurement errors into those the framework keeps and those the machine system is told of.
 * An error that passes the filter is sent first; then tracking is ended for the codes that break
 * it, and last a fixed table picks the answer. The steps share no state beyond the arguments.
 */
#include "FFX_TPS_StandardErrorHandler.h"

#include "FFX_TPS_Application.h"
#include "FFX_TPS_ComInterface.h"
#include "TPI/SensorC.h"

namespace FFX::TPS
{
namespace
{
// The kinds of the framework's errors: of kind 2 only the codes 2 to 13 are the
// instrument's.
constexpr int nKIND_Framework = 1;
constexpr int nKIND_Instrument = 2;
constexpr unsigned unFIRST = 2;
constexpr unsigned unLAST_INSTRUMENT = 13;
constexpr unsigned unLAST = 25;
constexpr unsigned unSILENT = 22;

bool EndsTracking(unsigned unError)
{
    return (unError >= 3 && unError <= 13) || unError == 20;
}

bool IsHandled(unsigned unError)
{
    return unError == 18 || unError == 19 || unError == 21 || unError == 24 || unError == 25;
}
} // namespace

StandardErrorHandlerC::StandardErrorHandlerC(GUI::ControllerC* poOwner)
    : TBL::MeasErrorHandlerC(poOwner, TpsFusionfixApplC::APP_ID)
{
}

int StandardErrorHandlerC::HandleMeasError(unsigned unError, int nKind, long lParameter)
{
    // Code 20 of kind 2 stays with the framework because it is above 13, while code 20 of a kind
    // other than 1 and 2 passes and is sent.
    if (nKind == nKIND_Framework || (nKind == nKIND_Instrument && (unError < unFIRST || unError > unLAST_INSTRUMENT)) ||
        unError < unFIRST || unError > unLAST || unError == unSILENT)
    {
        return ANS_Framework;
    }
    // The filter has bounded the code to 25, so the cast to 16 bits loses nothing.
    ComInterfaceC::Instance()->SendSensorError(
        {static_cast<uint16_t>(nKind), static_cast<uint16_t>(unError), static_cast<int32_t>(lParameter)});
    if (EndsTracking(unError))
    {
        TPI::Sensor()->OnTrackingEnded();
    }
    return IsHandled(unError) ? ANS_Handled : ANS_MessageShown;
}
} // namespace FFX::TPS
