#pragma once
#include "GUI/ControllerC.h"
#include "OBS/SubjectC.h"

namespace CVE
{
class CVEditorModelC;
class EquationDialogC;
class EquationEditorControllerC;

// The design's station equations: F2 adds one, F3 changes the current one, F4 deletes it;
// every change is written to the design file at once. The list is filled again when the
// configuration or a system-wide setting changes, since its station texts follow them.
// Opened while an editor shows a typed station that lies in several station ranges, it
// lists those ranges instead, and the one current when it is left becomes the station's.
class EquationControllerC : public GUI::ControllerC, public OBS::ObserverC
{
public:
    // The configuration's change of every item.
    static constexpr long EVT_ConfigChanged = 1000;

    static constexpr long DLG_Equation = 1;
    static constexpr long CTL_Editor = 1;

    explicit EquationControllerC(CVEditorModelC* poModel);
    ~EquationControllerC() override;

    bool SetModel(GUI::ModelC* poModel) override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnNotify(OBS::SubjectC* poSubject, long lEventId, long lArgument) override;
    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;
    void NewEquation();
    void EditEquation();
    void DeleteEquation();
    EquationDialogC* GetEquationDialog() const { return m_pEquationDialog; }

private:
    CVEditorModelC* GetCVEModel() const;
    // The design's equations are managed; otherwise a station range is being chosen.
    bool IsManagingEquations() const;
    void OpenEditor(bool bNew);
    void RefreshList();

    EquationDialogC* m_pEquationDialog = nullptr;
    EquationEditorControllerC* m_pEditorController = nullptr;
};
} // namespace CVE
