/*
 * Opens the shifts, settings and cut-sheet pages on behalf of whichever controller owns them. Each
 * function looks under the owner's id for a controller, creates one if needed and then makes it
 * the active one.
 */
#include "REF_DefinitionKeys.h"

#include "REF_ConfigModel.h"
#include "REF_DefineShiftsController.h"
#include "REF_RefLineAppl.h"
#include "REF_RefLineModel.h"
#include "SAO_CutSheetTabbedController.h"
#include "SAO_SaoModel.h"

#include "GUI/ControllerC.h"
#include "UTL/Report.h"

namespace REF
{
// bWithRotation counts only when the page is created. A later call with the same id gets the kept
// page as it was first built, so an owner that wants both forms needs two ids.
void OpenShifts(GUI::ControllerC& oOwner, long lCtrlId, RefLineModelC* poModel, bool bWithRotation)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (oOwner.GetController(lCtrlId) == nullptr &&
        !oOwner.AddController(lCtrlId, new DefineShiftsControllerC(poModel, bWithRotation), false))
    {
        UTL_ASSERT_TEXT("AddController(CTL_Shifts, poShiftsController, false)");
    }
    if (!oOwner.SetActiveController(lCtrlId, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_Shifts, true)");
    }
}

void OpenConfig(GUI::ControllerC& oOwner, long lCtrlId, RefLineApplC* poApplication, const RefLineModelC* poModel)
{
    if (oOwner.GetController(lCtrlId) == nullptr)
    {
        ConfigModelC* poConfigModel = poModel == nullptr ? nullptr : poModel->GetConfigModel();
        // The application and the settings model are needed only to build the page; a controller
        // still registered is activated without them.
        if (poApplication == nullptr || poConfigModel == nullptr)
        {
            UTL_ASSERT_TEXT("0 != poRefApp");
            return;
        }
        if (!oOwner.AddController(lCtrlId,
                                  poApplication->CreateConfigController(&oOwner, poConfigModel->GetModelBase(), 0),
                                  false))
        {
            UTL_ASSERT_TEXT("AddController(CTL_Config, poConfigController, false)");
        }
    }
    if (!oOwner.SetActiveController(lCtrlId, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_Config, true)");
    }
}

void OpenCutSheet(GUI::ControllerC& oOwner, long lCtrlId, RefLineModelC* poModel, const StringC& strLineName)
{
    SAO::SaoModelC* poSaoModel = poModel == nullptr ? nullptr : poModel->GetSaoModel();
    if (poSaoModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The name is set and saved first, so that the model already carries the new line when
    // UpdateList runs.
    poSaoModel->SetLineName(strLineName);
    poSaoModel->SaveSettings();
    auto* poCutSheet = dynamic_cast<SAO::SaoCutSheetTabbedControllerC*>(oOwner.GetController(lCtrlId));
    // The cast gives null when nothing is registered under the id and also when the controller
    // there is of another type; both cases lead to a new cut sheet.
    if (poCutSheet == nullptr)
    {
        poCutSheet = new SAO::SaoCutSheetTabbedControllerC(poModel);
        if (!oOwner.AddController(lCtrlId, poCutSheet, false))
        {
            UTL_ASSERT_TEXT("AddController(CTL_CutSheet, pCtrl)");
            return;
        }
    }
    // Done for a kept page as well, whose list may stem from an earlier line.
    poCutSheet->UpdateList(true);
    if (!oOwner.SetActiveController(lCtrlId, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_CutSheet, true)");
    }
}
} // namespace REF
