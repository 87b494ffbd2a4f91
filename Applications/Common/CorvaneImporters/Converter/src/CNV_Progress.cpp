/*
 * Writes progress to the debug log and turns counts of work done into percentages, passed on only
 * when they have grown enough.
 */
#include "CNV_Progress.h"
#include "UTL/Report.h"

namespace CNV
{
void ProgressC::SetProgress(float fPercent)
{
    UTL_LOG(UTL::LOG_Debug, "Progress... %f\n", static_cast<double>(fPercent));
}

void ProgressC::SetStatus(const int& nStatus)
{
    UTL_LOG(UTL::LOG_Debug, "Progress status: %i\n", nStatus);
}

void ProgressStepC::SetTotal(const int& nTotal)
{
    m_nTotal = nTotal;
    m_fLastReported = 0.0f;
}

bool ProgressStepC::Step(int nSteps)
{
    m_nDone += nSteps;
    return Report();
}

bool ProgressStepC::SetDone(const int& nDone)
{
    m_nDone = nDone;
    return Report();
}

bool ProgressStepC::Report()
{
    const float fPercent =
        m_nTotal == 0 ? 0.0f : static_cast<float>(m_nDone) * 100.0f / static_cast<float>(m_nTotal);
    // The step must be exceeded: with a total of 200, 10 done (5 %) stays silent, while 11 (5.5 %)
    // is passed on and the next must top 10.5 %.
    if (fPercent > m_fLastReported + 5.0f)
    {
        m_pProgress->SetProgress(fPercent);
        m_fLastReported = fPercent;
    }
    return !m_pProgress->IsCancelled();
}
} // namespace CNV
