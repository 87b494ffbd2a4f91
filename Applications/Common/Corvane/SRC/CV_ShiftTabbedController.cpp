/*
 * Brackets the shift pages between a saved and a restored state of the selected task. The
 * constructor has the active wizard model save its task data, and OnControllerDeactivated has it
 * restored when the screen is left with ESC. Setup chooses the pages by the active set-out method.
 * F1 runs the pages' own checks and closes with EC_KEY_CONT only if none fails, and that exit code
 * is what lets the deactivation handler record the centreline. The model is fetched again from the
 * configuration singleton at each step, so each step handles its absence itself.
 */
#include "CV_ShiftTabbedController.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_ControllerIds.h"
#include "CV_Layer.h"
#include "CV_ObjectWizardModel.h"
#include "CV_ShiftHorizController.h"
#include "CV_ShiftHorizDialog.h"
#include "CV_ShiftVertController.h"
#include "CV_ShiftVertDialog.h"
#include "GUI/TabbedDialogC.h"
#include "KRT/StringlineC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long TT_HORIZ_SHIFT_TOK = 619;
constexpr unsigned long TT_VERT_SHIFT_TOK = 620;
// The vertical page's controller and dialog each declare this id again for themselves, so a change
// here has to be made there too.
constexpr long METHOD_CheckDtm = 507;

long ActiveMethod()
{
    return ConfigContainerC::Instance()->GetActiveSetoutMethodId();
}

// The layer methods and the DTM check stake heights only.
bool ShiftsHeightsOnly()
{
    // An id that is not listed gets both pages: 6 drops the horizontal page, 5 keeps it.
    const long lMethod = ActiveMethod();
    return lMethod == 6 || lMethod == 506 || lMethod == METHOD_CheckDtm;
}

// A page that cannot be added is only reported; Setup carries on with the rest.
void AddShiftPage(GUI::TabbedControllerC& oTabs, GUI::ControllerC* poPage, unsigned long ulTitleToken)
{
    if (!oTabs.AddPage(poPage, StringC(ODM::DbApplicationC::AT_Corvane, ulTitleToken)))
    {
        UTL_ASSERT_TEXT("AddPage(poController, StringC(ODM::DbApplicationC::AT_Corvane, tokTitle))");
    }
}

// The shift range was set along the selected layer's centreline: the define controller
// drops it when the task is later staked along another one.
void RecordShiftCentreline(ObjectWizardModelC& oModel)
{
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    oModel.GetSelectedLayer(spLayer);
    // The cast gives null both for no selected layer and for a layer that is not a road layer, so
    // either case leaves the recorded id as it was.
    const auto* poRoadLayer = dynamic_cast<const RoadLayerC*>(spLayer.Get());
    if (poRoadLayer == nullptr)
    {
        return;
    }
    // A road layer without a centreline also keeps the id recorded before.
    if (const GMP::RefCountPtrC<KRT::StringlineC> spCentreline = poRoadLayer->GetCentreline())
    {
        oModel.SetShiftCentrelineId(spCentreline->GetUniqueId());
    }
}
} // namespace

ShiftTabbedControllerC::ShiftTabbedControllerC()
{
    SetApplType(ODM::DbApplicationC::AT_Corvane);
    if (ObjectWizardModelC* poModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel())
    {
        // The save has to come before Setup and the page edits, because both write into the same
        // task.
        poModel->SaveTaskData();
    }
    else
    {
        UTL_ASSERT_TEXT("poModel");
    }
    SetTitle(GetPanelTitle(DLG_Shift));
    if (GUI::TabbedDialogC* poTabs = GetTabbedDialog())
    {
        poTabs->SetTitle(GetTitle());
    }
    GUI::FKeyDef vFKey;
    UTL_VERIFY(vFKey.strLable.LoadTxt(0, K_CONT_TOK));
    SetFunctionKey(GUI::FKEY_F1, vFKey);
}

ShiftTabbedControllerC::~ShiftTabbedControllerC() = default;

GUI::ControllerC* ShiftTabbedControllerC::CreateHorizShiftController()
{
    return new ShiftHorizControllerC(new ShiftHorizDialogC(), DLG_ShiftHoriz);
}

GUI::ControllerC* ShiftTabbedControllerC::CreateVertShiftController()
{
    return new ShiftVertControllerC(new ShiftVertDialogC(), DLG_ShiftVert);
}

// The create calls are virtual and belong here, not in the constructor, where an override in a
// derived class would not be reached yet.
void ShiftTabbedControllerC::Setup()
{
    if (ShiftsHeightsOnly())
    {
        if (ObjectWizardModelC* poModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel())
        {
            // With no horizontal page the user could not switch off a shift left on under another
            // method, and ShiftedLineC would go on applying it.
            poModel->SetApplyShiftHoriz(false);
        }
        else
        {
            UTL_ASSERT_TEXT("poModel");
        }
    }
    else
    {
        AddShiftPage(*this, CreateHorizShiftController(), TT_HORIZ_SHIFT_TOK);
    }
    AddShiftPage(*this, CreateVertShiftController(), TT_VERT_SHIFT_TOK);
    GUI::TabbedControllerC::Setup();
}

void ShiftTabbedControllerC::OnF1Pressed()
{
    GUI::TabbedDialogC* poTabs = GetTabbedDialog();
    if (poTabs == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    for (short nPage = 0; nPage < poTabs->GetPageCount(); ++nPage)
    {
        auto* poPage = dynamic_cast<ShiftBaseControllerC*>(GetPageController(nPage));
        // The first failing page is brought to the front and ends the loop, so the screen stays
        // open and later pages are not checked yet. A page of another controller type is passed
        // over.
        if (poPage != nullptr && !poPage->CheckShiftData())
        {
            poTabs->SetActivePage(nPage);
            return;
        }
    }
    if (!Close(EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}

void ShiftTabbedControllerC::OnControllerDeactivated(long lExitCode)
{
    GUI::TabbedControllerC::OnControllerDeactivated(lExitCode);
    ObjectWizardModelC* poModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // CONT under the DTM check takes neither branch: the edits stay and no centreline is recorded,
    // as that shift has no range along a line.
    if (lExitCode == EC_KEY_CONT && ActiveMethod() != METHOD_CheckDtm)
    {
        RecordShiftCentreline(*poModel);
    }
    else if (lExitCode == EC_KEY_ESC)
    {
        poModel->RestoreTaskData();
    }
}
} // namespace CV
