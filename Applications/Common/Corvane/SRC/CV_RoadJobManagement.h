#pragma once
#include "GUI/ControllerC.h"

namespace ABL
{
class JobsModelC;
}

namespace CV
{
class JobConfigI;
class RoadJobMainDialogC;

// The road-job management that the road-job line opens: the road jobs of one storage
// device at a time, one list dialog per device. CONT continues with the chosen job, F3
// edits it, F4 deletes it (never the job the framework has active), F5 shows its data, F6
// switches the device, SHIFT F6 quits; ESC returns the job configuration to the job it
// had when the list was opened.
class RoadJobManagementControllerC : public GUI::ControllerC
{
public:
    static constexpr long CTRL_JobMgmt = 0;
    static constexpr long CTL_ID_EDIT_VIEW_DATA = 2021;
    static constexpr long CTL_ID_EDIT_ROAD_JOB = 2027;
    enum DialogE : long
    {
        DLG_JobMgmtPcCard = 45,
        DLG_JobMgmtLocalMem = 46,
        DLG_JobMgmtSDCard = 47,
        DLG_JobMgmtUSB = 48
    };
    // The exit codes with which a list dialog hands over to the list of another device.
    enum SwitchExitCodeE : long
    {
        EC_SwitchPcCard = 55,
        EC_SwitchLocalMem = 56,
        EC_SwitchSDCard = 57,
        EC_SwitchUSB = 58
    };

    // bSetting: the framework's setting for a controller that a control opens (kept as a
    // property here); bNoneRow: the lists offer the none entry.
    RoadJobManagementControllerC(unsigned long ulDevice, bool bSetting, bool bNoneRow);
    ~RoadJobManagementControllerC() override;

    void OnActiveDialogClosed(long lExitCode) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    virtual void UpdateTitleAndKeys();
    virtual unsigned long GetDeviceOfDialog(long lDialogId) const;
    virtual unsigned long GetNextDevice(unsigned long ulDevice) const;

    void OnF1Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;
    void OnF5Pressed() override;
    void OnF6Pressed() override;
    void OnShiftF6Pressed() override;

    ABL::JobsModelC* GetJobsModel() const;
    bool IsOpenedByControl() const { return m_bSetting; }
    // The list dialog shown; null when none is.
    RoadJobMainDialogC* GetActiveListDialog() const;
    // The job of a job configuration becomes the framework's job of its mode (the road's
    // for a sub-kind of no road-type application, reported).
    static void RegisterJob(const JobConfigI& oJobConfig);

private:
    // The selected row names a job (neither empty nor the none entry).
    bool IsUsableJobSelected() const;

    bool m_bSetting;
};
} // namespace CV
