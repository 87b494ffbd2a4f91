#pragma once
#include "GUI/ControllerC.h"

namespace CVE
{
class CVEditorModelC;
class EquationEditorDialogC;

// A station equation added or changed: F1 checks it, keeps it and ends the screen.
class EquationEditorControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Editor = 1;

    explicit EquationEditorControllerC(CVEditorModelC* poModel);

    void OnControllerActivated() override;
    void OnF1Pressed() override;
    EquationEditorDialogC* GetEditorDialog() const { return m_pEditorDialog; }

private:
    EquationEditorDialogC* m_pEditorDialog = nullptr;
};
} // namespace CVE
