#include "DDN_OffsetLineController.h"

#include "DDN_Model.h"
#include "DDN_OffsetLineInputDlg.h"
#include "DDN_OffsetLineTabController.h"

#include "UTL/Report.h"

namespace DDN
{
OffsetLineControllerC::OffsetLineControllerC(DMDataNewModelC* poModel)
{
    if (!SetModel(poModel))
        UTL_ASSERT_TEXT("SetModel(pModel)");
    if (!AddDialog(OffsetLineTabControllerC::DLG_INPUT_TAB, new OffsetLineInputDialogC(poModel), true))
        UTL_ASSERT_TEXT("AddDialog(OffsetLineTabControllerC::DLG_INPUT_TAB, new OffsetLineInputDialogC(pModel), true)");
}

// Pages are marked by the second flag wherever a tabbed controller holds them.
bool OffsetLineControllerC::TestControllerFlags(unsigned long ulFlags) const { return (ulFlags & CF_Page) != 0; }
} // namespace DDN
