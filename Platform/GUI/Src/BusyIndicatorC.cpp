/*
 * Counts the shown indicators in one shared counter, so with nested ones IsBusy stays true until
 * the last is destroyed.
 */
#include "GUI/BusyIndicatorC.h"

namespace GUI
{
namespace
{
int s_nBusyCount = 0;
}

BusyIndicatorC::BusyIndicatorC(bool bShow) : m_bShown(bShow)
{
    if (m_bShown)
    {
        ++s_nBusyCount;
    }
}

BusyIndicatorC::~BusyIndicatorC()
{
    if (m_bShown)
    {
        --s_nBusyCount;
    }
}

bool BusyIndicatorC::IsBusy()
{
    return s_nBusyCount > 0;
}
} // namespace GUI
