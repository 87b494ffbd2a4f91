#include "SXS_TemplateElementsPage.h"

#include "ABL/MessageC.h"
#include "GUI/AppC.h"
#include "ODM/DbApplicationC.h"
#include "SXS_TPS_SurveyGui.h"
#include "SXS_Template.h"
#include "SXS_TemplateElementDynList.h"
#include "SXS_TemplateElementListIterator.h"
#include "SXS_TemplateElementsPageDlg.h"
#include "SXS_TemplateHandlingModel.h"
#include "UTL/Report.h"

namespace SXS
{
namespace
{
constexpr unsigned short FKEY_Delete = 3;
constexpr unsigned long TOK_Delete = 5648;
constexpr unsigned long TOK_ElementWord = 40;
constexpr long ANSWER_KeepEmpty = 32;
} // namespace

TemplateElementsPageControllerC::TemplateElementsPageControllerC(TemplateHandlingModelC* poModel)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    if (!AddDialog(CTL_Elements, new TemplateElementsPageDialogC(poModel), true))
    {
        UTL_ASSERT_TEXT("AddDialog( CTL_Elements, poDialog, true )");
    }
}

TemplateHandlingModelC* TemplateElementsPageControllerC::GetHandlingModel() const
{
    auto* poModel = dynamic_cast<TemplateHandlingModelC*>(GetModel());
    if (poModel == nullptr || poModel->GetTemplate() == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poModel");
        return nullptr;
    }
    return poModel;
}

TemplateElementsPageDialogC* TemplateElementsPageControllerC::GetElementsDialog() const
{
    auto* poDialog = dynamic_cast<TemplateElementsPageDialogC*>(GetDialog(CTL_Elements));
    if (poDialog == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poDialog");
    }
    return poDialog;
}

void TemplateElementsPageControllerC::Setup()
{
    UpdateFunctionKeys();
    GUI::ControllerC::Setup();
}

void TemplateElementsPageControllerC::UpdateFunctionKeys()
{
    TemplateHandlingModelC* poModel = GetHandlingModel();
    if (poModel == nullptr)
    {
        return;
    }
    if (poModel->GetTemplate()->m_vecElements.empty())
    {
        ClearFunctionKey(FKEY_Delete);
    }
    else
    {
        SetFunctionKey(FKEY_Delete, GUI::TextKey(0, TOK_Delete));
    }
    GUI::AppC::UpdateFunctionKeys();
}

void TemplateElementsPageControllerC::StoreData()
{
    if (TemplateElementsPageDialogC* poDialog = GetElementsDialog())
    {
        poDialog->StoreCtrls();
    }
}

int TemplateElementsPageControllerC::CheckElements()
{
    TemplateHandlingModelC* poModel = GetHandlingModel();
    if (GetElementsDialog() == nullptr || poModel == nullptr)
    {
        return CHECK_Refused;
    }
    if (!poModel->GetTemplate()->m_vecElements.empty())
    {
        return CHECK_Ok;
    }
    return AskEmptyTemplateQuestion() == ANSWER_KeepEmpty ? CHECK_KeepEmpty : CHECK_Refused;
}

bool TemplateElementsPageControllerC::UpdateElementNumbers()
{
    TemplateHandlingModelC* poModel = GetHandlingModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    unsigned char ucNumber = 1;
    for (TemplateElementC& oElement : poModel->GetTemplate()->m_vecElements)
    {
        oElement.m_ucNumber = ucNumber++;
    }
    return true;
}

void TemplateElementsPageControllerC::OnF4Pressed()
{
    TemplateElementsPageDialogC* poDialog = GetElementsDialog();
    TemplateHandlingModelC* poModel = GetHandlingModel();
    if (poDialog == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    TemplateElementC oTemplateElement;
    if (!poDialog->GetTemplateElementDynList()->GetTemplateElement(oTemplateElement))
    {
        UTL_ASSERT_TEXT("poDialog->GetTemplateElementDynList()->GetTemplateElement( oTemplateElement )");
        return;
    }
    if (oTemplateElement.m_ucNumber == 0 || oTemplateElement.m_ucNumber == SXS_NONE)
    {
        return;
    }
    const StringC strQuestion = StringC(ODM::DbApplicationC::AT_XSection, TOK_ElementWord)
                                + StringC::Format(L" %d", oTemplateElement.m_ucNumber);
    if (ABL::MessageC(ABL::MessageC::MSG_DeleteAsk, 0, strQuestion).Show() != ABL::MessageC::ANSWER_Confirm)
    {
        return;
    }
    if (!poDialog->GetTemplateElementDynList()->GetElementListIterator()->DeleteSelected())
    {
        UTL_ASSERT_TEXT("poDialog->GetTemplateElementDynList()->DeleteSelectedItem()");
    }
    UpdateElementNumbers();
    poDialog->SelectElement(StringC());
    poModel->SetModified(true);
    UpdateFunctionKeys();
}
} // namespace SXS
