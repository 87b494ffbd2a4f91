#include "CVI_StringPropertiesController.h"
#include "CVI_LayerHandler.h"
#include "CVI_StringlinesDialog.h"

#include "UTL/Report.h"

namespace CVI
{
namespace
{
constexpr unsigned long K_OK_TOK = 5457;
} // namespace

bool StringPropertiesController::SetModel(GUI::ModelC* pModel)
{
    if (GetModel() != nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return dynamic_cast<LayerHandler*>(pModel) != nullptr && GUI::ControllerC::SetModel(pModel);
}

void StringPropertiesController::Setup()
{
    GUI::FKeyDef oOk = GUI::TextKey(0, K_OK_TOK);
    oOk.poReceiver = this;
    SetFunctionKey(GUI::FKEY_F1, oOk);
    auto* pDlg = new StringlinesDialog();
    if (!pDlg->SetModel(GetModel()))
    {
        UTL_ASSERT_TEXT("pDlg->SetModel(GetModel())");
    }
    if (!AddDialog(DID_Properties, pDlg))
    {
        delete pDlg;
    }
    else if (!SetActiveDialog(DID_Properties, false))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(DID_Properties)");
    }
    GUI::ControllerC::Setup();
}

void StringPropertiesController::OnF1Pressed()
{
    auto* pDlg = dynamic_cast<StringlinesDialog*>(GetDialog(DID_Properties));
    if (pDlg == nullptr)
    {
        UTL_ASSERT_TEXT("pDlg!=0");
        Close(GUI::EC_KEY_CONT);
        return;
    }
    GUI::BaseCtrlC* pCtrlWrong = nullptr;
    if (pDlg->CheckData(pCtrlWrong) != 0)
    {
        if (pCtrlWrong != nullptr && !pCtrlWrong->SetFocus())
        {
            UTL_ASSERT_TEXT("pCtrlWrong->SetFocus()");
        }
        // The stored name again.
        pDlg->UpdateCtrls();
        return;
    }
    pDlg->StoreCtrls();
    if (!Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}
} // namespace CVI
