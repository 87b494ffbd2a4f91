#include "CV_DefineWork.h"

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

DefineWorkControllerC::DefineWorkControllerC()
{
    auto* poDialog = new GUI::StandardDialogC();
    poDialog->SetDialogNumber(DLG_DefineWork);
    poDialog->SetTitle(GetPanelTitle(DLG_DefineWork));
    UTL_VERIFY(AddDialog(DLG_DefineWork, poDialog, true));
    GUI::FKeyDef vFKDef;
    UTL_VERIFY(vFKDef.strLable.LoadTxt(0, K_CONT_TOK));
    SetFunctionKey(0, vFKDef);
}

void DefineWorkControllerC::OnF1Pressed()
{
    UTL_VERIFY(Close(EC_KEY_CONT));
}
} // namespace CV
