#include "DDN_ExtendLinePageController.h"

#include "DDN_ExtendLineDlg.h"
#include "DDN_Model.h"

#include "UTL/Report.h"

namespace DDN
{
ExtendLinePageControllerC::ExtendLinePageControllerC(GUI::ApplicationC* poApplication, DMDataNewModelC* poModel)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("poDMDataNewModel != 0");
        return;
    }
    if (!SetModel(poModel))
        UTL_ASSERT_TEXT("SetModel(poDMDataNewModel)");
    if (poApplication == nullptr)
        UTL_ASSERT_TEXT("poApplication != 0");
    if (!AddDialog(DLG_Input, new ExtendLineDlgC(poModel), true))
        UTL_ASSERT_TEXT("AddDialog(1, poDialog, true)");
}

ExtendLineDlgC* ExtendLinePageControllerC::GetPageDialog() const
{
    return dynamic_cast<ExtendLineDlgC*>(GetDialog(DLG_Input));
}

long ExtendLinePageControllerC::CheckInput(GUI::BaseCtrlC** ppoFocus)
{
    *ppoFocus = nullptr;
    ExtendLineDlgC* poDialog = GetPageDialog();
    return poDialog == nullptr ? ExtendLineDlgC::CHK_NoEndPoint : poDialog->CheckInput(ppoFocus);
}

// Pages are marked by the second flag wherever a tabbed controller holds them.
bool ExtendLinePageControllerC::TestControllerFlags(unsigned long ulFlags) const { return (ulFlags & CF_Page) != 0; }
} // namespace DDN
