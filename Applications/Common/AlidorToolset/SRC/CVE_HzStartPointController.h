#pragma once
#include "CVE_HzPointTaker.h"
#include "GUI/ControllerC.h"

namespace CVE
{
class CVEditorModelC;
class StartPointPageC;

// The editor of where an alignment starts, the plan's by default: F1 stores and closes, F4
// takes a job point, F5 a measured point, SHIFT F4 restores the values it opened with.
class HzStartPointControllerC : public GUI::ControllerC
{
public:
    enum IdE : long
    {
        DLG_StartPoint = 1,
    };

    explicit HzStartPointControllerC(CVEditorModelC* poModel);
    // The controller owns the page; the title is one of the editor's texts.
    HzStartPointControllerC(CVEditorModelC* poModel, StartPointPageC* poPage, unsigned long ulTitle);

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
    StartPointPageC* m_pDialog = nullptr;
};
} // namespace CVE
