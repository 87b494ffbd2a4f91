#pragma once
#include "CVE_HzPointTaker.h"
#include "GUI/ControllerC.h"

namespace CVE
{
class CVEditorModelC;
class PIDialogC;
class RowPageC;

// The editor of one PI, on the model's PI row: F1 stores the page and ends with
// EC_KEY_CONT, F2 and F3 the inverse into the focused line, F4 a point of the measurement
// job and F5 a measured point into the coordinates, SHIFT F4 the row as it opened; Back
// after a change asks first.
class PIControllerC : public GUI::ControllerC
{
public:
    enum IdE : long
    {
        DLG_PI = 1,
        CTL_Inverse = 2,
        CTL_LastInverse = 3,
    };

    explicit PIControllerC(CVEditorModelC* poModel);
    // The controller owns the page of the row; its help context is lHelpId.
    PIControllerC(CVEditorModelC* poModel, RowPageC* poPage, long lHelpId);

    bool SetModel(GUI::ModelC* poModel) override;
    void OnControllerActivated() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    bool OnControllerEvent(bool bCloseRequest) override;
    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;
    void OnF5Pressed() override;
    void OnShiftF4Pressed() override;
    PIDialogC* GetDialog() const;
    RowPageC* GetPage() const { return m_pDialog; }

private:
    CVEditorModelC* GetCVEModel() const;
    void TakeInverse(long lCtrlId, long lExitCode);

    bool m_bModified = false;
    HzPointTakerC m_oPointTaker;
    RowPageC* m_pDialog = nullptr;
};

// The row editor of a PI list's row: a PI's, or a PVI's when the list is a profile's.
GUI::ControllerC* CreatePIRowEditor(CVEditorModelC* poModel);
} // namespace CVE
