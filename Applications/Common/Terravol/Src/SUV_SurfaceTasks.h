#pragma once
#include "GUI/ControllerC.h"
#include "GUI/StandardDialogC.h"

namespace GUI
{
class RadioButtonCtrlC;
class TextCtrlC;
} // namespace GUI

namespace SUV
{
class SurVolModelC;
class SurfaceC;

// The menu of what can be done with the chosen surface, its entries following the
// surface's state; the choice goes into the model.
class SurfaceTasksDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    explicit SurfaceTasksDialogC(SurVolModelC* poModel);
    ~SurfaceTasksDialogC() override;

    void OnDialogCreated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    virtual bool ValidateSelection();
    bool SetModel(GUI::ModelC* poModel) override;

private:
    SurVolModelC* GetSurVolModel() const;
    SurfaceC* GetActiveSurface() const;
    // Takes an entry out of the dialog; the dialog keeps it to put it back.
    void TakeOut(GUI::RadioButtonCtrlC* poEntry);
    void PutBackBeforeEnd(GUI::RadioButtonCtrlC* poEntry);

    GUI::TextCtrlC* m_pSurfaceCtrl = nullptr;
    GUI::RadioButtonCtrlC* m_pSurveyCtrl = nullptr;
    GUI::RadioButtonCtrlC* m_pScanCtrl = nullptr;
    GUI::RadioButtonCtrlC* m_pTriangulateCtrl = nullptr;
    GUI::RadioButtonCtrlC* m_pBoundaryCtrl = nullptr;
    GUI::RadioButtonCtrlC* m_pVolumeCtrl = nullptr;
    GUI::RadioButtonCtrlC* m_pEndCtrl = nullptr;
};

class SurfaceTasksControllerC : public GUI::ControllerC
{
public:
    explicit SurfaceTasksControllerC(SurVolModelC* poModel);

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnControllerActivated() override;
    void OnF1Pressed() override;

private:
    SurfaceTasksDialogC* m_pDialog = nullptr;
};
} // namespace SUV
