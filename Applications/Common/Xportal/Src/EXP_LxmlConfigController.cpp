#include "EXP_LxmlConfigController.h"

#include "EXP_LxmlConfigDialog.h"
#include "EXP_LxmlModel.h"
#include "GUI/KeyC.h"
#include "UTL/Report.h"

namespace EXP
{
namespace
{
constexpr unsigned short FKEY_F1 = 0;
constexpr unsigned long K_CONT_TOK = 5459;
} // namespace

LxmlConfigControllerC::LxmlConfigControllerC(LxmlModelC* poModel)
{
    if (poModel == nullptr || !SetModel(poModel))
    {
        UTL_ASSERT_TEXT("pConfigModel");
        return;
    }
    m_poDialog = new LxmlConfigDialogC(poModel);
    AddDialog(DLG_Config, m_poDialog, true);
    SetFunctionKey(FKEY_F1, GUI::TextKey(0, K_CONT_TOK));
}

void LxmlConfigControllerC::OnControllerActivated()
{
    GUI::ControllerC::OnControllerActivated();
    if (m_poDialog != nullptr)
    {
        m_poDialog->UpdateCtrls();
    }
}

void LxmlConfigControllerC::OnF1Pressed()
{
    auto* poModel = dynamic_cast<LxmlModelC*>(GetModel());
    if (poModel == nullptr || m_poDialog == nullptr)
    {
        UTL_ASSERT_TEXT("pConfigModel");
        return;
    }
    m_poDialog->StoreCtrls();
    poModel->SaveSettings();
    Close(GUI::EC_KEY_CONT);
}
} // namespace EXP
