/*
 * Finds a display mask's name by its zero-based index and provides one shared subject for display
 * mask notifications.
 */
#include "ABL/DisplayMaskName.h"

#include "ABL/SystemStateC.h"

namespace ABL
{
bool GetDisplayMaskName(unsigned short usIndex, short /*nFlags*/, StringC& strName, long /*lApplType*/)
{
    const std::vector<StringC>& vstrMasks = SystemStateC::Instance()->GetDisplayMasks();
    if (usIndex >= vstrMasks.size())
    {
        // A bad index also clears the caller's old text.
        strName.Empty();
        return false;
    }
    strName = vstrMasks[usIndex];
    return true;
}

OBS::SubjectC& GetDisplayMaskNotifier()
{
    static OBS::SubjectC s_oNotifier;
    return s_oNotifier;
}
} // namespace ABL
