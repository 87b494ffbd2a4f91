/*
 * Sets up the lines page: it marks the controller as a page, gives it the model and adds the one
 * dialog on the same model. A refusal of either step is reported, and construction goes on.
 */
#include "CV_SelectElementLineTableController.h"

#include "CV_SelectElementLineTableDlg.h"
#include "CV_SelectElementModel.h"
#include "UTL/Report.h"

namespace CV
{
SelectElementLineTableControllerC::SelectElementLineTableControllerC(SelectElementModelC* poModel)
{
    MarkAsPage();
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    if (!AddDialog(SelectElementLineTableDlgC::DLG_SelectElementLine, new SelectElementLineTableDlgC(poModel), true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_SelectElementLine, new SelectElementLineTableDlgC(poModel), true)");
    }
}

SelectElementLineTableControllerC::~SelectElementLineTableControllerC() = default;
} // namespace CV
