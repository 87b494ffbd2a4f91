/*
 * Runs the list of the design's templates: making, editing, copying and deleting them, with a
 * picture of the current one on the map page. New and edit put a working copy into the model and
 * open a child editor, which is the layer editor directly when the configuration has single
 * layers. When that editor closes with CONT the copy goes into the template store, the design is
 * saved and the list rebuilt; the copies are dropped in either case. Copy and delete change the
 * store at once. The rows point into the store, so a rebuild follows each change to it.
 */
#include "CVE_TemplatesController.h"

#include "ABL/MessageBoxC.h"
#include "CVE_ConfigModel.h"
#include "CVE_CopyName.h"
#include "CVE_EditorModel.h"
#include "CVE_LayerController.h"
#include "CVE_MapViewDialog.h"
#include "CVE_TemplateController.h"
#include "CVE_TemplateList.h"
#include "CVE_TemplatesDialog.h"
#include "CVE_XMLManager.h"
#include "CVE_XSectionList.h"
#include "UTL/Report.h"

#include <memory>

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr long COMMON_TEXTS = 0;
constexpr long MSG_InUse = 6118;
constexpr unsigned long TOK_InUse = 240;
constexpr long MSG_DeleteAsk = 67;
constexpr long BUTTONS_YesNo = 12;
constexpr long ANSWER_Yes = 4;
const wchar_t* const SINGLE_LAYER = L"Layer 1";
} // namespace

TemplatesControllerC::TemplatesControllerC(CVEditorModelC* poModel, bool bSelectionMode)
{
    SetModel(poModel);
    if (poModel != nullptr)
    {
        poModel->m_bSelectionMode = bSelectionMode;
    }
}

void TemplatesControllerC::Setup()
{
    CreatePages(DLG_Templates);
    ShowPages(DLG_Templates, false);
}

bool TemplatesControllerC::HasTemplates() const
{
    const CVEditorModelC* poModel = GetCVEModel();
    return poModel != nullptr && poModel->m_poTemplateListIter != nullptr && !poModel->m_poTemplateListIter->IsEmpty();
}

bool TemplatesControllerC::IsSingleLayer() const
{
    const CVEditorModelC* poModel = GetCVEModel();
    return poModel != nullptr && poModel->GetConfigModel()->m_bSingleLayer;
}

void TemplatesControllerC::SetFunctionKeys(long lPageId)
{
    switch (lPageId)
    {
    case TemplatesDialogC::PAGE_List:
        SetListPageKeys(HasTemplates());
        break;
    case TemplatesDialogC::PAGE_Map:
        SetStepKeys();
        SetExaggerationKeys();
        // The step keys are of no use without templates and are taken away again; the exaggeration
        // keys stay.
        if (!HasTemplates())
        {
            for (unsigned short unKey : {GUI::FKEY_F2, GUI::FKEY_F3, GUI::FKEY_F4, GUI::FKEY_F5})
            {
                ClearFunctionKey(unKey);
            }
        }
        // The current row may have changed on the list page, so the picture is drawn anew whenever
        // the map page sets its keys.
        m_bRebuildGraphics = true;
        RedrawTemplate();
        break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
}

// For changes that come without a change of page, such as a closed editor or the last template
// deleted.
void TemplatesControllerC::SetKeysForShownPage()
{
    const GUI::BaseDialogC* poPage = m_poDialog != nullptr ? m_poDialog->GetActivePage() : nullptr;
    if (poPage == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetFunctionKeys(poPage->GetPageId());
}

void TemplatesControllerC::OnF1Pressed()
{
    Close(GUI::EC_KEY_CONT);
}

// The working copies have to be in the model before this is called, since the editor is given
// nothing but the model. An editor already held under the id is used again.
void TemplatesControllerC::OpenEditor(long lCtrlId)
{
    CVEditorModelC* poModel = GetCVEModel();
    if (GetController(lCtrlId) == nullptr)
    {
        GUI::ControllerC* poEditor = lCtrlId == CTL_Template ? static_cast<GUI::ControllerC*>(new TemplateControllerC(poModel))
                                                             : new LayerControllerC(poModel);
        if (!AddController(lCtrlId, poEditor, false))
        {
            UTL_ASSERT_TEXT("AddController(CTL_Template, new CVE::TemplateControllerC(GetCVEModel()))");
            return;
        }
    }
    if (!SetActiveController(lCtrlId, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_Template, true)");
    }
}

void TemplatesControllerC::OnF2Pressed()
{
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
    if (poModel->m_pTemplateCopy != nullptr)
    {
        UTL_ASSERT_TEXT("0==GetCVEModel()->m_pTemplateCopy");
    }
    // Tells StoreEditedTemplate to add the copy to the store and not to replace the selected
    // template.
    poModel->m_bNewTemplate = true;
    poModel->m_pTemplateCopy = std::make_unique<XSecTemplateC>();
    if (!IsSingleLayer())
    {
        OpenEditor(CTL_Template);
        return;
    }
    if (poModel->m_pLayerCopy != nullptr)
    {
        UTL_ASSERT_TEXT("0==GetCVEModel()->m_pLayerCopy");
    }
    // With single layers the template editor is passed over. The new layer starts with the fixed
    // name and one vertex at offset 0 and height 0.
    poModel->m_bNewLayer = true;
    poModel->m_pLayerCopy = std::make_unique<XSecLayerC>();
    poModel->m_pLayerCopy->m_strName = StringC(SINGLE_LAYER);
    poModel->m_pLayerCopy->m_vecXSectsVertices.emplace_back(0.0, 0.0, StringC::Format(L"CL:%ls", SINGLE_LAYER));
    OpenEditor(CTL_Layer);
}

void TemplatesControllerC::OnF3Pressed()
{
    if (IsMapShown())
    {
        TemplateViewControllerC::OnF3Pressed();
        return;
    }
    CVEditorModelC* poModel = GetCVEModel();
    const TemplateRowDataC* poRow = poModel != nullptr && poModel->m_poTemplateListIter != nullptr
                                        ? poModel->m_poTemplateListIter->GetRowData()
                                        : nullptr;
    if (poRow == nullptr || poRow->m_poTemplate == nullptr)
    {
        return;
    }
    if (poModel->m_pTemplateCopy != nullptr)
    {
        UTL_ASSERT_TEXT("0==GetCVEModel()->m_pTemplateCopy");
    }
    poModel->m_bNewTemplate = false;
    // The edit works on a copy, so leaving the editor without CONT leaves the design as it was.
    poModel->m_pTemplateCopy = std::make_unique<XSecTemplateC>(*poRow->m_poTemplate);
    if (!IsSingleLayer())
    {
        OpenEditor(CTL_Template);
        return;
    }
    // The single layer is the one named so, else the first.
    XSecTemplateC& oCopy = *poModel->m_pTemplateCopy;
    m_nEditedLayer = 0;
    poModel->m_bNewLayer = false;
    poModel->m_pLayerCopy = std::make_unique<XSecLayerC>();
    if (oCopy.m_vecLayers.empty())
    {
        // An empty layer is put in so that index 0 exists when StoreEditedTemplate replaces the
        // layer there.
        oCopy.m_vecLayers.push_back(*poModel->m_pLayerCopy);
    }
    else
    {
        // Layers "A", "Layer 1" and "B" give index 1, while "A" and "B" keep the 0 set above.
        for (std::uint16_t i = 0; i < oCopy.m_vecLayers.size(); ++i)
        {
            if (oCopy.m_vecLayers[i].m_strName == StringC(SINGLE_LAYER))
            {
                m_nEditedLayer = i;
                break;
            }
        }
        *poModel->m_pLayerCopy = oCopy.m_vecLayers[m_nEditedLayer];
    }
    // A layer that was taken only because it is the first gets the fixed name too, and keeps it
    // once the edit is stored.
    poModel->m_pLayerCopy->m_strName = StringC(SINGLE_LAYER);
    OpenEditor(CTL_Layer);
}

// Gives the chainage of a cross section that uses the template, or an empty text when none does,
// which OnF4Pressed takes as leave to delete. The caller has to make sure that there is a model.
StringC TemplatesControllerC::FindAssignment(const StringC& strTemplate) const
{
    CVEditorModelC* poModel = GetCVEModel();
    // The assignments are looked at even when their page was never opened.
    std::unique_ptr<XSectionListIteratorC> poOwn;
    if (poModel->m_poXSectionListIter == nullptr)
    {
        poOwn = std::make_unique<XSectionListIteratorC>(poModel);
        poModel->m_poXSectionListIter = poOwn.get();
    }
    StringC strChainage;
    const XSectionListIteratorC* poList = poModel->m_poXSectionListIter;
    if (unsigned short nRow = 0; poList->HasKey(&XSectionRowDataC::m_strTemplateName, strTemplate, -1, &nRow))
    {
        strChainage = poList->GetRowDataAt(nRow)->m_strChainage;
    }
    // The temporary list goes when this method returns, so the model must not keep pointing at it.
    // A list that was registered before stays.
    if (poOwn != nullptr)
    {
        poModel->m_poXSectionListIter = nullptr;
    }
    return strChainage;
}

void TemplatesControllerC::OnF4Pressed()
{
    CVEditorModelC* poModel = GetCVEModel();
    TemplateListIteratorC* poList = poModel != nullptr ? poModel->m_poTemplateListIter : nullptr;
    const TemplateRowDataC* poRow = poList != nullptr ? poList->GetRowData() : nullptr;
    if (poRow == nullptr)
    {
        return;
    }
    // Index and name are taken out of the row now, because the row itself is gone once the list is
    // rebuilt.
    const unsigned short nIndex = poList->GetSelectedId();
    const StringC strName = poRow->m_strName;
    // Cross sections refer to a template by its name, so one still in use is not deleted; the
    // message names the template and the chainage.
    if (const StringC strChainage = FindAssignment(strName); !strChainage.IsEmpty())
    {
        ABL::MessageBoxC oInUse(1, MSG_InUse, EDITOR_TEXTS, TOK_InUse, GUI::MessageDialogC::BTN_Ok);
        oInUse.AddArgument(strName);
        oInUse.AddArgument(strChainage);
        oInUse.Run();
        return;
    }
    ABL::MessageBoxC oAsk(2, MSG_DeleteAsk, COMMON_TEXTS, MSG_DeleteAsk, BUTTONS_YesNo);
    oAsk.AddArgument(strName);
    if (oAsk.Run() == ANSWER_Yes)
    {
        // The rows stand in the order of the store, so the index of the selected row also serves
        // as the template's index there.
        XMLManagerC::Instance()->GetTemplateStore().RemoveTemplate(nIndex);
        m_poDialog->RefreshList(true);
        SaveTemplates();
    }
    m_bRebuildGraphics = true;
    RedrawGraphics();
    // With the last template gone, the keys for EDIT, DEL and COPY have to go as well.
    if (!HasTemplates())
    {
        SetKeysForShownPage();
    }
}

void TemplatesControllerC::OnF5Pressed()
{
    CVEditorModelC* poModel = GetCVEModel();
    TemplateListIteratorC* poList = poModel != nullptr ? poModel->m_poTemplateListIter : nullptr;
    const TemplateRowDataC* poRow = poList != nullptr ? poList->GetRowData() : nullptr;
    if (poRow == nullptr || poRow->m_poTemplate == nullptr)
    {
        return;
    }
    XSecTemplateC oCopy = *poRow->m_poTemplate;
    // The test handed over tells which names the list already has, so that the copy can be given a
    // free one.
    oCopy.m_strName = MakeCopyName(
        poRow->m_strName, [poList](const StringC& strName) { return poList->HasKey(&TemplateRowDataC::m_strName, strName); });
    const StringC strName = oCopy.m_strName;
    XMLManagerC::Instance()->GetTemplateStore().AddTemplate(oCopy);
    ShowChangedTemplates(strName);
    SaveTemplates();
}

void TemplatesControllerC::SaveTemplates()
{
    CVEditorModelC* poModel = GetCVEModel();
    // A design that had nothing yet has its templates now: they are written.
    poModel->m_bNewDesign = false;
    // A write that fails is shown; the change stays in the design in memory.
    poModel->SaveDesign();
}

// The rows are rebuilt first, since a new or renamed template may stand at another place. The name
// is then sought exactly, and the second refresh shows that selection without building the rows
// again.
void TemplatesControllerC::ShowChangedTemplates(const StringC& strCurrent)
{
    m_poDialog->RefreshList(true);
    GetCVEModel()->m_poTemplateListIter->SearchName(strCurrent, false);
    m_poDialog->RefreshList(false);
    m_bRebuildGraphics = true;
    RedrawGraphics();
}

// Puts an edited layer back into the template copy first and then the copy into the store, so the
// store gets both in one step. The template copy and the template list have to exist, which
// OnActiveControllerClosed checks before the call.
void TemplatesControllerC::StoreEditedTemplate(long lCtrlId)
{
    CVEditorModelC* poModel = GetCVEModel();
    XSecTemplateC& oCopy = *poModel->m_pTemplateCopy;
    if (lCtrlId == CTL_Layer && poModel->m_pLayerCopy != nullptr)
    {
        if (!IsSingleLayer())
        {
            UTL_ASSERT_TEXT("GetCVEModel()->GetConfigModel()->m_bSingleLayer");
        }
        // A new template has no layer yet and gets this one inserted; in an existing one it
        // replaces the layer that OnF3Pressed picked.
        if (poModel->m_bNewTemplate)
        {
            oCopy.InsertLayer(*poModel->m_pLayerCopy);
        }
        else
        {
            oCopy.ReplaceLayer(m_nEditedLayer, *poModel->m_pLayerCopy);
        }
    }
    XSectTableC& oStore = XMLManagerC::Instance()->GetTemplateStore();
    if (poModel->m_bNewTemplate)
    {
        oStore.AddTemplate(oCopy);
    }
    else
    {
        // The selected row says which template is replaced, so the selection must still be the one
        // the edit began with.
        oStore.ReplaceTemplate(poModel->m_poTemplateListIter->GetSelectedId(), oCopy);
    }
    SaveTemplates();
    poModel->m_poTemplateListIter->SetChanged(false);
    ShowChangedTemplates(oCopy.m_strName);
}

void TemplatesControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (lCtrlId != CTL_Template && lCtrlId != CTL_Layer)
    {
        TemplateViewControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
        return;
    }
    CVEditorModelC* poModel = GetCVEModel();
    if (lExitCode == GUI::EC_KEY_CONT && poModel != nullptr && poModel->m_pTemplateCopy != nullptr &&
        poModel->m_poTemplateListIter != nullptr)
    {
        StoreEditedTemplate(lCtrlId);
    }
    // The copies are dropped whatever the exit code, but only after storing has read them. New and
    // edit expect to find none open.
    if (poModel != nullptr)
    {
        poModel->m_pLayerCopy.reset();
        poModel->m_pTemplateCopy.reset();
    }
    // Removed so that OpenEditor makes a new editor the next time.
    RemoveController(lCtrlId);
    SetKeysForShownPage();
    if (IsActive() && GetActiveController() == nullptr)
    {
        GUI::ControllerC::OnControllerActivated();
    }
}
} // namespace CVE
