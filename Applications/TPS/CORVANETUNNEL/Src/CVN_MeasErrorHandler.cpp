/*
 * Decides by error number or context whether a measurement error stays with the run or goes on to
 * the framework's handler.
 */
#include "CVN_MeasErrorHandler.h"

namespace CVN
{
int MeasErrorHandlerC::HandleMeasError(unsigned unError, unsigned unContext)
{
    if (unError == 0 || unError == 1 || unContext == 2)
    {
        return ACTION_HandledByRun;
    }
    return TBL::MeasErrorHandlerC::HandleMeasError(unError, unContext);
}
} // namespace CVN
