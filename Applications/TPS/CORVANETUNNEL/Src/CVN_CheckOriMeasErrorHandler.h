#pragma once
#include "TBL/MeasErrorHandlerC.h"

namespace CVN
{
// The measurement errors of the orientation check: a prism not found (context 2) or a
// distance not measured (context 5) is left to the check, which measures again, ten times;
// every other error, and those beyond, the framework handles.
class CheckOriMeasErrorHandlerC : public TBL::MeasErrorHandlerC
{
public:
    static constexpr int ACTION_LeftToCheck = 5;

    struct LastErrorS
    {
        unsigned unCode = 1;
        int nContext = 0;
        long lValue = 0;
    };

    int HandleError(unsigned unError, int nContext, long lValue) override;

    const LastErrorS& GetLastError() const { return m_oLastError; }
    // Whether a retry is still allowed for the last error.
    bool MayRetry() const;

private:
    static bool IsRetried(int nContext);

    LastErrorS m_oLastError;
    short m_nRetries = -1;
    short m_nRetryLimit = 10;
};
} // namespace CVN
