#pragma once
#include "CVE_HzPointTaker.h"
#include "GUI/ControllerC.h"

namespace CVE
{
class CVEditorModelC;
class HzStartPointDialogC;

// The editor of the plan's start: F1 stores and closes, F4 takes a job point, F5 a
// measured point, SHIFT F4 restores the values it opened with.
class HzStartPointControllerC : public GUI::ControllerC
{
public:
    enum IdE : long
    {
        DLG_StartPoint = 1,
    };

    explicit HzStartPointControllerC(CVEditorModelC* poModel);

    void OnControllerActivated() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    bool OnControllerEvent(bool bCloseRequest) override;
    void OnF1Pressed() override;
    void OnF4Pressed() override;
    void OnF5Pressed() override;
    void OnShiftF4Pressed() override;
    void SetModified() { m_bModified = true; }

private:
    CVEditorModelC* GetCVEModel() const;

    bool m_bModified = false;
    HzPointTakerC m_oPointTaker;
    HzStartPointDialogC* m_pDialog = nullptr;
};
} // namespace CVE
