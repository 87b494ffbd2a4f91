#pragma once
#include "GUI/ApplicationC.h"
#include "OBS/SubjectC.h"

namespace GUI
{
class ControllerC;

// A nested run of one controller as an application of its own: started in the framework
// it takes the keys until its controller closes; then it ends and its end subject
// announces (0, the controller's exit code).
class SingleControllerAppC : public ApplicationC
{
public:
    static constexpr long CTL_Single = 1;

    // The application owns the controller.
    explicit SingleControllerAppC(ControllerC* poController);

    OBS::SubjectC& GetEndSubject() { return m_oEndSubject; }
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    // Starts the run in the framework under the id of the application that starts it.
    void Run(long lApplicationId);

private:
    OBS::SubjectC m_oEndSubject;
};
} // namespace GUI
