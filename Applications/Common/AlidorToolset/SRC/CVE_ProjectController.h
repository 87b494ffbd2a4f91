#pragma once
#include "GUI/ControllerC.h"

namespace CVE
{
class CVEditorModelC;
class ProjectDialogC;

// A new design named and saved, or the properties of the design held changed (a new name
// renames its file); F1 stores and ends the screen.
class ProjectControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Project = 1;
    static constexpr long MSG_NameTaken = 65;

    explicit ProjectControllerC(CVEditorModelC* poModel);

    bool SetModel(GUI::ModelC* poModel) override;
    void OnControllerActivated() override;
    void OnF1Pressed() override;

private:
    CVEditorModelC* GetCVEModel() const;
    // The name is that of another design of the folder, or (when the configuration says so)
    // of a job of the design's kind.
    bool IsNameTaken(const StringC& strName, const StringC& strFolder, unsigned long ulDevice) const;
    bool Store();

    ProjectDialogC* m_poDialog = nullptr;
};
} // namespace CVE
