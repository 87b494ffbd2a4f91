/*
 * Holds one process-wide flag, off at start.
 */
#include "ABL/ShowDtm.h"

namespace ABL
{
namespace
{
bool s_bShowDtm = false;
}

bool GetShowDtm()
{
    return s_bShowDtm;
}

void SetShowDtm(bool bShow)
{
    s_bShowDtm = bShow;
}
} // namespace ABL
