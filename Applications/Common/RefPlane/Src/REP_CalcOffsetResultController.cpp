/*
 * Puts the comparison's result dialog into a controller; a null model is reported and leaves the
 * controller without its page, because the dialog uses the model while it is being constructed.
 */
#include "REP_CalcOffsetResultController.h"

#include "REP_CalcOffsetResultDialog.h"
#include "UTL/Report.h"

namespace REP
{
CalcOffsetResultControllerC::CalcOffsetResultControllerC(RefPlaneModelC* poModel)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("CalcOffsetResultControllerC::SetModel(poModel)");
        return;
    }
    if (!AddDialog(DLG_CalcOffsetResult, new CalcOffsetResultDialogC(poModel), true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_CalcOffsetResult, new CalcOffsetResultDialogC(poRefPlaneModel), true)");
    }
}
} // namespace REP
