#pragma once
#include "GUI/ControllerC.h"
#include "GUI/GModelC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/SubjectC.h"

namespace CV
{
// Which of the optional jobs the page offers as used, and whether the measurement and
// data-job lines are locked while the framework reports those jobs locked.
class JobSelectionModelC : public GUI::GModelC
{
public:
    enum ItemE : long
    {
        MI_bUseAlignJob = 1,
        MI_bUseDataJob = 2,
        MI_bUseDTMJob = 3,
        MI_bCheckIsMeasJobLocked = 4,
        MI_bCheckIsDataJobLocked = 5
    };

    JobSelectionModelC();

    void SetDefaults() override;
    // False for an item that is not one of the five.
    bool GetBool(long lItemId) const;
};

// The page on which the user chooses the measurement job and whether (and which) road,
// data and DTM jobs are used.
class JobSelectionDialogC : public OBS::CommandC, public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum CtrlIdE : long
    {
        CTRL_Separator = 0,
        CTRL_MeasJob = 1,
        CTRL_UseDataJob = 2,
        CTRL_DataJob = 3,
        CTRL_UseDTMJob = 4,
        CTRL_DTMJob = 5,
        CTRL_UseAlignJob = 6,
        CTRL_AlignJob = 7
    };

    explicit JobSelectionDialogC(JobSelectionModelC* poModel);

    void Execute(long lEventId, long lArgument) override;
    // The test behind CONT: true when the user may go on; every refusal is shown.
    virtual bool ActivateSelectedJobs();
    virtual void OnCtrlEvent(long lEventId, long lCtrlId);

    void OnDialogActivated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;

private:
    JobSelectionModelC* GetJobSelectionModel() const;
    void AddCtrls();
    // The word that the road job kept from last time is no longer there.
    static void TellKeptRoadJobGone(long lApplType);
    void AddObservedCtrl(GUI::BaseCtrlC* poCtrl);
    void UpdateLockedLines();
    bool ActivateFrameworkJob(long lCtrlId, long lKind, unsigned long ulNameTok);
    bool ActivateDTMJob(bool& bDTMChosen);
    bool CheckRoadJobRules(bool bDTMChosen);
    bool OpenRoadJob();
    StringC GetRoadJobLineText() const;
};

// The first controller of the road applications: the choice of the jobs. On CONT the
// choice is checked, activated and remembered (set 23 of the running application type);
// back and quit are the framework's.
class JobSelectionControllerC : public GUI::ControllerC
{
public:
    static constexpr unsigned long CFG_SET_JobSelection = 23;
    static constexpr unsigned long CFG_SET_VERSION = 2;

    // Whether the measurement-job and the data-job lines are locked while the framework
    // reports those jobs locked.
    JobSelectionControllerC(bool bCheckIsMeasJobLocked, bool bCheckIsDataJobLocked);

    bool IsMeasJobLockChecked() const;
    bool IsDataJobLockChecked() const;

    void OnF1Pressed() override;

    // The stored choice of the running application type; false (nothing changed) when
    // there is none of this version.
    bool LoadCfgSetData();
    bool StoreCfgSetData();

private:
    JobSelectionModelC* GetJobSelectionModel() const;
    void OnContinue();
};

// Stores the job configuration's job and the flags of the job-selection information as
// the running application type's choice (used by the start with a preselected task).
bool StoreCfgSetDataFromInfo();
} // namespace CV
