/*
 * Shows one stored inverse in full, in a single dialog over the model of the list that opened it.
 * The model's current row decides what is shown, so no row is handed over.
 */
#include "CVE_COG_LastInverseViewController.h"

#include "CVE_COG_LastInverseModel.h"
#include "CVE_COG_LastInverseViewDialog.h"
#include "UTL/Report.h"

namespace CVE_COG
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr long COMMON_TEXTS = 0;
constexpr unsigned long TOK_Cont = 5459;
constexpr unsigned long TOK_Title = 175;
} // namespace

LastInverseViewControllerC::LastInverseViewControllerC(LastInverseModelC* poModel)
{
    // A refused model leaves the controller without key and dialog, which is why
    // OnControllerActivated tests GetDialog for null.
    if (!SetModel(poModel))
    {
        return;
    }
    SetFunctionKey(GUI::FKEY_F1, {StringC(COMMON_TEXTS, TOK_Cont), 0xFFFF, true, this});
    AddDialog(DLG_View, new LastInverseViewDialogC(poModel), true);
}

bool LastInverseViewControllerC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<LastInverseModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ControllerC::SetModel(poModel);
}

void LastInverseViewControllerC::OnControllerActivated()
{
    SetTitle(StringC(EDITOR_TEXTS, TOK_Title));
    if (GUI::BaseDialogC* poDialog = GetDialog(DLG_View))
    {
        poDialog->SetTitle(GetTitle());
    }
    GUI::ControllerC::OnControllerActivated();
}

void LastInverseViewControllerC::OnF1Pressed()
{
    // Unlike F1 in the list, this writes no taken values into the model.
    Close(GUI::EC_KEY_CONT);
}
} // namespace CVE_COG
