/*
 * Runs the reference shift as one controller around one shared model: the dialog and the map edit
 * the ReferenceShiftModelC, and F1 carries its values into the active set-out model and lets the
 * active set-out method recompute. This controller writes to the set-out model only on F1, so
 * leaving in another way keeps the set-out model's shift items as they were. The map is a second
 * controller on the same model, which is why its closing needs no more than a refresh of the
 * dialog.
 */
#include "CV_ReferenceShiftController.h"

#include "CV_ConfigContainer.h"
#include "CV_ControllerIds.h"
#include "CV_Crosssection.h"
#include "CV_ExtraMenuCommandFactory.h"
#include "CV_ReferenceShiftDlg.h"
#include "CV_ReferenceShiftMapController.h"
#include "CV_ReferenceShiftModel.h"
#include "CV_SetoutCodes.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "KRT/Types.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long K_CONT_TOK = 5459;
// The codes written to MVI_RefShfSid. They are separate from the KRT::BAS_ values of dialog and
// model, so F1 has to translate the mode.
constexpr long ROAD_SHIFT_PLUMB = 1;
constexpr long ROAD_SHIFT_PERPENDICULAR = 0;
} // namespace

ReferenceShiftControllerC::ReferenceShiftControllerC()
{
    if (!SetModel(new ReferenceShiftModelC()))
    {
        UTL_ASSERT_TEXT("ReferenceShiftControllerC::SetModel(new ReferenceShiftModelC())");
    }
}

ReferenceShiftControllerC::~ReferenceShiftControllerC() = default;

void ReferenceShiftControllerC::Setup()
{
    auto* poDlg = new ReferenceShiftDlgC(this);
    if (!poDlg->SetModel(GetModel()))
    {
        UTL_ASSERT_TEXT("poDlg->SetModel(GetModel())");
    }
    if (!AddDialog(ReferenceShiftDlgC::DLG_EX_RefShift, poDlg, true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_EX_RefShift, poDlg, true)");
    }
    GUI::FKeyDef vFKey;
    UTL_VERIFY(vFKey.strLable.LoadTxt(0, K_CONT_TOK));
    SetFunctionKey(GUI::FKEY_F1, vFKey);
    GUI::ControllerC::Setup();
}

void ReferenceShiftControllerC::OnF1Pressed()
{
    // Mode and distance reach the model only through StoreCtrls, while the switch and the segment
    // are passed on as they change. Without this call F1 would write the mode and distance of the
    // last store.
    if (GUI::BaseDialogC* poDlg = GetDialog(ReferenceShiftDlgC::DLG_EX_RefShift))
    {
        poDlg->StoreCtrls();
    }
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    const auto* poModel = dynamic_cast<const ReferenceShiftModelC*>(GetModel());
    SetoutModelC* poSetoutModel = poContainer->GetActiveSetoutModel();
    SetoutMethodI* poMethod = poContainer->GetActiveSetoutMethod();
    // With no active set-out model or method nothing is written, but the controller still closes
    // below.
    if (poModel != nullptr && poSetoutModel != nullptr && poMethod != nullptr)
    {
        if (poModel->IsShiftOn())
        {
            poSetoutModel->SetBool(MVI_ApplyRefShf, true);
            poSetoutModel->SetDouble(MVI_RefShfVal, poModel->GetShiftDistance());
            poSetoutModel->SetLong(MVI_RefShfIdLft, static_cast<long>(poModel->GetLeftUniqueId()));
            poSetoutModel->SetLong(MVI_RefShfIdRgt, static_cast<long>(poModel->GetRightUniqueId()));
            poSetoutModel->SetLong(MVI_RefShfSid,
                                   poModel->GetShiftMode() == KRT::BAS_Plumb ? ROAD_SHIFT_PLUMB : ROAD_SHIFT_PERPENDICULAR);
        }
        else
        {
            poSetoutModel->SetBool(MVI_ApplyRefShf, false);
            for (const int nItem : {MVI_ApplyRefShf, MVI_RefShfIdLft, MVI_RefShfIdRgt, MVI_RefShfVal})
            {
                poSetoutModel->ResetItem(nItem);
            }
        }
        // The recompute comes after the last item is written, so the method never computes with a
        // half-changed shift. It also runs after switching off, so that the old shift leaves the
        // results.
        poMethod->OnCommand(CMD_RECOMPUTE, 0);
    }
    if (!Close(EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}

void ReferenceShiftControllerC::OpenMap()
{
    auto* poModel = dynamic_cast<ReferenceShiftModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The map gets the pointer to this controller's own model, so a segment picked there needs no
    // copying back.
    if (!AddController(CTL_ID_REF_SHIFT_MAP, new RefShiftMapControllerC(poModel), true))
    {
        UTL_ASSERT_TEXT("AddController(CTL_ID_REF_SHIFT_MAP, new RefShiftMapControllerC(poModel), true)");
    }
}

void ReferenceShiftControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (lCtrlId == CTL_ID_REF_SHIFT_MAP && lExitCode == EC_KEY_CONT)
    {
        if (GUI::BaseDialogC* poDlg = GetDialog(ReferenceShiftDlgC::DLG_EX_RefShift))
        {
            poDlg->UpdateCtrls();
        }
    }
    GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
}

void ReferenceShiftControllerC::OnControllerDeactivated(long lExitCode)
{
    // An open map restores its segment first.
    GUI::ControllerC::OnControllerDeactivated(lExitCode);
    if (const auto* poModel = dynamic_cast<const ReferenceShiftModelC*>(GetModel()))
    {
        // The marks sit on the cross section, not in this controller, and would outlast the
        // command if they were not cleared here.
        if (const GMP::RefCountPtrC<CrossSectionC> spSection = poModel->GetCrossSection())
        {
            spSection->ClearSelectionMarks();
        }
    }
}

class ReferenceShiftFactoryC : public ExtrasControllerFactoryC<ReferenceShiftControllerC, XC_ReferenceShift>
{
};

namespace
{
ReferenceShiftFactoryC s_oReferenceShiftFactory;
} // namespace
} // namespace CV
