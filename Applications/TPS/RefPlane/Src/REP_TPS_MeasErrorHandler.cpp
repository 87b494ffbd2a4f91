#include "REP_TPS_MeasErrorHandler.h"

namespace REP::TPS
{
namespace
{
// The distance errors of a prism search the scan takes as its own.
bool IsSearchDistanceError(unsigned unError)
{
    return unError >= 14 && unError <= 16;
}
} // namespace

int MeasErrorHandlerC::HandleError(unsigned unError, int nKind, long)
{
    m_unErrorCode = unError;
    if (nKind == 1 || (nKind == 2 && IsSearchDistanceError(unError)) || unError == ERR_None || unError == ERR_Default)
    {
        return ACT_Quiet;
    }
    return ACT_Framework;
}

unsigned MeasErrorHandlerC::TakeErrorCode()
{
    const unsigned unCode = m_unErrorCode;
    m_unErrorCode = ERR_Default;
    return unCode;
}
} // namespace REP::TPS
