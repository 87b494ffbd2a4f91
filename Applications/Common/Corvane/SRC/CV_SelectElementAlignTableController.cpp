/*
 * Sets up the page in its constructor: application type, page mark and model come first, then the
 * dialog, which works on the same model as the controller.
 */
#include "CV_SelectElementAlignTableController.h"

#include "CV_SelectElementAlignTableDlg.h"
#include "CV_SelectElementModel.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
SelectElementAlignTableControllerC::SelectElementAlignTableControllerC(SelectElementModelC* poModel)
{
    SetApplType(ODM::DbApplicationC::AT_Corvane);
    MarkAsPage();
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    // The number given here is the one the dialog also sets for itself.
    if (!AddDialog(SelectElementAlignTableDlgC::DLG_SelectElementAlign, new SelectElementAlignTableDlgC(poModel), true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_SelectElementAlign, new SelectElementAlignTableDlgC(poModel), true)");
    }
}

SelectElementAlignTableControllerC::~SelectElementAlignTableControllerC() = default;
} // namespace CV
