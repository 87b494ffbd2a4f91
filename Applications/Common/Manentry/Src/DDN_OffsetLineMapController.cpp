#include "DDN_OffsetLineMapController.h"

#include "UTL/Report.h"

namespace DDN
{
OffsetLineMapControllerC::OffsetLineMapControllerC(long lDialogId, GUI::BaseDialogC* poDialog)
{
    if (!AddDialog(lDialogId, poDialog, true))
        UTL_ASSERT_TEXT("AddDialog(lDialogId, poDialog, true)");
}

// Pages are marked by the second flag wherever a tabbed controller holds them.
bool OffsetLineMapControllerC::TestControllerFlags(unsigned long ulFlags) const { return (ulFlags & CF_Page) != 0; }
} // namespace DDN
