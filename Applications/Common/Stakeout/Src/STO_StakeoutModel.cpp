/*
 * Decides whether the staked point misses its design height or position by more than the
 * configured limits. A missing configuration, a disabled check or an invalid difference counts as
 * within them.
 */
#include "STO_StakeoutModel.h"

#include "STO_ConfigModel.h"

#include <cmath>

namespace STO
{
bool StakeoutModelC::IsHtLimitExceeded()
{
    const ConfigModelC* poConfig = GetConfigModel();
    if (poConfig == nullptr || poConfig->GetHtCheck() != YES || !GetDeltaHeight().IsValid())
    {
        return false;
    }
    // Only the size counts: with a limit of 0.05, -0.06 exceeds it.
    return std::fabs(GetDeltaHeight().GetValue()) > poConfig->GetHtLimit();
}

bool StakeoutModelC::IsPosLimitExceeded(bool)
{
    const ConfigModelC* poConfig = GetConfigModel();
    if (poConfig == nullptr || poConfig->GetDtmUse() == 1 || poConfig->GetPosCheck() != YES)
    {
        return false;
    }
    const DeltaValueC oDelta2d = GetDelta2d();
    return oDelta2d.IsValid() && std::fabs(oDelta2d.GetValue()) > poConfig->GetPosLimit();
}
} // namespace STO
