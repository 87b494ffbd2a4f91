/*
 * Passes a caller's model and dialog to the controller base, model first. If either is refused,
 * that is reported and construction still runs to its end.
 */
#include "CV_CogoDumbController.h"

#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
CogoDumbControllerC::CogoDumbControllerC(GUI::ModelC* poModel, long lDialogId, GUI::BaseDialogC* poDialog)
{
    SetApplType(ODM::DbApplicationC::AT_Corvane);
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    if (!AddDialog(lDialogId, poDialog, true))
    {
        UTL_ASSERT_TEXT("AddDialog(lDialogId, poDialog, true)");
    }
}

CogoDumbControllerC::~CogoDumbControllerC() = default;
} // namespace CV
