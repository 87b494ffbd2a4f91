/*
 * Shows the editor's menu as the controller's one dialog, both working on the same model, and
 * offers a quit key. The menu gets its model before AddDialog, so its items are filled by then.
 */
#include "CVE_MenuController.h"

#include "CVE_EditorModel.h"
#include "CVE_Menu.h"

namespace CVE
{
namespace
{
constexpr unsigned long K_QUIT_TOK = 5460;
} // namespace

MenuControllerC::MenuControllerC(CVEditorModelC* poModel)
{
    SetModel(poModel);
    m_poMenu = new MenuC();
    m_poMenu->SetModel(poModel);
    AddDialog(DLG_Menu, m_poMenu, true);
}

void MenuControllerC::OnControllerActivated()
{
    SetFunctionKey(GUI::FKEY_SHIFT_F6, GUI::TextKey(0, K_QUIT_TOK));
    GUI::ControllerC::OnControllerActivated();
}

void MenuControllerC::OnShiftF6Pressed()
{
    Close(GUI::EC_KEY_QUIT);
}
} // namespace CVE
