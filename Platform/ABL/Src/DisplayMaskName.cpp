#include "ABL/DisplayMaskName.h"

#include "ABL/SystemStateC.h"

namespace ABL
{
bool GetDisplayMaskName(unsigned short usIndex, short /*nFlags*/, StringC& strName, long /*lApplType*/)
{
    const std::vector<StringC>& vstrMasks = SystemStateC::Instance()->GetDisplayMasks();
    if (usIndex >= vstrMasks.size())
    {
        strName.Empty();
        return false;
    }
    strName = vstrMasks[usIndex];
    return true;
}
} // namespace ABL
