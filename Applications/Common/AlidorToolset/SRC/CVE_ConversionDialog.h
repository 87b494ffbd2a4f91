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

// The design to convert, the memory device and the name of the road job made of it, and
// what is converted: plan and profile, the plan only, or everything (not for rail).
class ConversionDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum CtrlIdE : long
    {
        CTRL_Design = 1,
        CTRL_Device = 2,
        CTRL_RoadJob = 3,
        CTRL_Mode = 4
    };
    static constexpr size_t JOB_NAME_LENGTH = 16;

    explicit ConversionDialogC(CVEditorModelC* poModel);

    bool SetModel(GUI::ModelC* poModel) override;
    void UpdateCtrls() override;
    void StoreCtrls() override;

private:
    CVEditorModelC* GetCVEModel() const;

    GUI::ComboLineCtrlC* m_poDesignCtrl = nullptr;
    ABL::MemoryDeviceCtrlC* m_poDeviceCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poRoadJobCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poModeCtrl = nullptr;
};
} // namespace CVE
