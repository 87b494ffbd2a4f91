#pragma once
#include "GUI/ControllerC.h"

namespace CVE
{
class CVEditorModelC;
class RoadFileSelectionDialogC;

// The design file to work on: F1 makes the chosen file ready and ends the screen.
class RoadFileSelectionControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_RoadFileSelection = 1;

    explicit RoadFileSelectionControllerC(CVEditorModelC* poModel);

    bool SetModel(GUI::ModelC* poModel) override;
    void OnControllerActivated() override;
    void OnF1Pressed() override;
    // The dialog shows the configuration again (the design kind may have changed).
    void RefreshDialog();

private:
    CVEditorModelC* GetCVEModel() const;

    RoadFileSelectionDialogC* m_poDialog = nullptr;
};
} // namespace CVE
