/*
 * Keeps the thread count and the absolute accuracy as process-wide atomics. Each setter asks
 * KitFault::Due first and drops the new value when a simulated answer is due; the getters read
 * directly.
 */
#include "MscKernel/KitSettings.h"
#include "MscKernel/KitFault.h"

#include <atomic>

namespace MscKernel::General
{
namespace
{
std::atomic<int> g_nParallel{1};
std::atomic<double> g_dAccuracy{1e-6};
} // namespace

void ThreadParallel::MscThreadFunc::SetNbParallel(int nThreads)
{
    int nResult = 0;
    if (!Testing::KitFault::Due("SetNbParallel", nResult))
    {
        // Counts below 1, such as 0 or -4, are stored as 1.
        g_nParallel = nThreads < 1 ? 1 : nThreads;
    }
}
int ThreadParallel::MscThreadFunc::GetNbParallel() { return g_nParallel; }
void Util1::AbsoluteAccuracySet(double dAccuracy)
{
    int nResult = 0;
    if (!Testing::KitFault::Due("AbsoluteAccuracySet", nResult))
    {
        g_dAccuracy = dAccuracy;
    }
}
double Util1::AbsoluteAccuracyGet() { return g_dAccuracy; }
} // namespace MscKernel::General
