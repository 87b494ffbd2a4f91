/*
 * Lets the user edit the template's name in a single input line. The control is filled from the
 * template when the dialog is created, CheckInput judges the text, and StoreCtrls writes it back.
 * StoreCtrls does not check the name itself, so CheckInput has to be called first.
 */
#include "SXS_TemplateGeneralPageDlg.h"

#include "ABL/MessageC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "ODM/DbApplicationC.h"
#include "SXS_TemplateCollection.h"
#include "SXS_TemplateHandlingModel.h"
#include "UTL/Report.h"

namespace SXS
{
namespace
{
constexpr long MODULE = ODM::DbApplicationC::AT_XSection;
constexpr unsigned long TOK_Name = 28;
constexpr long DIALOG_NUMBER = 424;
constexpr unsigned short LINE_SPACE = 16;
constexpr long MSG_Invalid = 66;
constexpr int CHECK_Ok = 0;
constexpr int CHECK_Refused = 2;
} // namespace

TemplateGeneralPageDialogC::TemplateGeneralPageDialogC(TemplateHandlingModelC* poModel)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    SetDialogNumber(DIALOG_NUMBER);
}

// Returns null when the model has no template as well as when the model is missing, so callers may
// use GetTemplate() on the result without another check.
TemplateHandlingModelC* TemplateGeneralPageDialogC::GetHandlingModel() const
{
    TemplateHandlingModelC* poModel = dynamic_cast<TemplateHandlingModelC*>(GetModel());
    if (poModel == nullptr || poModel->GetTemplate() == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poModel");
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    return poModel;
}

void TemplateGeneralPageDialogC::OnDialogCreated()
{
    TemplateHandlingModelC* poModel = GetHandlingModel();
    if (poModel == nullptr)
    {
        return;
    }
    InsertEmptyLine(LINE_SPACE);
    // The control exists only from here on; until then m_poNameCtrl is null, which StoreCtrls and
    // CheckInput both test for.
    m_poNameCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, CTRL_Name);
    m_poNameCtrl->SetLabel(MODULE, TOK_Name);
    AddCtrl(m_poNameCtrl);
    m_poNameCtrl->GetStringInputCtrl()->SetString(poModel->GetTemplate()->m_strName);
}

void TemplateGeneralPageDialogC::StoreCtrls()
{
    TemplateHandlingModelC* poModel = GetHandlingModel();
    if (poModel == nullptr)
    {
        return;
    }
    if (m_poNameCtrl != nullptr)
    {
        const StringC& strName = m_poNameCtrl->GetStringInputCtrl()->GetString();
        // Only a changed name is written and sets the modified flag, by which the template list
        // learns of the change.
        if (!(strName == poModel->GetTemplate()->m_strName))
        {
            poModel->GetTemplate()->m_strName = strName;
            poModel->SetModified(true);
        }
    }
    GUI::StandardDialogC::StoreCtrls();
}

int TemplateGeneralPageDialogC::CheckInput()
{
    TemplateHandlingModelC* poModel = GetHandlingModel();
    // Without a control nothing was typed, so there is nothing to refuse.
    if (m_poNameCtrl == nullptr || poModel == nullptr)
    {
        return CHECK_Ok;
    }
    const StringC& strName = m_poNameCtrl->GetStringInputCtrl()->GetString();
    if (strName.IsEmpty())
    {
        ABL::MessageC(MSG_Invalid, 0, StringC(MODULE, TOK_Name)).Show();
        return CHECK_Refused;
    }
    const TemplateCollectionC* poCollection = poModel->GetTemplateCollection();
    // The name held when editing began is let through without a search; otherwise an unchanged
    // name would collide with the template's own entry in the collection. With the old name "A",
    // entering "A" passes, while entering "B" is refused if the collection already holds a "B".
    if (!(strName == poModel->GetOldName()) && poCollection != nullptr)
    {
        for (const TemplateC& oTemplate : poCollection->m_vecTemplates)
        {
            if (oTemplate.m_strName == strName)
            {
                ABL::MessageC(ABL::MessageC::MSG_Exists, 0, strName).Show();
                return CHECK_Refused;
            }
        }
    }
    return CHECK_Ok;
}
} // namespace SXS
