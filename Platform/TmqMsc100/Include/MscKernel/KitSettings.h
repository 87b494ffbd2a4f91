#pragma once
#include "MscKernel/KitApi.h"

namespace MscKernel::General
{
namespace ThreadParallel
{
// The number of threads the kit's parallel steps may use (process-wide).
class MSC_KIT_API MscThreadFunc
{
public:
    static void SetNbParallel(int nThreads);
    static int GetNbParallel();
};
} // namespace ThreadParallel

namespace Util1
{
// The kit's coincidence distance: points closer than this are one point to it.
MSC_KIT_API void AbsoluteAccuracySet(double dAccuracy);
MSC_KIT_API double AbsoluteAccuracyGet();
} // namespace Util1
} // namespace MscKernel::General
