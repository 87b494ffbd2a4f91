/*
 * Runs the editing of one vertex on the model's m_pVertexCopy: typed values reach that copy
 * through the dialog's input page, and F1 closes the editor once the page has stored them. The two
 * inverses run as sub-controllers, made on a key press and removed when they close, their results
 * going into the input page by SetLineValue. Function keys follow the shown page and, on the input
 * page, the method as well. m_bModified decides whether leaving asks first, and m_bRebuildGraphics
 * is raised with each change that affects the drawing. Setup must have made the pages before the
 * keys can act on them.
 */
#include "CVE_VertexController.h"

#include "CVE_COG_InverseController.h"
#include "CVE_COG_InverseLines.h"
#include "CVE_COG_InverseModel.h"
#include "CVE_COG_LastInverseController.h"
#include "CVE_COG_LastInverseModel.h"
#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "CVE_MapViewDialog.h"
#include "CVE_VertexDialog.h"
#include "CVE_VertexInputPage.h"
#include "CVE_VertexList.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long K_RESTORE_TOK = 4166;
constexpr unsigned long TOK_Inverse = 51;
constexpr unsigned long TOK_LastInverse = 91;
constexpr unsigned long TOK_SlopePercent = 278;
constexpr unsigned long TOK_SlopeRatio = 291;
constexpr unsigned long TOK_SlopePerMille = 292;
// The slope's display modes, as the configuration keeps them.
constexpr short SLOPE_Percent = 0;
constexpr short SLOPE_Ratio = 1;
constexpr short SLOPE_PerMille = 2;

GUI::FKeyDef DisabledKey(unsigned long ulToken)
{
    GUI::FKeyDef oKey = GUI::TextKey(EDITOR_TEXTS, ulToken);
    oKey.bEnabled = false;
    return oKey;
}
} // namespace

// The start vertex is a copy by value, so later edits of the model's copy do not reach it and
// SHIFT F4 can bring it back. Without a model or a vertex copy it stays a default row, not
// computed.
VertexControllerC::VertexControllerC(CVEditorModelC* poModel)
{
    SetModel(poModel);
    if (poModel != nullptr && poModel->m_pVertexCopy != nullptr)
    {
        m_oStartVertex = *poModel->m_pVertexCopy;
    }
}

void VertexControllerC::Setup()
{
    if (CreatePages(DLG_Vertex))
    {
        VertexInputPageC* poInputPage = m_poDialog->GetInputPage();
        poInputPage->SetKeyOwner(this);
        // Typing marks the edit as changed, which makes Back ask, and has the drawing rebuilt. The
        // listeners hold this controller's pointer, so the page must not call them after the
        // controller is gone.
        poInputPage->SetInputListener([this]() {
            m_bModified = true;
            m_bRebuildGraphics = true;
        });
        // A new method needs the whole key row set again, while a move to another line only needs
        // F4 judged again.
        poInputPage->SetMethodListener([this]() { SetInputKeys(); });
        poInputPage->SetLineKeysListener([this]() { EnableSlopeKey(); });
    }
    ShowPages(DLG_Vertex, IsActive());
}

// The text follows the mode held in the configuration, for example mode 1 gives the ratio text.
// Without a model, or with a mode not listed here, it is the percent text.
GUI::FKeyDef VertexControllerC::SlopeModeKey() const
{
    const CVEditorModelC* poModel = GetCVEModel();
    const short nMode = poModel != nullptr ? poModel->GetConfigModel()->m_nVtElementChoice : SLOPE_Percent;
    switch (nMode)
    {
    case SLOPE_Ratio: return GUI::TextKey(EDITOR_TEXTS, TOK_SlopeRatio);
    case SLOPE_PerMille: return GUI::TextKey(EDITOR_TEXTS, TOK_SlopePerMille);
    default: return GUI::TextKey(EDITOR_TEXTS, TOK_SlopePercent);
    }
}

// The keys are first set to a basic state, with F2 and F3 shown but disabled. The page's line keys
// and the slope key are adjusted last, because setting the keys afterwards would overwrite that
// adjustment.
void VertexControllerC::SetInputKeys()
{
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_CONT_TOK));
    SetFunctionKey(GUI::FKEY_F2, DisabledKey(TOK_Inverse));
    SetFunctionKey(GUI::FKEY_F3, DisabledKey(TOK_LastInverse));
    SetFunctionKey(GUI::FKEY_F4, SlopeModeKey());
    SetFunctionKey(GUI::FKEY_SHIFT_F4, GUI::TextKey(0, K_RESTORE_TOK));
    for (unsigned short unKey : {GUI::FKEY_F5, GUI::FKEY_SHIFT_F2, GUI::FKEY_SHIFT_F5})
    {
        ClearFunctionKey(unKey);
    }
    m_poDialog->GetInputPage()->RefreshLineKeys();
    EnableSlopeKey();
}

// Another page than the input page keeps its F4 as it is: the details page always shows a slope,
// so there the key does not depend on the method.
void VertexControllerC::EnableSlopeKey()
{
    const GUI::BaseDialogC* poPage = m_poDialog != nullptr ? m_poDialog->GetActivePage() : nullptr;
    if (poPage != nullptr && poPage->GetPageId() != VertexDialogC::PAGE_Input)
    {
        return;
    }
    const short nMethod = m_poDialog->GetInputPage()->Method();
    EnableFunctionKey(GUI::FKEY_F4,
                      nMethod == VertexInputPageC::VIM_HOffsetSlope || nMethod == VertexInputPageC::VIM_LengthSlope);
}

// Called when the dialog changes its page and again after F4. Keys that the new page does not use
// are cleared, as the texts of the page left would otherwise stay.
void VertexControllerC::SetFunctionKeys(long lPageId)
{
    switch (lPageId)
    {
    case VertexDialogC::PAGE_Input: SetInputKeys(); break;
    case VertexDialogC::PAGE_Details:
        SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_CONT_TOK));
        SetFunctionKey(GUI::FKEY_F4, SlopeModeKey());
        for (unsigned short unKey : {GUI::FKEY_F2, GUI::FKEY_F3, GUI::FKEY_F5, GUI::FKEY_SHIFT_F1, GUI::FKEY_SHIFT_F2, GUI::FKEY_SHIFT_F4, GUI::FKEY_SHIFT_F5})
        {
            ClearFunctionKey(unKey);
        }
        break;
    case VertexDialogC::PAGE_Map:
        for (unsigned short unKey : {GUI::FKEY_F2, GUI::FKEY_F3, GUI::FKEY_F4})
        {
            ClearFunctionKey(unKey);
        }
        // The exaggeration keys come after the clearing, so that a key they use is not wiped
        // again.
        SetExaggerationKeys();
        RedrawTemplate();
        break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
}

// A missing or refused value keeps the editor open, and the dialog has then already told the user
// why. Only a stored vertex ends with EC_KEY_CONT.
void VertexControllerC::OnF1Pressed()
{
    if (m_poDialog != nullptr && m_poDialog->ValidateAndStore())
    {
        Close(GUI::EC_KEY_CONT);
    }
}

void VertexControllerC::OnF2Pressed()
{
    if (IsMapShown())
    {
        return;
    }
    // The sub-controller is added only if none is there yet, and it is activated only once it has
    // been added. When adding fails, the editor simply goes on without it.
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

void VertexControllerC::OnF3Pressed()
{
    if (IsMapShown())
    {
        return;
    }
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
    // The list is laid out by the kind of line that has the focus, so the line state is read on
    // every press: true for a distance line, false for other lines.
    poList->SetListLayout(m_poDialog->GetInputPage()->GetLineState() == ElementPageAbstractC::LS_Distance);
}

void VertexControllerC::OnF4Pressed()
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || m_poDialog == nullptr || IsMapShown())
    {
        return;
    }
    // A reference, so the switch below writes straight into the configuration and pages built
    // later start in the new mode. The order is percent, per mille, ratio and back to percent, in
    // numbers 0, 2, 1, 0.
    short& nMode = poModel->GetConfigModel()->m_nVtElementChoice;
    switch (nMode)
    {
    case SLOPE_Percent: nMode = SLOPE_PerMille; break;
    case SLOPE_Ratio: nMode = SLOPE_Percent; break;
    case SLOPE_PerMille: nMode = SLOPE_Ratio; break;
    default: UTL_ASSERT_TEXT("false"); return;
    }
    // Both pages are told, including the one not shown, so they agree when the user changes page.
    // The keys are then set again because the text of F4 depends on the mode.
    m_poDialog->GetInputPage()->OnGradeFormatChanged(nMode);
    m_poDialog->GetDetailsPage()->OnGradeFormatChanged(nMode);
    const GUI::BaseDialogC* poPage = m_poDialog->GetActivePage();
    SetFunctionKeys(poPage != nullptr ? poPage->GetPageId() : VertexDialogC::PAGE_Input);
}

void VertexControllerC::OnShiftF4Pressed()
{
    if (m_poDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (IsMapShown())
    {
        TemplateViewControllerC::OnShiftF4Pressed();
        return;
    }
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || poModel->m_pVertexCopy == nullptr)
    {
        UTL_ASSERT_TEXT("0!=GetCVEModel()->m_pVertexCopy");
        return;
    }
    // The row is the list's own entry for the vertex and is used only for an existing vertex. A
    // new vertex, or an existing one without a row, goes back to the start vertex.
    const VertexRowDataC* poRow = poModel->m_poVertexListIter != nullptr ? poModel->m_poVertexListIter->GetRowData()
                                                                         : nullptr;
    // An existing vertex as its row shows it; a new one as it was laid from its row.
    *poModel->m_pVertexCopy = !poModel->m_bNewVertex && poRow != nullptr ? *poRow : m_oStartVertex;
    m_bModified = false;
    // The page's flag must be cleared before UpdateCtrls: a modified input page keeps what was
    // typed and would not show the restored values.
    m_poDialog->GetInputPage()->SetModified(false);
    m_bRebuildGraphics = true;
    m_poDialog->UpdateCtrls();
}

// True lets the event go on. Only a close request with unsaved changes asks the user, and the
// answer then decides.
bool VertexControllerC::OnControllerEvent(bool bCloseRequest)
{
    if (!bCloseRequest || !m_bModified)
    {
        return true;
    }
    CVEditorModelC* poModel = GetCVEModel();
    return poModel == nullptr || poModel->ConfirmQuitEditing();
}

// The inverse's values are taken on every exit but ESC, those of the last-inverse list only on
// EC_KEY_CONT. They are read from the sub-controller's model, so this must happen before
// RemoveController below.
void VertexControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    VertexInputPageC* poInputPage = m_poDialog != nullptr ? m_poDialog->GetInputPage() : nullptr;
    if (lCtrlId == CTL_Inverse && lExitCode != GUI::EC_KEY_ESC && poInputPage != nullptr)
    {
        const auto* poInverse = dynamic_cast<CVE_COG::InverseModelC*>(GetController(CTL_Inverse)->GetModel());
        poInputPage->SetLineValue(poInverse->m_dBearing, poInverse->m_dHorizDist,
                                      CVE_COG::InverseValuesS::Of(*poInverse).UsableGrade());
    }
    else if (lCtrlId == CTL_LastInverse && lExitCode == GUI::EC_KEY_CONT && poInputPage != nullptr)
    {
        const auto* poList = dynamic_cast<CVE_COG::LastInverseModelC*>(GetController(CTL_LastInverse)->GetModel());
        poInputPage->SetLineValue(poList->m_dTakenBearing, poList->m_dTakenHorizDist, poList->m_dTakenGrade);
    }
    // The page's own flag tells whether the edit now differs, so an inverse that was cancelled
    // does not by itself mark the vertex as changed.
    if (poInputPage != nullptr && poInputPage->IsModified())
    {
        m_bModified = true;
        m_bRebuildGraphics = true;
    }
    if (lCtrlId == CTL_Inverse || lCtrlId == CTL_LastInverse)
    {
        // With the closed controller removed, the next F2 or F3 creates a new one instead of
        // reusing the old state.
        RemoveController(lCtrlId);
    }
    if (IsActive() && GetActiveController() == nullptr)
    {
        GUI::ControllerC::OnControllerActivated();
    }
}
} // namespace CVE
