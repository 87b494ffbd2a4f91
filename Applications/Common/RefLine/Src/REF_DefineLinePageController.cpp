/*
 * Registers the page's dialog with the controller under the given id, reports a failed
 * registration, and answers true just for the exact flag value CF_Page.
 */
#include "REF_DefineLinePageController.h"

#include "UTL/Report.h"

namespace REF
{
DefineLinePageControllerC::DefineLinePageControllerC(long lDialogId, GUI::BaseDialogC* poDialog)
{
    if (!AddDialog(lDialogId, poDialog, true))
    {
        UTL_ASSERT_TEXT("AddDialog(lDialogId, poDialog, true)");
    }
}

bool DefineLinePageControllerC::TestControllerFlags(unsigned long ulFlags) const
{
    return ulFlags == CF_Page;
}
} // namespace REF
