#pragma once
#include "GUI/ApplicationC.h"
#include "GUI/ModelHandlerC.h"

namespace CVE
{
class CVEditorModelC;

// The alignment editor: it starts on the task page, keeps its settings in the
// configuration set and decides from each closed controller and its exit code what comes
// next.
class CVEditorApplicationC : public GUI::ApplicationC, public GUI::ModelHandlerC
{
public:
    static constexpr long APP_ID = 10120;

    enum ControllerIdE : long
    {
        CTL_Config = 7,
        CTL_Tasks = 8
    };

    CVEditorApplicationC();
    ~CVEditorApplicationC() override;

    void Start(long lApplicationId) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnShiftF2Pressed() override;
    // The design file worked on and every setting into the configuration set, when they
    // changed.
    void SaveSettings();

    CVEditorModelC* GetCVEModel() const;

private:
    void EnsureConfig();
    void EnsureAndActivateTasks();
    void OnTasksClosed(long lExitCode);

    // The screen the configuration was opened from, shown again when it ends.
    long m_lBeforeConfigId = CTL_Tasks;
};
} // namespace CVE

// The framework starts the application through this named export.
extern "C" __attribute__((visibility("default"))) int Start10120(int nArg1, int nArg2);
