/*
 * Counts the failures worth repeating and leaves them to the check until the limit; HandleError
 * records every error, and MayRetry judges the last one.
 */
#include "CVN_CheckOriMeasErrorHandler.h"

namespace CVN
{
namespace
{
constexpr int CONTEXT_NoPrism = 2;
constexpr int CONTEXT_NoDistance = 5;
} // namespace

bool CheckOriMeasErrorHandlerC::IsRetried(int nContext)
{
    return nContext == CONTEXT_NoPrism || nContext == CONTEXT_NoDistance;
}

int CheckOriMeasErrorHandlerC::HandleError(unsigned unError, int nContext, long lValue)
{
    m_oLastError = {unError, nContext, lValue};
    if (IsRetried(nContext))
    {
        ++m_nRetries;
        // The count starts at -1: the first failure makes it 0, the tenth 9, and the eleventh
        // reaches 10 and goes to the framework.
        if (m_nRetries < m_nRetryLimit)
        {
            return ACTION_LeftToCheck;
        }
    }
    return TBL::MeasErrorHandlerC::HandleError(unError, nContext, lValue);
}

bool CheckOriMeasErrorHandlerC::MayRetry() const
{
    return m_nRetries < m_nRetryLimit && IsRetried(m_oLastError.nContext);
}
} // namespace CVN
