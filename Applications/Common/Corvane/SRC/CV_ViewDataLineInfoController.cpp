/*
 * Hosts a single dialog, built in the constructor around the given model and registered under id
 * 1; a refused dialog is reported and construction still completes.
 */
#include "CV_ViewDataLineInfoController.h"

#include "CV_ViewDataLineInfoDialog.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr long DLG_LineInfo = 1;
}

ViewDataLineInfoControllerC::ViewDataLineInfoControllerC(ViewDataModelC* poModel)
{
    if (!AddDialog(DLG_LineInfo, new ViewDataLineInfoDialogC(poModel), true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_LineInfo, pDialog, true)");
    }
}

ViewDataLineInfoControllerC::~ViewDataLineInfoControllerC() = default;
} // namespace CV
