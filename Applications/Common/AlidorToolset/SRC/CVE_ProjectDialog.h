#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"

namespace GUI
{
class ComboLineCtrlC;
}
namespace ABL
{
class MemoryDeviceCtrlC;
}

namespace CVE
{
class CVEditorModelC;

// A design's name, project description (two lines of 16 characters), creator, design kind
// and memory device: empty for a new design, else those of the design held.
class ProjectDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum CtrlIdE : long
    {
        CTRL_Name = 1,
        CTRL_Description1 = 2,
        CTRL_Description2 = 3,
        CTRL_Creator = 4,
        CTRL_DesignKind = 5,
        CTRL_Device = 6
    };
    static constexpr size_t LINE_LENGTH = 16;

    explicit ProjectDialogC(CVEditorModelC* poModel);

    bool SetModel(GUI::ModelC* poModel) override;
    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;

    // False, with the focus on the line and its reason on the screen, when a line cannot
    // be stored.
    bool CheckInput();
    StringC GetName() const;
    unsigned long GetDevice() const;
    void FocusName() { SetFocus(CTRL_Name); }

private:
    CVEditorModelC* GetCVEModel() const;
    GUI::ComboLineCtrlC* AddTextLine(long lId, unsigned long ulLabelTok);
    StringC LineText(long lId) const;
    void SetLineText(long lId, const StringC& strText);

    ABL::MemoryDeviceCtrlC* m_poDeviceCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poKindCtrl = nullptr;
};
} // namespace CVE
