/*
 * Edits the model's template copy through a general page, a layer list and a map. Adding or
 * editing a layer goes through a second copy, m_pLayerCopy, which is filled before the layer
 * editor opens and put into the template copy when that editor closes with EC_KEY_CONT. Changes to
 * the layers end in a refreshed list, a redrawn map and m_bModified set, which makes a later close
 * request ask first. The function keys depend on the page shown and on whether there are layers.
 */
#include "CVE_TemplateController.h"

#include "ABL/MessageBoxC.h"
#include "CVE_CopyName.h"
#include "CVE_EditorModel.h"
#include "CVE_LayerController.h"
#include "CVE_LayerList.h"
#include "CVE_MapViewDialog.h"
#include "CVE_TemplateDialog.h"
#include "CVE_TemplateGeneralPage.h"
#include "CVE_XSectionList.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long COMMON_TEXTS = 0;
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long K_HELP_TOK = 5458;
constexpr long MSG_DeleteAsk = 67;
constexpr long BUTTONS_YesNo = 12;
constexpr long ANSWER_Yes = 4;
} // namespace

TemplateControllerC::TemplateControllerC(CVEditorModelC* poModel)
{
    SetModel(poModel);
}

void TemplateControllerC::Setup()
{
    if (CreatePages(DLG_Template))
    {
        TemplateGeneralPageC* poGeneral = m_poDialog->GetGeneralPage();
        // The listeners are attached only when CreatePages returns true; ShowPages below runs in
        // either case.
        poGeneral->SetChangeListener([this]() { m_bModified = true; });
        poGeneral->SetNameListener([this]() { m_poDialog->UpdateTitle(); });
    }
    ShowPages(DLG_Template, IsActive());
}

bool TemplateControllerC::HasLayers() const
{
    const CVEditorModelC* poModel = GetCVEModel();
    return poModel != nullptr && poModel->m_poLayerListIter != nullptr && !poModel->m_poLayerListIter->IsEmpty();
}

void TemplateControllerC::SetFunctionKeys(long lPageId)
{
    switch (lPageId)
    {
    case TemplateDialogC::PAGE_General:
        SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(COMMON_TEXTS, K_CONT_TOK));
        SetFunctionKey(GUI::FKEY_SHIFT_F1, GUI::TextKey(COMMON_TEXTS, K_HELP_TOK));
        for (unsigned short unKey : {GUI::FKEY_F2, GUI::FKEY_F3, GUI::FKEY_F4, GUI::FKEY_F5, GUI::FKEY_SHIFT_F2, GUI::FKEY_SHIFT_F4, GUI::FKEY_SHIFT_F5})
        {
            ClearFunctionKey(unKey);
        }
        break;
    case TemplateDialogC::PAGE_Layers:
        SetListPageKeys(HasLayers());
        break;
    case TemplateDialogC::PAGE_Map:
        SetStepKeys();
        SetExaggerationKeys();
        // Without layers the map has nothing to step through or stretch. This has to follow the
        // two setters above, or the keys they assign would come back.
        if (!HasLayers())
        {
            for (unsigned short unKey : {GUI::FKEY_F2, GUI::FKEY_F3, GUI::FKEY_F4, GUI::FKEY_F5})
            {
                ClearFunctionKey(unKey);
            }
        }
        // Layers may have changed while another page was in front, so the drawing is built anew
        // each time the map page comes up.
        m_bRebuildGraphics = true;
        RedrawTemplate();
        break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
}

void TemplateControllerC::SetKeysForShownPage()
{
    const GUI::BaseDialogC* poPage = m_poDialog != nullptr ? m_poDialog->GetActivePage() : nullptr;
    if (poPage != nullptr)
    {
        SetFunctionKeys(poPage->GetPageId());
    }
}

void TemplateControllerC::OnF1Pressed()
{
    CVEditorModelC* poModel = GetCVEModel();
    // A refused name ends here: the editor stays open and the dialog has already moved the focus
    // to the name line.
    if (poModel == nullptr || m_poDialog == nullptr || !m_poDialog->ValidateAndStore())
    {
        return;
    }
    // Assignment rows name the template they use, so editing an existing template also marks the
    // assignment list changed. A new template skips this.
    if (!poModel->m_bNewTemplate && poModel->m_poXSectionListIter != nullptr)
    {
        poModel->m_poXSectionListIter->SetChanged(true);
    }
    Close(GUI::EC_KEY_CONT);
}

// Callers set m_bNewLayer and m_pLayerCopy first, since the layer editor is given only the model.
// The controller is added when there is none; OnActiveControllerClosed removes it again, so the
// next opening starts with a fresh one.
void TemplateControllerC::OpenLayerEditor()
{
    if (GetController(CTL_Layer) == nullptr && !AddController(CTL_Layer, new LayerControllerC(GetCVEModel()), false))
    {
        UTL_ASSERT_TEXT("AddController(CTL_Layer, new CVE::LayerControllerC(GetCVEModel()))");
        return;
    }
    if (!SetActiveController(CTL_Layer, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_Layer, true)");
    }
}

void TemplateControllerC::OnF2Pressed()
{
    // On the map page F2 belongs to the view and no layer is made; F3 does the same.
    if (IsMapShown())
    {
        TemplateViewControllerC::OnF2Pressed();
        return;
    }
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr)
    {
        return;
    }
    if (poModel->m_pLayerCopy != nullptr)
    {
        UTL_ASSERT_TEXT("0==GetCVEModel()->m_pLayerCopy");
    }
    poModel->m_bNewLayer = true;
    poModel->m_pLayerCopy = std::make_unique<XSecLayerC>();
    // A new layer starts with one vertex at 0, 0 instead of an empty vertex list.
    poModel->m_pLayerCopy->m_vecXSectsVertices.emplace_back(0.0, 0.0);
    OpenLayerEditor();
}

void TemplateControllerC::OnF3Pressed()
{
    if (IsMapShown())
    {
        TemplateViewControllerC::OnF3Pressed();
        return;
    }
    CVEditorModelC* poModel = GetCVEModel();
    const LayerRowDataC* poRow =
        poModel != nullptr && poModel->m_poLayerListIter != nullptr ? poModel->m_poLayerListIter->GetRowData() : nullptr;
    if (poRow == nullptr || poRow->m_poLayer == nullptr)
    {
        return;
    }
    if (poModel->m_pLayerCopy != nullptr)
    {
        UTL_ASSERT_TEXT("0==GetCVEModel()->m_pLayerCopy");
    }
    poModel->m_bNewLayer = false;
    // The editor gets its own copy, so leaving it without EC_KEY_CONT changes nothing in the
    // template.
    poModel->m_pLayerCopy = std::make_unique<XSecLayerC>(*poRow->m_poLayer);
    OpenLayerEditor();
}

void TemplateControllerC::OnF4Pressed()
{
    CVEditorModelC* poModel = GetCVEModel();
    LayerListIteratorC* poList = poModel != nullptr ? poModel->m_poLayerListIter : nullptr;
    const LayerRowDataC* poRow = poList != nullptr ? poList->GetRowData() : nullptr;
    if (poRow == nullptr || poModel->m_pTemplateCopy == nullptr)
    {
        return;
    }
    // The row number in the layer list doubles as the layer's position in the template copy, here
    // and in ReplaceLayer. List and copy must therefore keep the same order.
    const unsigned short nIndex = poList->GetSelectedId();
    ABL::MessageBoxC oAsk(2, MSG_DeleteAsk, COMMON_TEXTS, MSG_DeleteAsk, BUTTONS_YesNo);
    oAsk.AddArgument(poRow->m_strName);
    if (oAsk.Run() != ANSWER_Yes)
    {
        return;
    }
    poModel->m_pTemplateCopy->RemoveLayer(nIndex);
    m_poDialog->RefreshList(true);
    m_bModified = true;
    m_bRebuildGraphics = true;
    RedrawGraphics();
    // With the last layer gone, the keys that need a layer have to be taken away. While layers
    // remain, the keys already set stay right.
    if (!HasLayers())
    {
        SetKeysForShownPage();
    }
}

void TemplateControllerC::OnF5Pressed()
{
    CVEditorModelC* poModel = GetCVEModel();
    LayerListIteratorC* poList = poModel != nullptr ? poModel->m_poLayerListIter : nullptr;
    const LayerRowDataC* poRow = poList != nullptr ? poList->GetRowData() : nullptr;
    if (poRow == nullptr || poRow->m_poLayer == nullptr || poModel->m_pTemplateCopy == nullptr)
    {
        return;
    }
    // A copy by value, so nothing after InsertLayer depends on the row or its layer pointer still
    // being valid.
    XSecLayerC oCopy = *poRow->m_poLayer;
    // The callback tells MakeCopyName whether a candidate is taken in this list. With "A" and "A
    // (1)" present, "A (1)" is reported as taken.
    oCopy.m_strName = MakeCopyName(
        poRow->m_strName, [poList](const StringC& strName) { return poList->HasKey(&LayerRowDataC::m_strName, strName); });
    oCopy.RenameVertices();
    const StringC strName = oCopy.m_strName;
    poModel->m_pTemplateCopy->InsertLayer(oCopy);
    ShowChangedLayers(strName);
}

void TemplateControllerC::ShowChangedLayers(const StringC& strCurrent)
{
    CVEditorModelC* poModel = GetCVEModel();
    // The rows are read again first, so that the search can find a layer just added or renamed.
    // The second refresh reads nothing anew and only shows the row the search made current.
    m_poDialog->RefreshList(true);
    poModel->m_poLayerListIter->SearchName(strCurrent, false);
    m_poDialog->RefreshList(false);
    m_bModified = true;
    m_bRebuildGraphics = true;
    RedrawGraphics();
}

void TemplateControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (lCtrlId != CTL_Layer)
    {
        TemplateViewControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
        return;
    }
    CVEditorModelC* poModel = GetCVEModel();
    if (lExitCode == GUI::EC_KEY_CONT && poModel != nullptr && poModel->m_pLayerCopy != nullptr &&
        poModel->m_pTemplateCopy != nullptr && poModel->m_poLayerListIter != nullptr)
    {
        // Layers are found again by name after the change, because an inserted layer's row is not
        // known here and an edited one may have been renamed.
        const StringC strName = poModel->m_pLayerCopy->m_strName;
        if (poModel->m_bNewLayer)
        {
            poModel->m_pTemplateCopy->InsertLayer(*poModel->m_pLayerCopy);
        }
        else
        {
            // The list's current row must still be the one F3 opened, as it decides which layer is
            // replaced.
            poModel->m_pTemplateCopy->ReplaceLayer(poModel->m_poLayerListIter->GetSelectedId(), *poModel->m_pLayerCopy);
        }
        poModel->m_poLayerListIter->SetChanged(false);
        ShowChangedLayers(strName);
        SetKeysForShownPage();
    }
    if (poModel != nullptr)
    {
        // Dropped after any exit code: F2 and F3 assert that no layer copy is left over when they
        // start.
        poModel->m_pLayerCopy.reset();
    }
    RemoveController(CTL_Layer);
    // If this editor is active and no other sub-controller has taken over, it activates itself
    // again to get its pages back. The base version is called directly, which bypasses overrides
    // in the classes between.
    if (IsActive() && GetActiveController() == nullptr)
    {
        GUI::ControllerC::OnControllerActivated();
    }
}

bool TemplateControllerC::OnControllerEvent(bool bCloseRequest)
{
    // Returning true lets the event go ahead. The question comes only for a close request after a
    // change, and its answer then decides.
    if (!bCloseRequest || !m_bModified)
    {
        return true;
    }
    CVEditorModelC* poModel = GetCVEModel();
    return poModel == nullptr || poModel->ConfirmQuitEditing();
}
} // namespace CVE
