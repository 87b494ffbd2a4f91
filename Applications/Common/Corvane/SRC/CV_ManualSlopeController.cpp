/*
 * Runs the manual slope dialog and applies its input to the active set-out. Setup creates one
 * selection model and shares it with the dialog, whose notifications arrive through Execute. A
 * notification from the segment control opens the line selection as a child controller on the same
 * model. When that child closes with the continue code, the chosen pair of lines is copied to the
 * active object wizard model and the dialog's segment fields are updated. F1 stores the input and
 * has the set-out method recompute; F2 opens the configuration.
 */
#include "CV_ManualSlopeController.h"

#include "CV_ConfigContainer.h"
#include "CV_ControllerIds.h"
#include "CV_ExtraMenuCommandFactory.h"
#include "CV_ManualSlopeDlg.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadConfigController.h"
#include "CV_SelectElementModel.h"
#include "CV_SelectElementTabbedController.h"
#include "CV_SetoutCodes.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long K_CONF_TOK = 5116;
constexpr long EVT_NOTIFY_LIST = 4;

void DefineKey(GUI::FunctionKeyI& oKeys, unsigned short unIndex, unsigned long ulToken)
{
    GUI::FKeyDef vFKey;
    UTL_VERIFY(vFKey.strLable.LoadTxt(0, ulToken));
    oKeys.SetFunctionKey(unIndex, vFKey);
}
} // namespace

ManualSlopeControllerC::ManualSlopeControllerC() = default;

ManualSlopeControllerC::~ManualSlopeControllerC() = default;

// Gives null when no model is set or it is of another type, so callers test the result.
SelectElementModelC* ManualSlopeControllerC::GetSelectModel() const
{
    return dynamic_cast<SelectElementModelC*>(GetModel());
}

void ManualSlopeControllerC::Setup()
{
    auto* poModel = new SelectElementModelC();
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    auto* pDlg = new ManualSlopeDlgC(poModel);
    pDlg->GetNotifier().Attach(this);
    if (!AddDialog(ManualSlopeDlgC::DLG_ManualSlope, pDlg, true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_ManualSlope, pDlg, true)");
    }
    if (!AddController(CTL_ID_CONFIGURATION, new RoadConfigControllerC(), false))
    {
        UTL_ASSERT_TEXT("AddController(CTL_ID_CONFIGURATION, new RoadConfigControllerC(), false)");
    }
    // Index 0 labels F1, which continues, and index 1 labels F2, which opens the configuration.
    DefineKey(*this, 0, K_CONT_TOK);
    DefineKey(*this, 1, K_CONF_TOK);
    GUI::ControllerC::Setup();
}

void ManualSlopeControllerC::OnF1Pressed()
{
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    SetoutModelC* poSetoutModel = poContainer->GetActiveSetoutModel();
    SetoutMethodI* poMethod = poContainer->GetActiveSetoutMethod();
    // Without an active set-out model and method nothing is stored and the controller stays open.
    if (poSetoutModel == nullptr || poMethod == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (GUI::BaseDialogC* poDlg = GetDialog(ManualSlopeDlgC::DLG_ManualSlope))
    {
        // The order matters: the dialog's input and both flags must be in place before
        // CMD_RECOMPUTE, or the method would compute from the former state.
        poDlg->StoreCtrls();
        poSetoutModel->SetBool(MVI_ApplyDefHng, true);
        poSetoutModel->SetBool(MVI_SlpMan, true);
        poMethod->OnCommand(CMD_RECOMPUTE, 0);
    }
    if (!Close(EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}

void ManualSlopeControllerC::OnF2Pressed()
{
    if (!SetActiveController(CTL_ID_CONFIGURATION, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_ID_CONFIGURATION, true)");
    }
}

void ManualSlopeControllerC::Execute(long lEventId, long lArgument)
{
    OnDialogNotification(lEventId, lArgument);
}

void ManualSlopeControllerC::OnDialogNotification(long lEventId, long lCtrlId)
{
    SelectElementModelC* poModel = GetSelectModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Only the left segment control opens the selection; a notification from CTRL_SegmentRight
    // ends here.
    if (lEventId != EVT_NOTIFY_LIST || lCtrlId != ManualSlopeDlgC::CTRL_Segment)
    {
        return;
    }
    // Set before the selection controller is built on this model. TakeSelectedSegment sets the
    // type back to SELTYPE_Slope.
    poModel->SetActiveSelectionType(SELTYPE_XSlope);
    // The controller is created anew for each selection, which works because
    // OnActiveControllerClosed removes it after use.
    if (!AddController(CTL_ID_SELECT_LFT_LINE_RELATIVE_SLOPE, new SelectElementTabbedControllerC(poModel)))
    {
        UTL_ASSERT_TEXT("AddController(CTL_ID_SELECT_LFT_LINE_RELATIVE_SLOPE, new SelectElementTabbedControllerC(poModel))");
        return;
    }
    if (!SetActiveController(CTL_ID_SELECT_LFT_LINE_RELATIVE_SLOPE, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_ID_SELECT_LFT_LINE_RELATIVE_SLOPE, true)");
    }
}

void ManualSlopeControllerC::TakeSelectedSegment()
{
    ObjectWizardModelC* poObjWizModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    SelectElementModelC* poModel = GetSelectModel();
    if (poObjWizModel == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ElementIdentityC oLeft;
    ElementIdentityC oRight;
    poModel->GetSelectedLineId(oLeft, ObjectWizardModelC::LINE_LftXSlope);
    poModel->GetSelectedLineId(oRight, ObjectWizardModelC::LINE_RgtXSlope);
    // The pair is taken as a whole or not at all. If only the left line is valid, the wizard model
    // keeps both of its former lines, so a new left line is never paired with an old right one.
    if (oLeft.IsValid() && oRight.IsValid())
    {
        poObjWizModel->SetSelectedLine(oLeft, ObjectWizardModelC::LINE_LftXSlope);
        poObjWizModel->SetSelectedLine(oRight, ObjectWizardModelC::LINE_RgtXSlope);
    }
    if (auto* pManualSlopeDlg = dynamic_cast<ManualSlopeDlgC*>(GetDialog(ManualSlopeDlgC::DLG_ManualSlope)))
    {
        pManualSlopeDlg->UpdateCtrl(ManualSlopeDlgC::CTRL_Segment);
        pManualSlopeDlg->UpdateCtrl(ManualSlopeDlgC::CTRL_SegmentRight);
    }
    else
    {
        UTL_ASSERT_TEXT("pManualSlopeDlg");
    }
    poModel->SetActiveSelectionType(SELTYPE_Slope);
}

void ManualSlopeControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    // The selection is read before the child is removed below. Any other exit code leaves the
    // wizard model's lines unchanged.
    if (lCtrlId == CTL_ID_SELECT_LFT_LINE_RELATIVE_SLOPE && lExitCode == EC_KEY_CONT)
    {
        TakeSelectedSegment();
    }
    // The configuration stays, so that F2 opens it again.
    if (lCtrlId != CTL_ID_CONFIGURATION)
    {
        RemoveController(lCtrlId);
    }
    // The page is activated again only if this controller is itself still active after the child
    // has closed.
    if (IsActive())
    {
        OnControllerActivated();
    }
}

// Ties the controller type to the id XC_ManualSlope through the template arguments; the base does
// all the work.
class ManualSlopeFactoryC : public ExtrasControllerFactoryC<ManualSlopeControllerC, XC_ManualSlope>
{
};

namespace
{
// Has internal linkage, so no other source file can name it; its effect comes from being
// constructed during static initialisation.
ManualSlopeFactoryC s_oManualSlopeFactory;
} // namespace
} // namespace CV
