/*
 * Lets the user edit the DXF settings held in a model handed to the controller. The constructor
 * loads them, Setup adds the page on the same model, and F1 takes the page's entries into the
 * model, saves and closes. GetConfigModel returns null for a missing model or one of another type,
 * and each caller then stops.
 */
#include "CVN_DxfConfigController.h"

#include "CVN_DxfConfigDlg.h"
#include "CVN_DxfConfigModel.h"
#include "UTL/Report.h"

namespace CVN
{
namespace
{
constexpr unsigned long K_CONT_TOK = 5459;
} // namespace

DxfConfigControllerC::DxfConfigControllerC(DxfConfigModelC* poConfigModel)
{
    if (poConfigModel == nullptr || !SetModel(poConfigModel))
    {
        UTL_ASSERT_TEXT("pConfigModel");
        return;
    }
    LoadSettings();
}

DxfConfigModelC* DxfConfigControllerC::GetConfigModel() const
{
    auto* poModel = dynamic_cast<DxfConfigModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poModel;
}

void DxfConfigControllerC::Setup()
{
    GUI::ControllerC::Setup();
    DxfConfigModelC* poModel = GetConfigModel();
    if (poModel == nullptr)
    {
        return;
    }
    AddDialog(DID_Config, new DxfConfigDlgC(poModel), true);
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_CONT_TOK));
}

void DxfConfigControllerC::OnF1Pressed()
{
    if (GetConfigModel() == nullptr)
    {
        return;
    }
    if (GUI::BaseDialogC* poDialog = GetDialog(DID_Config); poDialog != nullptr)
    {
        // The numbers and two of the boxes reach the model only through StoreCtrls, so it must run
        // before the save.
        poDialog->StoreCtrls();
    }
    SaveSettings();
    Close(GUI::EC_KEY_CONT);
}

bool DxfConfigControllerC::LoadSettings()
{
    DxfConfigModelC* poModel = GetConfigModel();
    return poModel != nullptr && poModel->Load();
}

bool DxfConfigControllerC::SaveSettings()
{
    const DxfConfigModelC* poModel = GetConfigModel();
    return poModel != nullptr && poModel->Save();
}
} // namespace CVN
