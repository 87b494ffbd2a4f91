#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace CVE
{
class CVEditorModelC;

// One station equation: its station back and ahead, new or of the list's current row.
class EquationEditorDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum CtrlIdE : long
    {
        CTRL_Back = 1,
        CTRL_Ahead = 2
    };

    explicit EquationEditorDialogC(CVEditorModelC* poModel);

    bool SetModel(GUI::ModelC* poModel) override;
    void OnDialogActivated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    // False, with the reason shown, when the equation is empty, jumps nowhere, or touches
    // or overlaps the station range of another equation.
    bool ValidateEquation();
    void SetNew(bool bNew) { m_bNew = bNew; }

private:
    CVEditorModelC* GetCVEModel() const;

    GUI::ComboLineCtrlC* m_pChainageBack = nullptr;
    GUI::ComboLineCtrlC* m_pChainageAhead = nullptr;
    bool m_bNew = true;
};
} // namespace CVE
