#include "CV_DefineController.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ControllerIds.h"
#include "GUI/StandardDialogC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long K_CONT_TOK = 5459;
} // namespace

void SetupDefinePage(GUI::ControllerC& oController)
{
    auto* poDialog = new GUI::StandardDialogC();
    poDialog->SetDialogNumber(DLG_Define);
    poDialog->SetTitle(GetPanelTitle(DLG_Define));
    UTL_VERIFY(oController.AddDialog(DLG_Define, poDialog, true));
    GUI::FKeyDef vFKDef;
    UTL_VERIFY(vFKDef.strLable.LoadTxt(0, K_CONT_TOK));
    oController.SetFunctionKey(0, vFKDef);
}

DefineControllerC::DefineControllerC()
{
    SetupDefinePage(*this);
}

void DefineControllerC::OnF1Pressed()
{
    UTL_VERIFY(Close(EC_KEY_CONT));
}
} // namespace CV
