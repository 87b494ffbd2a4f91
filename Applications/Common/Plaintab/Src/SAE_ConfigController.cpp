/*
 * Runs the settings screen over a configuration model it is given. Activation creates the dialog
 * and shows it; the keys then move values between dialog, model and archive. F1 goes from the
 * dialog through the model to the archive, while F5 goes only from the model's defaults to the
 * dialog.
 */
#include "SAE_ConfigController.h"

#include "ABL/AppDate.h"
#include "GUI/DateTime.h"
#include "GUI/InfoDialogC.h"
#include "SAE_ConfigDialog.h"
#include "SAE_ConfigModel.h"
#include "UTL/Report.h"

namespace SAE
{
namespace
{
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long K_DEFAULT_TOK = 5591;
constexpr unsigned long K_ABOUT_TOK = 6468;
constexpr unsigned long TOK_ApplicationName = 1;
} // namespace

ConfigControllerC::ConfigControllerC(ConfigModelC* poConfigModel)
{
    if (poConfigModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (!SetModel(poConfigModel))
    {
        UTL_ASSERT_TEXT("ConfigControllerC::SetModel(poConfigModel)");
    }
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_CONT_TOK));
    SetFunctionKey(GUI::FKEY_F5, GUI::TextKey(0, K_DEFAULT_TOK));
    SetFunctionKey(GUI::FKEY_SHIFT_F5, GUI::TextKey(0, K_ABOUT_TOK));
}

ConfigModelC* ConfigControllerC::GetConfigModel() const
{
    auto* poConfig = dynamic_cast<ConfigModelC*>(GetModel());
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poConfig;
}

void ConfigControllerC::OnControllerActivated()
{
    ConfigModelC* poConfig = GetConfigModel();
    if (poConfig == nullptr)
    {
        return;
    }
    // The dialog is made on the first activation and reused later. Until then m_poDialog is null,
    // which is why F1 and F5 test it.
    if (m_poDialog == nullptr)
    {
        m_poDialog = new ConfigDialogC(poConfig);
        AddDialog(DLG_Config, m_poDialog);
    }
    GUI::ControllerC::OnControllerActivated();
    if (!SetActiveDialog(DLG_Config, IsActive()))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(DLG_Config, IsActive())");
    }
}

void ConfigControllerC::OnF1Pressed()
{
    ConfigModelC* poConfig = GetConfigModel();
    if (poConfig == nullptr || m_poDialog == nullptr)
    {
        return;
    }
    // The order matters: Save writes what the model holds, so the dialog's choices must reach it
    // first or the old values would be kept.
    m_poDialog->StoreCtrls();
    poConfig->Save();
    Close(GUI::EC_KEY_CONT);
}

void ConfigControllerC::OnF5Pressed()
{
    ConfigModelC* poConfig = GetConfigModel();
    if (poConfig == nullptr || m_poDialog == nullptr)
    {
        return;
    }
    poConfig->SetDefaults();
    // The lines do not follow the model by themselves; without this call a later F1 would store
    // the old choices over the defaults.
    m_poDialog->UpdateCtrls();
}
void ConfigControllerC::OnShiftF5Pressed()
{
    const ConfigModelC* poConfig = GetConfigModel();
    if (poConfig == nullptr)
    {
        return;
    }
    // The minor number is padded to two digits, so major 2 and minor 5 read "V2.05 / " followed by
    // the date.
    const ABL::AppVersionS oVersion = poConfig->GetAppVersion();
    GUI::InfoDialogC(StringC(ConfigModelC::APPL_TYPE, TOK_ApplicationName),
                     StringC::Format(L"V%u.%02u / ", static_cast<unsigned>(oVersion.usMajor),
                                     static_cast<unsigned>(oVersion.usMinor)) +
                         GUI::DateText(ABL::AppDate(poConfig->GetApplType()), 0),
                     StringC::Format(L"%ld", poConfig->GetApplType()))
        .Run();
}
} // namespace SAE
