/*
 * Turns a work position into a percentage of the total, passes it to the progress display only
 * after a large enough advance, and answers whether the work may go on.
 */
#include "CNV_ProgressReporter.h"

#include "CNV_Progress.h"

namespace CNV
{
namespace
{
constexpr float STEP_PERCENT = 2.0f;
} // namespace

void ProgressReporterC::SetTotal(uint64_t ullTotal)
{
    m_ullTotal = ullTotal;
    m_fShown = 0.0f;
}

bool ProgressReporterC::Report(uint64_t ullPosition)
{
    m_ullPosition = ullPosition;
    // A total of zero gives 0 percent instead of a division by zero.
    const float fPercent =
        m_ullTotal == 0 ? 0.0f : static_cast<float>(static_cast<double>(m_ullPosition) * 100.0 / static_cast<double>(m_ullTotal));
    if (m_poProgress == nullptr)
    {
        return true;
    }
    // From 0 shown, 2.0 is held back and 2.5 goes out; the next has to exceed 4.5.
    if (fPercent > m_fShown + STEP_PERCENT)
    {
        m_poProgress->SetProgress(fPercent);
        m_fShown = fPercent;
    }
    return !m_poProgress->IsCancelled();
}
} // namespace CNV
