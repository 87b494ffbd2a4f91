/*
 * Runs the editing of one row of a PI list on a page it owns, which is chosen to suit a horizontal
 * alignment or a profile. The function keys open child controllers or the point taker, and their
 * results come back through OnActiveControllerClosed into the page's lines, not into the model's
 * row. F1 has the page write the row and closes the editor only if the page then calls itself
 * valid. m_bModified gathers typed and taken changes alike and decides whether closing has to ask
 * first.
 */
#include "CVE_PIRowController.h"

#include "CVE_COG_InverseController.h"
#include "CVE_COG_InverseLines.h"
#include "CVE_COG_InverseModel.h"
#include "CVE_COG_LastInverseController.h"
#include "CVE_COG_LastInverseModel.h"
#include "CVE_EditorModel.h"
#include "CVE_PIRowDialog.h"
#include "CVE_PVI.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/InfoMessage.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr long COMMON_TEXTS = 0;
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long K_RESTORE_TOK = 4166;
constexpr unsigned long K_EMPTY_TOK = 5531;
constexpr unsigned long TOK_Inverse = 51;
constexpr unsigned long TOK_LastInverse = 91;
constexpr unsigned long TOK_JobPoint = 43;
constexpr unsigned long TOK_Measure = 44;
constexpr long HELP_PI = 547;
constexpr long HELP_PVI = 548;

// The key keeps its text but cannot be pressed until something enables it.
GUI::FKeyDef DisabledKey(unsigned long ulToken)
{
    GUI::FKeyDef oKey = GUI::TextKey(EDITOR_TEXTS, ulToken);
    oKey.bEnabled = false;
    return oKey;
}
} // namespace

GUI::ControllerC* CreatePIRowEditor(CVEditorModelC* poModel)
{
    // A model without an alignment gets the editor for a horizontal PI.
    const bool bProfile = poModel->m_pAlignmentCopy != nullptr && poModel->m_pAlignmentCopy->IsVerticalAlignment();
    return bProfile ? new PIControllerC(poModel, new PVIDialogC(poModel), HELP_PVI) : new PIControllerC(poModel);
}

PIControllerC::PIControllerC(CVEditorModelC* poModel) : PIControllerC(poModel, new PIDialogC(poModel), HELP_PI) {}

PIControllerC::PIControllerC(CVEditorModelC* poModel, RowPageC* poPage, long lHelpId)
    : m_oPointTaker(this), m_pDialog(poPage)
{
    SetModel(poModel);
    m_pDialog->SetHelpId(lHelpId);
    // The listener captures this controller, so the page must not outlive it.
    m_pDialog->SetInputListener([this]() { m_bModified = true; });
    m_pDialog->SetKeyOwner(this);
    AddDialog(DLG_PI, m_pDialog, true);
}

bool PIControllerC::SetModel(GUI::ModelC* poModel)
{
    GUI::ControllerC::SetModel(poModel);
    return true;
}

PIDialogC* PIControllerC::GetDialog() const
{
    // Null when the page is not a PIDialogC; GetPage returns the page whatever its kind.
    return dynamic_cast<PIDialogC*>(m_pDialog);
}

CVEditorModelC* PIControllerC::GetCVEModel() const
{
    auto* pCVEModel = dynamic_cast<CVEditorModelC*>(GetModel());
    if (pCVEModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pCVEModel");
    }
    return pCVEModel;
}

void PIControllerC::OnControllerActivated()
{
    // Activation starts a fresh edit, so it must not run again when a child closes, or changes
    // already made would no longer count.
    m_bModified = false;
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(COMMON_TEXTS, K_CONT_TOK));
    SetFunctionKey(GUI::FKEY_F2, DisabledKey(TOK_Inverse));
    SetFunctionKey(GUI::FKEY_F3, DisabledKey(TOK_LastInverse));
    SetFunctionKey(GUI::FKEY_F4, DisabledKey(TOK_JobPoint));
    SetFunctionKey(GUI::FKEY_F5, DisabledKey(TOK_Measure));
    SetFunctionKey(GUI::FKEY_SHIFT_F4, GUI::TextKey(COMMON_TEXTS, K_RESTORE_TOK));
    // Has to follow the key setup above, which would otherwise overwrite whatever the page sets
    // for its focused line.
    m_pDialog->RefreshLineKeys();
    GUI::ControllerC::OnControllerActivated();
}

bool PIControllerC::OnControllerEvent(bool bCloseRequest)
{
    // Only a request to close with unsaved changes is put to the user; everything else passes.
    if (!bCloseRequest || !m_bModified)
    {
        return true;
    }
    CVEditorModelC* poModel = GetCVEModel();
    return poModel == nullptr || poModel->ConfirmQuitEditing();
}

void PIControllerC::OnF1Pressed()
{
    // The check comes before StoreCtrls, so a page with a blank value never touches the row. The
    // focus goes to the first blank line.
    if (GUI::ComboLineCtrlC* poEmpty = m_pDialog->FindEmptyValueLine())
    {
        GUI::ShowInfoMessage(COMMON_TEXTS, K_EMPTY_TOK);
        m_pDialog->SetFocus(poEmpty->GetId());
        return;
    }
    m_pDialog->StoreCtrls();
    // Storing can itself refuse the input, in which case the editor stays open on the page.
    if (m_pDialog->IsPageValid())
    {
        Close(GUI::EC_KEY_CONT);
    }
}

void PIControllerC::OnF2Pressed()
{
    // A controller that is still registered is used again; a new one is made only when there is
    // none.
    if (GetController(CTL_Inverse) == nullptr && !AddController(CTL_Inverse, new CVE_COG::InverseControllerC(), false))
    {
        UTL_ASSERT_TEXT("AddController( CTL_Inverse, pInverseController, false )");
        return;
    }
    if (!SetActiveController(CTL_Inverse, true))
    {
        UTL_ASSERT_TEXT("SetActiveController( CTL_Inverse, true )");
    }
}

void PIControllerC::OnF3Pressed()
{
    auto* poList = dynamic_cast<CVE_COG::LastInverseControllerC*>(GetController(CTL_LastInverse));
    if (poList == nullptr)
    {
        poList = new CVE_COG::LastInverseControllerC();
        if (!AddController(CTL_LastInverse, poList, false))
        {
            UTL_ASSERT_TEXT("AddController( CTL_LastInverse, pLastInverseController, false )");
            return;
        }
    }
    if (!SetActiveController(CTL_LastInverse, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_LastInverse, true)");
        return;
    }
    // Needs the list controller created or found above, and is set at each opening because the
    // focused line may have changed from a distance to another kind since.
    poList->SetListLayout(m_pDialog->GetLineState() == ElementPageAbstractC::LS_Distance);
}

void PIControllerC::OnF4Pressed()
{
    if (CVEditorModelC* poModel = GetCVEModel())
    {
        m_oPointTaker.PickJobPoint(*poModel);
    }
}

void PIControllerC::OnF5Pressed()
{
    m_oPointTaker.Measure();
}

void PIControllerC::OnShiftF4Pressed()
{
    m_pDialog->Reset();
    // Cleared after the page's reset, so that input changes reported while the lines are refilled
    // do not count as edits.
    m_bModified = false;
}

void PIControllerC::TakeInverse(long lCtrlId, long lExitCode)
{
    // The two children end differently: the inverse counts on any exit but ESC, the list of last
    // inverses only when an entry was confirmed with EC_KEY_CONT.
    if (lCtrlId == CTL_Inverse && lExitCode != GUI::EC_KEY_ESC)
    {
        const auto* poInverse = dynamic_cast<CVE_COG::InverseModelC*>(GetController(CTL_Inverse)->GetModel());
        m_pDialog->SetLineValue(poInverse->m_dBearing, poInverse->m_dHorizDist,
                                      CVE_COG::InverseValuesS::Of(*poInverse).UsableGrade());
    }
    else if (lCtrlId == CTL_LastInverse && lExitCode == GUI::EC_KEY_CONT)
    {
        const auto* poList = dynamic_cast<CVE_COG::LastInverseModelC*>(GetController(CTL_LastInverse)->GetModel());
        m_pDialog->SetLineValue(poList->m_dTakenBearing, poList->m_dTakenHorizDist, poList->m_dTakenGrade);
    }
    else
    {
        return;
    }
    // The page decides whether the focused line took the value. If it did not, the flag stays as
    // it was, and an earlier change is never forgotten.
    m_bModified = m_bModified || m_pDialog->IsModified();
}

void PIControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    CVEditorModelC* poModel = GetCVEModel();
    HzPointTakerC::PointS oPoint;
    if (lCtrlId == CTL_Inverse || lCtrlId == CTL_LastInverse)
    {
        // The values are read from the child's model, so this must come before the child is
        // removed.
        TakeInverse(lCtrlId, lExitCode);
        RemoveController(lCtrlId);
    }
    else if (poModel != nullptr &&
             m_oPointTaker.OnChildClosed(*poModel, lCtrlId, lExitCode, oPoint) == HzPointTakerC::TAKE_Point)
    {
        m_pDialog->SetPickedPoint(oPoint.dEasting, oPoint.dNorthing, oPoint.dHeight);
        m_bModified = true;
    }
    // Once no child is active the page gets its keys back through the base class. This class's own
    // version is passed over on purpose, as it would clear m_bModified and disable F2 to F5 again.
    if (IsActive() && GetActiveController() == nullptr)
    {
        GUI::ControllerC::OnControllerActivated();
    }
}
} // namespace CVE
