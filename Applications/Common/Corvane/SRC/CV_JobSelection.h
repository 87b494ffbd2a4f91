#pragma once
#include "GUI/ControllerC.h"
#include "GUI/StandardDialogC.h"

namespace CV
{
// The page on which the user chooses the jobs of the run.
class JobSelectionDialogC : public GUI::StandardDialogC
{
public:
    JobSelectionDialogC();
};

// The first controller of the road applications: the choice of the jobs. It ends with
// EC_KEY_CONT on F1; back and quit are the framework's.
class JobSelectionControllerC : public GUI::ControllerC
{
public:
    // Whether the measurement-job and the data-job lines are locked while the framework
    // reports those jobs locked.
    JobSelectionControllerC(bool bCheckIsMeasJobLocked, bool bCheckIsDataJobLocked);

    bool IsMeasJobLockChecked() const { return m_bCheckIsMeasJobLocked; }
    bool IsDataJobLockChecked() const { return m_bCheckIsDataJobLocked; }

    void OnF1Pressed() override;

private:
    void OnContinue();

    bool m_bCheckIsMeasJobLocked;
    bool m_bCheckIsDataJobLocked;
};
} // namespace CV
