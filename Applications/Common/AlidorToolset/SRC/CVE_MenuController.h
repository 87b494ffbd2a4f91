#pragma once
#include "GUI/ControllerC.h"

namespace CVE
{
class CVEditorModelC;
class MenuC;

// The screen of the editor's menu: it holds the menu dialog and ends with the menu, back
// or quit; the entries themselves go to the application through the menu's notifier.
class MenuControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Menu = 1;

    explicit MenuControllerC(CVEditorModelC* poModel);

    void OnControllerActivated() override;
    void OnShiftF6Pressed() override;
    MenuC* GetMenu() const { return m_poMenu; }

private:
    MenuC* m_poMenu = nullptr;
};
} // namespace CVE
