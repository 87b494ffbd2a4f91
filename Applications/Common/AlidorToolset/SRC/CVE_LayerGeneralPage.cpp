/*
 * Lets the user edit one name, that of the layer under edit or, when the configuration allows one
 * layer per template, that of the template. UpdateCtrls copies the name from the model's working
 * copy into the input line, CheckCtrls compares the typed text with the names in the matching
 * list, and StoreCtrls writes it back to the working copy. IsSingleLayer picks between layer and
 * template in all three, so they keep working on the same object. Events of the name line pass
 * through an observer to an optional listener.
 */
#include "CVE_LayerGeneralPage.h"

#include "ABL/MessageBoxC.h"
#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "CVE_LayerList.h"
#include "CVE_TemplateList.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr long COMMON_TEXTS = 0;
constexpr unsigned long TOK_Template = 231;
constexpr unsigned long TOK_Layer = 249;
constexpr long MSG_NameTaken = 65;
constexpr long CTRL_Name = 1;
constexpr long CHECK_Refused = 2;

// Whether a row of the list other than its current one (any row with bAll) has the name.
template <class ListT>
bool IsNameTaken(const ListT* poList, const StringC& strName, bool bAll)
{
    // The id -1 excludes no row, so a new entry is compared with the whole list. Otherwise the
    // selected row is left out, and an entry that keeps its own name is not refused. Without a
    // list no name counts as taken.
    return poList != nullptr && poList->HasKey(&ListT::RowType::m_strName, strName, bAll ? -1 : poList->GetSelectedId());
}
} // namespace

LayerGeneralPageC::LayerGeneralPageC(CVEditorModelC* poModel)
    : m_oNameObserver(this, &LayerGeneralPageC::OnNameChanged)
{
    SetHelpId(-1);
    // The model has to be set before the label is chosen, because IsSingleLayer reads the
    // configuration through it.
    SetModel(poModel);
    m_pName = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, CTRL_Name);
    m_pName->SetLabel(EDITOR_TEXTS, IsSingleLayer() ? TOK_Template : TOK_Layer);
    m_pName->SetCtrlState(GUI::BaseCtrlC::CS_ReadWrite);
    AddCtrl(m_pName);
    m_pName->GetSubject().Attach(&m_oNameObserver);
}

LayerGeneralPageC::~LayerGeneralPageC()
{
    // The subject belongs to the name line, so the observer is detached before this page's members
    // go.
    m_oNameObserver.DetachAll();
}

CVEditorModelC* LayerGeneralPageC::GetCVEModel() const
{
    return dynamic_cast<CVEditorModelC*>(GetModel());
}

bool LayerGeneralPageC::IsSingleLayer() const
{
    const CVEditorModelC* poModel = GetCVEModel();
    return poModel != nullptr && poModel->GetConfigModel() != nullptr && poModel->GetConfigModel()->m_bSingleLayer;
}

StringC LayerGeneralPageC::GetNameText() const
{
    // Gives an empty string while the line has no string input, so callers need no null check.
    return m_pName->GetStringInputCtrl() != nullptr ? m_pName->GetStringInputCtrl()->GetString() : StringC();
}

void LayerGeneralPageC::UpdateCtrls()
{
    const CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || poModel->m_pLayerCopy == nullptr || poModel->m_pTemplateCopy == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        GUI::StandardDialogC::UpdateCtrls();
        return;
    }
    // A new layer starts without a name.
    if (!poModel->m_bNewLayer && m_pName->GetStringInputCtrl() != nullptr)
    {
        m_pName->GetStringInputCtrl()->SetString(IsSingleLayer() ? poModel->m_pTemplateCopy->m_strName
                                                                 : poModel->m_pLayerCopy->m_strName);
    }
    GUI::StandardDialogC::UpdateCtrls();
}

void LayerGeneralPageC::StoreCtrls()
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || poModel->m_pLayerCopy == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Without a template copy the name goes to the layer copy even in single-layer mode.
    if (IsSingleLayer() && poModel->m_pTemplateCopy != nullptr)
    {
        poModel->m_pTemplateCopy->m_strName = GetNameText();
    }
    else
    {
        poModel->m_pLayerCopy->m_strName = GetNameText();
    }
    GUI::StandardDialogC::StoreCtrls();
}

long LayerGeneralPageC::CheckCtrls(GUI::BaseCtrlC*& poFocus)
{
    const CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr)
    {
        return 0;
    }
    const StringC strName = GetNameText();
    // The list and the flag for a new entry have to be of the same kind: templates in single-layer
    // mode, layers otherwise.
    const bool bTaken = IsSingleLayer()
                            ? IsNameTaken(poModel->m_poTemplateListIter, strName, poModel->m_bNewTemplate)
                            : IsNameTaken(poModel->m_poLayerListIter, strName, poModel->m_bNewLayer);
    if (!bTaken)
    {
        return 0;
    }
    ABL::MessageBoxC oTaken(1, MSG_NameTaken, COMMON_TEXTS, MSG_NameTaken, GUI::MessageDialogC::BTN_Ok);
    oTaken.AddArgument(strName);
    oTaken.Run();
    poFocus = m_pName;
    return CHECK_Refused;
}

void LayerGeneralPageC::OnNameChanged(long, long)
{
    if (m_fnNameListener)
    {
        m_fnNameListener(GetNameText());
    }
}
} // namespace CVE
