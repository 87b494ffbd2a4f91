/*
 * Runs the editor for a single template element in append, edit or insert mode. Setup creates the
 * dialog and picks title and function keys by the model's mode. Each key handler first has the
 * dialog store its input into the model's working element and then acts on that element. The
 * working element is separate from the template's vector: appending and stepping copy it there,
 * while F1 leaves that to the page behind the editor. After an append or a step the dialog is
 * shown again from the working element.
 */
#include "SXS_TemplateElementController.h"

#include "ODM/DbApplicationC.h"
#include "SXS_ConfigModel.h"
#include "SXS_Template.h"
#include "SXS_TemplateElementDialog.h"
#include "SXS_TemplateElementHandlingModel.h"
#include "UTL/Report.h"

namespace SXS
{
namespace
{
constexpr long MODULE = ODM::DbApplicationC::AT_XSection;
constexpr unsigned long TOK_TitleAppend = 26;
constexpr unsigned long TOK_TitleEdit = 25;
constexpr unsigned long TOK_TitleInsert = 24;
constexpr unsigned long TOK_Continue = 5459;
constexpr unsigned long TOK_Previous = 7066;
constexpr unsigned long TOK_Next = 7067;
constexpr long DIALOG_NUMBER = 426;
constexpr long EC_KEY_CONT = 1;
} // namespace

TemplateElementControllerC::TemplateElementControllerC(TemplateElementHandlingModelC* poModel)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
}

// A result guarantees the template, the working element and the configuration as well, so the
// handlers and StepTo use them without further checks.
TemplateElementHandlingModelC* TemplateElementControllerC::GetElementModel() const
{
    auto* poModel = dynamic_cast<TemplateElementHandlingModelC*>(GetModel());
    if (poModel == nullptr || poModel->GetTemplate() == nullptr || poModel->GetTemplateElement() == nullptr
        || poModel->GetConfigModel() == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poModel");
        return nullptr;
    }
    return poModel;
}

void TemplateElementControllerC::Setup()
{
    auto* poModel = dynamic_cast<TemplateElementHandlingModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poModel");
        UTL_ASSERT_TEXT("false");
        return;
    }
    auto* poDialog = new TemplateElementDialogC(poModel);
    poDialog->SetDialogNumber(DIALOG_NUMBER);
    const struct
    {
        int nMode;
        unsigned long ulTitle;
    } aTitles[] = {{TemplateElementHandlingModelC::MODE_Append, TOK_TitleAppend},
                   {TemplateElementHandlingModelC::MODE_Edit, TOK_TitleEdit},
                   {TemplateElementHandlingModelC::MODE_Insert, TOK_TitleInsert}};
    bool bKnownMode = false;
    for (const auto& oTitle : aTitles)
    {
        if (oTitle.nMode == poModel->GetMode())
        {
            poDialog->SetTitle(StringC(MODULE, oTitle.ulTitle));
            bKnownMode = true;
        }
    }
    // A mode outside the table is reported, and the dialog opens without a title of its own.
    if (!bKnownMode)
    {
        UTL_ASSERT_TEXT("false");
    }
    if (!AddDialog(CTL_Element, poDialog, true))
    {
        UTL_ASSERT_TEXT("AddDialog( CTL_Element, poDialog, true)");
    }
    // Editing needs a real element count: StepTo takes it as a limit and the dialog shows it
    // beside the number.
    if (poModel->GetMode() == TemplateElementHandlingModelC::MODE_Edit && poModel->GetNumOfElement() == SXS_NONE)
    {
        UTL_ASSERT_TEXT("0xff!=poModel->GetNumOfElement()");
    }
    // F5 changes its meaning with the mode: next when appending, previous when editing, where next
    // moves to F6. Inserting offers F1 alone. OnF5Pressed and OnF6Pressed branch on the same
    // modes, so keys and handlers must be changed together.
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, TOK_Continue));
    if (poModel->GetMode() == TemplateElementHandlingModelC::MODE_Append)
    {
        SetFunctionKey(GUI::FKEY_F5, GUI::TextKey(0, TOK_Next));
    }
    else if (poModel->GetMode() == TemplateElementHandlingModelC::MODE_Edit)
    {
        SetFunctionKey(GUI::FKEY_F5, GUI::TextKey(0, TOK_Previous));
        SetFunctionKey(GUI::FKEY_F6, GUI::TextKey(0, TOK_Next));
    }
    GUI::ControllerC::Setup();
}

void TemplateElementControllerC::StoreData()
{
    GUI::BaseDialogC* poDialog = GetDialog(CTL_Element);
    if (poDialog == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poDialog");
        return;
    }
    poDialog->StoreCtrls();
}

void TemplateElementControllerC::ShowElement()
{
    if (auto* poDialog = dynamic_cast<TemplateElementDialogC*>(GetDialog(CTL_Element)))
    {
        poDialog->ShowElement();
    }
}

void TemplateElementControllerC::OnF1Pressed()
{
    if (GetElementModel() == nullptr)
    {
        return;
    }
    // The input must be stored before closing, while the dialog still holds it.
    StoreData();
    if (!Close(EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}

void TemplateElementControllerC::OnF5Pressed()
{
    TemplateElementHandlingModelC* poModel = GetElementModel();
    if (poModel == nullptr)
    {
        return;
    }
    // Both branches below copy the working element, so without storing first they would take the
    // values from before the latest input.
    StoreData();
    TemplateElementC* poElement = poModel->GetTemplateElement();
    switch (poModel->GetMode())
    {
    case TemplateElementHandlingModelC::MODE_Append:
        // The number is the one this element will get, counted from 1. At the maximum nothing is
        // appended and the element stays on the page, to be finished with F1.
        if (poElement->m_ucNumber >= MAX_NUM_OF_ELEMENTS_IN_TEMPLATE)
        {
            return;
        }
        poModel->GetTemplate()->m_vecElements.push_back(*poElement);
        poModel->SetModified(true);
        // Only the number moves on; code and attribute remain as the start for the next element.
        // After number 4 is appended, the page shows 5 with the same code.
        ++poElement->m_ucNumber;
        break;
    case TemplateElementHandlingModelC::MODE_Edit: StepTo(-1); break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
    ShowElement();
}

void TemplateElementControllerC::OnF6Pressed()
{
    TemplateElementHandlingModelC* poModel = GetElementModel();
    if (poModel == nullptr)
    {
        return;
    }
    StoreData();
    if (poModel->GetMode() == TemplateElementHandlingModelC::MODE_Edit)
    {
        StepTo(+1);
    }
    else
    {
        UTL_ASSERT_TEXT("false");
    }
    ShowElement();
}

void TemplateElementControllerC::StepTo(int nStep)
{
    TemplateElementHandlingModelC* poModel = GetElementModel();
    TemplateElementC* poElement = poModel->GetTemplateElement();
    std::vector<TemplateElementC>& vecElements = poModel->GetTemplate()->m_vecElements;
    // Numbers count from 1, the vector from 0: element 3 stepping by -1 has nIndex 2 and nTarget
    // 1.
    const int nIndex = poElement->m_ucNumber - 1;
    const int nTarget = nIndex + nStep;
    // At either end the step does nothing, and the working element keeps its input without being
    // copied back. The target must lie within both the vector and the model's element count.
    if (nIndex < 0 || nIndex >= static_cast<int>(vecElements.size()) || nTarget < 0
        || nTarget >= static_cast<int>(vecElements.size()) || nTarget >= poModel->GetNumOfElement())
    {
        return;
    }
    // The edited element goes back before its neighbour is copied over it; the other way round the
    // input would be lost.
    vecElements[static_cast<size_t>(nIndex)] = *poElement;
    *poElement = vecElements[static_cast<size_t>(nTarget)];
    poModel->GetConfigModel()->SetDefaultCode(poElement);
}
} // namespace SXS
