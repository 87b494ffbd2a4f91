/*
 * Connects the inverse's model with its input dialog: SetModel hands the model on and fills the
 * lines, StoreInput copies the lines back, and RefreshResults shows or empties the results.
 */
#include "CVE_COG_InverseInputController.h"

#include "CVE_COG_InverseInputDialog.h"
#include "CVE_COG_InverseModel.h"
#include "UTL/Report.h"

namespace CVE_COG
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long TOK_Title = 181;
} // namespace

InverseInputControllerC::InverseInputControllerC() : m_poDialog(new InverseInputDialogC())
{
    SetTitle(StringC(EDITOR_TEXTS, TOK_Title));
    AddDialog(DLG_Input, m_poDialog, true);
}

bool InverseInputControllerC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<InverseModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The dialog gets the model once the controller has accepted it; filling the lines before that
    // would find no model.
    if (!GUI::ControllerC::SetModel(poModel) || !m_poDialog->SetModel(poModel))
    {
        return false;
    }
    m_poDialog->UpdateCtrls();
    return true;
}

void InverseInputControllerC::StoreInput()
{
    m_poDialog->StoreCtrls();
}

void InverseInputControllerC::RefreshResults(bool bClear)
{
    if (bClear)
    {
        m_poDialog->ClearResults();
    }
    else
    {
        m_poDialog->UpdateCtrls();
    }
}
} // namespace CVE_COG
