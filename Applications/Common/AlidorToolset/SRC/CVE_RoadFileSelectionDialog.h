/*
 * Declares the dialog in which the road file and the design kind are chosen; values come in on
 * activation and in UpdateCtrls and go back in StoreCtrls.
 */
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
class RoadFileComboLineC;

// The design file to open, and the design kind.
class RoadFileSelectionDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum CtrlIdE : long
    {
        CTRL_RoadFile = 1,
        CTRL_DesignKind = 2
    };

    explicit RoadFileSelectionDialogC(CVEditorModelC* poModel);

    bool SetModel(GUI::ModelC* poModel) override;
    void OnDialogActivated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    RoadFileComboLineC* GetRoadFileLine() const { return m_poRoadFileCtrl; }

private:
    CVEditorModelC* GetCVEModel() const;

    RoadFileComboLineC* m_poRoadFileCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poKindCtrl = nullptr;
    // True until the first activation with a file box, which clears it so that the preselection
    // happens only once.
    bool m_bFirstShow = true;
};
} // namespace CVE
