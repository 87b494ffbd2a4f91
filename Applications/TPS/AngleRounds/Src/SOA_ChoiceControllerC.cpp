/*
 * Common base for pages that offer one choice by radio buttons. SetupChoice joins dialog and
 * model, OnCtrlValueChanged copies a new selection into the model, and derived controllers read or
 * preset it with GetChoice and SetChoice.
 */
#include "SOA_ChoiceControllerC.h"

#include "GUI/GModelC.h"
#include "GUI/RadioButtonCtrlC.h"
#include "SOA_ChoiceDialogC.h"
#include "SOA_Defs.h"
#include "SOA_ResultTexts.h"
#include "UTL/Report.h"

namespace SOA
{
ChoiceControllerC::ChoiceControllerC(SetsModelC* poSetsModel, ChoiceDialogC* poDialog)
    : m_pSetsModel(poSetsModel), m_poDialog(poDialog)
{
}

// The two texts are reported if a step fails, so that the report names the derived controller's
// own call.
void ChoiceControllerC::SetupChoice(GUI::GModelC* poModel, const char* pszAddDialog, const char* pszSetModel)
{
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(APPL_TYPE, ResultTexts::TXT_Continue));
    if (!AddDialog(DLG_Choice, m_poDialog, true))
    {
        UTL_ASSERT_TEXT(pszAddDialog);
    }
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT(pszSetModel);
    }
    m_poDialog->BindToModel(poModel);
}

// The line id is used as the item id too, so a choice line must carry the number ID_Choice for
// GetChoice to find its value.
void ChoiceControllerC::OnCtrlValueChanged(long lEventId, long lLineId)
{
    if (lEventId != GUI::BaseCtrlC::EVT_ChoiceChanged)
    {
        return;
    }
    GUI::GModelC* pModel = GetGModel();
    const auto* pRadioButtonCtrl = dynamic_cast<GUI::RadioButtonCtrlC*>(m_poDialog->GetCtrl(lLineId));
    if (pModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
        return;
    }
    if (pRadioButtonCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("pRadioButtonCtrl");
        return;
    }
    pModel->SetItemVal(lLineId, static_cast<short>(pRadioButtonCtrl->GetGroupValue()));
}

// Gives 0 when the choice cannot be read, so choices have to be numbered from 1.
short ChoiceControllerC::GetChoice() const
{
    short nSelectedItem = 0;
    const GUI::GModelC* pModel = GetGModel();
    if (pModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
        return 0;
    }
    if (!pModel->GetItemVal(ID_Choice, nSelectedItem))
    {
        UTL_ASSERT_TEXT("GetItemVal(ID_Choice, nSelectedItem)");
        return 0;
    }
    return nSelectedItem;
}

void ChoiceControllerC::SetChoice(short nValue, const char* pszAssertion)
{
    GUI::GModelC* pModel = GetGModel();
    if (pModel == nullptr || !pModel->SetItemVal(ID_Choice, nValue))
    {
        UTL_ASSERT_TEXT(pszAssertion);
    }
}
} // namespace SOA
