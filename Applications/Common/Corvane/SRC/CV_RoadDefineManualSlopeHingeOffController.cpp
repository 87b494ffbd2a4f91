/*
 * Sets up the controller that presents the hinge-offset dialog as a page: the dialog gets its
 * number and, if it is a model handler, the selection model before it is added under that number.
 */
#include "CV_RoadDefineManualSlopeHingeOffController.h"

#include "CV_ControllerIds.h"
#include "GUI/BaseDialogC.h"
#include "GUI/ModelHandlerC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
RoadDefineManualSlopeHingeOffControllerC::RoadDefineManualSlopeHingeOffControllerC(GUI::ModelC* poSelectionModel,
                                                                                   GUI::BaseDialogC* pDialog)
{
    SetApplType(ODM::DbApplicationC::AT_Corvane);
    if (pDialog != nullptr)
    {
        pDialog->SetDialogNumber(DLG_DefineManualSlopeHingeOff);
        if (auto* poHandler = dynamic_cast<GUI::ModelHandlerC*>(pDialog))
        {
            poHandler->SetModel(poSelectionModel);
        }
    }
    // A refused dialog is only reported: construction goes on and the controller still becomes a
    // page.
    if (!AddDialog(DLG_DefineManualSlopeHingeOff, pDialog, true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_DefineManualSlopeHingeOff, pDialog, true)");
    }
    MarkAsPage();
}

RoadDefineManualSlopeHingeOffControllerC::~RoadDefineManualSlopeHingeOffControllerC() = default;
} // namespace CV
