#pragma once
#include "GUI/ControllerC.h"

namespace CVE
{
class CVEditorModelC;
class EquationDialogC;
class EquationEditorControllerC;

// The design's station equations: F2 adds one, F3 changes the current one, F4 deletes it;
// every change is written to the design file at once.
class EquationControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Equation = 1;
    static constexpr long CTL_Editor = 1;

    explicit EquationControllerC(CVEditorModelC* poModel);

    bool SetModel(GUI::ModelC* poModel) override;
    void OnControllerActivated() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnF1Pressed() override;
    void OnF2Pressed() override { NewEquation(); }
    void OnF3Pressed() override { EditEquation(); }
    void OnF4Pressed() override { DeleteEquation(); }
    void NewEquation();
    void EditEquation();
    void DeleteEquation();
    EquationDialogC* GetEquationDialog() const { return m_pEquationDialog; }

private:
    CVEditorModelC* GetCVEModel() const;
    void OpenEditor(bool bNew);
    void RefreshList();

    EquationDialogC* m_pEquationDialog = nullptr;
    EquationEditorControllerC* m_pEditorController = nullptr;
};
} // namespace CVE
