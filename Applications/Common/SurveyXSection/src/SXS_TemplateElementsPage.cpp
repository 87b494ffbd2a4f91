/*
 * Runs the element list of a template and the element editor opened from it. A function key builds
 * a working model with a copy of the selected element and starts the editor as a child controller.
 * When the editor closes, its exit code decides whether the copy goes into the template's vector.
 * After a change the elements are renumbered from 1, since the numbers serve to find the element
 * again, and the function keys are offered anew because they depend on the element count.
 */
#include "SXS_TemplateElementsPage.h"

#include "ABL/MessageC.h"
#include <algorithm>
#include "ODM/DbApplicationC.h"
#include "SXS_SurveyGui.h"
#include "SXS_Template.h"
#include "SXS_TemplateElementController.h"
#include "SXS_TemplateElementDynList.h"
#include "SXS_TemplateElementHandlingModel.h"
#include "SXS_TemplateElementListIterator.h"
#include "SXS_TemplateHandling.h"
#include "SXS_TemplateElementsPageDlg.h"
#include "SXS_TemplateHandlingModel.h"
#include "SXS_Utilities.h"
#include "UTL/Report.h"

namespace SXS
{
namespace
{
// The template list's NEW: the common 5107 is the road's "2nd line" in our texts and would
// name another thing on this key.
constexpr unsigned long TOK_Append = 5538;
constexpr unsigned long TOK_Edit = 5539;
constexpr unsigned long TOK_Delete = 5648;
constexpr unsigned long TOK_Insert = 35;
constexpr long EC_KEY_CONT = 1;
constexpr long EC_KEY_BACK = 2;
constexpr long EC_KEY_QUIT = 3;
constexpr unsigned long TOK_ElementWord = 40;
// The one answer to the empty template question that CheckElements takes as consent; any other
// refuses.
constexpr long ANSWER_KeepEmpty = 32;
} // namespace

TemplateElementsPageControllerC::TemplateElementsPageControllerC(TemplateHandlingModelC* poModel)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    auto* poDialog = new TemplateElementsPageDialogC(poModel);
    // The editor's F1 with all its checks, the empty template's question among them.
    poDialog->SetConfirmHandler([this] {
        // The parent is looked up when the handler runs, not here in the constructor, so the page
        // need not have a parent yet. With a parent of another type nothing happens.
        if (auto* poEditor = dynamic_cast<TemplateHandlingControllerC*>(GetParent()))
        {
            poEditor->OnF1Pressed();
        }
    });
    if (!AddDialog(CTL_Elements, poDialog, true))
    {
        UTL_ASSERT_TEXT("AddDialog( CTL_Elements, poDialog, true )");
    }
}

// Also null when the model has no template, so callers that checked the result use GetTemplate()
// without a further check.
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

// Has to run after each change of the element count. An empty template offers F2 only, a full one
// F3 and F4 only, and anything between offers all four.
void TemplateElementsPageControllerC::UpdateFunctionKeys()
{
    TemplateHandlingModelC* poModel = GetHandlingModel();
    if (poModel == nullptr)
    {
        return;
    }
    const size_t nCount = poModel->GetTemplate()->m_vecElements.size();
    UtilitiesC::OfferKeys(*this, {{GUI::FKEY_F2, nCount < MAX_NUM_OF_ELEMENTS_IN_TEMPLATE, 0, TOK_Append},
                                  {GUI::FKEY_F3, nCount >= 1, 0, TOK_Edit},
                                  {GUI::FKEY_F4, nCount >= 1, 0, TOK_Delete},
                                  {GUI::FKEY_F5, nCount >= 1 && nCount < MAX_NUM_OF_ELEMENTS_IN_TEMPLATE,
                                   ODM::DbApplicationC::AT_XSection, TOK_Insert}});
}

void TemplateElementsPageControllerC::OnF2Pressed()
{
    StartElementEdit(TemplateElementHandlingModelC::MODE_Append);
}

void TemplateElementsPageControllerC::OnF3Pressed()
{
    StartElementEdit(TemplateElementHandlingModelC::MODE_Edit);
}

void TemplateElementsPageControllerC::OnF5Pressed()
{
    StartElementEdit(TemplateElementHandlingModelC::MODE_Insert);
}

// Prepares the working model completely before the controller is created with it. The editor works
// on a copy, so the template stays unchanged until UpdateTemplateElements writes the result back.
void TemplateElementsPageControllerC::StartElementEdit(int nMode)
{
    TemplateHandlingModelC* poModel = GetHandlingModel();
    TemplateElementsPageDialogC* poDialog = GetElementsDialog();
    if (poModel == nullptr || poDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const size_t nCount = poModel->GetTemplate()->m_vecElements.size();
    // The keys are those the count offers; a key script can press any.
    if ((nMode != TemplateElementHandlingModelC::MODE_Append && nCount == 0)
        || (nMode != TemplateElementHandlingModelC::MODE_Edit && nCount >= MAX_NUM_OF_ELEMENTS_IN_TEMPLATE))
    {
        return;
    }
    // An editor left over under this id is removed first, so that the new one can be added under
    // it.
    if (GetController(CTL_EditElement) != nullptr)
    {
        UTL_ASSERT_TEXT("0==poController");
        RemoveController(CTL_EditElement);
    }
    auto* poElementModel = new TemplateElementHandlingModelC();
    poElementModel->SetTemplateModel(poModel->GetTemplateModel());
    poElementModel->SetMode(nMode);
    // In an empty template nothing is copied and the element keeps its default values; only
    // appending gets this far then.
    TemplateElementC oSelected;
    poDialog->GetTemplateElementDynList()->GetTemplateElement(oSelected);
    auto* poElement = new TemplateElementC(oSelected);
    switch (nMode)
    {
    // An appended element starts with the content of the selected one and only gets a new number:
    // with 4 elements it becomes 5. Edit and insert keep the selected element's number, by which
    // the place in the vector is found later.
    case TemplateElementHandlingModelC::MODE_Append: poElement->m_ucNumber = static_cast<unsigned char>(nCount + 1); break;
    case TemplateElementHandlingModelC::MODE_Edit: poElementModel->SetNumOfElement(static_cast<unsigned char>(nCount)); break;
    case TemplateElementHandlingModelC::MODE_Insert: break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
    poElementModel->SetTemplateElement(poElement);
    poElementModel->SetTemplate(poModel->GetTemplate());
    if (!AddController(CTL_EditElement, new TemplateElementControllerC(poElementModel)))
    {
        UTL_ASSERT_TEXT("AddController( CTL_EditElement, poController)");
        return;
    }
    if (!SetActiveController(CTL_EditElement, true))
    {
        UTL_ASSERT_TEXT("SetActiveController( CTL_EditElement, true)");
    }
}

// Handles the end of the element editor and leaves other controllers to the base class. Continue
// and back both go through UpdateTemplateElements, but only continue stores the element. Quit
// closes this page too, with the same exit code.
void TemplateElementsPageControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (lCtrlId != CTL_EditElement)
    {
        GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
        return;
    }
    if (lExitCode == EC_KEY_CONT || lExitCode == EC_KEY_BACK)
    {
        // The working model is reached through the editor's controller, so the result must be
        // taken over before RemoveController below.
        GUI::ControllerC* poController = GetController(lCtrlId);
        auto* poElementModel =
            poController != nullptr ? dynamic_cast<TemplateElementHandlingModelC*>(poController->GetModel()) : nullptr;
        if (!UpdateTemplateElements(poElementModel, lExitCode == EC_KEY_CONT))
        {
            UTL_ASSERT_TEXT("UpdateTemplateElements( poModel, bAddLastElement)");
        }
    }
    else if (lExitCode == EC_KEY_QUIT && !Close(EC_KEY_QUIT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_QUIT)");
    }
    RemoveController(lCtrlId);
    if (GetElementsDialog() != nullptr)
    {
        SetActiveDialog(CTL_Elements);
    }
    // The count may have changed, for example from 0 to 1, which makes F3, F4 and F5 available.
    UpdateFunctionKeys();
}

// Brings the editor's result into the template. An unmodified element counts as success and
// changes nothing. With bAddLastElement false the element's content is not taken over, but the
// model is still marked as modified, and renumbering and selection still run.
bool TemplateElementsPageControllerC::UpdateTemplateElements(TemplateElementHandlingModelC* poElementModel,
                                                              bool bAddLastElement)
{
    if (poElementModel == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poElementModel");
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (!poElementModel->IsModified())
    {
        return true;
    }
    TemplateHandlingModelC* poModel = GetHandlingModel();
    if (poModel == nullptr)
    {
        return false;
    }
    poModel->SetModified(true);
    const TemplateElementC* poElement = poElementModel->GetTemplateElement();
    if (poElement == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poElementModel->GetTemplateElement()");
        return true;
    }
    std::vector<TemplateElementC>& vecElements = poModel->GetTemplate()->m_vecElements;
    // Looked up before the switch changes the vector, since push_back and insert can invalidate
    // iterators. The match relies on the numbers being unique, which UpdateElementNumbers sees to.
    const auto itSame = std::find_if(vecElements.begin(), vecElements.end(),
                                     [&](const TemplateElementC& o) { return o.m_ucNumber == poElement->m_ucNumber; });
    if (bAddLastElement)
    {
        switch (poElementModel->GetMode())
        {
        case TemplateElementHandlingModelC::MODE_Append: vecElements.push_back(*poElement); break;
        // If no element has the number, the edited copy is dropped and the vector stays as it is.
        case TemplateElementHandlingModelC::MODE_Edit:
            if (itSame != vecElements.end())
            {
                *itSame = *poElement;
            }
            break;
        // The copy carries the selected element's number and goes in front of it. With 3 selected,
        // two elements numbered 3 stand side by side until the renumbering makes the old one 4;
        // the new one keeps 3. Without a match it goes to the end.
        case TemplateElementHandlingModelC::MODE_Insert: vecElements.insert(itSame, *poElement); break;
        default: UTL_ASSERT_TEXT("false"); break;
        }
    }
    const unsigned char ucNumber = poElement->m_ucNumber;
    UpdateElementNumbers();
    if (TemplateElementsPageDialogC* poDialog = GetElementsDialog())
    {
        // The number from the editor still names the same element after the renumbering, so it can
        // serve as the search text.
        poDialog->SelectElement(StringC::Format(L"%d", ucNumber));
    }
    // Comes last because poElement points to the object deleted here.
    poElementModel->DeleteTemplateElement();
    return true;
}

void TemplateElementsPageControllerC::StoreData()
{
    if (TemplateElementsPageDialogC* poDialog = GetElementsDialog())
    {
        poDialog->StoreCtrls();
    }
}

// A template with elements passes without a question. An empty one is put to the user, and
// CHECK_KeepEmpty tells the caller that it was accepted as empty. A missing dialog or model
// refuses.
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

// Sets each number to the position in the vector plus one. After 2 is deleted from 1, 2, 3 the
// remaining 1, 3 become 1, 2. Appending relies on this when it takes the count plus one as a free
// number.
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

// Reads the selected element for the question and then deletes through the same iterator, so the
// element named in the question is the one removed. Without confirmation nothing changes.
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
    // Neither value is a position in the list, so there is nothing to ask about.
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
    // Closes the gap in the numbers before the dialog is told to select again.
    UpdateElementNumbers();
    poDialog->SelectElement(StringC());
    poModel->SetModified(true);
    UpdateFunctionKeys();
}
} // namespace SXS
