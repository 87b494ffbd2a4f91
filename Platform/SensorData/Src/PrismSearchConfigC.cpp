#include "TPI/PrismSearchConfigC.h"

namespace TPI
{
namespace
{
int& CurrentViewMode()
{
    static int s_nMode = 0;
    return s_nMode;
}
} // namespace

bool PrismSearchConfigC::Get()
{
    m_nTargetViewMode = CurrentViewMode();
    return true;
}

bool PrismSearchConfigC::Activate() const
{
    CurrentViewMode() = m_nTargetViewMode;
    return true;
}

bool PrismSearchConfigC::SetTargetViewMode(int nMode)
{
    if (nMode < 0 || nMode > 1)
    {
        return false;
    }
    m_nTargetViewMode = nMode;
    return true;
}

void PrismSearchConfigC::ResetCurrent()
{
    CurrentViewMode() = 0;
}
} // namespace TPI
