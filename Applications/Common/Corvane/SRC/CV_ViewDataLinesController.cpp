/*
 * Builds the lines page by registering its one dialog under id 2 with the base controller,
 * asserting when AddDialog turns it down.
 */
#include "CV_ViewDataLinesController.h"

#include "CV_ViewDataLinesDialog.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr long DLG_Lines = 2;
}

ViewDataLinesControllerC::ViewDataLinesControllerC(ViewDataModelC* poModel)
{
    if (!AddDialog(DLG_Lines, new ViewDataLinesDialogC(poModel), true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_Lines, pDialog, true)");
    }
}

ViewDataLinesControllerC::~ViewDataLinesControllerC() = default;
} // namespace CV
