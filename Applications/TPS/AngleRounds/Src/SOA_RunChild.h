#pragma once
#include "GUI/AppBaseC.h"
#include "UTL/Report.h"

namespace SOA
{
// A child of the controller tree run: the one registered under the id, else a new one of
// fnMake registered first; false (reported) when it cannot be made active.
template <typename MakeT> bool RunChild(GUI::AppBaseC& oParent, long lId, MakeT fnMake)
{
    if (oParent.GetController(lId) == nullptr && !oParent.AddController(lId, fnMake(), false))
    {
        UTL_ASSERT_TEXT("AddController(lId, pController, false)");
    }
    if (!oParent.SetActiveController(lId, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(lId, true)");
        return false;
    }
    return true;
}
} // namespace SOA
