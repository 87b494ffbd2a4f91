/*
 * Shows the elements of the edited template as a table and, on storing, copies the configuration's
 * attribute settings into that template. The list is built over an iterator, whose position
 * SelectElement moves before the rows are redrawn. A confirmed row comes back through the list
 * callback and is passed to the handler set from outside, if there is one.
 */
#include "SXS_TemplateElementsPageDlg.h"

#include "ODM/DbApplicationC.h"
#include "SXS_ConfigModel.h"
#include "SXS_Template.h"
#include "SXS_TemplateElementDynList.h"
#include "SXS_TemplateElementListIterator.h"
#include "SXS_TemplateHandlingModel.h"
#include "SXS_TemplateModel.h"
#include "UTL/Report.h"

namespace SXS
{
namespace
{
constexpr unsigned long TOK_Caption = 21;
constexpr long DIALOG_NUMBER = 425;
} // namespace

// The list is given the iterator's raw pointer, so the iterator has to exist first. The order of
// the members in the class decides this, not the order written here: keep m_poIterator ahead of
// m_poList.
TemplateElementsPageDialogC::TemplateElementsPageDialogC(TemplateHandlingModelC* poModel)
    : m_poIterator(std::make_unique<TemplateElementListIteratorC>(poModel != nullptr ? poModel->GetTemplate() : nullptr)),
      m_poList(new TemplateElementDynListC(m_poIterator.get())),
      m_oListCallback([this](long lEvent) { OnListEvent(lEvent); })
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    SetTable(m_poList);
    SetTitle(StringC(ODM::DbApplicationC::AT_XSection, TOK_Caption));
    SetDialogNumber(DIALOG_NUMBER);
    m_poList->SetEventCallback(&m_oListCallback);
}

TemplateElementsPageDialogC::~TemplateElementsPageDialogC() = default;

void TemplateElementsPageDialogC::OnListEvent(long lEvent)
{
    if (lEvent == GUI::EventCallbackC::EVT_Confirmed && m_fnConfirm)
    {
        m_fnConfirm();
    }
}

void TemplateElementsPageDialogC::SelectElement(const StringC& strNumber)
{
    // An empty number skips the search, so the iterator keeps its position and only the redraw
    // happens.
    if (!strNumber.IsEmpty())
    {
        m_poIterator->SearchName(strNumber, false);
    }
    m_poList->Redraw(0);
}

void TemplateElementsPageDialogC::StoreCtrls()
{
    auto* poModel = dynamic_cast<TemplateHandlingModelC*>(GetModel());
    TemplateModelC* poTemplateModel = poModel != nullptr ? poModel->GetTemplateModel() : nullptr;
    SxsConfigModelC* poConfig = poTemplateModel != nullptr ? poTemplateModel->GetConfigModel() : nullptr;
    TemplateC* poTemplate = poModel != nullptr ? poModel->GetTemplate() : nullptr;
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poModel");
        return;
    }
    if (poConfig == nullptr || poTemplate == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const unsigned char ucAttribNum = poConfig->GetAttribNum();
    // Both settings are compared first, so storing equal values does not mark the model as
    // modified here.
    if (poConfig->GetShowAttribute() != poTemplate->m_bShowAttribute || ucAttribNum != poTemplate->m_ucAttributeNum)
    {
        poTemplate->m_bShowAttribute = poConfig->GetShowAttribute();
        poTemplate->m_ucAttributeNum = ucAttribNum;
        poModel->SetModified(true);
    }
    poTemplate->m_bAttributeSettingsSet = true;
    GUI::TableDialogC::StoreCtrls();
}
} // namespace SXS
